#include "commands/open_files.h"

#include <filesystem>

#include "commands/main_commands.h"
#include "core/messages.h"
#include "core/recent_files.h"
#include "core/services.h"

namespace corvane {

namespace {

std::string Lower_Extension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

}  // namespace

Command Dropped_File_Command(const std::string& path) {
  const std::string extension = Lower_Extension(path);
  if (extension == ".dxf") return cmd::Import_Dxf;
  if (extension == ".xyz" || extension == ".pts" || extension == ".asc") return cmd::Import_Xyz;
  return cmd::Open;
}

void Open_File_With(App& app, Command command, const std::string& path) {
  app.win.Pending_Open_Path = path;
  Run_Command(app, command);
  app.win.Pending_Open_Path.clear();  // a command closed now never asked for it
}

void Open_Dropped_File(App& app, const std::string& path) { Open_File_With(app, Dropped_File_Command(path), path); }

void Open_Recent_File(App& app, std::size_t index) {
  std::vector<std::string>& recent = app.win.Recent_Files;
  if (index >= recent.size() || !Command_Enabled(app.st, cmd::Open)) return;
  const std::string path = recent[index];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Remove_Recent_File(recent, path);
    app.services.Message(msg::Recent_File_Missing(path));
    return;
  }
  Open_File_With(app, cmd::Open, path);
}

}  // namespace corvane
