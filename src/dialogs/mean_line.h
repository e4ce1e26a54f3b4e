// Edit > "Mean Line Modification ...": the "Mean Line Modify" dialog. It splits the current
// airfoil into a camber line and a thickness distribution and rebuilds it with a new camber
// line: the airfoil's own camber line plus up to three added mean lines, or the thickness
// alone plus the added mean lines. The added lines are NACA a= mean lines or NACA 4-digit
// mean lines. The dialog shows the thin-airfoil values of the resulting camber line and
// previews the rebuilt airfoil; OK puts it into the slot.
//
// The extracted camber line, its thickness and the settings stay with the slot (store:
// MeanLine_*, Camber_X, Camber_Y, Half_Thickness) until the slot gets another shape, so
// that repeated modifications start from the first extraction and do not pile up.
#pragma once

#include <string>

#include "core/app.h"
#include "core/checked_array.h"
#include "core/dialog.h"
#include "core/slot_snapshot.h"
#include "core/store.h"
#include "core/window_state.h"

namespace corvane {

class Mean_Line_Dialog : public Modal_Dialog {
 public:
  // The added mean lines, numbered 1 .. Mean_Lines.
  static constexpr int Mean_Lines = 3;
  // The most upper-surface points (stations, the leading edge included) an airfoil may
  // have: the rebuilt airfoil has twice as many points less one, and a slot holds at most
  // Max_Points.
  static constexpr int Max_Stations = (Max_Points + 1) / 2;
  // The smallest distance |a - x| inside the logarithm of the a= mean lines.
  static constexpr double Log_Floor = 0.0000001;

  // What the new camber line is built on.
  enum class Base { Current_Airfoil, Thickness_Distribution };

  explicit Mean_Line_Dialog(App& app);

  std::string Caption() const override { return "Mean Line Modify"; }

  // Opening: remembers "Show Airfoil Coordinates" and switches it off, takes the Cancel
  // snapshot, extracts the camber line unless the slot keeps one from an earlier opening,
  // sets the controls from the slot's remembered settings and rebuilds. If the extraction
  // fails only Cancel remains.
  void Form_Load() override;

  // ---- Controls ----
  Base Base_Selected() const { return base_; }
  // The frame "Mean Line Type": "NACA 6 Digit" (a= lines) when true, "NACA 4 Digit" when false.
  bool Six_Digit() const { return six_digit_; }
  // Mean line j = 1 .. 3. The design-lift bars run 0 .. 2000 about 1000: a= lines
  // cl = (v - 1000) / 1000, 4-digit lines camber = (v - 1000) / 100 per cent. The mean-line
  // bars run 0 .. 100: a= lines a = v / 100, 4-digit lines position = v per cent.
  const Scroll_Bar_State& Design_Lift_Bar(int j) const { return design_lift_bar_[j]; }
  const Scroll_Bar_State& MeanLine_Bar(int j) const { return mean_line_bar_[j]; }
  // The value labels ("#0.000" and "#0.00" for a= lines, "#0.00" and "#0" for 4-digit
  // lines); the rebuild reads its numbers back from them.
  const std::string& Design_Lift(int j) const { return design_lift_[j]; }
  const std::string& MeanLine(int j) const { return mean_line_[j]; }
  // The captions of the two frames of bars, which follow the type.
  std::string Design_Lift_Frame() const;
  std::string MeanLine_Frame() const;
  // The frame "Theodorsen Mean Line Theory", "0.000"; empty while there is no rebuild.
  const std::string& Theoretical_Cl() const { return theoretical_cl_; }
  const std::string& Theoretical_Cm() const { return theoretical_cm_; }
  const std::string& Design_Zero_Lift() const { return design_zero_lift_; }
  const std::string& Name_Label() const { return name_label_; }
  // OK needs a rebuilt airfoil; the other settings need an extracted camber line.
  bool OK_Enabled() const { return ok_enabled_; }
  bool Settings_Enabled() const { return prepared_; }

  // ---- Events ----
  void Current_Airfoil_Click();
  void Thickness_Distribution_Click();
  // The type options: the settings of the type left are remembered in the slot and those
  // of the chosen type come back.
  void Six_Digit_Click();
  void Four_Digit_Click();
  void Design_Lift_Bar_Change(int j, int value);
  void MeanLine_Bar_Change(int j, int value);
  // Clicks on the value labels: a typed value in range moves the bar; one out of range is
  // refused with the allowable range; empty or non-numeric answers change nothing.
  void Design_Lift_Click(int j);
  void MeanLine_Click(int j);
  // Puts the rebuilt airfoil, its name and the settings of both types into the slot.
  void OK_Click();
  // Puts the slot back as it was and forgets the extraction.
  void Cancel_Click();
  void mnuHelp_Click();

  // ---- Routines ----
  // Splits the current slot's airfoil into camber line and half-thickness at the stations
  // of its upper-surface points and stores them in the slot. False (after its message, or
  // the state dump) when the airfoil cannot be split.
  bool Prepare_Airfoil();
  // Builds the new camber line from the extracted one and the added lines, the rebuilt
  // airfoil, its name and thin-airfoil values, and draws the preview. A failure writes the
  // state dump and leaves OK disabled until a rebuild succeeds.
  void Calculate();

  // ---- The airfoil being rebuilt (chord fractions) ----
  // U: the stations 1 (leading edge) .. U (trailing edge); 0 before an extraction.
  int Station_Count() const { return stations_; }
  // 2U - 1 points: point 1 the lower trailing edge, point U the leading edge.
  int Point_Count() const { return stations_ > 0 ? 2 * stations_ - 1 : 0; }
  double Point_X(int k) const { return x_[k]; }
  double Point_Y(int k) const { return y_[k]; }
  // The new camber line at station s, 1 .. U (its x is the slot's Camber_X).
  double New_Camber(int s) const { return camber_[s]; }

 private:
  using Line_Values = Checked_Array<double, Mean_Lines + 1>;

  bool Kept_Shape_Fits() const;
  void Load_Rebuilt_Points();
  void Show_Type_Settings();
  void Type_Click(bool six_digit);
  void Remember_Type_Settings(bool six_digit);
  void Base_Click(Base base);
  void Draw_Preview();

  App& app_;
  Slot_Snapshot snapshot_;
  bool show_points_ = false;  // "Show Airfoil Coordinates" when the dialog opened
  bool prepared_ = false;
  bool ok_enabled_ = false;
  Base base_ = Base::Current_Airfoil;
  bool six_digit_ = true;
  Checked_Array<Scroll_Bar_State, Mean_Lines + 1> design_lift_bar_{};
  Checked_Array<Scroll_Bar_State, Mean_Lines + 1> mean_line_bar_{};
  Checked_Array<std::string, Mean_Lines + 1> design_lift_{};
  Checked_Array<std::string, Mean_Lines + 1> mean_line_{};
  // The working settings of each type: a= lines cl and a; 4-digit lines camber and
  // position, per cent of chord.
  Line_Values six_cl_{}, six_a_{}, four_camber_{}, four_position_{};
  std::string theoretical_cl_;
  std::string theoretical_cm_;
  std::string design_zero_lift_;
  std::string name_label_;
  int stations_ = 0;
  Point_Array x_{}, y_{};
  Checked_Array<double, Camber_Dim> camber_{};
};

}  // namespace corvane
