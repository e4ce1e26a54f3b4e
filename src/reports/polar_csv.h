// The polar as comma-separated values, one builder for the console tool's --polar, the
// "Results" window's "Save as CSV" and File > Save > Results > "Polar (CSV)".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/store.h"

namespace corvane {

// What became of one angle of a slot's sweep, as the polar tells it: ok; failed (its boundary
// layer could not be computed: no coefficients); separated (viscous, the flow separates ahead
// of a trailing edge).
enum class Polar_Status { Ok, Failed, Separated };
Polar_Status Polar_Status_Of(const Airfoil_Store& st, int slot, int angle);
// "ok", "failed", "separated".
const char* Polar_Status_Text(Polar_Status status);

// A line of a table's text (counted from 0) that shows an angle of the given status.
struct Marked_Row {
  int Line = 0;
  Polar_Status Status = Polar_Status::Ok;
  friend bool operator==(const Marked_Row&, const Marked_Row&) = default;
};

// A header line, then one row per airfoil and angle of the sweep: name, angle in degrees,
// lift, drag, pitch, Reynolds number, Mach number, the chord positions of transition and
// separation on both surfaces, and the status. Cells without a value (no boundary layer at
// that angle) stay empty. Lines end in LF.
std::string Polar_Csv_Text_For(const Airfoil_Store& st, std::span<const int> slots);
// The same for every loaded airfoil.
std::string Polar_Csv_Text(const Airfoil_Store& st);

// The file name proposed: the names of the loaded airfoils joined with " & " + " Polar.csv".
std::string Polar_Csv_File_Name(const Airfoil_Store& st);

}  // namespace corvane
