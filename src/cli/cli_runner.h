// corvane-cli's run: the program's commands driven from the command line, in the order a
// user of the window program would give them, one run per airfoil of a batch and per
// Reynolds number listed, spread over threads, and the result files written out.
#pragma once

#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/run_outputs.h"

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
