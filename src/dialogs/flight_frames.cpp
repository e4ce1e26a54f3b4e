/*
 * Keeps the shared chord and altitude frames' bars and label texts in step. Set works from a bar
 * position, while Show works from a stored value. Altitude_Frame::Set also writes the air's
 * density and viscosity into the store.
 */
#include "dialogs/flight_frames.h"

#include "core/format.h"
#include "viscous/atmosphere.h"

namespace corvane {

double Chord_Frame::Set(int position) {
  // The bar is in hundredths of an inch: position 4850 shows "48.50" inches, and the feet are
  // taken from that text, 48.50 / 12 shown as "4.04".
  bar_.Value = Bar_Position(bar_, position);
  inches_ = Format(bar_.Value / 100.0, "0.00");
  feet_ = Format(Shown_Value(inches_) / 12, "#0.00");
  return Shown_Value(feet_);
}

void Chord_Frame::Show(double chord) {
  inches_ = Format(12 * chord, "0.00");
  feet_ = Format(chord, "#0.00");
  bar_.Value = Position_Of_Feet(chord);
}

Altitude_Frame::Altitude_Frame(int small_change, Direction direction)
    : direction_(direction), bar_{0, 32000, direction == Direction::Downward ? 32000 : 0, small_change, 1000} {}

int Altitude_Frame::Position_Of(double altitude) const {
  // A downward bar is inverted: 5000 feet gives position 27000.
  return Bar_Position(bar_, direction_ == Direction::Downward ? 32000 - altitude : altitude);
}

void Altitude_Frame::Set(Airfoil_Store& st, int position) {
  bar_.Value = Bar_Position(bar_, position);
  const double h = Altitude_At(bar_.Value);
  const double temperature = Atmosphere_Temperature(h);
  st.Density = Atmosphere_Density(h);
  st.Viscosity = Viscosity_At_Temperature(temperature);
  altitude_ = Format(h, "##,##0");
  density_ = Format(st.Density, "0.0000000");
  oat_ = Format(temperature, "0.0");
  visc_ = Format(st.Viscosity, "0.000000000");
}

void Altitude_Frame::Show(Airfoil_Store& st) {
  altitude_ = Format(st.Altitude, "##,##0");
  // Density is recomputed from the stored altitude, but the viscosity shown is the stored one, not
  // recomputed.
  st.Density = Atmosphere_Density(st.Altitude);
  density_ = Format(st.Density, "0.0000000");
  oat_ = Format(Atmosphere_Temperature(st.Altitude), "0.0");
  visc_ = Format(st.Viscosity, "0.000000000");
  bar_.Value = Position_Of(st.Altitude);
}

}  // namespace corvane
