#include "commands/menu.h"

namespace corvane {

namespace {

using Kind = Menu_Item::Kind;

Menu_Item Entry(std::string caption, Command command, std::string shortcut = {}) {
  return {Kind::Entry, std::move(caption), std::move(shortcut), command, {}};
}
Menu_Item Separator() { return {Kind::Separator, {}, {}, {}, {}}; }
Menu_Item Submenu(std::string caption, std::vector<Menu_Item> items) {
  return {Kind::Submenu, std::move(caption), {}, {}, std::move(items)};
}

std::vector<Menu_Item> Build_Menu() {
  return {
      Submenu("&File",
              {
                  Entry("&Open ...", Command::Open, "Ctrl+O"),
                  Submenu("Import", {Entry("Drawing Interchange (.dxf) ...", Command::Import_Dxf),
                                     Entry("X, Y, Z  Data ...", Command::Import_Xyz)}),
                  Entry("Close", Command::Close, "Ctrl+W"),
                  Separator(),
                  Submenu("Create", {Entry("NACA 4 and 5 digit ...", Command::Create_Naca_4_5),
                                     Entry("NACA 6 and 7 Series ...", Command::Create_Naca_6_7),
                                     Entry("Marlow ...", Command::Create_Marlow)}),
                  Separator(),
                  Entry("Inverse Design ...", Command::Inverse_Design),
                  Separator(),
                  Submenu("Save",
                          {Submenu("Airfoil Coordinates",
                                   {Entry("Top Surface First", Command::Save_Top_First),
                                    Entry("Bottom Surface First", Command::Save_Bottom_First),
                                    Entry("Mixed Format", Command::Save_Mixed), Separator(),
                                    Entry("Drawing Interchange (.dxf) ...", Command::Save_Dxf)}),
                           Submenu("Results", {Entry("Coefficients", Command::Save_Coefficients),
                                               Entry("Surface Values", Command::Save_Surface_Values)}),
                           Entry("Image", Command::Save_Image)}),
                  Separator(),
                  Entry("&Print", Command::Print, "Ctrl+P"),
                  Separator(),
                  Entry("E&xit", Command::Exit, "Ctrl+X"),
              }),
      Submenu("&Edit",
              {
                  Entry("Control Surface Modeling ...", Command::Control_Surface),
                  Separator(),
                  Entry("Mean Line Modification ...", Command::Mean_Line),
                  Separator(),
                  Entry("Coordinate Spacing ...", Command::Coordinate_Spacing),
                  Entry("Surface Smoothing ...", Command::Surface_Smoothing),
              }),
      Submenu("&View",
              {
                  Entry("Current View Help", Command::Current_View_Help),
                  Separator(),
                  Entry("Surface Velocity", Command::View_Velocity),
                  Submenu("Pressure Coefficient",
                          {Entry("Pressure Coefficient vs Surface", Command::View_Pressure_Surface),
                           Entry("Pressure Coefficient vs Chord", Command::View_Pressure_Chord)}),
                  Entry("Boundary Layer Thickness", Command::View_Boundary_Layer),
                  Entry("Gamma", Command::View_Gamma),
                  Separator(),
                  Entry("Alpha Plot ...", Command::Alpha_Plot),
                  Entry("Drag Polar ...", Command::Drag_Polar),
                  Entry("Surface Velocity vs Chord ...", Command::Velocity_Vs_Chord),
                  Separator(),
                  Submenu("Tabulated Results", {Entry("Coefficients ...", Command::Table_Coefficients),
                                                Entry("Surface Values ...", Command::Table_Surface_Values)}),
              }),
      Submenu("&Tools",
              {
                  Submenu("Multiple Airfoils",
                          {Entry("Airfoil 1", Command::Airfoil_1), Entry("Airfoil 2", Command::Airfoil_2),
                           Entry("Airfoil 3", Command::Airfoil_3), Separator(),
                           Entry("Delete Selected Airfoil", Command::Delete_Airfoil)}),
                  Entry("Show Airfoil Coordinates", Command::Show_Airfoil_Points),
                  Entry("Graphic Options ...", Command::Graphic_Options),
                  Entry("Rename Airfoil ...", Command::Rename_Airfoil),
                  Separator(),
                  Entry("Angle of Attack Range ...", Command::Angle_Range),
              }),
      Submenu("&Options",
              {
                  Entry("Inviscid", Command::Inviscid),
                  Entry("Viscous", Command::Viscous),
                  Separator(),
                  Entry("Reynolds Number ...", Command::Reynolds_Number),
                  Entry("Constant Lift ...", Command::Constant_Lift),
                  Entry("Wing Simulation ...", Command::Wing_Simulation),
                  Separator(),
                  Entry("Compressibility", Command::Compressibility),
                  Entry("Surface Conditions ...", Command::Surface_Conditions),
              }),
      Submenu("&Help",
              {
                  Entry("Corvane Help ...", Command::Help, "F1"),
                  Separator(),
                  Entry("About ...", Command::About),
              }),
  };
}

}  // namespace

const std::vector<Menu_Item>& Main_Menu() {
  static const std::vector<Menu_Item> menu = Build_Menu();
  return menu;
}

namespace {

// The commands closed while a surface segment is being smoothed: the views, and whatever
// would put another shape into the slot, or another slot under the tool, before its Cancel
// puts back the shape it started from.
bool Closed_While_Smoothing(Command command) {
  switch (command) {
    case Command::View_Velocity:
    case Command::View_Pressure_Surface:
    case Command::View_Pressure_Chord:
    case Command::View_Boundary_Layer:
    case Command::View_Gamma:
    case Command::Open:
    case Command::Import_Dxf:
    case Command::Import_Xyz:
    case Command::Close:
    case Command::Create_Naca_4_5:
    case Command::Create_Naca_6_7:
    case Command::Create_Marlow:
    case Command::Inverse_Design:
    case Command::Control_Surface:
    case Command::Mean_Line:
    case Command::Coordinate_Spacing:
    case Command::Surface_Smoothing:
    case Command::Airfoil_1:
    case Command::Airfoil_2:
    case Command::Airfoil_3:
    case Command::Delete_Airfoil:
    case Command::Wing_Simulation:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool Command_Enabled(const Airfoil_Store& st, Command command) {
  return !(st.Segment_Select_Mode && Closed_While_Smoothing(command));
}

bool Slot_Button_Enabled(const App& app, int slot) {
  return app.win.Airfoil_Select_Enabled[static_cast<std::size_t>(slot)] && !app.st.Segment_Select_Mode;
}

std::optional<bool> Command_Checked(const Airfoil_Store& st, Command command) {
  switch (command) {
    case Command::View_Velocity: return st.mnuGraphVelocity;
    case Command::View_Pressure_Surface: return st.mnuGraphPressure;
    case Command::View_Pressure_Chord: return st.mnuGraphPressure2;
    case Command::View_Boundary_Layer: return st.mnuGraphBoundary;
    case Command::View_Gamma: return st.mnuGraphGamma;
    case Command::Alpha_Plot: return st.mnuGraphVsAlpha;
    case Command::Drag_Polar: return st.mnuLiftVsDrag;
    case Command::Velocity_Vs_Chord: return st.mnuGraphVelocityVsAirfoil;
    case Command::Airfoil_1: return st.mnuAirfoil_1;
    case Command::Airfoil_2: return st.mnuAirfoil_2;
    case Command::Airfoil_3: return st.mnuAirfoil_3;
    case Command::Show_Airfoil_Points: return st.mnuShowAirfoilPoints;
    case Command::Inviscid: return st.mnuInviscid;
    case Command::Viscous: return st.mnuViscous;
    case Command::Reynolds_Number: return st.mnuReynoldsNumber;
    case Command::Constant_Lift: return st.mnuConstantLift;
    case Command::Wing_Simulation: return st.mnuWing;
    case Command::Compressibility: return st.mnuKarmanTsien;
    default: return std::nullopt;
  }
}

std::optional<std::string> Command_Caption(const App& app, Command command) {
  switch (command) {
    case Command::Airfoil_1: return app.win.Airfoil_Menu_Caption[0];
    case Command::Airfoil_2: return app.win.Airfoil_Menu_Caption[1];
    case Command::Airfoil_3: return app.win.Airfoil_Menu_Caption[2];
    default: return std::nullopt;
  }
}

}  // namespace corvane
