// corvane-cli's run: the program's commands driven from the command line, in the order a
// user of the window program would give them, and the result files written out.
#pragma once

#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "core/store.h"
#include "reports/polar_csv.h"  // Polar_Csv_Text, which --polar writes

namespace corvane::cli {

// Runs the analysis the options ask for and writes its outputs. `program_folder` is the
// program folder of the analysis (its folder settings go there); a state dump goes to the
// folder of --dump-dir or beside the output files, and its path is told on `err`. Returns
// the exit status: 0; 1 when an airfoil could not be read or analysed or an output could
// not be written; 2 when the flight condition that follows from the options is outside
// what the window allows.
int Run(const Cli_Options& options, const std::string& program_folder, std::ostream& out, std::ostream& err);

// Where a state dump goes: the folder --dump-dir names, else the folder of the first output
// file, else the working folder; absolute, ending in "/".
std::string Dump_Folder(const Cli_Options& o);

}  // namespace corvane::cli
