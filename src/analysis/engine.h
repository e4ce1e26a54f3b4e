// The analysis engine's plain inputs and result records, how it tells its caller what
// happened, and its failure.
//
// The engine takes a contour, a flight condition and the angles with their speeds, and fills
// result records; it never reads or writes the airfoil store, shows a message, draws or asks.
// Every record is its caller's own, so analyses of different airfoils may run at the same time
// on different threads.
//
// The functions over these records:
//   analysis/panel.h           Panel_Model, Prepare_Section: panels, stations, system matrix
//   analysis/inviscid.h        Inviscid (one angle), Calculated_Zero_Lift, Aerodynamic_Center,
//                              Lift_Pitch_Correction
//   analysis/compressibility.h Karman_Tsien_Correction (one angle), Mach_Number
//   analysis/sweep.h           Analyse_Sweep: the whole sweep at set speeds; Analyse for a
//                              contour, a flight condition and its angles in one call
//   viscous/viscous.h          Viscous (one angle: boundary layers, drag, separation)
//   viscous/constant_lift.h    Constant_Lift: the speeds that keep Cl V^2 constant
//   viscous/wing.h             Wing: root, MAC and tip of a tapered wing
//
// Index conventions are those of the store: points and panels from 1, surface stations
// 1..2N-1, angle indices from 0; index 0 of a point or station array is unused.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/runtime_error.h"

namespace corvane::engine {

// An array of doubles whose every index is checked: an index outside it raises the subscript
// error instead of touching memory it does not own.
class Array {
 public:
  Array() = default;
  // Indices 0..last, all 0.
  explicit Array(int last) : values_(static_cast<std::size_t>(last < 0 ? 0 : last + 1), 0.0) {}

  template <std::integral I>
  double& operator[](I index) {
    Check(index);
    return values_[static_cast<std::size_t>(index)];
  }
  template <std::integral I>
  double operator[](I index) const {
    Check(index);
    return values_[static_cast<std::size_t>(index)];
  }
  int Last() const { return static_cast<int>(values_.size()) - 1; }
  std::size_t size() const { return values_.size(); }
  double* data() { return values_.data(); }
  const double* data() const { return values_.data(); }
  operator std::span<double>() { return values_; }
  operator std::span<const double>() const { return values_; }
  void Fill(double value) { values_.assign(values_.size(), value); }

  friend bool operator==(const Array&, const Array&) = default;

 private:
  template <std::integral I>
  void Check(I index) const {
    if constexpr (std::is_signed_v<I>) {
      if (index < 0) Raise(err::Subscript);
    }
    if (static_cast<std::size_t>(index) >= values_.size()) Raise(err::Subscript);
  }
  std::vector<double> values_;
};

// An airfoil outline in the frame of the store: feet, centred on mid-chord,
// x = (x/c - 0.5) Chord, y = (y/c) Chord; point 1 is the trailing edge of the lower surface,
// the points run forward along it, round the leading edge and back along the upper surface.
struct Contour {
  Array X, Y;  // points 1..Count()
  double Chord = 0;
  int Count() const { return X.Last(); }
};

// A contour from chord fractions (x[0], y[0] is point 1), by the store's rule.
Contour Contour_From_Chord_Fractions(std::span<const double> x, std::span<const double> y, double chord);

// The free stream and the surface, the same for every angle.
struct Flight_Condition {
  double Density = 0.0023769;   // slugs/ft^3
  double Viscosity = 3.75e-7;   // lb s/ft^2
  double Altitude = 0;          // feet; gives the speed of sound of the Mach number
  double Roughness = 0;         // 0..6, lowers the transition line
  double Lower_Transition = 1;  // forced transition x/c on each surface; 1 means none
  double Upper_Transition = 1;
  bool Viscous = false;          // boundary layers, drag and separation
  bool Compressibility = false;  // the Karman-Tsien correction (with Viscous)
};

enum class Surface : std::uint8_t { Upper, Lower };

// What became of an angle.
enum class Angle_Outcome : std::uint8_t {
  Computed,               // every result of the angle is there
  Boundary_Layer_Failed,  // the surface velocity and pressure only; lift, moment and drag hold 0
};

// What became of one surface's boundary layer at an angle.
enum class Layer_Outcome : std::uint8_t {
  Not_Marched,  // inviscid, or not reached
  Attached,     // reaches the trailing edge
  Separated,    // turbulent separation ahead of the trailing edge
  Failed,       // no march got through
};

// One angle of attack: its flight (in; the constant-lift and wing calculations set it) and its
// results, as the store keeps them per slot and angle.
struct Angle_Result {
  double AoA = 0;       // radians
  double Speed = 0;     // free-stream speed, ft/s
  double Reynolds = 0;  // of the chord

