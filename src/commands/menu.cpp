#include "commands/menu.h"

#include <map>

#include "commands/main_commands.h"
#include "core/runtime_error.h"

namespace corvane {

namespace {

using Kind = Menu_Item::Kind;

// How an entry behaves besides running its command.
enum class Smoothing { Stays_Open, Closes };

Menu_Item Entry(std::string caption, Command command, std::string shortcut = {},
                Smoothing smoothing = Smoothing::Stays_Open, bool (*checked)(const Airfoil_Store&) = nullptr) {
  Menu_Item item;
  item.caption = std::move(caption);
  item.shortcut = std::move(shortcut);
  item.command = command;
  item.closed_while_smoothing = smoothing == Smoothing::Closes;
  item.checked = checked;
  return item;
}
// An entry closed while smoothing runs, without a shortcut.
Menu_Item Closing(std::string caption, Command command, bool (*checked)(const Airfoil_Store&) = nullptr) {
  return Entry(std::move(caption), command, {}, Smoothing::Closes, checked);
}
// An entry with a check mark that stays open while smoothing runs.
Menu_Item Ticked(std::string caption, Command command, bool (*checked)(const Airfoil_Store&)) {
  return Entry(std::move(caption), command, {}, Smoothing::Stays_Open, checked);
}
Menu_Item Slot_Entry(std::string caption, Command command, int slot, bool (*checked)(const Airfoil_Store&)) {
  Menu_Item item = Closing(std::move(caption), command, checked);
  item.slot = slot;
  return item;
}
Menu_Item Separator() {
  Menu_Item item;
  item.kind = Kind::Separator;
  return item;
}
Menu_Item Recent_Files(std::string caption) {
  Menu_Item item;
  item.kind = Kind::Recent_Files;
  item.caption = std::move(caption);
  return item;
}
Menu_Item Submenu(std::string caption, std::vector<Menu_Item> items) {
  Menu_Item item;
  item.kind = Kind::Submenu;
  item.caption = std::move(caption);
  item.items = std::move(items);
  return item;
}

std::vector<Menu_Item> Build_Menu() {
  constexpr auto Closes = Smoothing::Closes;
  return {
      Submenu("&File",
              {
                  Entry("&Open ...", cmd::Open, "Ctrl+O", Closes),
                  Recent_Files("Recent Airfoils"),
                  Submenu("Import", {Closing("Drawing Interchange (.dxf) ...", cmd::Import_Dxf),
                                     Closing("X, Y, Z  Data ...", cmd::Import_Xyz)}),
                  Entry("Close", cmd::Close, "Ctrl+W", Closes),
                  Separator(),
                  Submenu("Create", {Closing("NACA 4 and 5 digit ...", cmd::Create_Naca_4_5),
                                     Closing("NACA 6 and 7 Series ...", cmd::Create_Naca_6_7),
                                     Closing("Marlow ...", cmd::Create_Marlow)}),
                  Separator(),
                  Closing("Inverse Design ...", cmd::Inverse_Design),
                  Separator(),
                  Submenu("Save",
                          {Submenu("Airfoil Coordinates",
                                   {Entry("Top Surface First", cmd::Save_Top_First),
                                    Entry("Bottom Surface First", cmd::Save_Bottom_First),
                                    Entry("Mixed Format", cmd::Save_Mixed), Separator(),
                                    Entry("Drawing Interchange (.dxf) ...", cmd::Save_Dxf)}),
                           Submenu("Results", {Entry("Coefficients", cmd::Save_Coefficients),
                                               Entry("Surface Values", cmd::Save_Surface_Values),
                                               Entry("Polar (CSV)", cmd::Save_Polar_Csv)}),
                           Entry("Image", cmd::Save_Image)}),
                  Separator(),
                  Entry("&Print", cmd::Print, "Ctrl+P"),
                  Separator(),
                  Entry("E&xit", cmd::Exit, "Ctrl+X"),
              }),
      Submenu("&Edit",
              {
                  Closing("Control Surface Modeling ...", cmd::Control_Surface),
                  Separator(),
                  Closing("Mean Line Modification ...", cmd::Mean_Line),
                  Separator(),
                  Closing("Coordinate Spacing ...", cmd::Coordinate_Spacing),
                  Closing("Surface Smoothing ...", cmd::Surface_Smoothing),
              }),
      Submenu("&View",
              {
                  Entry("Current View Help", cmd::Current_View_Help),
                  Separator(),
                  Closing("Surface Velocity", cmd::View_Velocity, [](const Airfoil_Store& st) { return st.mnuGraphVelocity; }),
                  Submenu("Pressure Coefficient",
                          {Closing("Pressure Coefficient vs Surface", cmd::View_Pressure_Surface,
                                   [](const Airfoil_Store& st) { return st.mnuGraphPressure; }),
                           Closing("Pressure Coefficient vs Chord", cmd::View_Pressure_Chord,
                                   [](const Airfoil_Store& st) { return st.mnuGraphPressure2; })}),
                  Closing("Boundary Layer Thickness", cmd::View_Boundary_Layer,
                          [](const Airfoil_Store& st) { return st.mnuGraphBoundary; }),
                  Closing("Gamma", cmd::View_Gamma, [](const Airfoil_Store& st) { return st.mnuGraphGamma; }),
                  Separator(),
                  Ticked("Alpha Plot ...", cmd::Alpha_Plot, [](const Airfoil_Store& st) { return st.mnuGraphVsAlpha; }),
                  Ticked("Drag Polar ...", cmd::Drag_Polar, [](const Airfoil_Store& st) { return st.mnuLiftVsDrag; }),
                  Ticked("Surface Velocity vs Chord ...", cmd::Velocity_Vs_Chord,
                         [](const Airfoil_Store& st) { return st.mnuGraphVelocityVsAirfoil; }),
                  Separator(),
                  Submenu("Tabulated Results", {Entry("Coefficients ...", cmd::Table_Coefficients),
                                                Entry("Surface Values ...", cmd::Table_Surface_Values)}),
              }),
      Submenu("&Tools",
              {
                  Submenu("Multiple Airfoils",
                          {Slot_Entry("Airfoil 1", cmd::Airfoil_1, 0, [](const Airfoil_Store& st) { return st.mnuAirfoil_1; }),
                           Slot_Entry("Airfoil 2", cmd::Airfoil_2, 1, [](const Airfoil_Store& st) { return st.mnuAirfoil_2; }),
                           Slot_Entry("Airfoil 3", cmd::Airfoil_3, 2, [](const Airfoil_Store& st) { return st.mnuAirfoil_3; }),
                           Separator(), Closing("Delete Selected Airfoil", cmd::Delete_Airfoil)}),
                  Ticked("Show Airfoil Coordinates", cmd::Show_Airfoil_Points,
                         [](const Airfoil_Store& st) { return st.mnuShowAirfoilPoints; }),
                  Entry("Graphic Options ...", cmd::Graphic_Options),
                  Entry("Rename Airfoil ...", cmd::Rename_Airfoil),
                  Separator(),
                  Entry("Angle of Attack Range ...", cmd::Angle_Range),
              }),
      Submenu("&Options",
              {
                  Ticked("Inviscid", cmd::Inviscid, [](const Airfoil_Store& st) { return st.mnuInviscid; }),
                  Ticked("Viscous", cmd::Viscous, [](const Airfoil_Store& st) { return st.mnuViscous; }),
                  Separator(),
                  Ticked("Reynolds Number ...", cmd::Reynolds_Number,
                         [](const Airfoil_Store& st) { return st.mnuReynoldsNumber; }),
                  Ticked("Constant Lift ...", cmd::Constant_Lift, [](const Airfoil_Store& st) { return st.mnuConstantLift; }),
                  Closing("Wing Simulation ...", cmd::Wing_Simulation, [](const Airfoil_Store& st) { return st.mnuWing; }),
                  Separator(),
                  Ticked("Compressibility", cmd::Compressibility, [](const Airfoil_Store& st) { return st.mnuKarmanTsien; }),
                  Entry("Surface Conditions ...", cmd::Surface_Conditions),
              }),
      Submenu("&Help",
              {
                  Entry("Corvane Help ...", cmd::Help, "F1"),
                  Separator(),
                  Entry("About ...", cmd::About),
              }),
  };
}

}  // namespace

const std::vector<Menu_Item>& Main_Menu() {
  static const std::vector<Menu_Item> menu = Build_Menu();
  return menu;
}

namespace {

void Index_Entries(const std::vector<Menu_Item>& items, std::map<Command, const Menu_Item*>& index) {
  for (const auto& item : items) {
    if (item.kind == Kind::Entry) index.emplace(item.command, &item);
    if (item.kind == Kind::Submenu) Index_Entries(item.items, index);
  }
}

}  // namespace

const Menu_Item& Menu_Entry(Command command) {
  static const std::map<Command, const Menu_Item*> index = [] {
    std::map<Command, const Menu_Item*> entries;
    Index_Entries(Main_Menu(), entries);
    return entries;
  }();
  const auto found = index.find(command);
  if (found == index.end()) Raise(err::Invalid_Argument);
  return *found->second;
}

bool Command_Enabled(const Airfoil_Store& st, Command command) {
  const Menu_Item& entry = Menu_Entry(command);
  return !(st.Segment_Select_Mode && entry.closed_while_smoothing);
}

bool Recent_Files_Enabled(const App& app) {
  return !app.win.Recent_Files.empty() && Command_Enabled(app.st, cmd::Open);
}

bool Slot_Button_Enabled(const App& app, int slot) {
  return app.win.Airfoil_Select_Enabled[static_cast<std::size_t>(slot)] && !app.st.Segment_Select_Mode;
}

std::string Slot_Button_Tip(const App& app, int slot) {
  return app.st.Slot_Filled(slot) ? app.st.Airfoil_Name[slot] : std::string();
}

std::optional<bool> Command_Checked(const Airfoil_Store& st, Command command) {
  const Menu_Item& entry = Menu_Entry(command);
  if (entry.checked == nullptr) return std::nullopt;
  return entry.checked(st);
}

std::optional<std::string> Command_Caption(const App& app, Command command) {
  const Menu_Item& entry = Menu_Entry(command);
  if (entry.slot < 0) return std::nullopt;
  return app.win.Airfoil_Menu_Caption[static_cast<std::size_t>(entry.slot)];
}

}  // namespace corvane
