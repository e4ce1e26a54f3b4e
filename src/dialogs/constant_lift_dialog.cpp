#include "dialogs/constant_lift_dialog.h"

#include <algorithm>

#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/runtime_error.h"
#include "core/typed_entry.h"
#include "dialogs/flight_entries.h"
#include "viscous/atmosphere.h"

namespace corvane {

namespace {

// Bar positions per ft/s, and the limits of the two speed bars.
constexpr double Positions_Per_Foot = 50;
constexpr int Highest_Minimum = 11000;  // 220 ft/s
constexpr int Lowest_Maximum = 2500;    // 50 ft/s
constexpr int Least_Separation = 500;   // 10 ft/s

}  // namespace

Constant_Lift_Dialog::Constant_Lift_Dialog(App& app) : app_(app) {}

void Constant_Lift_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  saved_.Open(st);
  try {
    altitude_frame_.Set(st, altitude_frame_.Position_Of(st.Altitude));
    Set_Chord(chord_frame_.Position_Of_Feet(st.Chord[0]));
    // The maximum first, as it stands; the minimum then keeps it 10 ft/s higher.
    max_velocity_bar_.Value =
        Bar_Position(max_velocity_bar_, st.Free_Stream_Velocity[0][0] * Positions_Per_Foot);
    Set_Minimum(Bar_Position(min_velocity_bar_, st.Free_Stream_Velocity[0][st.Num_Alpha] * Positions_Per_Foot));
    Set_Maximum(max_velocity_bar_.Value);
    Show_Dependent_Values();
  } catch (...) {
    saved_.Restore(st);
    throw;
  }
}

void Constant_Lift_Dialog::Set_Minimum(int value) {
  min_velocity_bar_.Value = Bar_Position(min_velocity_bar_, std::min(value, Highest_Minimum));
  if (min_velocity_bar_.Value > max_velocity_bar_.Value - Least_Separation) {
    max_velocity_bar_.Value = Bar_Position(max_velocity_bar_, min_velocity_bar_.Value + Least_Separation);
  }
}

void Constant_Lift_Dialog::Set_Maximum(int value) {
  max_velocity_bar_.Value = Bar_Position(max_velocity_bar_, std::max(value, Lowest_Maximum));
  if (max_velocity_bar_.Value < min_velocity_bar_.Value + Least_Separation) {
    min_velocity_bar_.Value = Bar_Position(min_velocity_bar_, max_velocity_bar_.Value - Least_Separation);
  }
}

// Only airfoil 0 takes the chord shown while the dialog is open (its Reynolds numbers are the
// ones shown); OK gives it to the others.
void Constant_Lift_Dialog::Set_Chord(int value) { app_.st.Chord[0] = chord_frame_.Set(value); }

// The speed labels from the bars, and the Reynolds and Mach numbers of the speeds as shown.
void Constant_Lift_Dialog::Show_Dependent_Values() {
  const Airfoil_Store& st = app_.st;
  const double sound = Speed_Of_Sound(Shown_Value(altitude_frame_.OAT()));
  auto show = [&](const Scroll_Bar_State& bar, std::string& feet, std::string& miles, std::string& reynolds,
                  std::string& mach) {
    const double speed = bar.Value / Positions_Per_Foot;
    feet = Format(speed, "0.0");
    miles = Format(Miles_Per_Hour(speed), "0.0");
    const double shown = Shown_Value(feet);
    reynolds = Format(Reynolds_From_Speed(shown, st.Density, st.Chord[0], st.Viscosity), "##,##0");
    mach = Format(Divide(shown, sound), "0.000");
  };
  show(min_velocity_bar_, minimum_v_, minimum_mph_, reynolds_low_, mach_number_low_);
  show(max_velocity_bar_, maximum_v_, maximum_mph_, reynolds_high_, mach_number_high_);
}

void Constant_Lift_Dialog::MinVelocity_Bar_Change(int value) {
  Quietly([&] {
    Set_Minimum(value);
    Show_Dependent_Values();
  });
}

void Constant_Lift_Dialog::MaxVelocity_Bar_Change(int value) {
  Quietly([&] {
    Set_Maximum(value);
    Show_Dependent_Values();
  });
}

