/*
 * Drives the 6- and 7-series generator dialog. Form_Load and every bar or label event end in
 * Calculate. Calculate reads its numbers back from the label texts, stores them as the remembered
 * settings, and builds the name. It then takes the half-thickness from the family's profile table,
 * sums the a= mean lines that have a nonzero lift, and lays the thickness square to that mean line
 * into the current slot. Error_Flag is the state the steps share: Read_Profile_File sets or clears
 * it, Calculate stops while it is set, and OK and Cancel settle it on leaving.
 */
#include "dialogs/naca_6_7.h"

#include <algorithm>
#include <cmath>

#include "analysis/spline.h"
#include "core/constants.h"
#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/services.h"
#include "dialogs/naca_section.h"
#include "display/main_view.h"

namespace corvane {

namespace {

using Station_Values = std::array<double, Profile_Stations + 1>;  // stations 1..26
using Mean_Line_Values = std::array<double, Naca_6_7_Dialog::Mean_Lines + 1>;  // lines 1..3

constexpr double Smallest_Thickness = 6;
constexpr double Largest_Thickness = 21;
constexpr double Fixed_Thickness = 15;  // of the sections 67-015 and 747A015
constexpr std::int16_t Default_Code = 630;


// The name: family prefix, the lift digit and the thickness digits, or, with more than one
// mean line, "0", the thickness digits and each line's lift coefficient and a value.
std::string Section_Name(std::string_view prefix, double thickness, const Mean_Line_Values& cl,
                         const Mean_Line_Values& a) {
  std::string name(prefix);
  if (cl[2] == 0 && cl[3] == 0) {
    name += Is_Decimal_Lift(cl[1]) ? "(" + Format(cl[1], "0.000") + ")" : Format(cl[1] * 10, "0");
    name += Thickness_Digits(thickness);
    if (a[1] < 1 && cl[1] != 0) name += " a=" + Format(a[1], "0.00");
    return name;
  }
  name += "0" + Thickness_Digits(thickness);
  for (int j = 1; j <= Naca_6_7_Dialog::Mean_Lines; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (cl[k] != 0) name += A_Mean_Line_Designation(cl[k], a[k]);
  }
  return name;
}

// The half-thickness of a multi-thickness table at the thickness T (per cent) for each
// station: a tabulated thickness within 0.001 gives its column, otherwise the columns on
// either side are interpolated, below the first one towards no thickness at all.
Station_Values Half_Thickness(const Profile_Table& table, double T) {
  // Row 1 of the table holds the tabulated thicknesses from column 2 on, and row k + 1 holds
  // station k, with its chord position in column 1. The columns are scanned in order, so they are
  // taken to rise. If the columns were 6 and 8 per cent and T were 7, fraction would be 0.5 and
  // each station would get the mean of the two.
  Station_Values t{};
  for (int c = 2; c <= Profile_Thicknesses + 1; ++c) {
    const double tabulated = table[1][c];
    if (std::abs(tabulated - T) < 0.001) {
      for (int k = 1; k <= Profile_Stations; ++k) t[static_cast<std::size_t>(k)] = table[k + 1][c];
      return t;
    }
    if (tabulated > T) {
      const double below = c == 2 ? 0.0 : table[1][c - 1];
      const double fraction = Divide(T - below, tabulated - below);
      // Interpolation fills only stations 2 .. Profile_Stations - 1, and the first and last keep
      // the zero of the initialisation. An exact column copies every station.
      for (int k = 2; k < Profile_Stations; ++k) {
        const double previous = c == 2 ? 0.0 : table[k + 1][c - 1];
        t[static_cast<std::size_t>(k)] = previous + fraction * (table[k + 1][c] - previous);
      }
      return t;
    }
  }
  // The reader refuses a table that stops short of the largest thickness the dialog offers.
  Raise(err::Subscript);
}

}  // namespace

double Guarded_A_Value(double a) {
  if (a == 0) return 1e-12;
  if (a == 1) return 0.999999999999;
  return a;
}

// g and h depend on a only, and F carries the dependence on x. The logarithms of x and 1 - x need
// 0 < x < 1, which is why Calculate evaluates interior stations only. At x = a the factor (a - x)²
// vanishes, and log_floor keeps its logarithm finite, so the product is 0 rather than zero times
// an infinity.
double A_Mean_Line(double x, double a, double cl, double log_floor) {
  const double g = -(a * a * (0.5 * std::log(a) - 0.25) + 0.25) / (1 - a);
  const double h = (0.5 * (1 - a) * (1 - a) * std::log(1 - a) - 0.25 * (1 - a) * (1 - a)) / (1 - a) + g;
  const double distance = std::max(std::abs(a - x), log_floor);
  const double F = (0.5 * (a - x) * (a - x) * std::log(distance) - 0.5 * (1 - x) * (1 - x) * std::log(1 - x) +
                    0.25 * (1 - x) * (1 - x) - 0.25 * (a - x) * (a - x)) /
                       (1 - a) -
                   x * std::log(x);
  // The ordinate is linear in cl, so the superposed lines in Calculate simply add.
  return cl * (F + g - h * x) / (2 * Pi * (a + 1));
}

// Example: 0.25 gives 2.5 - 2 = 0.5, which is decimal, while 0.3 gives about 3 - 3, which is whole
// tenths. The 0.0001 added before scaling keeps a value stored just under a tenth from dropping to
// the tenth below.
bool Is_Decimal_Lift(double cl) { return cl * 10 - Int((cl + 0.0001) * 10) > 0.00999 || cl < 0; }

std::string Lift_Value_Text(double cl) { return Is_Decimal_Lift(cl) ? Format(cl, "0.000") : Format(cl * 10, "0"); }

std::string A_Mean_Line_Designation(double cl, double a) {
  return "(Cl=" + Lift_Value_Text(cl) + " a=" + Format(a, "0.00") + ")";
}

Thin_Airfoil_Values Theodorsen_Values(std::span<const double> x, std::span<const double> yc, int te) {
  if (te < 2 || static_cast<std::size_t>(te) >= x.size() || static_cast<std::size_t>(te) >= yc.size()) {
    Raise(err::Subscript);
  }
  const auto last = static_cast<std::size_t>(te - 1);
  // The slope of the last interval, from station te - 1 to te, seeds A and B as the fixed end
  // term. The loop then covers stations 2 .. te - 1 and skips the leading edge, where x(1 - x) is
  // zero.
  const double s = Divide(yc[last + 1] - yc[last], x[last + 1] - x[last]);
  double A = 0.964 * yc[last] - 0.0954 * s;
  double B = -0.467 * yc[last] + 0.0472 * s;
  double M = 0;
  for (std::size_t k = 2; k <= last; ++k) {
    const double xk = x[k];
    const double delta = xk - x[k - 1];
    const double root = Checked_Sqrt(xk * (1 - xk));
    A += Divide(yc[k] * delta, Pi * (1 - xk) * root);
    B += Divide(yc[k] * delta * (1 - 2 * xk), 2 * Pi * root * root * root);
    M += Divide(yc[k] * delta * (1 - 2 * xk), root);
  }
  // The ideal lift is 2π(A + B) and the ideal moment is 2M - πA/2. The zero-lift angle is -A
  // turned from radians into degrees.
  return {Checked(2 * Pi * (A + B)), Checked(2 * M - Pi * A / 2), Checked(-A * 180 / Pi)};
}

Naca_6_7_Dialog::Naca_6_7_Dialog(App& app) : app_(app) {
  // Only entries 1 .. Mean_Lines are used. The design-lift bar counts thousandths of the lift
  // coefficient and the mean-line bar hundredths of a, which are the factors the handlers and
  // Form_Load use.
  for (int j = 1; j <= Mean_Lines; ++j) {
    design_lift_bar_[j] = {-1000, 1000, 0, 1, 25};
    mean_line_bar_[j] = {0, 100, 0, 1, 10};
  }
}

void Naca_6_7_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  // The snapshot is taken before anything touches the slot, so Cancel can restore it.
  snapshot_ = Slot_Snapshot::Take(st, st.Airfoil);
  // The remembered thickness may come from the 4- and 5-digit generator, whose range reaches
  // further than the profile tables. It shows with its tenth, as the bar sets it.
  const double thickness = std::clamp(st.NACA_Thickness, Smallest_Thickness, Largest_Thickness);
  thickness_ = Format(thickness, "#0.0");
  for (int j = 1; j <= Mean_Lines; ++j) {
    // Lifts and a values are clamped to the bar ranges, -1 .. 1 and 0 .. 1, before they become
    // label text.
    design_lift_[j] = Format(std::clamp(st.NACA_Design_Cl[j], -1.0, 1.0), "#0.000");
    mean_line_[j] = Format(std::clamp(st.NACA_MeanLine[j], 0.0, 1.0), "#0.00");
  }
  const auto family = std::find_if(Families.begin(), Families.end(),
                                   [&](const Family& f) { return f.Code == st.NACA_Type; });
  // An unknown code falls back to 630, which is Families[0], so the code and the index agree.
  if (family == Families.end()) {
    st.NACA_Type = Default_Code;
    family_selected_ = 0;
  } else {
    family_selected_ = static_cast<int>(family - Families.begin());
  }
  // The table has to be read before Calculate, which uses profile_ and stops on Error_Flag.
  Read_Profile_File();
  thickness_bar_.Value = Bar_Position(thickness_bar_, thickness * 10);
  for (int j = 1; j <= Mean_Lines; ++j) {
    design_lift_bar_[j].Value = Bar_Position(design_lift_bar_[j], st.NACA_Design_Cl[j] * 1000);
    mean_line_bar_[j].Value = Bar_Position(mean_line_bar_[j], st.NACA_MeanLine[j] * 100);
  }
  Calculate();
}

