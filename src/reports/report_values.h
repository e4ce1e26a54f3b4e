// Values and cells shared by the result tables and the result files: the chord position of a
// transition or separation length, the speed of sound at the set altitude, the loaded slots
// and the names they propose for a file, and the cells of the surface-value reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/store.h"

namespace corvane {

// A text written line by line, as the result files are: every line gets a line break (CR LF)
// after it, so a line that holds CR LF itself gives several lines.
class Line_Writer {
 public:
  void Line(const std::string& text);
  std::string& Text() { return text_; }

 private:
  std::string text_;
};

// The chord fraction x/c of a lower-surface length (Low_Tran_Len, Low_Sep_Len) of a slot:
// 1 for a length of 0 (no transition or separation on that surface).
double Lower_Chord_Position(const Airfoil_Store& st, int slot, double length);
// The chord fraction x/c of an upper-surface length (Up_Tran_Len, Up_Sep_Len) of a slot: 1
// for the length of the last station.
double Upper_Chord_Position(const Airfoil_Store& st, int slot, double length);

// The speed of sound in feet per second at the store's altitude.
double Report_Speed_Of_Sound(const Airfoil_Store& st);

// The angle of zero lift of slot L as the header, tables and files show it: the degrees in
// `picture` followed by `unit`, or "not found" when the sweep gave none.
std::string Zero_Lift_Angle_Text(const Airfoil_Store& st, int L, const char* picture, std::string_view unit = "");
// The moment at zero lift (AC_Pitch_Coef) of slot L in `picture`, or "not found".
std::string Zero_Lift_Moment_Text(const Airfoil_Store& st, int L, const char* picture);

// Whether the stored boundary layer of slot L at angle index K separates ahead of the trailing
// edge on either surface (its lift then carries a separation correction).
bool Separated_Ahead_Of_Trailing_Edge(const Airfoil_Store& st, int L, int K);

// The slots of 0 .. Num_Airfoil - 1 that hold an airfoil, in order.
std::vector<int> Loaded_Slots(const Airfoil_Store& st);
// The names of the loaded airfoils joined with " & ", then the ending (" Results.txt").
std::string Proposed_Results_Name(const Airfoil_Store& st, const std::string& ending);

// "Root: ", "MAC: " or "Tip: " for the wing sections of slots 0, 1, 2.
std::string Section_Label(int slot);
// The washout and incidence of a wing section in degrees: "Root Incidence: ..." for the
// root, "MAC Washout: ..." or "Tip Washout: ..." and on a second line, after `indent`,
// "Incidence: ..." for the others. No line break at the end.
std::string Incidence_Lines(const Airfoil_Store& st, int slot, const std::string& indent);

// The lift/drag ratio cell of the coefficient reports, `width` characters: "0.0" of the
// ratio right-aligned, or blanks when the drag is 0 (an angle whose boundary layer could
// not be computed has no drag, and so no ratio).
std::string Lift_Drag_Cell(double lift, double drag, std::size_t width);

// Cells of the surface-value reports.
// y: "#0.00000" with one blank in front unless it starts with "-".
std::string Y_Cell(double y);
// Velocity: "#0.000", one blank in front unless it starts with "-", then blanks in front
// until the decimal point is the sixth character.
std::string Velocity_Cell(double velocity);
// Pressure coefficient: "#0.000", then blanks in front until the decimal point is the fourth
// character.
std::string Pressure_Cell(double cp);

// The stored point at the leading edge: the point before the first point (from point 2 on)
// whose x no longer decreases.
int Report_Leading_Edge_Point(const Airfoil_Store& st, int slot);

}  // namespace corvane
