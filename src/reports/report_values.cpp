#include "reports/report_values.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/runtime_error.h"
#include "viscous/atmosphere.h"

namespace corvane {

namespace {

// Puts blanks in front of a number text until its decimal point is the given character
// (counting from 1); a text whose point already lies further right is left as it is.
std::string Point_At(std::string text, std::size_t position) {
  const auto point = text.find('.');
  if (point != std::string::npos && point + 1 < position) text.insert(0, position - 1 - point, ' ');
  return text;
}

std::string Blank_Unless_Negative(std::string text) {
  if (text.empty() || text.front() != '-') text.insert(0, 1, ' ');
  return text;
}

}  // namespace

void Line_Writer::Line(const std::string& text) {
  text_ += text;
  text_ += CRLF;
}

std::string Zero_Lift_Angle_Text(const Airfoil_Store& st, int L, const char* picture, std::string_view unit) {
  if (st.No_Zero_Lift_Angle[L]) return std::string(msg::Not_Found);
  return Format(st.Zero_Lift_Angle[L], picture) + std::string(unit);
}

std::string Zero_Lift_Moment_Text(const Airfoil_Store& st, int L, const char* picture) {
  if (st.No_Zero_Lift_Angle[L]) return std::string(msg::Not_Found);
  return Format(st.AC_Pitch_Coef[L], picture);
}

bool Separated_Ahead_Of_Trailing_Edge(const Airfoil_Store& st, int L, int K) {
  const auto& S = st.Surface_Length[L];
  return st.Up_Sep_Len[L][K] < S[2 * st.Foil_Data_Count[L] - 1] || st.Low_Sep_Len[L][K] > S[1];
}

double Lower_Chord_Position(const Airfoil_Store& st, int slot, double length) {
  if (length == 0) return 1;
  const int last = 2 * st.Foil_Data_Count[slot] - 1;
  const auto& S = st.Surface_Length[slot];
  const auto& X = st.Surface_X[slot];
  int W = 1;
  while (W < last && S[W] < length) ++W;
  if (W < 2) W = 2;  // a length before the first station: the first panel's line
  const double x = X[W] - (X[W] - X[W - 1]) * Divide(S[W] - length, S[W] - S[W - 1]);
  return Divide(x, st.Chord[slot]) + 0.5;
}

double Upper_Chord_Position(const Airfoil_Store& st, int slot, double length) {
  const int last = 2 * st.Foil_Data_Count[slot] - 1;
  const auto& S = st.Surface_Length[slot];
  const auto& X = st.Surface_X[slot];
  if (length == S[last]) return 1;
  int W = last;
  while (W > 1 && S[W] > length) --W;
  if (W > last - 1) W = last - 1;  // a length beyond the last station: the last panel's line
  const double x = X[W] - (X[W] - X[W + 1]) * Divide(S[W] - length, S[W] - S[W + 1]);
  return Divide(x, st.Chord[slot]) + 0.5;
}

double Report_Speed_Of_Sound(const Airfoil_Store& st) {
  return Speed_Of_Sound(Atmosphere_Temperature(st.Altitude));
}

std::vector<int> Loaded_Slots(const Airfoil_Store& st) {
  std::vector<int> slots;
  for (int s = 0; s < st.Num_Airfoil && s < Slot_Count; ++s) {
    if (st.Slot_Filled(s)) slots.push_back(s);
  }
  return slots;
}

std::string Proposed_Results_Name(const Airfoil_Store& st, const std::string& ending) {
  std::string name;
  for (const int s : Loaded_Slots(st)) {
    if (!name.empty()) name += " & ";
    name += st.Airfoil_Name[s];
  }
  return name + ending;
}

std::string Section_Label(int slot) {
  switch (slot) {
    case 0: return "Root: ";
    case 1: return "MAC: ";
    default: return "Tip: ";
  }
}

std::string Incidence_Lines(const Airfoil_Store& st, int slot, const std::string& indent) {
  const auto degrees = [&](double radians) { return Divide(radians, st.Deg_To_Rad); };
  const std::string fuselage = " Degrees relative to the fuselage";
  if (slot == 0) return "Root Incidence: " + Format(-degrees(st.Washout[0]), "#0.00") + fuselage;
  return std::string(slot == 1 ? "MAC Washout: " : "Tip Washout: ") +
         Format(degrees(st.Washout[slot] - st.Washout[0]), "#0.00") + " Degrees relative to the Root Chord" +
         std::string(CRLF) + indent + "Incidence: " + Format(-degrees(st.Washout[slot]), "#0.00") + fuselage;
}

std::string Lift_Drag_Cell(double lift, double drag, std::size_t width) {
  if (drag == 0) return Spaces(width);
  return Right(width, Format(Divide(lift, drag), "0.0"));
}

std::string Y_Cell(double y) { return Blank_Unless_Negative(Format(y, "#0.00000")); }

std::string Velocity_Cell(double velocity) {
  return Point_At(Blank_Unless_Negative(Format(velocity, "#0.000")), 6);
}

std::string Pressure_Cell(double cp) { return Point_At(Format(cp, "#0.000"), 4); }

int Report_Leading_Edge_Point(const Airfoil_Store& st, int slot) {
  const int n = st.Foil_Data_Count[slot];
  int k = 1;
  while (k < n && st.Foil_X[slot][k + 1] < st.Foil_X[slot][k]) ++k;
  return k;
}

}  // namespace corvane