void Naca_6_7_Dialog::Family_Click(int index) {
  Quietly([&] {
    // An index outside Families is ignored.
    if (index < 0 || index >= Family_Count) return;
    family_selected_ = index;
    app_.st.NACA_Type = Families[static_cast<std::size_t>(index)].Code;
    Read_Profile_File();
    Calculate();
  });
}

void Naca_6_7_Dialog::Thickness_Bar_Change(int value) {
  Quietly([&] {
    thickness_bar_.Value = Clamped(thickness_bar_, value);
    // The position is in tenths of a per cent, so 125 shows "12.5".
    thickness_ = Format(thickness_bar_.Value / 10.0, "#0.0");
    Calculate();
  });
}

void Naca_6_7_Dialog::Design_Lift_Bar_Change(int j, int value) {
  Quietly([&] {
    Scroll_Bar_State& bar = design_lift_bar_[j];
    bar.Value = Clamped(bar, value);
    // The position is in thousandths, so 250 shows "0.250".
    design_lift_[j] = Format(bar.Value / 1000.0, "#0.000");
    Calculate();
  });
}

void Naca_6_7_Dialog::MeanLine_Bar_Change(int j, int value) {
  Quietly([&] {
    Scroll_Bar_State& bar = mean_line_bar_[j];
    bar.Value = Clamped(bar, value);
    // The position is in hundredths, so 50 shows "0.50".
    mean_line_[j] = Format(bar.Value / 100.0, "#0.00");
    Calculate();
  });
}