  double Lift = 0, Pitch = 0, Drag = 0;  // coefficients; the moment about the quarter chord
  // Surface lengths from station 1 of transition and of the start of turbulent separation.
  double Up_Sep_Len = 0, Low_Sep_Len = 0, Up_Tran_Len = 0, Low_Tran_Len = 0;
  bool No_Compressibility = false;  // the critical Mach number was passed: not corrected
  Angle_Outcome Outcome = Angle_Outcome::Computed;
  Layer_Outcome Upper = Layer_Outcome::Not_Marched, Lower = Layer_Outcome::Not_Marched;
  // Where a failed layer's last march stopped (surface length).
  double Upper_Failed_At = 0, Lower_Failed_At = 0;

  Array Gamma;             // vortex strength at points 1..N
  Array Surface_Velocity;  // ft/s at stations 1..2N-1, signed: negative on the lower surface
  Array Surface_Cp;
  Array BL_Thickness;      // momentum thickness, feet

  // A record for a contour of `points` points, every result 0.
  static Angle_Result For_Points(int points);
};

// One airfoil over its sweep: the angles and what the sweep gives as a whole.
struct Section_Result {
  std::vector<Angle_Result> Angles;  // angle indices 0..Num_Alpha()
  double Zero_Lift_Angle = 0;        // degrees
  bool No_Zero_Lift_Angle = false;   // none found: Zero_Lift_Angle and AC_Pitch_Coef mean nothing
  double AC_Pitch_Coef = 0;          // moment at zero lift
  double AC_X = 0, AC_Y = 0;         // aerodynamic centre, chord fractions
  bool AC_Suspect = false;           // the search left the expected range: the quarter chord is shown
  bool AC_Bypassed = false;          // no lift at the highest angle: the quarter chord is shown
  bool Mach_Capped = false;          // a free stream of 0.9 Mach or more was taken as 0.9
  int Critical_Mach_Index = -1;      // the sweep's correction stopped at this angle (-1: never)
  int Stopped_At = -1;               // the sweep could not go on from this angle (-1: it went through)

