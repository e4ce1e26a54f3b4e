// The inverse design's parameter set: the circle grid it is laid on, the relations that the
// editing keeps (symmetry, ordered design angles), the parameter file (.idp) and the
// copy kept as the last good design.
//
// Segment k = 1 .. 6 lies on the upper surface (k = 6 at the leading edge), k = 7 .. 12 on
// the lower (k = 7 at the leading edge); Theta_Slope(k) is the node index of its boundary.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/constants.h"
#include "core/store.h"

namespace corvane {

// ---- The circle grid ------------------------------------------------------------------

// Nodes 1 .. 91, 4 degrees apart round the circle: node 1 at 0 (the trailing edge), node 46
// at 180 degrees (the leading edge), node 91 at 360 degrees (the trailing edge again).
constexpr int Design_Nodes = 91;
constexpr double Node_Step_Degrees = 4;

// The node spacing in radians.
inline double Node_Spacing() { return Node_Step_Degrees * (Pi / 4) / 45; }
// The circle angle of node i in radians.
inline double Node_Angle(int i) { return (Node_Step_Degrees * i - Node_Step_Degrees) * (Pi / 4) / 45; }
// The chord position shown for node i: 1 at the trailing edge, 0 at the leading edge.
inline double Chord_Position(int i) { return (1 + std::cos(Node_Angle(i))) / 2; }

// The leading-edge angles stay within this many degrees of zero lift.
constexpr double Leading_Edge_Angle_Limit = 72.95;
// Alpha_Zero of a symmetric design: just off zero, so that the leading edge stays regular.
constexpr double Symmetric_Alpha_Zero = 1e-7;

// ---- Relations between the values ---------------------------------------------------

// Makes the design symmetric by copying the edited surface onto the other one
// (`upper_edited`: the upper values are the source) and putting Alpha_Zero just off zero.
void Make_Symmetric(Inverse_Design_Parameters& p, bool upper_edited);

// Whether a design read from a file is symmetric (within the tolerances a file's numbers
// keep): the test that switches the Symmetric option on when a file is opened.
bool Is_Symmetric_Design(const Inverse_Design_Parameters& p);

// Whether the design angles rise along each surface: Slope(1 .. 6) and Slope(7 .. 12)
// non-decreasing (the test that switches Continuous Slope on when a file is opened).
bool Has_Continuous_Slope(const Inverse_Design_Parameters& p);

// Whether the segment boundaries can be laid on the grid: 1 <= T(1) < .. < T(6) <= 45 on the
// upper surface and 47 <= T(7) < .. < T(12) <= 91 on the lower.
bool Boundaries_In_Order(const Inverse_Design_Parameters& p);

// ---- Parameter files ----------------------------------------------------------------

// The 19 lines of a parameter file, each ended by CR LF: the name, then the numbers in the
// general print form (two on the recovery lines and the segment lines).
std::string Parameter_File_Text(const std::string& name, const Inverse_Design_Parameters& p);

struct Parameter_File_Contents {
  std::string Name;
  Inverse_Design_Parameters Values;
};

// Reads a parameter file's text: the whole first line is the name; then the numbers in
// order, as fields separated by blanks, tabs, commas or line ends; the boundaries are read
// as whole numbers (rounded). A field that is not a number raises error 13, a file that
// ends early error 62, boundaries that cannot lie on the grid (out of order or outside it)
// error 9.
Parameter_File_Contents Read_Parameter_File_Text(std::string_view text);

// ---- Failures of the inverse design -------------------------------------------------

// Thrown after a failure has been reported (CreationErrors.txt written and the user told):
// it ends the operation in progress without a further message. Deliberately not a
// std::exception, so that no standard error handler reports it a second time.
struct Reported_Failure {};

// Writes App_Folder + "CreationErrors.txt" with the options and the selected slot's design
// (replacing an earlier file), then tells the user where it is, or that it could be written
// only in part. Never throws.
void Save_Creation_Errors(App& app, std::string_view location, int number);

// The text of CreationErrors.txt.
std::string Creation_Errors_Text(const Airfoil_Store& st, std::string_view location, int number);

// Runs a routine of the inverse design; an unexpected failure writes CreationErrors.txt
// naming `location` and ends the operation with Reported_Failure.
template <class F>
decltype(auto) Creation_Guarded(App& app, std::string_view location, F&& body);

}  // namespace corvane

#include "core/errors.h"

namespace corvane {

template <class F>
decltype(auto) Creation_Guarded(App& app, std::string_view location, F&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    Save_Creation_Errors(app, location, Error_Number(e));
    throw Reported_Failure{};
  }
}

}  // namespace corvane