void Naca_6_7_Dialog::Thickness_Click() {
  Quietly([&] {
    // An empty result leaves everything as it is. Otherwise the bar handler sets the position,
    // rewrites the label and regenerates, with 6 .. 21 per cent at 10 positions per per cent.
    const auto position = Typed_Bar_Value(app_, thickness_, "Thickness", Smallest_Thickness, Largest_Thickness,
                                          "0.0", thickness_bar_, 10);
    if (position) Thickness_Bar_Change(*position);
  });
}

void Naca_6_7_Dialog::Design_Lift_Click(int j) {
  Quietly([&] {
    const auto position =
        Typed_Bar_Value(app_, design_lift_[j], "Design Lift Coefficient", -1, 1, "0.000", design_lift_bar_[j], 1000);
    if (position) Design_Lift_Bar_Change(j, *position);
  });
}

void Naca_6_7_Dialog::MeanLine_Click(int j) {
  Quietly([&] {
    const auto position =
        Typed_Bar_Value(app_, mean_line_[j], "Mean Line Designation", 0, 1, "0.00", mean_line_bar_[j], 100);
    if (position) MeanLine_Bar_Change(j, *position);
  });
}

void Naca_6_7_Dialog::OK_Click() {
  if (app_.st.Error_Flag) {
    // No section to keep: the slot stays as it was.
    Cancel_Click();
    return;
  }
  app_.st.Dialog_OK = true;
  Close();
}

