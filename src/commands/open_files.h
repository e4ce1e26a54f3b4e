// Files opened without the file chooser: a file dropped on the main window, and the entries
// of File > "Recent Airfoils". Each goes through the File command that reads its kind, with
// that command's dialog and messages, as if the user had chosen the file in its chooser.
#pragma once

#include <cstddef>
#include <string>

#include "commands/menu.h"
#include "core/app.h"

namespace corvane {

// The File command a dropped file opens with: File > Import > "Drawing Interchange (.dxf) ..."
// for ".dxf"; File > Import > "X, Y, Z  Data ..." for ".xyz", ".pts" and ".asc"; File >
// "&Open ..." for every other name (coordinate files come under many names). The extension
// counts in any case.
Command Dropped_File_Command(const std::string& path);

// Runs `command` with `path` as the file its chooser gives (nothing when the command is
// closed now).
void Open_File_With(App& app, Command command, const std::string& path);

// A file dropped on the main window.
void Open_Dropped_File(App& app, const std::string& path);

// File > "Recent Airfoils" entry `index` (0-based): opens the file as File > "&Open ..."; a
// file that is no longer there is taken off the list after a message naming it.
void Open_Recent_File(App& app, std::size_t index);

}  // namespace corvane
