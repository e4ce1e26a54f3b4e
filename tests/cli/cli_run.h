// Running corvane-cli as a program from a test, and what the tests of it share.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/dialog.h"
#include "core/store.h"
#include "test_app.h"
#include "viscous/atmosphere.h"

namespace corvane::testing {

inline std::string Read_File(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Cli_Run {
  int status = -1;
  std::string out, err;
};

// Runs the executable in `folder` with the arguments (a shell command line), after the shell
// commands of `setup`.
inline Cli_Run Run_Cli(const std::string& arguments, const Temp_Folder& folder, const std::string& setup = "") {
  const auto out = folder.path() / "stdout.txt";
  const auto err = folder.path() / "stderr.txt";
  const std::string command = "cd '" + folder.str() + "' && " + setup + " '" + CORVANE_CLI + "' " + arguments +
                              " > '" + out.string() + "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  Cli_Run run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Read_File(out);
  run.err = Read_File(err);
  return run;
}

inline std::vector<std::vector<std::string>> Csv_Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    for (auto comma = line.find(','); ; comma = line.find(',', at)) {
      cells.push_back(line.substr(at, comma - at));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

template <class Dialog>
std::function<void(Modal_Dialog&)> Script(std::function<void(Dialog&)> events) {
  return [events = std::move(events)](Modal_Dialog& d) { events(dynamic_cast<Dialog&>(d)); };
}

// The flight condition the console tool takes from --altitude, --chord and --reynolds: the
// standard atmosphere at the altitude and the speed that follows without rounding.
inline void Fly_Exactly(Airfoil_Store& st, double altitude, double chord, double reynolds) {
  const double density = Atmosphere_Density(altitude);
  const double viscosity = Atmosphere_Viscosity(altitude);
  const double speed = Speed_From_Reynolds(reynolds, density, chord, viscosity);
  st.Altitude = altitude;
  st.Density = density;
  st.Viscosity = viscosity;
  st.Mach = speed / Speed_Of_Sound(Atmosphere_Temperature(altitude));
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= Max_Alpha_Index; ++i) {
      st.Reynolds[s][i] = reynolds;
      st.Free_Stream_Velocity[s][i] = speed;
    }
  }
}

}  // namespace corvane::testing
