// The coefficients of the angle-of-attack sweep as fixed-width text: the table of one slot
// (View > Tabulated Results > Coefficients ...) and the coefficients file of every loaded
// airfoil, or of the root, MAC and tip sections in wing simulation (File > Save > Results >
// Coefficients). Lines end in CR LF.
//
// An angle whose boundary layer could not be computed has a drag of 0 and so no lift/drag
// ratio: its ratio cell is left blank and the report goes on.
#pragma once

#include <string>
#include <vector>

#include "core/store.h"
#include "reports/polar_csv.h"

namespace corvane {

// The table text of a slot.
std::string Coefficients_Table_Text(const Airfoil_Store& st, int slot);
// The rows of that text whose angle failed or separated, for the window to mark them.
std::vector<Marked_Row> Coefficients_Table_Marks(const Airfoil_Store& st, int slot);

// The whole coefficients file.
std::string Coefficients_File_Text(const Airfoil_Store& st);

// The file name the save command proposes: the loaded airfoils' names joined with " & ",
// then " Results.txt".
std::string Coefficients_File_Name(const Airfoil_Store& st);

}  // namespace corvane
