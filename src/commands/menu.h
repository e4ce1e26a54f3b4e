// The main window's menu bar as data: every entry with its caption, shortcut and command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app.h"

namespace corvane {

// A menu command: what an entry of the menu bar does when it is chosen. The commands
// themselves are the functions of namespace cmd (main_commands.h); the table in menu.cpp
// gives each its caption, shortcut, check mark and availability.
using Command = void (*)(App& app);

// One row of the menu bar: an entry with everything about it, a separator, a submenu, or the
// submenu of recent files, whose entries follow the window's list (Main_Window_State).
struct Menu_Item {
  enum class Kind { Entry, Separator, Submenu, Recent_Files };
  Kind kind = Kind::Entry;
  std::string caption;         // with "&" before the access key
  std::string shortcut;        // "Ctrl+O", "F1", or empty
  Command command = nullptr;   // entries only
  // Closed while surface smoothing runs: the views, and whatever would put another shape
  // into the slot, or another slot under the tool, before its Cancel restores the shape.
  bool closed_while_smoothing = false;
  bool (*checked)(const Airfoil_Store& st) = nullptr;  // entries with a check mark
  int slot = -1;               // the slot entries: their caption follows the slot's airfoil
  std::vector<Menu_Item> items;  // submenus only
};

// The menu bar, top to bottom.
const std::vector<Menu_Item>& Main_Menu();

// The entry of a command in the menu bar; a command that has none raises error 5.
const Menu_Item& Menu_Entry(Command command);

// Whether the entry can be chosen now: surface smoothing, while it runs, closes the five
// views and every command that would load, create, modify, close or switch the airfoil under it.
bool Command_Enabled(const Airfoil_Store& st, Command command);
// Whether File > "Recent Airfoils" can be opened now: it lists files, and File > "&Open ..."
// is open.
bool Recent_Files_Enabled(const App& app);

// Whether option button `slot` (0..2) of the Airfoil frame can be pressed now.
bool Slot_Button_Enabled(const App& app, int slot);
// The tip the option button shows: the name of the airfoil in its slot (empty when none).
std::string Slot_Button_Tip(const App& app, int slot);

// The entry's check mark, for the entries that carry one.
std::optional<bool> Command_Checked(const Airfoil_Store& st, Command command);

// The entry's caption when it changes at run time (the slot entries), otherwise nothing.
std::optional<std::string> Command_Caption(const App& app, Command command);

}  // namespace corvane
