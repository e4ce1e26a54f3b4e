// What a run of corvane-cli writes besides the program's own result files (the CSV polar is
// reports/polar_csv.h): the --info lines, and the writing of every output together.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/user_steps.h"
#include "core/store.h"
#include "reports/polar_csv.h"

namespace corvane::cli {

// --info: the airfoil's name, its point count and the values its dialogs showed, as a line
// of text or a JSON object on one line, after the argument that gave it. Ends in LF.
std::string Info_Line(const Airfoil_Store& st, int slot, std::string_view argument, const Shown_Values& shown,
                      bool json);
// The same for an airfoil that failed.
std::string Failed_Info_Line(std::string_view argument, bool json);

// An output: a file or standard output ("-"), and its text.
struct Output_Text {
  std::string where;
  std::string text;
};

// Writes every output: the files are staged beside their targets, standard output is
// written, and only then do the files replace their targets. Throws Run_Failed when an
// output could not be written (no file is replaced then).
void Write_Outputs(const std::vector<Output_Text>& outputs, std::ostream& out);

}  // namespace corvane::cli
