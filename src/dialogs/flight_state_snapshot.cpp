/*
 * Converts every stored airfoil point between feet centred on mid-chord and chord units, and saves
 * and restores the flight state and slot data a dialog may change. Open copies the store's flight
 * values and per-slot arrays, marks itself opened, and then converts the points to chord units.
 * Restore writes the copies back, and does nothing until Open has run. Both conversions visit the
 * same points through one helper, so Points_To_Feet undoes Points_To_Chord_Units as long as each
 * slot's chord has not changed in between.
 */
#include "dialogs/flight_state_snapshot.h"

#include "core/runtime_error.h"

namespace corvane {

namespace {

// The points a slot holds and, when it keeps one, its undeflected copy.
template <class F>
void For_Each_Stored_Point(Airfoil_Store& st, F&& f) {
  for (int s = 0; s < Slot_Count; ++s) {
    // Points are numbered from 1 through the slot's count, so index 0 is never visited.
    for (int k = 1; k <= st.Foil_Data_Count[s]; ++k) f(s, st.Foil_X[s][k], st.Foil_Y[s][k]);
    if (st.Has_Undeflected[s]) {
      for (int k = 1; k <= st.Undeflected_Count[s]; ++k) f(s, st.Undeflected_X[s][k], st.Undeflected_Y[s][k]);
    }
  }
}

}  // namespace

void Points_To_Chord_Units(Airfoil_Store& st) {
  For_Each_Stored_Point(st, [&](int s, double& x, double& y) {
    // For a chord of 4 ft, the leading edge at x = -2 becomes -0.5 + 0.5 = 0, and the trailing
    // edge at x = 2 becomes 1.
    x = Divide(x, st.Chord[s]) + 0.5;
    y = Divide(y, st.Chord[s]);
  });
}

void Points_To_Feet(Airfoil_Store& st) {
  For_Each_Stored_Point(st, [&](int s, double& x, double& y) {
    // This inverts the chord-unit mapping: x = 1 with a chord of 4 ft gives (1 - 0.5) × 4 = 2 ft.
    x = (x - 0.5) * st.Chord[s];
    y = y * st.Chord[s];
  });
}

void Flight_State_Snapshot::Open(Airfoil_Store& st) {
  altitude_ = st.Altitude;
  mach_ = st.Mach;
  density_ = st.Density;
  viscosity_ = st.Viscosity;
  chord_ = st.Chord;
  reynolds_ = st.Reynolds;
  free_stream_velocity_ = st.Free_Stream_Velocity;
  airfoil_name_ = st.Airfoil_Name;
  foil_data_count_ = st.Foil_Data_Count;
  undeflected_count_ = st.Undeflected_Count;
  has_undeflected_ = st.Has_Undeflected;
  foil_x_ = st.Foil_X;
  foil_y_ = st.Foil_Y;
  undeflected_x_ = st.Undeflected_X;
  undeflected_y_ = st.Undeflected_Y;
  // The flag is set before converting because the catch calls Restore, which returns early while
  // opened_ is false.
  opened_ = true;
  try {
    // A throw can leave some slots converted and others not; Restore copies every saved array
    // back, and then the failure is rethrown.
    Points_To_Chord_Units(st);
  } catch (...) {
    Restore(st);
    throw;
  }
}

void Flight_State_Snapshot::Restore(Airfoil_Store& st) const {
  // Before Open, the members hold only their zero defaults, and writing them back would wipe the
  // store.
  if (!opened_) return;
  st.Altitude = altitude_;
  st.Mach = mach_;
  st.Density = density_;
  st.Viscosity = viscosity_;
  st.Chord = chord_;
  st.Reynolds = reynolds_;
  st.Free_Stream_Velocity = free_stream_velocity_;
  st.Airfoil_Name = airfoil_name_;
  st.Foil_Data_Count = foil_data_count_;
  st.Undeflected_Count = undeflected_count_;
  st.Has_Undeflected = has_undeflected_;
  st.Foil_X = foil_x_;
  st.Foil_Y = foil_y_;
  st.Undeflected_X = undeflected_x_;
  st.Undeflected_Y = undeflected_y_;
}

}  // namespace corvane
