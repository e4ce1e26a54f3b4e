/*
 * Builds NACA 4-digit and 5-digit sections for the current slot and holds the mean-line and
 * thickness formulas that the mean-line dialog also calls. Form_Load takes the Cancel snapshot,
 * fills the labels and bars from the store, then calls Calculate. Every bar change, typed value
 * and type click passes through Quietly and ends in Calculate. Calculate reads the numbers back
 * from the labels, writes them to the store, lays the thickness off square to the mean line at 24
 * cosine-spaced stations, names the section, stores it and draws the preview.
 */
#include "dialogs/naca_4_5.h"

#include <algorithm>
#include <cmath>

#include "analysis/spline.h"
#include "core/constants.h"
#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "dialogs/naca_section.h"
#include "display/main_view.h"

namespace corvane {

namespace {

// The 5-digit mean lines: m is the chordwise end of the cubic part, k1 the scale factor.
struct Five_Digit_Mean_Line {
  std::string_view Name_Prefix;
  double m;
  double k1;
};
// Entry k belongs to type index k + 1; Calculate reads this table only when type_selected_ is not
// 0, since index 0 is the 4-digit case.
constexpr std::array<Five_Digit_Mean_Line, 5> Five_Digit_Mean_Lines{{
    {"NACA 210", 0.058, 361.4},
    {"NACA 220", 0.126, 51.64},
    {"NACA 230", 0.2025, 15.957},
    {"NACA 240", 0.29, 6.643},
    {"NACA 250", 0.391, 3.23},
}};

// With the leading-edge point and the trailing edge at both ends, the section has 2 × 24 + 3 = 51
// points.
constexpr int Stations = 24;  // between the leading and the trailing edge

// A digit of the name, or the value in brackets when it has a fractional part.
std::string Name_Digit(double value, double tolerance) {
  // A value of 2.5 gives Int(2.5001) = 2 and a remainder of 0.5, so "(2.50)". A value of 3.99995
  // gives Int(4.00005) = 4, so "4".
  if (value - Int(value + tolerance) > 0.00999) return "(" + Format(value, "0.00") + ")";
  return Format(value, "0");
}

}  // namespace

// Scales the polynomial by t / 0.2, so t = 0.12 gives 0.6 times it. It is 0 at x = 0 and needs x ≥
// 0 for the square root.
double Thickness_Ordinate(double x, double t) {
  return (t / 0.2) *
         (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1034 * x * x * x * x);
}

double Four_Digit_Mean_Line(double x, double m, double p) {
  // At x = p both branches give m. With p = 0.4 the aft branch is m · (1 − 0.8 + 0.32 − 0.16) /
  // 0.36 = m.
  if (x < p) return m * (2 * p * x - x * x) / (p * p);
  return m * (1 - 2 * p + 2 * p * x - x * x) / ((1 - p) * (1 - p));
}

double Four_Digit_Mean_Line_Slope(double x, double m, double p) {
  // The slope is 0 at x = p from both sides, so the peak has no kink.
  if (x < p) return 2 * m * (p - x) / (p * p);
  return 2 * m * (p - x) / ((1 - p) * (1 - p));
}

std::string Four_Digit_Designation(double camber, double position) {
  // Camber 2 at position 40 gives "24". Position 45 gives "2(4.50)".
  return Name_Digit(camber, 0.0001) + Name_Digit(position / 10, 0.00001);
}

Naca_4_5_Dialog::Naca_4_5_Dialog(App& app) : app_(app) {}

void Naca_4_5_Dialog::Form_Load() {
  const Airfoil_Store& st = app_.st;
  snapshot_ = Slot_Snapshot::Take(st, st.Airfoil);
  // The thickness shows with its tenth, as the bar sets it, so that a remembered 12.5 per
  // cent opens as 12.5 and not as a rounded 13.
  thickness_ = Format(st.NACA_Thickness, "#0.0");
  max_mean_ = Format(st.NACA_MaxMean, "#0.00");
  max_mean_position_ = Format(st.NACA_MaxMeanPosition, "#0.0");
  // The bars hold tenths or hundredths, so a thickness of 12.5 sits at 125.
  thickness_bar_.Value = Bar_Position(thickness_bar_, st.NACA_Thickness * 10);
  max_mean_bar_.Value = Bar_Position(max_mean_bar_, st.NACA_MaxMean * 100);
  max_mean_pos_bar_.Value = Bar_Position(max_mean_pos_bar_, st.NACA_MaxMeanPosition * 10);
  type_selected_ = 0;
  // A stored code that matches no option leaves the 4-digit type selected.
  for (int k = 0; k < Type_Count; ++k) {
    if (Type_Options[static_cast<std::size_t>(k)].Code == st.NACA_Type) type_selected_ = k;
  }
  // Only the 4-digit type uses the camber bars; the 5-digit lines take m and k1 from the table.
  camber_bars_enabled_ = type_selected_ == 0;
  Calculate();
}

void Naca_4_5_Dialog::Thickness_Bar_Change(int value) {
  Quietly([&] {
    thickness_bar_.Value = Clamped(thickness_bar_, value);
    thickness_ = Format(thickness_bar_.Value / 10.0, "#0.0");
    Calculate();
  });
}

void Naca_4_5_Dialog::Set_MaxMeanPos(int value) {
  max_mean_pos_bar_.Value = Clamped(max_mean_pos_bar_, value);
  max_mean_position_ = Format(max_mean_pos_bar_.Value / 10.0, "#0.0");
}

void Naca_4_5_Dialog::MaxMean_Bar_Change(int value) {
  Quietly([&] {
    max_mean_bar_.Value = Clamped(max_mean_bar_, value);
    // Adding camber while the last stored position is under 10 per cent moves the position to 10.0
    // (bar 100). Removing camber sets the position back to 0.
    if (max_mean_bar_.Value > 0 && app_.st.NACA_MaxMeanPosition < 10) {
      Set_MaxMeanPos(100);
    } else if (max_mean_bar_.Value == 0 && max_mean_pos_bar_.Value > 0) {
      Set_MaxMeanPos(0);
    }
    max_mean_ = Format(max_mean_bar_.Value / 100.0, "#0.00");
    Calculate();
  });
}

void Naca_4_5_Dialog::MaxMeanPos_Bar_Change(int value) {
  Quietly([&] {
    Set_MaxMeanPos(value);
    Calculate();
  });
}

void Naca_4_5_Dialog::Type_Click(int index) {
  Quietly([&] {
    if (index < 0 || index >= Type_Count) return;
    type_selected_ = index;
    camber_bars_enabled_ = index == 0;
    app_.st.NACA_Type = Type_Options[static_cast<std::size_t>(index)].Code;
    Calculate();
  });
}

// The typed value goes through the bar's own change method, so it is clamped, its label is
// refreshed and Calculate runs the usual way.
void Naca_4_5_Dialog::Typed_Value(std::string& label, const std::string& prompt, double low, double high,
                                  const Scroll_Bar_State& bar, double factor,
                                  void (Naca_4_5_Dialog::*bar_change)(int)) {
  Quietly([&] {
    if (const auto position = Typed_Bar_Value(app_, label, prompt, low, high, "0.0", bar, factor)) {
      (this->*bar_change)(*position);
    }
  });
}

void Naca_4_5_Dialog::Thickness_Click() {
  Typed_Value(thickness_, "Thickness", 6, 25, thickness_bar_, 10, &Naca_4_5_Dialog::Thickness_Bar_Change);
}

void Naca_4_5_Dialog::MaxMean_Click() {
  Typed_Value(max_mean_, "Displacement", 0, 8, max_mean_bar_, 100, &Naca_4_5_Dialog::MaxMean_Bar_Change);
}

void Naca_4_5_Dialog::MaxMeanPosition_Click() {
  Typed_Value(max_mean_position_, "Chord Position", 0, 70, max_mean_pos_bar_, 10,
              &Naca_4_5_Dialog::MaxMeanPos_Bar_Change);
}

void Naca_4_5_Dialog::OK_Click() {
  app_.st.Dialog_OK = true;
  Close();
}

void Naca_4_5_Dialog::Cancel_Click() {
  Cancel_Generation(app_, snapshot_);
  Close();
}

void Naca_4_5_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, "HelpNaca4.htm"); });
}

