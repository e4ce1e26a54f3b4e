// The main window's menu bar as data: every entry with its caption, shortcut and command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app.h"

namespace corvane {

enum class Command {
  // File
  Open, Import_Dxf, Import_Xyz, Close, Create_Naca_4_5, Create_Naca_6_7, Create_Marlow, Inverse_Design,
  Save_Top_First, Save_Bottom_First, Save_Mixed, Save_Dxf, Save_Coefficients, Save_Surface_Values,
  Save_Image, Print, Exit,
  // Edit
  Control_Surface, Mean_Line, Coordinate_Spacing, Surface_Smoothing,
  // View
  Current_View_Help, View_Velocity, View_Pressure_Surface, View_Pressure_Chord, View_Boundary_Layer,
  View_Gamma, Alpha_Plot, Drag_Polar, Velocity_Vs_Chord, Table_Coefficients, Table_Surface_Values,
  // Tools
  Airfoil_1, Airfoil_2, Airfoil_3, Delete_Airfoil, Show_Airfoil_Points, Graphic_Options, Rename_Airfoil,
  Angle_Range,
  // Options
  Inviscid, Viscous, Reynolds_Number, Constant_Lift, Wing_Simulation, Compressibility, Surface_Conditions,
  // Help
  Help, About,
};

struct Menu_Item {
  enum class Kind { Entry, Separator, Submenu };
  Kind kind = Kind::Entry;
  std::string caption;         // with "&" before the access key
  std::string shortcut;        // "Ctrl+O", "F1", or empty
  Command command{};           // entries only
  std::vector<Menu_Item> items;  // submenus only
};

// The menu bar, top to bottom.
const std::vector<Menu_Item>& Main_Menu();

// Whether the entry can be chosen now: surface smoothing, while it runs, closes the five
// views and every command that would load, create, modify, close or switch the airfoil under it.
bool Command_Enabled(const Airfoil_Store& st, Command command);

// Whether option button `slot` (0..2) of the Airfoil frame can be pressed now.
bool Slot_Button_Enabled(const App& app, int slot);

// The entry's check mark, for the entries that carry one.
std::optional<bool> Command_Checked(const Airfoil_Store& st, Command command);

// The entry's caption when it changes at run time (the slot entries), otherwise nothing.
std::optional<std::string> Command_Caption(const App& app, Command command);

}  // namespace corvane
