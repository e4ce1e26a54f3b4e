#include "commands/main_commands.h"

#include "commands/about_dialog.h"
#include "commands/angle_range_command.h"
#include "commands/driver.h"
#include "commands/flight_commands.h"
#include "commands/hand_over.h"
#include "core/errors.h"
#include "core/help.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/recent_files.h"
#include "core/rename_dialog.h"
#include "core/services.h"
#include "core/slots.h"
#include "dialogs/control_surface.h"
#include "dialogs/coordinate_file_dialog.h"
#include "dialogs/coordinate_spacing.h"
#include "dialogs/dxf_import_dialog.h"
#include "dialogs/inverse_design_dialog.h"
#include "dialogs/marlow.h"
#include "dialogs/mean_line.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "dialogs/smoothing.h"
#include "dialogs/xyz_import_dialog.h"
#include "display/graphic_options.h"
#include "display/main_view.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/dxf_writer.h"
#include "reports/chart_window.h"
#include "reports/picture_commands.h"
#include "reports/result_commands.h"

namespace corvane {

namespace {

bool Ask_Yes_No(App& app, std::string_view question) {
  return app.services.Message(std::string(question), Buttons::Yes_No, Icon::Question, app.win.Caption) !=
         Answer::No;
}

void Close_Command(App& app) {
  if (!Ask_Yes_No(app, msg::Reset_Everything)) return;
  Reset(app);
  Clear_Main_View(app);
}

void Delete_Airfoil_Command(App& app) {
  Guarded(app, "mnuDeleteAirfoil", [&] {
    const auto answer = app.services.Message(msg::Delete_Airfoil(app.st.Airfoil_Name[app.st.Airfoil]),
                                             Buttons::Yes_No, Icon::Question, app.win.Caption);
    if (answer != Answer::Yes) return;
    if (Remove_Current_Slot(app) == 2) {
      Choose_Airfoil_2(app);
    } else {
      Choose_Airfoil_1(app);
    }
    Redraw_Or_Clear(app);
  });
}

void Rename_Command(App& app) {
  if (!app.st.Current_Filled()) return;
  Rename_Dialog dialog(app);
  app.services.Show_Modal(dialog);
  if (app.st.Dialog_OK && app.st.Current_Filled()) Display(app);
  app.st.Dialog_OK = false;
}

void Create_Naca_4_5_Command(App& app) {
  Guarded(app, "mnuCreate_Click", [&] {
    Naca_4_5_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
  });
}

void Create_Naca_6_7_Command(App& app) {
  Guarded(app, "mnuCreate_Click", [&] {
    Naca_6_7_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
  });
}

void Create_Marlow_Command(App& app) {
  Guarded(app, "mnuCreate_Click", [&] {
    Marlow_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
  });
}

void Inverse_Design_Command(App& app) {
  Guarded(app, "mnuCreate_Click", [&] {
    Inverse_Design_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
  });
}

void Coordinate_Spacing_Command(App& app) {
  Guarded(app, "mnuCoordinateSpacing_Click", [&] {
    if (!app.st.Current_Filled()) {
      app.services.Message(std::string(msg::No_Airfoil_To_Modify));
      return;
    }
    Coordinate_Spacing_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Spacing);
  });
}

// Edit > "Control Surface Modeling ...". An airfoil with an undeflected copy is always
// deflected from that copy, which passed the point limit when it was taken.
void Control_Surface_Command(App& app) {
  Guarded(app, "mnuFlap_Click", [&] {
    const Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    if (!st.Current_Filled()) {
      app.services.Message(std::string(msg::No_Airfoil_To_Modify));
      return;
    }
    if (st.Foil_Data_Count[slot] > Max_Control_Surface_Points && !st.Has_Undeflected[slot]) {
      app.services.Message(msg::Too_Many_Points_For_Control_Surface());
      return;
    }
    Control_Surface_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Control_Surface);
  });
}

// Edit > "Mean Line Modification ...". The pointer shows the hourglass from the start, while
// the camber line is extracted, until the new shape has been analysed.
void Mean_Line_Command(App& app) {
  Guarded(app, "mnuMeanLineModify_Click", [&] {
    if (!app.st.Current_Filled()) {
      app.services.Message(std::string(msg::No_Airfoil_To_Modify));
      return;
    }
    const Busy_Pointer busy(app.services);
    Mean_Line_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Mean_Line);
  });
}

enum class View { Velocity, Pressure_Surface, Pressure_Chord, Boundary_Layer, Gamma };