void Naca_4_5_Dialog::Calculate() {
  Dumping(app_, "Form8.Calculate", [&] {
    Airfoil_Store& st = app_.st;
    Clear_Main_View(app_);

    // The values come from the labels, so the section is built from the same rounded numbers the
    // dialog shows and stores.
    const double T = Shown_Value(thickness_);
    const double C = Shown_Value(max_mean_);
    const double P = Shown_Value(max_mean_position_);
    st.NACA_Thickness = T;
    st.NACA_MaxMean = C;
    st.NACA_MaxMeanPosition = P;
    const double t = T / 100;
    const bool four_digit = type_selected_ == 0;
    double m = C / 100;
    const double p = P / 100;
    double k1 = 0;
    if (!four_digit) {
      const auto& line = Five_Digit_Mean_Lines[static_cast<std::size_t>(type_selected_ - 1)];
      m = line.m;
      k1 = line.k1;
    }

    // The mean line at the leading edge and the stations (index i + 1 for station i), for
    // the preview, and the 51 points of the section.
    std::array<double, Stations + 2> camber_x{}, camber_y{};
    Section_Coordinates x{}, y{};
    x[1] = 1;
    x[Section_Leading_Edge] = 0;
    x[Section_Point_Count] = 1;

    const double deg = Deg_To_Rad;
    double x_previous = 0;
    for (int i = 1; i <= Stations; ++i) {
      // Station 1 lies at (cos 187.2° + 1) / 2 ≈ 0.004 and station 24 at ≈ 0.996. The stations
      // crowd toward both edges.
      const double xi = (std::cos((180 + 7.2 * i) * deg) + 1) / 2;
      double yc = 0;
      double slope = 0;
      if (four_digit) {
        yc = Four_Digit_Mean_Line(xi, m, p);
        slope = Four_Digit_Mean_Line_Slope(xi, m, p);
      } else if (xi < m) {
        // The cubic part and the straight aft part both equal k1 · m³ · (1 − m) / 6 at x = m, so
        // the line is continuous there.
        yc = k1 * (xi * xi * xi - 3 * m * xi * xi + m * m * (3 - m) * xi) / 6;
        slope = k1 * (3 * xi * xi - 6 * m * xi + m * m * (3 - m)) / 6;
      } else {
        yc = k1 * m * m * m * (1 - xi) / 6;
        slope = -k1 * m * m * m / 6;
      }
      const double dx = xi - x_previous;
      // dx is positive because the stations rise in x, so the pair carries the sign of the
      // mean-line slope.
      const double theta = ATAN3(slope * dx, dx);
      const double yt = Thickness_Ordinate(xi, t);
      // Upper points take indices above the leading edge and lower points the indices below it.
      // Points 1 and 51 stay at the trailing edge, x = 1.
      x[Section_Leading_Edge + i] = xi - yt * std::sin(theta);
      y[Section_Leading_Edge + i] = yc + yt * std::cos(theta);
      x[Section_Leading_Edge - i] = xi + yt * std::sin(theta);
      y[Section_Leading_Edge - i] = yc - yt * std::cos(theta);
      camber_x[i + 1] = xi;
      camber_y[i + 1] = yc;
      x_previous = xi;
    }

    // Brought back to unit chord only when the section reaches past both ends.
    const auto [smallest, largest] = std::minmax_element(x.begin() + 1, x.end());
    const double x_min = *smallest;
    const double x_max = *largest;
    // If x_min = −0.002 and x_max = 1.001, every point is shifted by 0.002 and divided by 1.003.
    if (x_max != 1 && x_min != 0) {
      const double length = Checked(x_max - x_min);
      for (int k = 1; k <= Section_Point_Count; ++k) {
        x[k] = Divide(x[k] - x_min, length);
        y[k] = Divide(y[k], length);
      }
    }

    std::string name;
    if (four_digit) {
      name = "NACA " + Four_Digit_Designation(C, P);
    } else {
      // The 5-digit name is the table prefix followed by the thickness digits.
      name = std::string(Five_Digit_Mean_Lines[static_cast<std::size_t>(type_selected_ - 1)].Name_Prefix);
    }
    name += Thickness_Digits(T);
    name_label_ = name;
    Store_Section(st, name, x, y);
    // Entry 1 stays at (0, 0) as the leading edge, and entries 2 .. 25 hold the stations.
    Preview_Section(app_, camber_x, camber_y, Stations + 1);
  });
}

}  // namespace corvane
