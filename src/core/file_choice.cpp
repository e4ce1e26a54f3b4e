#include "core/file_choice.h"

#include "core/window_state.h"

namespace corvane {

bool Is_Valid_File_Name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\0') return false;
  }
  return true;
}

File_Choice Choose_File(App& app, const File_Request& request) {
  if (request.Mode == File_Mode::Save && !Is_Valid_File_Name(request.Proposed_Name)) {
    return {File_Outcome::Failed, {}, {}};
  }
  if (request.Mode == File_Mode::Open && !app.win.Pending_Open_Path.empty()) {
    std::string path = std::move(app.win.Pending_Open_Path);
    app.win.Pending_Open_Path.clear();
    const std::size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
    return {File_Outcome::Chosen, std::move(path), std::move(folder)};
  }
  return app.services.Choose_File(request);
}

}  // namespace corvane
