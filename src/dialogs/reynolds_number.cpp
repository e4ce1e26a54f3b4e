/*
 * Runs the "Reynolds Number" dialog over the shared airfoil store. Form_Load saves the flight
 * state through saved_ and shows airfoil 0's values. Each bar move or typed value goes through
 * Set_Chord, Set_Altitude or Number_Calculation, which derive the other speed figures and write
 * every label through Show_Speed. OK reads those labels back and writes them to every slot and
 * angle, while Cancel puts back the saved state. The bars only change the labels: nothing reaches
 * the store before OK, except the chord, which Set_Chord writes to every slot at once.
 */
#include "dialogs/reynolds_number.h"

#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/runtime_error.h"
#include "core/services.h"
#include "core/typed_entry.h"
#include "dialogs/flight_entries.h"
#include "viscous/atmosphere.h"

namespace corvane {

Reynolds_Number_Dialog::Reynolds_Number_Dialog(App& app) : app_(app) {}

void Reynolds_Number_Dialog::Form_Load() {
  // Chord units while the dialog is open.
  saved_.Open(app_.st);
  // If Open throws, the saved state is restored before rethrowing, so a failed opening leaves the
  // store as it was.
  try {
    Open();
  } catch (...) {
    saved_.Restore(app_.st);
    throw;
  }
}

void Reynolds_Number_Dialog::Open() {
  Airfoil_Store& st = app_.st;
  reynolds_mode_ = true;
  altitude_frame_.Show(st);
  chord_frame_.Show(st.Chord[0]);
  Show_Speed(st.Reynolds[0][0], st.Free_Stream_Velocity[0][0]);
  // Number_Bar counts Reynolds numbers in steps of 2000, so a Reynolds number of 500,000 gives
  // position 250.
  number_bar_.Value = Bar_Position(number_bar_, st.Reynolds[0][0] / 2000);
}

void Reynolds_Number_Dialog::Show_Speed(double reynolds, double speed) {
  reynolds_ = reynolds;
  speed_ = speed;
  reynold_ = Format(reynolds, "##,##0");
  free_stream_velocity_ = Format(speed, "0.0");
  mph_ = Format(Miles_Per_Hour(speed), "0.0");
  // The speed of sound at the temperature as shown.
  mach_number_ = Format(Divide(speed, Speed_Of_Sound(Shown_Value(altitude_frame_.OAT()))), "0.000");
}

// What Number_Bar sets, from its position and the option chosen, with the chord of airfoil 0.
void Reynolds_Number_Dialog::Number_Calculation() {
  const Airfoil_Store& st = app_.st;
  const int position = number_bar_.Value;
  if (reynolds_mode_) {
    // Over the bar's range of 1..10000, Reynolds mode spans 2,000 to 20,000,000.
    const double reynolds = 2000.0 * position;
    Show_Speed(reynolds, Speed_From_Reynolds(reynolds, st.Density, st.Chord[0], st.Viscosity));
  } else {
    // In speed mode one bar step is 1/20 ft/s: position 2000 gives 100 ft/s, and the top of 10000
    // gives 500 ft/s.
    const double speed = position / 20.0;
    Show_Speed(Reynolds_From_Speed(speed, st.Density, st.Chord[0], st.Viscosity), speed);
  }
}

void Reynolds_Number_Dialog::Number_Bar_Change(int value) {
  Quietly([&] {
    number_bar_.Value = value;
    Number_Calculation();
  });
}

// Every airfoil takes the chord shown.
void Reynolds_Number_Dialog::Set_Chord(int value) {
  Airfoil_Store& st = app_.st;
  const double chord = chord_frame_.Set(value);
  // Every slot takes the chord at once, but the recalculation below uses only slot 0's chord.
  for (int s = 0; s < Slot_Count; ++s) st.Chord[s] = chord;
  Number_Calculation();
}

void Reynolds_Number_Dialog::Chord_Length_Bar_Change(int value) {
  Quietly([&] { Set_Chord(value); });
}

void Reynolds_Number_Dialog::Set_Altitude(int value) {
  altitude_frame_.Set(app_.st, value);
  Number_Calculation();
}

void Reynolds_Number_Dialog::Altitude_Bar_Change(int value) {
  Quietly([&] { Set_Altitude(value); });
}

void Reynolds_Number_Dialog::Reynolds_Number_Calculation_Click() {
  Quietly([&] {
    reynolds_mode_ = true;
    // Switching the option keeps the current value, converted from the unrounded reynolds_. The
    // labels are not rewritten, because Number_Calculation is not called.
    number_bar_.Value = Bar_Position(number_bar_, reynolds_ / 2000);
  });
}

void Reynolds_Number_Dialog::Velocity_Calculation_Click() {
  Quietly([&] {
    reynolds_mode_ = false;
    number_bar_.Value = Bar_Position(number_bar_, speed_ * 20);
  });
}

void Reynolds_Number_Dialog::Reynold_Click() {
  Quietly([&] {
    // An empty or rejected entry returns no value and leaves everything unchanged.
    const auto value = Typed_Entry(app_, "Reynolds Number", 20000, 20000000, " 20000 and 20000000.");
    if (!value) return;
    reynolds_mode_ = true;
    number_bar_.Value = Bar_Position(number_bar_, *value / 2000);
    Number_Calculation();
  });
}

void Reynolds_Number_Dialog::Free_Stream_Velocity_Click() {
  Quietly([&] {
    const auto value =
        Typed_Entry(app_, "Free Stream Velocity (ft/sec)", 0.1, 500, "0.1 ft/sec and 500 ft/sec.");
    if (!value) return;
    reynolds_mode_ = false;
    number_bar_.Value = Bar_Position(number_bar_, *value * 20);
    Number_Calculation();
  });
}

void Reynolds_Number_Dialog::MPH_Click() {
  Quietly([&] {
    const auto value = Typed_Entry(app_, "Free Stream Velocity (miles per hour)", 0.1, 340.9,
                                   "0.1 ft/sec and 340.9 miles per hour.");
    if (!value) return;
    reynolds_mode_ = false;
    // Miles per hour are turned into ft/s before the same ×20 bar scaling used for speed.
    number_bar_.Value = Bar_Position(number_bar_, Feet_Per_Second(*value) * 20);
    Number_Calculation();
  });
}

void Reynolds_Number_Dialog::Altitude_Click() {
  Quietly([&] {
    const auto value = Type_Altitude_Feet(app_);
    if (value) Set_Altitude(altitude_frame_.Position_Of(*value));
  });
}

void Reynolds_Number_Dialog::Airfoil_Chord_Click() {
  Quietly([&] {
    const auto value = Type_Chord_Feet(app_);
    if (value) Set_Chord(chord_frame_.Position_Of_Feet(*value));
  });
}

void Reynolds_Number_Dialog::Inches_Click() {
  Quietly([&] {
    const auto value = Type_Chord_Inches(app_);
    if (value) Set_Chord(chord_frame_.Position_Of_Inches(*value));
  });
}

void Reynolds_Number_Dialog::Store_Shown_Values() {
  Airfoil_Store& st = app_.st;
  // Everything is read before anything is stored, so a label that cannot be read changes nothing.
  const double altitude = Shown_Value(altitude_frame_.Altitude());
  const double mach = Shown_Value(mach_number_);
  const double chord = Shown_Value(chord_frame_.Feet());
  const double reynolds = Shown_Value(reynold_);
  const double speed = Shown_Value(free_stream_velocity_);
  // The chord is checked before anything is stored, so a zero chord leaves the store untouched.
  if (chord <= 0) Raise(err::Division_By_Zero);

  st.Altitude = altitude;
  st.Mach = mach;
  for (int s = 0; s < Slot_Count; ++s) {
    st.Chord[s] = chord;
    for (int i = 0; i <= Max_Alpha_Index; ++i) {
      st.Reynolds[s][i] = reynolds;
      st.Free_Stream_Velocity[s][i] = speed;
    }
  }
  // Back to feet with the new chord.
  Points_To_Feet(st);
}

void Reynolds_Number_Dialog::UpdateCalcs_Click() {
  Quietly([&] {
    // Below 200,000 the user is asked to confirm, and answering No behaves exactly like Cancel.
    if (Shown_Value(reynold_) < 200000) {
      const Answer answer =
          app_.services.Message(msg::Low_Reynolds_Number(), Buttons::Yes_No, Icon::Question, Caption());
      if (answer == Answer::No) {
        Cancel_Click();
        return;
      }
    }
    // The values are stored before Dialog_OK is set, so a failure inside Quietly leaves Dialog_OK
    // unset.
    Store_Shown_Values();
    app_.st.Dialog_OK = true;
    Close();
  });
}

void Reynolds_Number_Dialog::Cancel_Click() {
  Quietly([&] {
    // This puts back the state saved at Form_Load, including the original chords and the
    // coordinate units.
    saved_.Restore(app_.st);
    app_.st.Dialog_OK = false;
    Close();
  });
}

void Reynolds_Number_Dialog::mnuHelp_Click() {
  Quietly([&] { Open_Help(app_, "HelpReynolds.htm"); });
}

}  // namespace corvane