void Naca_6_7_Dialog::Cancel_Click() {
  Airfoil_Store& st = app_.st;
  Cancel_Generation(app_, snapshot_);
  // The slot is as it was before, so a profile table that could not be read is no reason to
  // empty it.
  st.Error_Flag = false;
  Close();
}

void Naca_6_7_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, "HelpNaca6.htm"); });
}

void Naca_6_7_Dialog::Read_Profile_File() {
  Airfoil_Store& st = app_.st;
  // The flag is cleared first, so reading a good table after a failed one lets the generation run
  // again.
  st.Error_Flag = false;
  const bool read = Quietly([&] {
    const Family& family = Families[static_cast<std::size_t>(family_selected_)];
    const Profile_Reading reading = Read_Profile(st.App_Folder + std::string(family.File), family.Layout);
    switch (reading.outcome) {
      case Profile_Reading::Outcome::Read:
        // On a failed read profile_ keeps its old table, which Calculate does not use while
        // Error_Flag is set.
        profile_ = reading.table;
        break;
      case Profile_Reading::Outcome::Missing:
        app_.services.Message(msg::Profile_File_Missing());
        st.Error_Flag = true;
        break;
      case Profile_Reading::Outcome::Unreadable:
        st.Error_Flag = true;
        break;
    }
  });
  // A false result from Quietly also counts as a failed read.
  if (!read) st.Error_Flag = true;
}

void Naca_6_7_Dialog::Clear_Section_Labels() {
  name_label_.clear();
  theoretical_cl_.clear();
  theoretical_cm_.clear();
  design_zero_lift_.clear();
}

