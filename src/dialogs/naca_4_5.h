// File > Create > "NACA 4 and 5 digit ...": the "NACA Airfoil Generator" dialog, which
// builds a NACA 4-digit section or a 5-digit section on one of the standard mean lines
// 210 .. 250, previews it with its mean line and leaves it in the current slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/dialog.h"
#include "core/slot_snapshot.h"
#include "core/window_state.h"

namespace corvane {

// Half-thickness at chord fraction x of the NACA thickness form of thickness ratio t. The
// last coefficient, 0.1034, leaves a trailing-edge half-thickness of 0.001 t.
double Thickness_Ordinate(double x, double t);

// The NACA 4-digit mean line of maximum camber m at the chordwise position p (chord
// fractions) at chord fraction x: its ordinate and its slope. Ahead of p the forward
// parabola, from p on (and everywhere when p is 0) the aft one.
double Four_Digit_Mean_Line(double x, double m, double p);
double Four_Digit_Mean_Line_Slope(double x, double m, double p);

// The camber and position digits of a 4-digit designation, for a camber of `camber` and a
// position of `position`, both per cent of chord: 2 and 40 give "24"; a digit with a
// fractional part is written "(" + "0.00" + ")", so 2.5 and 40 give "(2.50)4".
std::string Four_Digit_Designation(double camber, double position);

class Naca_4_5_Dialog : public Modal_Dialog {
 public:
  // The family options in the order shown: "4 Digit", then the 5-digit mean lines under
  // the caption "5 Digit". Code is what NACA_Type remembers.
  struct Type_Option {
    std::string_view Caption;
    std::int16_t Code;
  };
  static constexpr int Type_Count = 6;
  static constexpr std::array<Type_Option, Type_Count> Type_Options{{
      {"4 Digit", 4}, {"210", 210}, {"220", 220}, {"230", 230}, {"240", 240}, {"250", 250}}};

  explicit Naca_4_5_Dialog(App& app);

  std::string Caption() const override { return "NACA Airfoil Generator"; }

  // Opening: takes the Cancel snapshot of the current slot, sets the controls from the
  // remembered settings, and generates and previews the section they describe.
  void Form_Load() override;

  // ---- Controls ----
  const Scroll_Bar_State& Thickness_Bar() const { return thickness_bar_; }
  const Scroll_Bar_State& MaxMean_Bar() const { return max_mean_bar_; }
  const Scroll_Bar_State& MaxMeanPos_Bar() const { return max_mean_pos_bar_; }
  // The two camber bars are disabled (their values kept) while a 5-digit type is chosen.
  bool MaxMean_Bar_Enabled() const { return camber_bars_enabled_; }
  bool MaxMeanPos_Bar_Enabled() const { return camber_bars_enabled_; }
  // The value labels: thickness "#0.0" per cent, camber "#0.00" per cent, position "#0.0"
  // per cent of chord. The generation reads its numbers back from these texts.
  const std::string& Thickness() const { return thickness_; }
  const std::string& MaxMean() const { return max_mean_; }
  const std::string& MaxMeanPosition() const { return max_mean_position_; }
  const std::string& Name_Label() const { return name_label_; }
  // Index into Type_Options of the selected option.
  int Type_Selected() const { return type_selected_; }

  // ---- Events ----
  void Thickness_Bar_Change(int value);
  // Also keeps camber and position consistent: a camber above 0 with the position below
  // 10 per cent moves the position to 10 per cent; a camber of 0 moves it to 0.
  void MaxMean_Bar_Change(int value);
  void MaxMeanPos_Bar_Change(int value);
  void Type_Click(int index);
  // Clicks on the value labels: a typed value; anything empty, not a number or outside the
  // range is ignored without a word.
  void Thickness_Click();
  void MaxMean_Click();
  void MaxMeanPosition_Click();
  void OK_Click();
  void Cancel_Click();
  void mnuHelp_Click();

  // Regenerates the section from the three labels and the selected type into the current
  // slot, remembers the settings and draws the preview. A failure writes the state dump.
  void Calculate();

 private:
  void Typed_Value(std::string& label, const std::string& prompt, double low, double high,
                   const Scroll_Bar_State& bar, double factor,
                   void (Naca_4_5_Dialog::*bar_change)(int));
  void Set_MaxMeanPos(int value);

  App& app_;
  Slot_Snapshot snapshot_;
  Scroll_Bar_State thickness_bar_{60, 250, 60, 1, 10};
  Scroll_Bar_State max_mean_bar_{0, 800, 0, 1, 10};
  Scroll_Bar_State max_mean_pos_bar_{0, 700, 0, 1, 10};
  bool camber_bars_enabled_ = true;
  std::string thickness_;
  std::string max_mean_;
  std::string max_mean_position_;
  std::string name_label_;
  int type_selected_ = 0;
};

}  // namespace corvane