void Choose_View(App& app, View view) {
  Airfoil_Store& st = app.st;
  if (view == View::Boundary_Layer && !st.mnuViscous) return;
  st.mnuGraphVelocity = view == View::Velocity;
  st.mnuGraphPressure = view == View::Pressure_Surface;
  st.mnuGraphPressure2 = view == View::Pressure_Chord;
  st.mnuGraphBoundary = view == View::Boundary_Layer;
  st.mnuGraphGamma = view == View::Gamma;
  if (st.Current_Filled()) Display(app);
}

// Options > Compressibility: toggles the correction and recalculates in the ticked mode.
void Compressibility_Command(App& app) {
  Airfoil_Store& st = app.st;
  st.mnuKarmanTsien = !st.mnuKarmanTsien;
  if (!st.Current_Filled()) return;
  Clear_Main_View(app);
  if (!st.mnuReynoldsNumber && !st.mnuConstantLift && !st.mnuWing) st.mnuReynoldsNumber = true;
  Recalculate_In_Mode(app);
}

void Graphic_Options_Command(App& app) {
  Guarded(app, "mnuGraphicOptions_Click", [&] {
    Display_Options_Dialog dialog(app);
    app.services.Show_Modal(dialog);
    if (app.st.Dialog_OK && app.st.Current_Filled()) Display(app);
  });
}

// File > "&Open ...". A file whose points went into the slot heads File > "Recent Airfoils".
void Open_Command(App& app) {
  Guarded(app, "mnuOpen_Click", [&] {
    Coordinate_File_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
    if (dialog.Stored()) Add_Recent_File(app.win.Recent_Files, dialog.Data_File_Text());
  });
}

void Import_Dxf_Command(App& app) {
  Guarded(app, "mnuImportDXF_Click", [&] {
    Dxf_Import_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
  });
}

void Import_Xyz_Command(App& app) {
  Guarded(app, "mnuImportXYZ_Click", [&] {
    Xyz_Import_Dialog dialog(app);
    Hand_Over(app, dialog, Hand_Over_Kind::Load_Or_Create);
  });
}

void Save_Dxf_Command(App& app) {
  Guarded(app, "mnuSaveDXF_Click", [&] {
    if (!app.st.Current_Filled()) return;
    Dxf_Save_Dialog dialog(app);
    app.services.Show_Modal(dialog);
  });
}

void Save_Coordinates_Command(App& app, Coordinate_Layout layout, std::string_view routine) {
  Guarded(app, routine, [&] { Save_Airfoil_Coordinates(app, layout); });
}

void Help_Command(App& app, const std::string& topic, std::string_view routine) {
  Guarded(app, routine, [&] { Open_Help(app, topic); });
}

}  // namespace

std::string Main_Help_Topic(const Airfoil_Store& st) {
  if (!st.Current_Filled()) return "Help.htm";
  if (st.Segment_Select_Mode) return "HelpSmoothList.htm";
  if (st.mnuGraphVelocity) return "HelpSurfaceVelocityList.htm";
  if (st.mnuGraphPressure || st.mnuGraphPressure2) return "HelpPressureCoefficientList.htm";
  if (st.mnuGraphBoundary) return "HelpBLThicknessList.htm";
  return "HelpVortexList.htm";
}

std::string Current_View_Help_Topic(const Airfoil_Store& st) {
  if (st.Segment_Select_Mode) return "HelpSmooth.htm";
  if (st.mnuGraphVelocity) return "HelpSurfaceVelocity.htm";
  if (st.mnuGraphPressure || st.mnuGraphPressure2) return "HelpPressureCoefficient.htm";
  if (st.mnuGraphBoundary) return "HelpBLThickness.htm";
  return "HelpVortex.htm";
}

