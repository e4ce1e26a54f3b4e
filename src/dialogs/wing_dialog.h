// Options > "Wing Simulation ...": the "Wing Simulation" dialog. The three slots become the
// sections of one straight-tapered, twisted wing: slot 0 the root, slot 1 the mean
// aerodynamic chord (MAC), slot 2 the tip. The dialog sets the root and tip chords, the span,
// incidence and washout, the gross weight, the maximum airspeed and the altitude, and
// previews the three sections on the main picture.
//
// While the dialog is open the stored points are in chord units (see flight_state_snapshot.h).
#pragma once

#include <string>

#include "core/app.h"
#include "core/dialog.h"
#include "core/store.h"
#include "core/window_state.h"
#include "dialogs/flight_frames.h"
#include "dialogs/flight_state_snapshot.h"

namespace corvane {

class Wing_Dialog : public Modal_Dialog {
 public:
  // Where the MAC section comes from.
  enum class Mac_Source {
    Root_Copy,     // one airfoil loaded: every section is that airfoil
    Interpolated,  // two airfoils with the same x stations: interpolated point by point
    Spline,        // two airfoils with different stations: the tip's ordinates by a spline
    Given,         // three airfoils: slot 1 as loaded
  };

  explicit Wing_Dialog(App& app);

  std::string Caption() const override { return "Wing Simulation"; }

  // Opening: saves what Cancel restores, sets up the preview on the main picture, uses all
  // three slots (filling the missing sections from the airfoils loaded and saying how), sets
  // the bars and labels and draws the preview. When no airfoil is loaded, or the MAC
  // section's spline cannot be built (after its message), the dialog closes at once as
  // cancelled. If opening fails, nothing is left changed.
  void Form_Load() override;

  Mac_Source MAC_Source() const { return mac_source_; }

  // ---- Controls ----
  // Chords: inches = position/100, the chord the inches shown / 12 rounded to 0.01 ft. The
  // tip bar never stands above the root bar.
  const Scroll_Bar_State& Root_Chord_Length_Bar() const { return root_chord_.Bar(); }
  const Scroll_Bar_State& Tip_Chord_Length_Bar() const { return tip_chord_.Bar(); }
  // mph = position/10.
  const Scroll_Bar_State& Max_Speed_Bar() const { return max_speed_bar_; }
  // span = position/100 feet.
  const Scroll_Bar_State& Wing_Span_Bar() const { return wing_span_bar_; }
  // Vertical bars: incidence = (1000 - position)/100 degrees, washout = (position - 1000)/100
  // degrees, weight = 4400 - position pounds, altitude = 32000 - position feet.
  const Scroll_Bar_State& Incidence_Bar() const { return incidence_bar_; }
  const Scroll_Bar_State& Washout_Bar() const { return washout_bar_; }
  const Scroll_Bar_State& Gross_Weight_Bar() const { return gross_weight_bar_; }
  const Scroll_Bar_State& Altitude_Bar() const { return altitude_frame_.Bar(); }
  // The value labels: chords "0.00" inches and "#0.00" feet, speed "#0" mph and "0" ft/s,
  // span, incidence and washout "#0.00", weight "#0", altitude "##,##0".
  const std::string& Root_Inches() const { return root_chord_.Inches(); }
  const std::string& Airfoil_Root_Chord() const { return root_chord_.Feet(); }
  const std::string& Tip_Inches() const { return tip_chord_.Inches(); }
  const std::string& Airfoil_Tip_Chord() const { return tip_chord_.Feet(); }
  const std::string& Max_Speed_MPH() const { return max_speed_mph_; }
  const std::string& Max_Speed_FPS() const { return max_speed_fps_; }
  const std::string& Wing_Span() const { return wing_span_; }
  const std::string& Incidence_Degrees() const { return incidence_degrees_; }
  const std::string& Washout_Degrees() const { return washout_degrees_; }
  const std::string& Gross_Weight() const { return gross_weight_; }
  const std::string& Altitude() const { return altitude_frame_.Altitude(); }
  // "Root: " + name, "Tip: " + name, "Wing Area: " + area "0.0" + " ft^2",
  // "Aspect Ratio: " + aspect ratio "0.0".
  const std::string& Root_Name() const { return root_name_; }
  const std::string& Tip_Name() const { return tip_name_; }
  const std::string& Area_Label() const { return area_label_; }
  const std::string& Aspect_Label() const { return aspect_label_; }

