// The inverse design window's bars, value labels and segment buttons.
//
// Bar mappings (b the bar's value; "upper"/"lower" the edited surface, k the selected segment):
//   Chord_Location_Bar   Theta_Slope(k) = 47 - b (upper), 45 + b (lower)
//   Slope_Bar            Slope(k) = Deg_To_Rad (8000 - b) / 109.66227, design Cl (8000 - b) / 1000
//   Recovery magnitude   0.5 + (30000 - b) / 20000
//   Recovery slope       b / 10000 (upper), -b / 10000 (lower)
//   End_V_Bar            End_V = (10000 - b) / 10000
//   End_Slope_Bar        (1000 - b) / 1000 (upper), (b - 1000) / 1000 (lower)
//   Alpha_Adjust_Bar     Display_AoA = Deg_To_Rad (100 x last sweep angle in degrees - b) / 100
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/runtime_error.h"
#include "dialogs/inverse_design_dialog.h"

namespace corvane {

namespace {
constexpr double Slope_Bar_Per_Degree = 109.66227;
}  // namespace

void Inverse_Design_Dialog::Program_Set(Scroll_Bar_State& bar, double value,
                                        void (Inverse_Design_Dialog::*handler)(int)) {
  const double held = std::clamp(Checked(value), static_cast<double>(bar.Min), static_cast<double>(bar.Max));
  const int position = To_Int16(held);
  if (position == bar.Value) return;
  (this->*handler)(position);
}

int Inverse_Design_Dialog::Chord_Bar_Value(int theta) const { return upper_edited_ ? 47 - theta : theta - 45; }

double Inverse_Design_Dialog::Recovery_Magnitude() const {
  const auto& p = app_.st.Design[app_.st.Airfoil];
  return upper_edited_ ? p.Top_Pressure_Recovery : p.Bottom_Pressure_Recovery;
}

void Inverse_Design_Dialog::Show_Labels() {
  Airfoil_Store& s = st();
  const auto& p = Params();
  const int k = Segment_Index();
  const double step = Node_Spacing();
  chord_x_ = Format(Chord_Position(p.Theta_Slope[k]), "0.000");
  slope_degree_ = Format(Slope_Bar_Per_Degree / 1000 * p.Slope[k] / s.Deg_To_Rad, "0.000");
  recovery_magnitude_ = Format(Recovery_Magnitude(), "0.0000");
  end_magnitude_ = Format(p.End_V, "0.000");
  // Slopes per unit chord: the slope along the circle over the chord step of the node pair
  // (a boundary at the end of the grid takes the pair next to it).
  if (upper_edited_) {
    const int t = std::max<int>(p.Theta_Slope[1], 2);
    entry_slope_ = Format(Divide(p.Top_Pressure_Recovery_Slope * step, Chord_Position(t) - Chord_Position(t - 1)), "0.000");
    trailing_edge_slope_ = Format(Divide(p.End_Slope_Top * step, Chord_Position(2) - Chord_Position(1)), "0.000");
  } else {
    const int t = std::min<int>(p.Theta_Slope[12], Design_Nodes - 1);
    entry_slope_ =
        Format(Divide(p.Bottom_Pressure_Recovery_Slope * step, Chord_Position(t + 1) - Chord_Position(t)), "0.000");
    trailing_edge_slope_ = Format(
        Divide(p.End_Slope_Bottom * step, Chord_Position(Design_Nodes) - Chord_Position(Design_Nodes - 1)), "0.000");
  }
  aoa_display_ = Format(s.Display_AoA / s.Deg_To_Rad, "0.00");
}

void Inverse_Design_Dialog::Update_Bars() {
  Event("", [&] {
    const int k = Segment_Index();
    Program_Set(chord_location_bar_, Chord_Bar_Value(Params().Theta_Slope[k]),
                &Inverse_Design_Dialog::Chord_Location_Bar_Change);
    Program_Set(slope_bar_, 8000 - Slope_Bar_Per_Degree * Params().Slope[k] / st().Deg_To_Rad,
                &Inverse_Design_Dialog::Slope_Bar_Change);
    Program_Set(recovery_magnitude_bar_, 30000 - 20000 * (Recovery_Magnitude() - 0.5),
                &Inverse_Design_Dialog::Pressure_Recovery_Magnitude_Bar_Change);
    Program_Set(recovery_slope_bar_,
                upper_edited_ ? 10000 * Params().Top_Pressure_Recovery_Slope
                              : -10000 * Params().Bottom_Pressure_Recovery_Slope,
                &Inverse_Design_Dialog::Pressure_Recovery_Slope_Bar_Change);
    Program_Set(end_v_bar_, 10000 - 10000 * Params().End_V, &Inverse_Design_Dialog::End_V_Bar_Change);
    Program_Set(end_slope_bar_,
                upper_edited_ ? 1000 - 1000 * Params().End_Slope_Top : 1000 + 1000 * Params().End_Slope_Bottom,
                &Inverse_Design_Dialog::End_Slope_Bar_Change);
    Show_Labels();
    bars_live_ = true;
    parameters_changed_ = true;
  });
}

void Inverse_Design_Dialog::Set_Bars() {
  bars_live_ = false;
  Update_Bars();
}

void Inverse_Design_Dialog::Show_Closure_Values() {
  auto show = [](Scroll_Bar_State& bar, double value) {
    if (!std::isfinite(value)) return;
    bar.Value = static_cast<int>(std::lround(std::clamp(value, static_cast<double>(bar.Min), static_cast<double>(bar.Max))));
  };
  const auto& p = Params();
  const int k = Segment_Index();
  show(slope_bar_, 8000 - Slope_Bar_Per_Degree * p.Slope[k] / st().Deg_To_Rad);
  show(recovery_magnitude_bar_, 30000 - 20000 * (Recovery_Magnitude() - 0.5));
  show(recovery_slope_bar_, upper_edited_ ? 10000 * p.Top_Pressure_Recovery_Slope : -10000 * p.Bottom_Pressure_Recovery_Slope);
  show(end_v_bar_, 10000 - 10000 * p.End_V);
  show(end_slope_bar_, upper_edited_ ? 1000 - 1000 * p.End_Slope_Top : 1000 + 1000 * p.End_Slope_Bottom);
  Show_Labels();
}

void Inverse_Design_Dialog::Redraw() {
  Velocity_Draw();
  if (st().ContinuousDisplay_Option) New_Airfoil_Draw();
}

// ---- Segments ----------------------------------------------------------------------------

void Inverse_Design_Dialog::Segment_Click(int segment) {
  Event("", [&] {
    if (segment < 1 || segment > Segments) return;
    segment_ = segment;
    bars_live_ = false;
    segment_highlight_ = true;
    recovery_highlight_ = false;
    const int k = Segment_Index();
    Program_Set(chord_location_bar_, Chord_Bar_Value(Params().Theta_Slope[k]),
                &Inverse_Design_Dialog::Chord_Location_Bar_Change);
    Program_Set(slope_bar_, 8000 - Slope_Bar_Per_Degree * Params().Slope[k] / st().Deg_To_Rad,
                &Inverse_Design_Dialog::Slope_Bar_Change);
    Show_Labels();
    Redraw();
    bars_live_ = true;
  });
}

void Inverse_Design_Dialog::Chord_Location_Bar_Change(int value) {
  Event("", [&] {
    chord_location_bar_.Value = value;
    auto& T = Params().Theta_Slope;
    const int k = Segment_Index();
    int theta = upper_edited_ ? 47 - value : 45 + value;
    // The boundary stays strictly between its neighbours on the same surface; past one it
    // stops a node short of it.
    const bool first = k == 1 || k == 7;
    const bool last = k == 6 || k == 12;
    int allowed = theta;
    if (!first && allowed <= T[k - 1]) allowed = T[k - 1] + 1;
    if (!last && allowed >= T[k + 1]) allowed = T[k + 1] - 1;
    if (allowed != theta) {
      const int wanted = Chord_Bar_Value(allowed);
      if (wanted >= chord_location_bar_.Min && wanted <= chord_location_bar_.Max) {
        // The bar jumps back; its handler takes the node from there.
        Program_Set(chord_location_bar_, wanted, &Inverse_Design_Dialog::Chord_Location_Bar_Change);
      } else {
        // No room between the neighbours: the boundary stays where it was.
        chord_location_bar_.Value = std::clamp(Chord_Bar_Value(T[k]), chord_location_bar_.Min, chord_location_bar_.Max);
      }
      return;
    }
    T[k] = static_cast<std::int16_t>(theta);
    if (st().Symmetric_Create_Option) Symmetric_Option_Selected();
    Segment_Changed();
  });
}

// A segment's boundary or design angle moved: the labels follow; a move by the user closes the
// design again and highlights the segment.
void Inverse_Design_Dialog::Segment_Changed() {
  Show_Labels();
  if (!bars_live_) return;
  Satisfy_Convergence();
  parameters_changed_ = true;
  segment_highlight_ = true;
  recovery_highlight_ = false;
}

void Inverse_Design_Dialog::Slope_Bar_Change(int value) {
  Event("", [&] {
    slope_bar_.Value = value;
    auto& a = Params().Slope;
    const int k = Segment_Index();
    a[k] = st().Deg_To_Rad * (8000 - value) / Slope_Bar_Per_Degree;
    if (st().ContinuousSlope_Option) {
      if (upper_edited_) {
        for (int i = k + 1; i <= 6; ++i) a[i] = std::max(a[i], a[k]);
        for (int i = k - 1; i >= 1; --i) a[i] = std::min(a[i], a[i + 1]);
      } else {
        for (int i = k - 1; i >= 7; --i) a[i] = std::min(a[i], a[k]);
        for (int i = k + 1; i <= Segment_Count; ++i) a[i] = std::max(a[i], a[i - 1]);
      }
    }
    Segment_Changed();
  });
}

// ---- Recovery and trailing edge -------------------------------------------------------

// A recovery slope or an end slope moved: the recovery is highlighted and the labels follow; a
// move by the user closes the design again and sets the other bars (set by the program, the
// other bars are being set already).
void Inverse_Design_Dialog::Recovery_Changed() {
  segment_highlight_ = false;
  recovery_highlight_ = true;
  Show_Labels();
  if (!bars_live_) return;
  Satisfy_Convergence();
  Update_Bars();
}

void Inverse_Design_Dialog::Pressure_Recovery_Slope_Bar_Change(int value) {
  Event("", [&] {
    recovery_slope_bar_.Value = value;
    if (upper_edited_) {
      Params().Top_Pressure_Recovery_Slope = value / 10000.0;
    } else {
      Params().Bottom_Pressure_Recovery_Slope = -value / 10000.0;
    }
    Recovery_Changed();
  });
}

void Inverse_Design_Dialog::End_Slope_Bar_Change(int value) {
  Event("", [&] {
    end_slope_bar_.Value = value;
    if (upper_edited_) {
      Params().End_Slope_Top = (1000 - value) / 1000.0;
    } else {
      Params().End_Slope_Bottom = (value - 1000) / 1000.0;
    }
    Recovery_Changed();
  });
}

void Inverse_Design_Dialog::End_V_Bar_Change(int value) {
  Event("", [&] {
    end_v_bar_.Value = value;
    segment_highlight_ = false;
    recovery_highlight_ = true;
    Params().End_V = (10000 - value) / 10000.0;
    Show_Labels();
    if (!bars_live_) return;
    bars_live_ = false;
    Picture().Clear();
    airfoil_shown_ = false;
    Creation_Guarded(app_, "Satisfy_Convergence", [&] {
      if (Recover(solver_.Close_Holding_End_V(Params(), Settings()))) Display_Step();
    });
    Update_Bars();
    bars_live_ = true;
  });
}

void Inverse_Design_Dialog::Pressure_Recovery_Magnitude_Bar_Change(int value) {
  Event("", [&] {
    recovery_magnitude_bar_.Value = value;
    segment_highlight_ = false;
    recovery_highlight_ = true;
    if (bars_live_) {
      bars_live_ = false;
      const double magnitude = 0.5 + (30000 - value) / 20000.0;
      if (upper_edited_) {
        Params().Top_Pressure_Recovery = magnitude;
      } else {
        Params().Bottom_Pressure_Recovery = magnitude;
      }
      Picture().Clear();
      airfoil_shown_ = false;
      Creation_Guarded(app_, "Satisfy_Convergence", [&] {
        if (Recover(solver_.Close_Holding_Recovery(Params(), Settings()))) Display_Step();
      });
      Update_Bars();
      bars_live_ = true;
    }
    Show_Labels();
  });
}

void Inverse_Design_Dialog::Alpha_Adjust_Bar_Change(int value) {
  Event("Form13.Alpha_Adjust_Bar_Change", [&] {
    Airfoil_Store& s = st();
    alpha_adjust_bar_.Value = value;
    if (!s.Alpha_Bar_Busy) {
      const double last = s.AoA[s.Airfoil][s.Num_Alpha] / s.Deg_To_Rad;
      s.Display_AoA = s.Deg_To_Rad * (100 * last - value) / 100;
    }
    aoa_display_ = Format(s.Display_AoA / s.Deg_To_Rad, "0.00");
    Redraw();
  });
}

}  // namespace corvane
