#include "ui/program.h"

#include "core/lifecycle.h"
#include "ui/core_views.h"

namespace corvane::ui {

Program::Program(const std::string& program_folder, const std::string& working_folder,
                 const std::string& settings_file) {
  Start_Up(app, program_folder, working_folder);
  Register_Views(services);
  window = std::make_unique<Main_Window>(app, picture, QString::fromStdString(settings_file));
  services.Set_Parent(window.get());
  services.Set_Refresh([this] { window->Refresh(); });
  services.Set_Cancel_Button(window->Cancel_Button());
}

}  // namespace corvane::ui