  // ---- Events ----
  // A chord moved past the other chord moves the other bar with it. Chord, span, incidence
  // and washout changes recompute the wing (MAC chord and twist, area, aspect ratio and,
  // for two airfoils, the MAC section); chord, incidence and washout changes redraw the
  // preview.
  void Root_Chord_Length_Bar_Change(int value);
  void Tip_Chord_Length_Bar_Change(int value);
  void Max_Speed_Bar_Change(int value);
  void Wing_Span_Bar_Change(int value);
  void Incidence_Bar_Change(int value);
  void Washout_Bar_Change(int value);
  void Gross_Weight_Bar_Change(int value);
  void Altitude_Bar_Change(int value);
  // Clicks on the value labels: a typed value in range moves the matching bar.
  void Root_Inches_Click();
  void Tip_Inches_Click();
  void Airfoil_Root_Chord_Click();
  void Airfoil_Tip_Chord_Click();
  void Max_Speed_MPH_Click();
  void Max_Speed_FPS_Click();
  void Wing_Span_Click();
  void Incidence_Degrees_Click();
  void Washout_Degrees_Click();
  void Gross_Weight_Click();
  void Altitude_Click();
  // OK: stores Altitude, Chord(0), Chord(2), WingSpan, GrossWeight and MaxSpeed as shown,
  // returns the points of all three slots to feet with their chords, sets Dialog_OK.
  void UpdateCalcs_Click();
  // Cancel: everything back as it was before opening, Dialog_OK cleared, picture cleared.
  void Cancel_Click();
  void mnuHelp_Click();

 private:
  void Open(int loaded);
  bool Fill_Sections(int loaded);
  bool Fit_Tip_Ordinates();
  void Rebuild_MAC();
  void Restore_All();
  void Set_Root_Chord(int value);
  void Set_Tip_Chord(int value);
  void Set_Max_Speed(int value);
  void Set_Wing_Span(int value);
  void Set_Incidence(int value);
  void Set_Washout(int value);
  void Set_Gross_Weight(int value);
  void Update_Geometry();
  void Draw_Preview();

  App& app_;
  Flight_State_Snapshot saved_;
  bool saved_dialog_ok_ = false;
  std::int16_t saved_num_airfoil_ = 1;
  double saved_wing_span_ = 0, saved_gross_weight_ = 0, saved_max_speed_ = 0;
  Per_Slot<double> saved_washout_{};

  Mac_Source mac_source_ = Mac_Source::Given;
  Point_Array tip_y_at_root_{};  // the tip's ordinates at the root's x stations (spline)

  Chord_Frame root_chord_, tip_chord_;
  Scroll_Bar_State max_speed_bar_{50, 4000, 2000, 50, 250};
  Scroll_Bar_State wing_span_bar_{1000, 5000, 2600, 1, 50};
  Scroll_Bar_State incidence_bar_{0, 2000, 1000, 25, 100};
  Scroll_Bar_State washout_bar_{0, 2000, 1000, 25, 100};
  Scroll_Bar_State gross_weight_bar_{400, 4000, 2900, 10, 50};
  Altitude_Frame altitude_frame_{250, Altitude_Frame::Direction::Downward};
  std::string max_speed_mph_, max_speed_fps_, wing_span_, incidence_degrees_, washout_degrees_;
  std::string gross_weight_;
  std::string root_name_, tip_name_, area_label_, aspect_label_;
};

}  // namespace corvane
