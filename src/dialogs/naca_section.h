// What the generators share: the 51-point section of the NACA generators and the storage of
// a generated outline into the current slot, the preview on the main view (outline, and the
// NACA sections' mean line), Cancel, the thickness part of a NACA section's name, and the
// handling of their value labels and bars.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/slot_snapshot.h"
#include "core/window_state.h"

namespace corvane {

// A generated section has 51 points (index 0 unused): point 1 the trailing edge (1, 0),
// points 2 .. 25 the lower surface from the trailing edge forwards, point 26 the leading edge
// (0, 0), points 27 .. 50 the upper surface from the leading edge aft, point 51 the trailing
// edge again. Coordinates are chord fractions.
inline constexpr int Section_Point_Count = 51;
inline constexpr int Section_Leading_Edge = 26;
using Section_Coordinates = std::array<double, Section_Point_Count + 1>;

// Puts a generated outline into the current slot: its name, the data file name (name +
// ".dat"), points 1..count of (x, y) (chord fractions, index 0 unused) scaled to the slot's
// chord about mid-chord, and the point count.
void Store_Outline(Airfoil_Store& st, const std::string& name, std::span<const double> x,
                   std::span<const double> y, int count);

// Store_Outline for a 51-point section.
void Store_Section(Airfoil_Store& st, const std::string& name, const Section_Coordinates& x,
                   const Section_Coordinates& y);

// The view geometry of the generators' previews: the chord 95 per cent of the main
// picture's width, centred, three quarters of the way down.
void Set_Preview_Geometry(App& app);

// Previews the current slot's outline on the main view in the preview geometry, at zero angle.
void Preview_Outline(App& app);

// Preview_Outline, and over it the mean line through points 1..n of (xc, yc) (chord
// fractions, index 0 unused).
void Preview_Section(App& app, std::span<const double> xc, std::span<const double> yc, int n);

// A generator's Cancel: clears Dialog_OK and the main view and puts the slot's name, points
// and point count back as they were when the dialog opened (the data file name keeps the
// generated one).
void Cancel_Generation(App& app, const Slot_Snapshot& snapshot);

// The thickness part of a section's name: 12 gives "12", 6 gives "06", 12.5 gives "(12.5)".
std::string Thickness_Digits(double thickness);

// The largest whole number not above the value.
inline double Int(double value) { return std::floor(value); }

// A bar value brought into the bar's range. (Labels are read back with Shown_Value and bar
// positions found with Bar_Position, viscous/dialog_values.h.)
int Clamped(const Scroll_Bar_State& bar, int value);

// A typed value for one of the generator bars: asks with `prompt`; a number from low to high
// is formatted into `label` with `pattern`, and the position of `bar` for the label's value
// (`factor` bar steps per unit) is returned. An empty answer (Cancel) changes nothing; a
// non-numeric or out-of-range one changes nothing either, and the user is told the
// allowable range ("6 and 25.").
std::optional<int> Typed_Bar_Value(App& app, std::string& label, const std::string& prompt, double low,
                                   double high, std::string_view pattern, const Scroll_Bar_State& bar,
                                   double factor);

}  // namespace corvane
