// The polar as comma-separated values, one builder for the console tool's --polar, the
// "Results" window's "Save as CSV" and File > Save > Results > "Polar (CSV)".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// One angle of a slot's sweep as the polar gives it. Values that an angle does not have are
// empty: no coefficients where its boundary layer could not be computed; no drag, transition
// or separation without a boundary layer (inviscid).
struct Polar_Point {
  double alpha = 0;  // degrees
  std::optional<double> cl, cd, cm;
  double reynolds = 0, mach = 0;
  std::optional<double> xtr_upper, xtr_lower, xsep_upper, xsep_lower;  // x/c
  Polar_Status status = Polar_Status::Ok;
  double speed = 0;  // ft/s
};
// Slot s at angle j; without `results` only the sweep and the flight condition, and the status
// "failed".
Polar_Point Polar_Point_Of(const Airfoil_Store& st, int s, int j, bool results);

// A header line, then one row per airfoil and angle of the sweep: name, angle in degrees,
// lift, drag, pitch, Reynolds number, Mach number, the chord positions of transition and
// separation on both surfaces, and the status. Cells without a value (no boundary layer at
// that angle) stay empty. Lines end in LF.
std::string Polar_Csv_Text_For(const Airfoil_Store& st, std::span<const int> slots);

// The parts of a polar: the header line, and the rows of the slots given. With `speeds` each
// row ends in the free-stream speed (ft/s) of its angle (the constant-lift and wing modes).
std::string Polar_Csv_Header(bool speeds);
std::string Polar_Csv_Rows(const Airfoil_Store& st, std::span<const int> slots, bool speeds);
// One row: slot s at angle j, named `name`; without `results` only the sweep and the flight
// condition, and the status "failed".
std::string Polar_Csv_Row(const Airfoil_Store& st, int s, int j, std::string_view name, bool results, bool speeds);
// The rows of an airfoil that could not be read or analysed, named `name`.
std::string Failed_Polar_Rows(const Airfoil_Store& st, int slot, std::string_view name, bool speeds);
// The same for every loaded airfoil.
std::string Polar_Csv_Text(const Airfoil_Store& st);

// The file name proposed: the names of the loaded airfoils joined with " & " + " Polar.csv".
std::string Polar_Csv_File_Name(const Airfoil_Store& st);

}  // namespace corvane
