// Options > "Surface Conditions ...": the "Surface Conditions" dialog, which sets the roughness
// factor and the forced laminar-turbulent transition on each surface, for every airfoil.
#pragma once

#include <string>

#include "core/app.h"
#include "core/dialog.h"
#include "core/window_state.h"

namespace corvane {

class Surface_Conditions_Dialog : public Modal_Dialog {
 public:
  explicit Surface_Conditions_Dialog(App& app);

  std::string Caption() const override { return "Surface Conditions"; }

  // Opening: the bars and labels show the stored settings.
  void Form_Load() override;

  // ---- Controls ----
  // Roughness = position/100, shown "0.00"; transitions x/c = position/1000, shown "0.000".
  const Scroll_Bar_State& Roughness_Bar() const { return roughness_bar_; }
  const Scroll_Bar_State& Upper_Transition_Bar() const { return upper_transition_bar_; }
  const Scroll_Bar_State& Lower_Transition_Bar() const { return lower_transition_bar_; }
  const std::string& Roughness_Label() const { return roughness_label_; }
  const std::string& Upper_Surface_Transition() const { return upper_surface_transition_; }
  const std::string& Lower_Surface_Transition() const { return lower_surface_transition_; }

  // ---- Events ----
  void Roughness_Bar_Change(int value);
  void Upper_Transition_Bar_Change(int value);
  void Lower_Transition_Bar_Change(int value);
  // Clicks on the value labels: a typed value moves the matching bar.
  void Roughness_Label_Click();
  void Upper_Surface_Transition_Click();
  void Lower_Surface_Transition_Click();
  // OK: stores the three values as shown in the labels.
  void UpdateCalcs_Click();
  void Cancel_Click();
  void mnuHelp_Click();

 private:
  App& app_;
  Scroll_Bar_State roughness_bar_{0, 600, 0, 1, 50};
  Scroll_Bar_State upper_transition_bar_{0, 1000, 1000, 1, 25};
  Scroll_Bar_State lower_transition_bar_{0, 1000, 1000, 1, 25};
  std::string roughness_label_, upper_surface_transition_, lower_surface_transition_;
};

}  // namespace corvane
