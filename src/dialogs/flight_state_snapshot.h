// What the flight-condition dialogs ("Reynolds Number", "Constant Lift", "Wing Simulation")
// change while they are open, kept so that Cancel can put it back, and the change of the
// stored points between feet and chord units.
//
// While such a dialog is open every stored point (the slots' points and the undeflected copy
// of a deflected slot) is in chord units: x/c from 0 at the leading edge to 1 at the trailing
// edge, and y/c. OK returns them to feet with each slot's chord as it then is; Cancel
// restores them exactly as they were.
#pragma once

#include <string>

#include "core/store.h"

namespace corvane {

class Flight_State_Snapshot {
 public:
  // Saves the flight state and every slot's chord, name and points, then puts every stored
  // point into chord units. If the conversion fails (a chord of 0), everything is put back
  // and the failure passes on.
  void Open(Airfoil_Store& st);

  // True once Open has saved the state.
  bool Opened() const { return opened_; }

  // Cancel: `Altitude`, `Mach`, `Density`, `Viscosity`, every `Chord`, `Reynolds` and
  // `Free_Stream_Velocity`, and every slot's name, point count, points and undeflected copy
  // go back to what Open found. Does nothing before Open.
  void Restore(Airfoil_Store& st) const;

 private:
  bool opened_ = false;
  double altitude_ = 0, mach_ = 0, density_ = 0, viscosity_ = 0;
  Per_Slot<double> chord_{};
  Per_Slot<Per_Angle<double>> reynolds_{}, free_stream_velocity_{};
  Per_Slot<std::string> airfoil_name_{};
  Per_Slot<std::int16_t> foil_data_count_{}, undeflected_count_{};
  Per_Slot<bool> has_undeflected_{};
  Per_Slot<Point_Array> foil_x_{}, foil_y_{}, undeflected_x_{}, undeflected_y_{};
};

// Every stored point from feet (centred on mid-chord) into chord units, with its slot's chord.
void Points_To_Chord_Units(Airfoil_Store& st);

// Every stored point from chord units back into feet, with its slot's chord.
void Points_To_Feet(Airfoil_Store& st);

}  // namespace corvane