void Naca_6_7_Dialog::Calculate() {
  Dumping(app_, "Form6.Calculate", [&] {
    Airfoil_Store& st = app_.st;
    Clear_Main_View(app_);
    // Without a table the slot keeps its points but loses its name, and the theory values are
    // blanked.
    if (st.Error_Flag) {
      st.Airfoil_Name[st.Airfoil] = "";
      Clear_Section_Labels();
      return;
    }

    // The numbers come from the label texts, so the section is built from the rounded values that
    // are shown.
    const double T = Shown_Value(thickness_);
    Mean_Line_Values cl{}, a{};
    for (int j = 1; j <= Mean_Lines; ++j) {
      const auto k = static_cast<std::size_t>(j);
      cl[k] = Shown_Value(design_lift_[j]);
      a[k] = Shown_Value(mean_line_[j]);
      st.NACA_Design_Cl[j] = cl[k];
      st.NACA_MeanLine[j] = a[k];
    }
    // Settings are stored before the fixed-section override below. For 67-015 the remembered
    // thickness therefore stays the bar's value, and only 747A015 stores 15.
    st.NACA_Thickness = T;

    const Family& family = Families[static_cast<std::size_t>(family_selected_)];
    const bool fixed_section = family.Layout == Profile_Layout::Single_Thickness;
    double name_thickness = T;
    if (fixed_section) {
      thickness_ = "15";
      name_thickness = Fixed_Thickness;
      if (family.Code == 747) st.NACA_Thickness = Fixed_Thickness;
    }
    // The name is built before the a values are guarded. Afterwards an a of 1 would be
    // 0.999999999999, and the single-line name would gain " a=1.00".
    const std::string name = Section_Name(family.Name_Prefix, name_thickness, cl, a);

    // The formulas divide by a and by 1 - a.
    for (std::size_t j = 1; j <= Mean_Lines; ++j) a[j] = Guarded_A_Value(a[j]);

    // Stations and half-thickness, chord fractions.
    Station_Values x{}, t{};
    if (fixed_section) {
      // The fixed forms have a single thickness column, column 2.
      for (int k = 1; k <= Profile_Stations; ++k) t[static_cast<std::size_t>(k)] = profile_[k + 1][2];
    } else {
      t = Half_Thickness(profile_, T);
    }
    for (int k = 1; k <= Profile_Stations; ++k) {
      const auto i = static_cast<std::size_t>(k);
      // The table is in per cent of chord, and dividing by 100 gives chord fractions.
      x[i] = profile_[k + 1][1] / 100;
      t[i] /= 100;
    }

    // The combined mean line; it is zero at the leading and the trailing edge.
    Station_Values yc{};
    // Only interior stations are used because A_Mean_Line takes logarithms of x and 1 - x. Lines
    // of zero lift are skipped, so three zero lifts leave a symmetric section.
    for (int k = 2; k < Profile_Stations; ++k) {
      const auto i = static_cast<std::size_t>(k);
      double sum = 0;
      for (std::size_t j = 1; j <= Mean_Lines; ++j) {
        if (cl[j] != 0) sum += A_Mean_Line(x[i], a[j], cl[j], Generator_Log_Floor);
      }
      yc[i] = Checked(sum);
    }

    // The thickness laid off square to the mean line, whose direction at a station is the
    // mean of the directions of its chords before and after the station.
    Section_Coordinates px{}, py{};
    // The trailing edge is both the first and the last point, with the leading edge between them.
    // Their y values stay zero from the initialisation.
    px[1] = 1;
    px[Section_Leading_Edge] = 0;
    px[Section_Point_Count] = 1;
    for (int k = 2; k < Profile_Stations; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const double before = ATAN3(yc[i] - yc[i - 1], x[i] - x[i - 1]);
      const double after = ATAN3(yc[i + 1] - yc[i], x[i + 1] - x[i]);
      const double S = (std::sin(before) + std::sin(after)) / 2;
      const double K = (std::cos(before) + std::cos(after)) / 2;
      // Station k goes to point 25 + k on the upper surface and 27 - k on the lower. Station 2
      // gives points 27 and 25, and station 25 gives 50 and 2, so the outline runs from the
      // trailing edge under the section to the leading edge and back over the top.
      const auto upper = static_cast<std::size_t>(25 + k);
      const auto lower = static_cast<std::size_t>(27 - k);
      // (-S, K) is the normal to the averaged direction. The upper point moves along it by t and
      // the lower point against it.
      px[upper] = x[i] - t[i] * S;
      py[upper] = yc[i] + t[i] * K;
      px[lower] = x[i] + t[i] * S;
      py[lower] = yc[i] - t[i] * K;
    }

    // The thin-airfoil values use the combined mean line over all stations, with the last one as
    // the trailing edge.
    const Thin_Airfoil_Values theory = Theodorsen_Values(x, yc, Profile_Stations);
    theoretical_cl_ = Format(theory.Ideal_Cl, "0.000");
    theoretical_cm_ = Format(theory.Ideal_Cm, "0.000");
    design_zero_lift_ = Format(theory.Zero_Lift_Angle, "0.000");

    name_label_ = name;
    Store_Section(st, name, px, py);
    // The preview draws the stored outline and then the mean line from x and yc.
    Preview_Section(app_, x, yc, Profile_Stations);
  });
}

}  // namespace corvane
