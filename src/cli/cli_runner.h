// corvane-cli's run: the program's commands driven from the command line, in the order a
// user of the window program would give them, one run per airfoil of a batch and per
// Reynolds number listed, spread over threads, and the result files written out.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/console_services.h"
#include "cli/run_outputs.h"
#include "core/app.h"
#include "core/window_state.h"

namespace corvane::cli {

struct Run_Places {
  // A folder of the tool's own, made and removed by the caller: every run makes its program
  // folder (where the program keeps its folder settings) below it.
  std::string work_folder;
  // The folder shipped beside the program, holding the profile tables "NACAProfiles/"; empty
  // when there is none.
  std::string data_folder;
  // Standard error is a terminal: a long run shows its progress there.
  bool progress_line = false;
};

// One run of the program without a window: a program folder of its own below the work folder
// (with the profile tables of the data folder linked in), a store, services that write the
// program's messages to `messages`, and pictures that draw nothing. It shares nothing with
// other runs, so runs may go on side by side on threads. The folder goes with the run.
class Program_Run {
 public:
  // `number` (from 0) names the program folder, "run-<number + 1>".
  Program_Run(const Run_Places& places, int number, std::ostream& messages);
  ~Program_Run();
  Program_Run(const Program_Run&) = delete;
  Program_Run& operator=(const Program_Run&) = delete;

  // The program folder, ending in "/".
  const std::string& Folder() const { return folder_; }
  // Starts the program in its folder; a state dump goes to `dump_folder`.
  void Start(const std::string& dump_folder);
  // The steps of the options after the start: Options > Viscous and Compressibility, the
  // surface conditions, the flight condition `flight` (an entry of the --reynolds or
  // --velocity list), the sweep, the airfoils `airfoils` (indices into o.airfoils) into slots
  // 0, 1, 2 with their modifiers, and the constant-lift or wing mode. What each airfoil's
  // dialogs showed goes into `shown`. Throws Run_Failed when a step could not be carried out.
  void Analyse(const Cli_Options& o, const std::vector<int>& airfoils, int flight, std::vector<Shown_Values>& shown);

 private:
  std::string folder_;

 public:
  std::unique_ptr<Airfoil_Store> store;
  Main_Window_State window;
  Console_Services services;
  Null_Surface picture{Surface_Kind::Main_Picture, 1000, 600};
  App app;
};

// A folder of the tool's own in the temporary folder, for the program folders of its runs;
// absolute, ending in "/". Empty when none could be made. The caller removes it.
std::string Make_Work_Folder();

// Runs what the options ask for and writes the outputs. Messages of the program go to `err`,
// a block per run in the order of the runs; a state dump goes to the folder of --dump-dir
// or beside the output files, and its path is told on `err`. Returns the exit status: 0; 1
// when an airfoil could not be read or analysed (outside a batch; nothing is written then) or
// an output could not be written; 3 when some airfoils of a batch failed (the others are
// written).
int Run(const Cli_Options& options, const Run_Places& places, std::ostream& out, std::ostream& err);
inline int Run(const Cli_Options& options, const std::string& work_folder, std::ostream& out, std::ostream& err) {
  return Run(options, Run_Places{work_folder, {}, false}, out, err);
}

// Where a state dump goes: the folder --dump-dir names, else the folder of the first output
// file, else the working folder; absolute, ending in "/".
std::string Dump_Folder(const Cli_Options& o);

}  // namespace corvane::cli
