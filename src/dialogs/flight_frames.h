// The two frames the flight-condition dialogs ("Reynolds Number", "Constant Lift", "Wing
// Simulation") share: a chord length and the altitude with the air there. Each frame holds
// its bar and its value labels; the dialog decides which chords a frame's chord goes to.
#pragma once

#include <string>

#include "core/dialog_values.h"
#include "core/store.h"
#include "core/window_state.h"

namespace corvane {

// A chord: a bar in hundredths of an inch (2 to 120 inches), the inches shown "0.00" and the
// feet shown "#0.00". The feet are worked out from the inches as shown, so a chord set from
// the bar is rounded to 0.01 ft.
class Chord_Frame {
 public:
  const Scroll_Bar_State& Bar() const { return bar_; }
  const std::string& Inches() const { return inches_; }
  const std::string& Feet() const { return feet_; }

  // The bar positions of a chord in feet and in inches (rounded, kept inside the bar).
  int Position_Of_Feet(double feet) const { return Bar_Position(bar_, feet * 1200); }
  int Position_Of_Inches(double inches) const { return Bar_Position(bar_, inches * 100); }

  // Moves the bar (kept inside its range) and shows the chord it stands for. Returns the
  // chord in feet as shown.
  double Set(int position);
  // Shows a stored chord as it is, and puts the bar to it.
  void Show(double chord);

 private:
  Scroll_Bar_State bar_{200, 12000, 4800, 25, 200};
  std::string inches_, feet_;
};

// The altitude: a bar of 0 to 32000 feet, the altitude shown "##,##0" and the air there from
// the standard atmosphere: density "0.0000000", temperature "0.0" F, viscosity "0.000000000".
// A vertical bar stands upside down: its position is 32000 - altitude.
class Altitude_Frame {
 public:
  enum class Direction { Upward, Downward };
  Altitude_Frame(int small_change, Direction direction);

  const Scroll_Bar_State& Bar() const { return bar_; }
  const std::string& Altitude() const { return altitude_; }
  const std::string& Density() const { return density_; }
  const std::string& OAT() const { return oat_; }
  const std::string& Visc() const { return visc_; }

  // The bar position of an altitude in feet (rounded, kept inside the bar).
  int Position_Of(double altitude) const;

  // Moves the bar (kept inside its range), shows the altitude it stands for and the air
  // there, and stores that air's `Density` and `Viscosity`.
  void Set(Airfoil_Store& st, int position);
  // Shows the stored `Altitude` and puts the bar to it: the density is recomputed (and
  // stored) with the temperature, the viscosity shown is the stored one.
  void Show(Airfoil_Store& st);

 private:
  double Altitude_At(int position) const { return direction_ == Direction::Downward ? 32000 - position : position; }

  Direction direction_;
  Scroll_Bar_State bar_;
  std::string altitude_, density_, oat_, visc_;
};

}  // namespace corvane
