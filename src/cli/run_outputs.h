// What a run of corvane-cli writes besides the program's own result files: the CSV polar,
// the --info lines, and the writing of every output together.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/user_steps.h"
#include "core/store.h"

namespace corvane::cli {

// The polar as CSV: a header line, then one row per loaded airfoil and angle. Lines end in LF.
std::string Polar_Csv_Text(const Airfoil_Store& st);

// The parts of a polar: the header line, and the rows of every loaded airfoil. With
// `speeds` each row ends in the free-stream speed (ft/s) of its angle.
std::string Polar_Csv_Header(bool speeds);
std::string Polar_Csv_Rows(const Airfoil_Store& st, bool speeds);
// The rows of an airfoil that could not be read or analysed, named `name`: its sweep with
// the flight condition set, no results, and the status "failed".
std::string Failed_Polar_Rows(const Airfoil_Store& st, int slot, std::string_view name, bool speeds);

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
