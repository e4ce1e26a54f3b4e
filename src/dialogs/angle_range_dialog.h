// Tools > "Angle of Attack Range ...": the "Angle Of Attack" dialog, which sets the first and
// the last angle of the sweep and the number of angles (9 to 31); the angles between are
// always evenly spaced. A small chart shows the present results of the loaded airfoils with
// the proposed angles as grey vertical lines.
//
// The proposed angles (degrees) are the dialog's own until OK, which stores them for all three
// slots. A change of the number of angles respaces the Reynolds numbers and speeds of every
// slot at once. There is no Cancel: closing the window otherwise stores no angles.
#pragma once

#include <string>
#include <vector>

#include "core/app.h"
#include "core/dialog.h"
#include "core/store.h"
#include "core/window_state.h"

namespace corvane {

class Output_Surface;

// The lowest first angle and the highest last angle (radians) of the loaded airfoils, those of
// airfoil 0 when none is loaded. When the airfoils share one sweep these are its ends; in the
// constant-lift and wing modes each airfoil may have its own.
struct Sweep_Ends {
  double first, last;
};
Sweep_Ends Loaded_Sweep_Ends(const Airfoil_Store& st);

class Angle_Range_Dialog : public Modal_Dialog {
 public:
  static constexpr int Offset_Twips = 80;

  explicit Angle_Range_Dialog(App& app);

  std::string Caption() const override { return "Angle Of Attack"; }

  // Opening: the proposed angles are the sweep of airfoil 0 or, in the constant-lift and wing
  // modes (which find their own angles, so the option buttons and the angle bar are disabled),
  // an even spread from the lowest first angle to the highest last angle of the slots in use.
  // "Minimum" is selected; Dialog_OK is cleared.
  void Form_Load() override;

  // ---- Controls ----
  // The option buttons of the frame "Minimum and Maximum" ("Reset" is never left selected).
  bool Minimum() const { return minimum_; }
  bool Maximum() const { return !minimum_; }
  bool Options_Enabled() const { return angles_enabled_; }
  // Position v stands for (v - 800)/100 degrees, -8 to 32.
  const Scroll_Bar_State& Angle_Bar() const { return angle_bar_; }
  bool Angle_Bar_Enabled() const { return angles_enabled_; }
  // The selected end of the sweep, "0.00" degrees.
  const std::string& Angle_Label() const { return angle_label_; }
  // Position n is the last angle index; the label shows the number of angles n + 1, "0".
  const Scroll_Bar_State& Number_Bar() const { return number_bar_; }
  const std::string& Number_Label() const { return number_label_; }
  // The proposed angles in degrees, index 0 to Last_Index().
  double Alpha_List(int i) const { return alpha_list_[i]; }
  int Last_Index() const { return n_; }
  std::vector<double> Proposed_Angles() const;

  // ---- Events ----
  void Minimum_Click();
  void Maximum_Click();
  // The sweep back to -8 .. 22 degrees with the number of angles kept; "Minimum" selected.
  void Reset_Click();
  // The selected end moves; the sweep never gets narrower than 4 degrees (the bar is moved
  // back when it would).
  void Angle_Bar_Change(int value);
  // A new number of angles: the angles and, for every slot, the Reynolds numbers and speeds
  // are respaced between their ends (those of airfoil 0).
  void Number_Bar_Change(int value);
  // Typed entries: the selected end ("Minimum Angle of Attack" -8 .. 18, "Maximum Angle of
  // Attack" -4 .. 32; nothing while the angle bar is disabled) and "Number of Calculations"
  // 9 .. 31. A value in range moves the bar.
  void Angle_Label_Click();
  void Number_Label_Click();
  // The chart box has its size: the chart is drawn on it, and again after every change until
  // the window closes.
  void Chart_Box_Resize(Output_Surface& box);
  // OK: when the sweep was changed, Num_Alpha and the angles of all three slots are stored and
  // the angle shown on the main window is kept inside the new sweep; unchanged, it is kept
  // inside the angles of the loaded airfoils. Closes.
  void OK_Click();
  // The window goes (after OK, or closed otherwise without storing the angles).
  void Form_Unload();
  void mnuHelp_Click();

 private:
  void Show_Selected_End();
  void Respace_Angles();
  void Changed();
  void Draw_Chart();

  App& app_;
  Per_Angle<double> alpha_list_{};
  int n_ = 8;
  bool minimum_ = true;
  bool angles_enabled_ = true;
  bool changed_ = false;
  Scroll_Bar_State angle_bar_{0, 4000, 0, 1, 25};
  Scroll_Bar_State number_bar_{8, 30, 8, 1, 2};
  std::string angle_label_, number_label_;
  Output_Surface* chart_box_ = nullptr;
};

}  // namespace corvane