void Constant_Lift_Dialog::Chord_Length_Bar_Change(int value) {
  Quietly([&] {
    Set_Chord(value);
    Show_Dependent_Values();
  });
}

void Constant_Lift_Dialog::Altitude_Bar_Change(int value) {
  Quietly([&] {
    altitude_frame_.Set(app_.st, value);
    Show_Dependent_Values();
  });
}

void Constant_Lift_Dialog::Minimum_V_Click() {
  Quietly([&] {
    const auto v = Typed_Entry(app_, "Minimum Velocity (ft/sec)", 5, 220, "5 ft/sec and 220 ft/sec.");
    if (v) MinVelocity_Bar_Change(Bar_Position(min_velocity_bar_, *v * Positions_Per_Foot));
  });
}

void Constant_Lift_Dialog::Minimum_MPH_Click() {
  Quietly([&] {
    const auto mph = Typed_Entry(app_, "Minimum Velocity (miles per hour)", 3.4, 150,
                                 "3.4 miles per hour and 150 miles per hour.");
    if (mph) MinVelocity_Bar_Change(Bar_Position(min_velocity_bar_, Feet_Per_Second(*mph) * Positions_Per_Foot));
  });
}

void Constant_Lift_Dialog::Maximum_V_Click() {
  Quietly([&] {
    const auto v = Typed_Entry(app_, "Maximum Velocity (ft/sec)", 50, 500, "50 ft/sec and 500 ft/sec.");
    if (v) MaxVelocity_Bar_Change(Bar_Position(max_velocity_bar_, *v * Positions_Per_Foot));
  });
}

void Constant_Lift_Dialog::Maximum_MPH_Click() {
  Quietly([&] {
    const auto mph = Typed_Entry(app_, "Maximum Velocity (miles per hour)", 34.1, 340.9,
                                 "34.1 miles per hour and 340.9 miles per hour.");
    if (mph) MaxVelocity_Bar_Change(Bar_Position(max_velocity_bar_, Feet_Per_Second(*mph) * Positions_Per_Foot));
  });
}

void Constant_Lift_Dialog::Altitude_Click() {
  Quietly([&] {
    const auto h = Type_Altitude_Feet(app_);
    if (h) Altitude_Bar_Change(altitude_frame_.Position_Of(*h));
  });
}

void Constant_Lift_Dialog::Airfoil_Chord_Click() {
  Quietly([&] {
    const auto feet = Type_Chord_Feet(app_);
    if (feet) Chord_Length_Bar_Change(chord_frame_.Position_Of_Feet(*feet));
  });
}

void Constant_Lift_Dialog::Inches_Click() {
  Quietly([&] {
    const auto inches = Type_Chord_Inches(app_);
    if (inches) Chord_Length_Bar_Change(chord_frame_.Position_Of_Inches(*inches));
  });
}

void Constant_Lift_Dialog::UpdateCalcs_Click() {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    // Everything is read before anything is stored, so a label that cannot be read changes nothing.
    const double altitude = Shown_Value(altitude_frame_.Altitude());
    const double chord = Shown_Value(chord_frame_.Feet());
    const double minimum = Shown_Value(minimum_v_);
    const double maximum = Shown_Value(maximum_v_);
    const double reynolds_low = Shown_Value(reynolds_low_);
    const double reynolds_high = Shown_Value(reynolds_high_);
    if (chord <= 0) Raise(err::Division_By_Zero);

    st.Altitude = altitude;
    const int na = st.Num_Alpha;
    for (int s = 0; s < Slot_Count; ++s) {
      st.Chord[s] = chord;
      st.Free_Stream_Velocity[s][na] = minimum;
      st.Free_Stream_Velocity[s][0] = maximum;
      st.Reynolds[s][na] = reynolds_low;
      st.Reynolds[s][0] = reynolds_high;
    }
    Points_To_Feet(st);
    st.Dialog_OK = true;
    Close();
  });
}

void Constant_Lift_Dialog::Cancel_Click() {
  Quietly([&] {
    saved_.Restore(app_.st);
    app_.st.Dialog_OK = false;
    Close();
  });
}

void Constant_Lift_Dialog::mnuHelp_Click() {
  Quietly([&] { Open_Help(app_, "HelpConstantLift.htm"); });
}

}  // namespace corvane
