// Options > "Constant Lift ...": the "Constant Lift" dialog, which sets the minimum and the
// maximum flight speed of an aircraft of fixed weight, the chord and the altitude. The
// constant-lift calculation then gives every angle its own speed between the two.
//
// The two speeds are those of airfoil 0: the minimum at angle index Num_Alpha, the maximum at
// index 0. While the dialog is open the stored points of every airfoil are in chord units
// (see flight_state_snapshot.h).
#pragma once

#include <string>

#include "core/app.h"
#include "core/dialog.h"
#include "core/window_state.h"
#include "dialogs/flight_frames.h"
#include "dialogs/flight_state_snapshot.h"

namespace corvane {

class Constant_Lift_Dialog : public Modal_Dialog {
 public:
  explicit Constant_Lift_Dialog(App& app);

  std::string Caption() const override { return "Constant Lift"; }

  // Opening: saves what Cancel restores, turns the points into chord units and sets the bars
  // from the two speeds, the altitude and the chord of airfoil 0. The altitude recomputes the
  // density and viscosity; two speeds less than 10 ft/s apart are moved apart at once (the
  // maximum is pushed up). If opening fails, nothing is left changed.
  void Form_Load() override;

  // ---- Controls ----
  // Speeds = position/50 ft/s. The minimum bar never stands above 11000 (220 ft/s), the
  // maximum bar never below 2500 (50 ft/s), and the two speeds stay 10 ft/s apart.
  const Scroll_Bar_State& MinVelocity_Bar() const { return min_velocity_bar_; }
  const Scroll_Bar_State& MaxVelocity_Bar() const { return max_velocity_bar_; }
  // Inches = position/100; the chord of airfoil 0 is the inches shown / 12, rounded to 0.01 ft.
  const Scroll_Bar_State& Chord_Length_Bar() const { return chord_frame_.Bar(); }
  // Altitude in feet.
  const Scroll_Bar_State& Altitude_Bar() const { return altitude_frame_.Bar(); }
  // The value labels: speeds "0.0" ft/s and "0.0" mph, Reynolds numbers "##,##0" (shown
  // speed x Density x Chord(0) / Viscosity), Mach numbers "0.000" (at the temperature shown),
  // chord "0.00" inches and "#0.00" feet, altitude "##,##0" feet, density "0.0000000",
  // temperature "0.0" F, viscosity "0.000000000".
  const std::string& Minimum_V() const { return minimum_v_; }
  const std::string& Minimum_MPH() const { return minimum_mph_; }
  const std::string& ReynoldsLow() const { return reynolds_low_; }
  const std::string& MachNumberLow() const { return mach_number_low_; }
  const std::string& Maximum_V() const { return maximum_v_; }
  const std::string& Maximum_MPH() const { return maximum_mph_; }
  const std::string& ReynoldsHigh() const { return reynolds_high_; }
  const std::string& MachNumberHigh() const { return mach_number_high_; }
  const std::string& Inches() const { return chord_frame_.Inches(); }
  const std::string& Airfoil_Chord() const { return chord_frame_.Feet(); }
  const std::string& Altitude() const { return altitude_frame_.Altitude(); }
  const std::string& Density() const { return altitude_frame_.Density(); }
  const std::string& OAT() const { return altitude_frame_.OAT(); }
  const std::string& Visc() const { return altitude_frame_.Visc(); }

  // ---- Events ----
  void MinVelocity_Bar_Change(int value);
  void MaxVelocity_Bar_Change(int value);
  void Chord_Length_Bar_Change(int value);
  void Altitude_Bar_Change(int value);
  // Clicks on the value labels: a typed value in range moves the matching bar.
  void Minimum_V_Click();
  void Minimum_MPH_Click();
  void Maximum_V_Click();
  void Maximum_MPH_Click();
  void Altitude_Click();
  void Airfoil_Chord_Click();
  void Inches_Click();
  // OK: stores the altitude shown, the two speeds shown (with their Reynolds numbers) for
  // every airfoil, the chord of airfoil 0 for every airfoil, and returns the points to feet.
  void UpdateCalcs_Click();
  // Cancel: everything back as it was before opening, Dialog_OK cleared.
  void Cancel_Click();
  void mnuHelp_Click();

 private:
  void Set_Minimum(int value);
  void Set_Maximum(int value);
  void Set_Chord(int value);
  void Show_Dependent_Values();

  App& app_;
  Flight_State_Snapshot saved_;
  Scroll_Bar_State min_velocity_bar_{250, 25000, 250, 50, 500};
  Scroll_Bar_State max_velocity_bar_{250, 25000, 2500, 50, 500};
  Chord_Frame chord_frame_;
  Altitude_Frame altitude_frame_{100, Altitude_Frame::Direction::Upward};
  std::string minimum_v_, minimum_mph_, reynolds_low_, mach_number_low_;
  std::string maximum_v_, maximum_mph_, reynolds_high_, mach_number_high_;
};

}  // namespace corvane