namespace cmd {

void Open(App& app) { Open_Command(app); }
void Import_Dxf(App& app) { Import_Dxf_Command(app); }
void Import_Xyz(App& app) { Import_Xyz_Command(app); }
void Close(App& app) { Close_Command(app); }
void Create_Naca_4_5(App& app) { Create_Naca_4_5_Command(app); }
void Create_Naca_6_7(App& app) { Create_Naca_6_7_Command(app); }
void Create_Marlow(App& app) { Create_Marlow_Command(app); }
void Inverse_Design(App& app) { Inverse_Design_Command(app); }
void Save_Top_First(App& app) {
  Save_Coordinates_Command(app, Coordinate_Layout::Top_Surface_First, "mnuTopSurfaceFirst_Click");
}
void Save_Bottom_First(App& app) {
  Save_Coordinates_Command(app, Coordinate_Layout::Bottom_Surface_First, "mnuBottomSurfaceFirst_Click");
}
void Save_Mixed(App& app) { Save_Coordinates_Command(app, Coordinate_Layout::Mixed, "mnuMixedFormat_Click"); }
void Save_Dxf(App& app) { Save_Dxf_Command(app); }
void Save_Coefficients(App& app) { mnuFileSaveCoefficients_Click(app); }
void Save_Surface_Values(App& app) { mnuFileSaveSurface_Click(app); }
void Save_Polar_Csv(App& app) { mnuFileSavePolarCsv_Click(app); }
void Save_Image(App& app) { mnuSaveImage_Click(app); }
void Print(App& app) { mnuPrint_Click(app); }
void Exit(App& app) {
  SaveDirectoryInformation(app);
  app.win.Quit_Requested = true;
}

void Control_Surface(App& app) { Control_Surface_Command(app); }
void Mean_Line(App& app) { Mean_Line_Command(app); }
void Coordinate_Spacing(App& app) { Coordinate_Spacing_Command(app); }
void Surface_Smoothing(App& app) { mnuSmooth_Click(app); }

void Current_View_Help(App& app) {
  Help_Command(app, Current_View_Help_Topic(app.st), "mnuDisplayHelp_Click");
}
void View_Velocity(App& app) { Choose_View(app, View::Velocity); }
void View_Pressure_Surface(App& app) { Choose_View(app, View::Pressure_Surface); }
void View_Pressure_Chord(App& app) { Choose_View(app, View::Pressure_Chord); }
void View_Boundary_Layer(App& app) { Choose_View(app, View::Boundary_Layer); }
void View_Gamma(App& app) { Choose_View(app, View::Gamma); }
void Alpha_Plot(App& app) { mnuGraphVsAlpha_Click(app); }
void Drag_Polar(App& app) { mnuLiftVsDrag_Click(app); }
void Velocity_Vs_Chord(App& app) { mnuGraphVelocityVsAirfoil_Click(app); }
void Table_Coefficients(App& app) { mnuViewResults_Click(app); }
void Table_Surface_Values(App& app) { mnuViewvsChord_Click(app); }

void Airfoil_1(App& app) {
  Choose_Airfoil_1(app);
  Redraw_Or_Clear(app);
}
void Airfoil_2(App& app) {
  Choose_Airfoil_2(app);
  Redraw_Or_Clear(app);
}
void Airfoil_3(App& app) {
  Choose_Airfoil_3(app);
  Redraw_Or_Clear(app);
}
void Delete_Airfoil(App& app) { Delete_Airfoil_Command(app); }
void Show_Airfoil_Points(App& app) {
  app.st.mnuShowAirfoilPoints = !app.st.mnuShowAirfoilPoints;
  if (app.st.Current_Filled()) Display(app);
}
void Graphic_Options(App& app) { Graphic_Options_Command(app); }
void Rename_Airfoil(App& app) { Rename_Command(app); }
void Angle_Range(App& app) { mnuAlpha_Click(app); }

void Inviscid(App& app) {
  Guarded(app, "mnuInviscid_Click", [&] { Choose_Analysis_Model(app, false); });
}
void Viscous(App& app) {
  Guarded(app, "mnuViscous_Click", [&] { Choose_Analysis_Model(app, true); });
}
void Reynolds_Number(App& app) { mnuReynoldsNumber_Click(app); }
void Constant_Lift(App& app) { mnuConstantLift_Click(app); }
void Wing_Simulation(App& app) { mnuWing_Click(app); }
void Compressibility(App& app) {
  Guarded(app, "mnuKarmanTsien_Click", [&] { Compressibility_Command(app); });
}
void Surface_Conditions(App& app) { mnuSurfaceCondtions_Click(app); }

void Help(App& app) { Help_Command(app, Main_Help_Topic(app.st), "mnuHelp_Click"); }
void About(App& app) {
  About_Dialog about;
  app.services.Show_Modal(about);
}

}  // namespace cmd

void Run_Command(App& app, Command command) {
  // While a segment is smoothed its menu entries are closed; so are their commands.
  if (!Command_Enabled(app.st, command)) return;
  command(app);
}

void Airfoil_Select_Click(App& app, int button) {
  if (app.st.Segment_Select_Mode) return;  // the smoothing tool holds the slot
  Select_Airfoil_Button(app, button);
  Redraw_Or_Clear(app);
}

bool Query_Unload(App& app, bool from_close_command) {
  const auto question = from_close_command ? msg::Close_Form : msg::Exit_Application;
  if (!Ask_Yes_No(app, question)) return false;
  SaveDirectoryInformation(app);
  return true;
}

}  // namespace corvane
