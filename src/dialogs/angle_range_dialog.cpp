#include "dialogs/angle_range_dialog.h"

#include <algorithm>

#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/runtime_error.h"
#include "core/typed_entry.h"
#include "reports/charts.h"

namespace corvane {

namespace {

// The narrowest sweep, in degrees.
constexpr double Least_Span = 4;

// Angle bar positions are hundredths of a degree above -8 degrees.
double Bar_Angle(int position) { return (position - 800) / 100.0; }
double Angle_Position(double degrees) { return 800 + 100 * degrees; }

// Values 1 .. n-1 evenly spaced between `first` at index 0 and `last` at index n.
void Spread(Per_Angle<double>& values, double first, double last, int n) {
  const double step = (last - first) / n;
  values[0] = first;
  for (int i = 1; i < n; ++i) values[i] = values[i - 1] + step;
  values[n] = last;
}

int Inside(const Scroll_Bar_State& bar, int value) { return std::clamp(value, bar.Min, bar.Max); }

}  // namespace

Sweep_Ends Loaded_Sweep_Ends(const Airfoil_Store& st) {
  const int n = st.Num_Alpha;
  Sweep_Ends ends{st.AoA[0][0], st.AoA[0][n]};
  bool any = false;
  for (int s = 0; s < Slot_Count; ++s) {
    if (!st.Slot_Filled(s)) continue;
    ends.first = any ? std::min(ends.first, st.AoA[s][0]) : st.AoA[s][0];
    ends.last = any ? std::max(ends.last, st.AoA[s][n]) : st.AoA[s][n];
    any = true;
  }
  return ends;
}

Angle_Range_Dialog::Angle_Range_Dialog(App& app) : app_(app) {}

void Angle_Range_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  n_ = st.Num_Alpha;
  minimum_ = true;
  changed_ = false;
  // The constant-lift and wing modes find their own angles; only their number is set here.
  angles_enabled_ = !st.mnuConstantLift && !st.mnuWing;
  if (angles_enabled_) {
    for (int i = 0; i <= n_; ++i) alpha_list_[i] = Divide(st.AoA[0][i], st.Deg_To_Rad);
  } else {
    double first = 20;
    double last = -20;
    for (int s = 0; s < Slot_Count; ++s) {
      if (!st.Slot_Filled(s)) continue;
      first = std::min(first, Divide(st.AoA[s][0], st.Deg_To_Rad));
      last = std::max(last, Divide(st.AoA[s][n_], st.Deg_To_Rad));
    }
    Spread(alpha_list_, first, last, n_);
  }
  Show_Selected_End();
  number_bar_.Value = n_;
  number_label_ = Format(n_ + 1, "0");
  Draw_Chart();
  st.Dialog_OK = false;
}

std::vector<double> Angle_Range_Dialog::Proposed_Angles() const {
  std::vector<double> angles;
  for (int i = 0; i <= n_; ++i) angles.push_back(alpha_list_[i]);
  return angles;
}

// The angle bar and its label show the selected end of the sweep.
void Angle_Range_Dialog::Show_Selected_End() {
  const double angle = alpha_list_[minimum_ ? 0 : n_];
  angle_label_ = Format(angle, "0.00");
  angle_bar_.Value = Bar_Position(angle_bar_, Angle_Position(angle));
}

void Angle_Range_Dialog::Respace_Angles() { Spread(alpha_list_, alpha_list_[0], alpha_list_[n_], n_); }

void Angle_Range_Dialog::Changed() {
  changed_ = true;
  Draw_Chart();
  app_.st.Dialog_OK = true;
}

void Angle_Range_Dialog::Draw_Chart() {
  if (chart_box_ != nullptr) GraphAlphaRange(app_, Proposed_Angles(), *chart_box_);
}

void Angle_Range_Dialog::Minimum_Click() {
  Quietly([&] {
    minimum_ = true;
    Show_Selected_End();
  });
}

void Angle_Range_Dialog::Maximum_Click() {
  Quietly([&] {
    minimum_ = false;
    Show_Selected_End();
  });
}