  int Num_Alpha() const { return static_cast<int>(Angles.size()) - 1; }
  // Zeroes every angle's coefficients, transition and separation lengths, surface pressure and
  // velocity, and clears No_Compressibility; every angle's outcome becomes Computed.
  void Clear_Results();
  // A record of `num_alpha` + 1 angles for a contour of `points` points.
  static Section_Result For_Points(int points, int num_alpha);
};

// How the caller reports an unexpected failure: with the state dump (a calculation routine) or
// with the standard error message (a routine that the program treats as a command).
enum class Failure_Report : std::uint8_t { State_Dump, Standard_Message };

// Where the constant-lift and wing calculations passed the critical Mach number.
enum class Flight_Point : std::uint8_t {
  Maximum_Angle,     // constant lift: the angle of maximum lift
  Minimum_Angle,     // constant lift: the angle of the maximum speed
  Maximum_Airspeed,  // wing: the root at maximum speed
  Minimum_Airspeed,  // wing: the root at maximum lift
  Between,           // any other angle
};

// The phases of the constant-lift and wing calculations, for a progress display.
enum class Flight_Phase : std::uint8_t {
  Finding_Min_AoA,
  Finding_Max_AoA,
  Finding_Remainder,
  Finding_Root_Remainder,
  MAC,
  Tip,
};

// Something the caller may want to tell the user, in the order it happened.
struct Event {
  enum class Kind : std::uint8_t {
    Failure,                      // unexpected run-time failure in `routine` (error `number`);
                                  // the calculation went on as far as it could
    No_Solution,                  // the panel system at `angle` has no solution
    Boundary_Layer_Failed,        // no march got through on `surface` at `angle`
    Mach_Capped,                  // the first angle flies at 0.9 Mach or more: taken as 0.9
    Critical_Mach,                // the sweep's correction stops at angle `index`
    Zero_Lift_Not_Found,
    Aerodynamic_Center_Suspect,
    Aerodynamic_Center_Bypassed,
    Critical_Mach_In_Flight,      // constant lift or wing: angle `index` (`angle`) at `point` not corrected
  };
  Kind kind = Kind::Failure;
  int section = 0;  // the wing's section (0 root, 1 MAC, 2 tip); 0 otherwise
  const char* routine = "";
  int number = 0;
  Failure_Report report = Failure_Report::State_Dump;
  int index = 0;
  double angle = 0;  // radians
  Surface surface = Surface::Upper;
  Flight_Point point = Flight_Point::Between;
};

// Told what happens while the engine works; every method may be left alone.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void Report(const Event& event);
  // The sweep starts, and has done, angle `index`.
  virtual void Angle_Started(int index);
  virtual void Angle_Done(int index);
  // The constant-lift and wing calculations reach step `step` of `phase`.
  virtual void Progress(Flight_Phase phase, int step);
};

// An observer that keeps the events.
class Event_List : public Observer {
 public:
  std::vector<Event> Events;
  void Report(const Event& event) override { Events.push_back(event); }
};

// What one run of the engine carries besides its records: the observer, and what the run
// leaves for its caller besides the results.
class Run_Context {
 public:
  explicit Run_Context(Observer& observer) : observer_(observer) {}
  Run_Context(const Run_Context&) = delete;
  Run_Context& operator=(const Run_Context&) = delete;

  Observer& observer() { return observer_; }
  // Tells the observer, naming the current section.
  void Report(Event event);

  // Runs one routine; a run-time failure is reported (Event::Kind::Failure naming `routine`)
  // and the calculation goes on. Returns false when it failed.
  template <class F>
  bool Step(const char* routine, F&& body, Failure_Report report = Failure_Report::State_Dump) {
    try {
      body();
      return true;
    } catch (const std::exception& e) {
      Failed(routine, e, report);
      return false;
    }
  }
  void Failed(const char* routine, const std::exception& e, Failure_Report report = Failure_Report::State_Dump);

  // Set when an evaluation could not be completed (a spline that could not be evaluated, a
  // singular panel system, a boundary layer that failed); building a section's panels clears it.
  bool Error_Flag = false;
  // The free-stream Mach number the correction last worked with, if it ran since the caller
  // last took it.
  std::optional<double> Mach;
  // The wing's section being worked on (0 otherwise).
  int Section = 0;
  // How many threads the angles of a sweep may use at once: 0 one per core, 1 none besides
  // the calling thread. The results and what the observer is told are the same either way.
  int Threads = 0;

 private:
  Observer& observer_;
};

// A failure that ends a calculation, named after the routine it happened in.
struct Engine_Error : Runtime_Error {
  const char* routine;
  bool panels;  // the panels could not be built: the section cannot be analysed at all
  Engine_Error(const char* routine_, const std::exception& cause, bool panels_ = false);
};

}  // namespace corvane::engine
