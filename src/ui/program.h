// Everything the running program consists of, built in the right order.
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "core/store.h"
#include "ui/main_window.h"
#include "ui/painter_surface.h"
#include "ui/qt_services.h"

namespace corvane::ui {

struct Program {
  std::unique_ptr<Airfoil_Store> store = Make_Store();
  Main_Window_State window_state;
  Qt_Services services;
  Image_Surface picture{Surface_Kind::Main_Picture};
  App app{*store, window_state, services, picture};
  std::unique_ptr<Main_Window> window;

  // Start-up: the folders, the defaults, the dialog views and the main window.
  // `settings_file`: where the main window keeps its list of recent files between runs;
  // empty: nowhere.
  Program(const std::string& program_folder, const std::string& working_folder,
          const std::string& settings_file = {});
};

}  // namespace corvane::ui