void Angle_Range_Dialog::Reset_Click() {
  Quietly([&] {
    alpha_list_[0] = -8;
    alpha_list_[n_] = 22;
    Respace_Angles();
    minimum_ = true;
    Show_Selected_End();
    Changed();
  });
}

void Angle_Range_Dialog::Angle_Bar_Change(int value) {
  Quietly([&] {
    angle_bar_.Value = Inside(angle_bar_, value);
    double angle = Bar_Angle(angle_bar_.Value);
    if (minimum_) {
      angle = std::min(angle, alpha_list_[n_] - Least_Span);
      alpha_list_[0] = angle;
    } else {
      angle = std::max(angle, alpha_list_[0] + Least_Span);
      alpha_list_[n_] = angle;
    }
    Show_Selected_End();  // moves the bar back when the end was held
    Respace_Angles();
    Changed();
  });
}

void Angle_Range_Dialog::Number_Bar_Change(int value) {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    const double first = alpha_list_[0];
    const double last = alpha_list_[n_];
    const double reynolds_first = st.Reynolds[0][0];
    const double reynolds_last = st.Reynolds[0][n_];
    const double speed_first = st.Free_Stream_Velocity[0][0];
    const double speed_last = st.Free_Stream_Velocity[0][n_];

    n_ = Inside(number_bar_, value);
    number_bar_.Value = n_;
    number_label_ = Format(n_ + 1, "0");
    Spread(alpha_list_, first, last, n_);
    // The flight condition of every slot follows at once, between the ends of airfoil 0.
    for (int s = 0; s < Slot_Count; ++s) {
      Spread(st.Reynolds[s], reynolds_first, reynolds_last, n_);
      Spread(st.Free_Stream_Velocity[s], speed_first, speed_last, n_);
    }
    Show_Selected_End();
    Changed();
  });
}

void Angle_Range_Dialog::Angle_Label_Click() {
  Quietly([&] {
    if (!angles_enabled_) return;
    const auto value = minimum_ ? Typed_Entry(app_, "Minimum Angle of Attack", -8, 18, "-8 and 18.")
                                : Typed_Entry(app_, "Maximum Angle of Attack", -4, 32, "-4 and 32.");
    if (!value) return;
    Angle_Bar_Change(Bar_Position(angle_bar_, Angle_Position(*value)));
  });
}

void Angle_Range_Dialog::Number_Label_Click() {
  Quietly([&] {
    const auto value = Typed_Entry(app_, "Number of Calculations", 9, 31, "9 and 31.");
    if (!value) return;
    Number_Bar_Change(Bar_Position(number_bar_, *value - 1));
  });
}

void Angle_Range_Dialog::Chart_Box_Resize(Output_Surface& box) {
  chart_box_ = &box;
  Draw_Chart();
}

void Angle_Range_Dialog::OK_Click() {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    // Unchanged, the sweep stays as it is: in the constant-lift and wing modes each airfoil
    // keeps its own angles, which its results belong to.
    if (changed_) {
      st.Num_Alpha = static_cast<std::int16_t>(n_);
      for (int s = 0; s < Slot_Count; ++s) {
        for (int i = 0; i <= n_; ++i) st.AoA[s][i] = alpha_list_[i] * st.Deg_To_Rad;
      }
    }
    const Sweep_Ends ends = changed_ ? Sweep_Ends{st.AoA[0][0], st.AoA[0][st.Num_Alpha]} : Loaded_Sweep_Ends(st);
    if (st.Display_AoA < ends.first) {
      st.Display_AoA = ends.first;
    } else if (st.Display_AoA > ends.last) {
      st.Display_AoA = ends.last;
    }
    Close();
  });
}

void Angle_Range_Dialog::Form_Unload() {
  chart_box_ = nullptr;
  Close();
}

void Angle_Range_Dialog::mnuHelp_Click() {
  Quietly([&] { Open_Help(app_, "HelpAoARange.htm"); });
}

}  // namespace corvane
