// Options > "Reynolds Number ...": the "Reynolds Number" dialog, which sets the altitude, the
// chord and one Reynolds number (or free-stream speed) for every airfoil and every angle.
//
// While the dialog is open the stored coordinates of every airfoil are in chord units
// (x/c, y/c); OK returns them to feet with the new chord, Cancel restores them as they were.
#pragma once

#include <string>

#include "core/app.h"
#include "core/dialog.h"
#include "core/store.h"
#include "core/window_state.h"
#include "dialogs/flight_frames.h"
#include "dialogs/flight_state_snapshot.h"

namespace corvane {

class Reynolds_Number_Dialog : public Modal_Dialog {
 public:
  explicit Reynolds_Number_Dialog(App& app);

  std::string Caption() const override { return "Reynolds Number"; }

  // Opening: saves what Cancel restores, turns the coordinates into chord units and shows
  // the flight condition of airfoil 0 at angle index 0. If it fails, nothing is left changed.
  void Form_Load() override;

  // ---- Controls ----
  // True while "Reynolds Number" is the selected option, false for "Free Stream Velocity".
  bool Reynolds_Number_Calculation() const { return reynolds_mode_; }
  bool Velocity_Calculation() const { return !reynolds_mode_; }
  const Scroll_Bar_State& Number_Bar() const { return number_bar_; }
  const Scroll_Bar_State& Chord_Length_Bar() const { return chord_frame_.Bar(); }
  const Scroll_Bar_State& Altitude_Bar() const { return altitude_frame_.Bar(); }
  // The value labels, formatted: Reynolds number "##,##0", speed "0.0" ft/s and "0.0" mph,
  // Mach "0.000", chord "0.00" inches and "#0.00" feet, altitude "##,##0" feet, density
  // "0.0000000", temperature "0.0" F, viscosity "0.000000000".
  const std::string& Reynold() const { return reynold_; }
  const std::string& Free_Stream_Velocity() const { return free_stream_velocity_; }
  const std::string& MPH() const { return mph_; }
  const std::string& MachNumber() const { return mach_number_; }
  const std::string& Inches() const { return chord_frame_.Inches(); }
  const std::string& Airfoil_Chord() const { return chord_frame_.Feet(); }
  const std::string& Altitude() const { return altitude_frame_.Altitude(); }
  const std::string& Density() const { return altitude_frame_.Density(); }
  const std::string& OAT() const { return altitude_frame_.OAT(); }
  const std::string& Visc() const { return altitude_frame_.Visc(); }

  // ---- Events ----
  void Number_Bar_Change(int value);
  void Chord_Length_Bar_Change(int value);
  void Altitude_Bar_Change(int value);
  void Reynolds_Number_Calculation_Click();
  void Velocity_Calculation_Click();
  // Clicks on the value labels: a typed value moves the matching bar (and, for a Reynolds
  // number or a speed, selects the matching option).
  void Reynold_Click();
  void Free_Stream_Velocity_Click();
  void MPH_Click();
  void Altitude_Click();
  void Airfoil_Chord_Click();
  void Inches_Click();
  // OK: stores the values as shown in the labels.
  void UpdateCalcs_Click();
  void Cancel_Click();
  void mnuHelp_Click();

 private:
  void Open();
  void Show_Speed(double reynolds, double speed);
  void Number_Calculation();
  void Set_Chord(int value);
  void Set_Altitude(int value);
  void Store_Shown_Values();

  App& app_;
  Flight_State_Snapshot saved_;
  bool reynolds_mode_ = true;
  Scroll_Bar_State number_bar_{1, 10000, 10, 1, 50};
  Chord_Frame chord_frame_;
  Altitude_Frame altitude_frame_{250, Altitude_Frame::Direction::Upward};
  double reynolds_ = 0;  // the values the labels show, before their rounding
  double speed_ = 0;
  std::string reynold_, free_stream_velocity_, mph_, mach_number_;
};

}  // namespace corvane
