// The commands of the result tables and files: View > Tabulated Results > "Coefficients ..."
// and "Surface Values ...", File > Save > Results > "Coefficients", "Surface Values" and
// "Polar (CSV)". Each does nothing while the current slot is empty.
#pragma once

#include <functional>
#include <string>

#include "core/app.h"

namespace corvane {

// The coefficient table of the current slot in the "Results" window; printed on request.
void mnuViewResults_Click(App& app);
// The surface-value table of the current slot at the angle shown; printed on request.
void mnuViewvsChord_Click(App& app);

// Ask for a file in Results_Folder (which then becomes the folder the user ended in), show
// the chosen path, write the file and save the folders. Cancel ends silently; any other
// failure shows the message about invalid characters in the proposed file name.
void mnuFileSaveCoefficients_Click(App& app);
void mnuFileSaveSurface_Click(App& app);
// The polar of every loaded airfoil as comma-separated values.
void mnuFileSavePolarCsv_Click(App& app);

// The save chooser's filters of the result files.
inline constexpr const char* Text_Filter = "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|";
inline constexpr const char* Csv_Filter = "All Files (*.*)|*.*|CSV Files(*.csv)|*.csv|";

// What every result file command does: asks for a file in Results_Folder with `filter` (its
// second entry chosen) proposing `proposed_name`, shows the chosen path, writes the text that
// `build` makes and saves the folders. Cancel ends silently; any other failure shows the
// message about invalid characters in the proposed file name.
void Save_Results_Text(App& app, const std::string& proposed_name, const char* filter,
                       const std::function<std::string(const Airfoil_Store&)>& build);

}  // namespace corvane
