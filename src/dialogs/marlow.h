// File > Create > "Marlow ...": the "Marlow Airfoil Generator" dialog. A circle, given by its
// centre (Xc, Yc) and the point (Xt, Yt) that becomes the trailing edge, is distorted by a
// pole at x = D and then mapped by the Joukowsky transform into an airfoil. The dialog shows
// the design lift and pitching-moment coefficients, previews the airfoil with its exact
// potential-flow pressure distribution at the design angle, and leaves it in the current slot.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/checked_array.h"
#include "core/dialog.h"
#include "core/slot_snapshot.h"
#include "core/window_state.h"

namespace corvane {

class Marlow_Dialog : public Modal_Dialog {
 public:
  // The six parameters, in the order of the dialog's bars.
  enum class Parameter { Xc, Xt, D, Yc, Yt, Angle };
  static constexpr int Parameter_Count = 6;

  // A parameter's bar and label: the value of bar position v is v / Divisor + Offset, shown
  // with Pattern beside Caption.
  struct Parameter_Control {
    std::string_view Caption;
    Scroll_Bar_State Bar;  // as the dialog is designed
    double Divisor;
    double Offset;
    std::string_view Pattern;
  };
  static constexpr std::array<Parameter_Control, Parameter_Count> Controls{{
      {"Xc - Forward Thickness", {0, 2000, 1000, 1, 10}, -10000, 0, "#0.0000"},
      {"Xt - Middle Thickness", {0, 2000, 1000, 2, 20}, 20000, 1, "#0.0000"},
      {"D - Trailing Edge Thickness", {0, 1600, 800, 1, 10}, 1000, -0.8, "#0.000"},
      {"Yc - Camber", {0, 2000, 0, 1, 10}, 10000, 0, "#0.0000"},
      {"Yt - Trailing Edge Reflex", {0, 500, 0, 1, 10}, 10000, 0, "#0.0000"},
      {"Angle of Attack:", {0, 900, 90, 10, 50}, 100, -1, "#0.0"},
  }};

  // The circle is sampled every 4 degrees: the image of 0 degrees, 89 more points, and the
  // closing point that repeats the first.
  static constexpr int Most_Points = 91;

  explicit Marlow_Dialog(App& app);

  std::string Caption() const override { return "Marlow Airfoil Generator"; }

  // Opening: takes the Cancel snapshot, shows the remembered settings in the labels and
  // bars, and generates and previews the airfoil once.
  void Form_Load() override;

  // ---- Controls ----
  const Scroll_Bar_State& Bar(Parameter p) const { return bars_[Index(p)]; }
  // The value labels. The generation reads its parameters back from these texts, so each
  // parameter has the precision shown.
  const std::string& Label(Parameter p) const { return labels_[Index(p)]; }
  const std::string& Name_Label() const { return name_label_; }
  // "Design Lift Coefficient:" and "Design Pitch Moment:", "#0.000".
  const std::string& Design_Cl() const { return design_cl_; }
  const std::string& Design_Cm() const { return design_cm_; }

  // ---- Events ----
  // A bar moved: its label shows the new value and the airfoil is generated anew.
  void Bar_Change(Parameter p, int value);
  void Xc_Bar_Change(int value) { Bar_Change(Parameter::Xc, value); }
  void Xt_Bar_Change(int value) { Bar_Change(Parameter::Xt, value); }
  void D_Bar_Change(int value) { Bar_Change(Parameter::D, value); }
  void Yc_Bar_Change(int value) { Bar_Change(Parameter::Yc, value); }
  void Yt_Bar_Change(int value) { Bar_Change(Parameter::Yt, value); }
  void Angle_Bar_Change(int value) { Bar_Change(Parameter::Angle, value); }
  void OK_Click();
  void Cancel_Click();
  void mnuHelp_Click();

  // Generates the airfoil from the six labels into the current slot, remembers the
  // settings, names it, shows the design values and draws the preview. A failure writes
  // the state dump.
  void Calculate();

  // The pressure coefficient of point k (1 .. the slot's point count) of the last generation.
  double Cp(int k) const { return cp_[k]; }

 private:
  static std::size_t Index(Parameter p) { return static_cast<std::size_t>(p); }
  void Draw_Pressure(int count);

  App& app_;
  Slot_Snapshot snapshot_;
  std::array<Scroll_Bar_State, Parameter_Count> bars_{};
  std::array<std::string, Parameter_Count> labels_{};
  std::string name_label_;
  std::string design_cl_;
  std::string design_cm_;
  Checked_Array<double, Most_Points + 1> cp_{};
};

}  // namespace corvane
