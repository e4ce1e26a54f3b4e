#include "core/lifecycle.h"

#include <cmath>
#include <fstream>

#include "core/constants.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/slots.h"
#include "core/whole_file.h"

namespace corvane {

namespace {

std::string Without_CR(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void Reset_Steps(App& app) {
  Airfoil_Store& st = app.st;
  Main_Window_State& win = app.win;

  // 1. Flags.
  st.Dialog_OK = true;
  st.Alpha_Bar_Busy = false;
  st.Error_Flag = false;
  st.Calc_All = false;

  // 2. Options.
  st.mnuInviscid = true;
  st.mnuViscous = false;
  st.mnuReynoldsNumber = true;
  st.mnuConstantLift = false;
  st.mnuWing = false;
  st.mnuKarmanTsien = false;
  st.mnuShowAirfoilPoints = false;
  st.Display_Symbols = true;

  // 3. Slot selectors.
  win.Airfoil_Select_Enabled = {true, false, false};
  st.mnuAirfoil_1 = true;
  st.mnuAirfoil_2 = false;
  st.mnuAirfoil_3 = false;
  for (int s = 0; s < Slot_Count; ++s) win.Airfoil_Menu_Caption[static_cast<std::size_t>(s)] = Empty_Slot_Caption(s);

  // 4. Graphic settings and the view placement.
  st.Screen_Airfoil_Width = 1;
  st.Printer_Airfoil_Width = 3;
  st.Screen_Parameter_Width = 1;
  st.Screen_Zero_Line_Width = 2;
  st.Printer_Parameter_Width = 3;
  st.Printer_Zero_Line_Width = 6;
  st.Screen_Symbol_Size = 2;
  st.Screen_Transition_Symbol_Size = 3;
  st.Screen_Separation_Symbol_Size = 4;
  st.Printer_Symbol_Size = 12;
  st.Printer_Transition_Symbol_Size = 18;
  st.Printer_Separation_Symbol_Size = 24;
  st.Screen_Font_Size = 8;
  st.Printer_Font_Size = 10;
  st.Placement_Boundary = 0.66;
  st.Placement_Surface = 0.75;
  st.Placement_Chord = 0.825;
  // The main view returns to the surface velocity.
  st.mnuGraphVelocity = true;
  st.mnuGraphPressure = false;
  st.mnuGraphPressure2 = false;
  st.mnuGraphBoundary = false;
  st.mnuGraphGamma = false;
  st.Cp_Chord_Scale = 0.5;
  st.Boundary_Scale = 1;
  st.Segment_Select_Mode = false;
  st.Segment_Start = 0;
  st.Segment_End = 0;
  st.Point_Selected.fill(false);

  // 5. Global values.
  st.Num_Airfoil = 1;
  st.Airfoil = 0;
  st.Pi = Pi;
  st.Deg_To_Rad = Deg_To_Rad;
  st.Num_Alpha = 8;
  st.Density = 0.0023769;
  st.Altitude = 0;
  st.Viscosity = 3.75e-7;

  // 6. Chord and washout.
  for (int s = 0; s < Slot_Count; ++s) {
    st.Chord[s] = 4;
    st.Washout[s] = 0;
  }

  // 7. The sweep, Reynolds number and speed.
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    for (int s = 0; s < Slot_Count; ++s) {
      st.Reynolds[s][i] = 3000000;
      st.Free_Stream_Velocity[s][i] = st.Reynolds[0][i] * st.Viscosity / (st.Density * st.Chord[0]);
      st.AoA[s][i] = (-8.0 + (30.0 / 8.0) * i) * st.Deg_To_Rad;
    }
  }

  // 8.
  st.Mach = st.Free_Stream_Velocity[0][0] / std::sqrt(1246450.5744480002);
  st.Display_AoA = 0;

  // 9. The angle-of-attack bar.
  st.Alpha_Bar_Busy = true;
  win.Alpha_Adjust_Bar.Max =
      static_cast<int>(std::lround(100 * (st.AoA[0][st.Num_Alpha] - st.AoA[0][0]) / st.Deg_To_Rad));
  win.Alpha_Adjust_Bar.Value =
      static_cast<int>(std::lround(100 * (st.AoA[0][st.Num_Alpha] - st.Display_AoA) / st.Deg_To_Rad));
  st.Alpha_Bar_Busy = false;

  // 10. Velocity display scale.
  st.Velocity_Scale = 1;

  // 11. Results.
  Initialize(st);

  // 12. Every slot empty.
  for (int s = 0; s < Slot_Count; ++s) {
    st.Foil_Data_Count[s] = 0;
    st.Data_File[s].clear();
    st.Airfoil_Name[s].clear();
  }

  // 13. Surface conditions.
  st.Lower_LaminarTurbulent_Transition = 1;
  st.Upper_LaminarTurbulent_Transition = 1;
  st.Roughness = 0;

  // 14. Control-surface state of every slot.
  for (int s = 0; s < Slot_Count; ++s) Reset_Flap_State(st, s);

  // 15. Remembered generator settings.
  st.Mar_Xc = -0.065;
  st.Mar_Yc = 0;
  st.Mar_Xt = 1.054;
  st.Mar_Yt = 0;
  st.Mar_Angle = 0;
  st.Mar_D = 0.26;
  st.NACA_Thickness = 12;
  st.NACA_Type = 4;
  st.NACA_MaxMean = 0;
  st.NACA_MaxMeanPosition = 0;
  for (int i = 0; i <= 3; ++i) {
    st.NACA_Design_Cl[i] = 0;
    st.NACA_MeanLine[i] = 1;
  }

  // 16. Mean-line state of every slot.
  for (int s = 0; s < Slot_Count; ++s) Reset_Modify_State(st, s);

  // 17. Inverse design.
  st.Symmetric_Create_Option = true;
  st.ContinuousSlope_Option = true;
  st.TrailingEdgeAdjust_Option = true;
  st.ContinuousDisplay_Option = true;
  for (int s = 0; s < Slot_Count; ++s) st.Design[s] = Default_Symmetric_Parameters();
  st.Last_Good_Parameters = Default_Symmetric_Parameters();

  // 18. Aircraft data.
  st.GrossWeight = 1500;
  st.MaxSpeed = 293.3333333333333;
  st.WingSpan = 26;
}

}  // namespace

void Reset(App& app) {
  Guarded(app, "Reset", [&] { Reset_Steps(app); });
}

void Start_Up(App& app, const std::string& program_folder, const std::string& working_folder) {
  Airfoil_Store& st = app.st;
  st.App_Folder = program_folder;
  if (st.App_Folder.empty() || st.App_Folder.back() != '/') st.App_Folder += '/';

  std::ifstream file(st.App_Folder + "FileNames.txt", std::ios::binary);
  if (!file) {
    st.Design_Folder = working_folder + "/Design";
    st.Results_Folder = working_folder + "/Results";
    st.Airfoil_Folder.clear();
  } else {
    // A short file leaves the fields read so far.
    std::string line;
    if (std::getline(file, line)) {
      st.Design_Folder = Without_CR(line);
      if (std::getline(file, line)) {
        st.Results_Folder = Without_CR(line);
        if (std::getline(file, line)) st.Airfoil_Folder = Without_CR(line);
      }
    }
  }
  Reset(app);
}

void SaveDirectoryInformation(App& app) {
  Airfoil_Store& st = app.st;
  const std::string path = st.App_Folder + "FileNames.txt";
  if (Write_Whole_File(path, st.Design_Folder + '\n' + st.Results_Folder + '\n' + st.Airfoil_Folder + '\n')) return;
  if (st.Folder_File_Failure_Told) return;
  st.Folder_File_Failure_Told = true;
  app.services.Message(msg::Folder_File_Not_Written(path), Buttons::OK, Icon::Exclamation);
}

std::string Folder_Of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void Set_Alpha_Bar_From_Display_AoA(App& app) {
  Airfoil_Store& st = app.st;
  const bool was_busy = st.Alpha_Bar_Busy;
  st.Alpha_Bar_Busy = true;
  app.win.Alpha_Adjust_Bar.Value = static_cast<int>(
      std::lround(100 * (st.AoA[st.Airfoil][st.Num_Alpha] - st.Display_AoA) / st.Deg_To_Rad));
  st.Alpha_Bar_Busy = was_busy;
}

}  // namespace corvane
