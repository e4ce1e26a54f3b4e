#include "viscous/wing.h"

#include <cmath>

#include "analysis/inviscid.h"
#include "core/constants.h"
#include "viscous/flight_modes.h"

namespace corvane::engine {

namespace {

struct Lift_To_Speed {
  double weight = 0;
  double density = 0;
  double area = 0;
  // The speed at which the wing carries its weight with lift coefficient `cl`.
  double Speed_For(double cl) const { return Checked_Sqrt(Divide(weight, 0.5 * density * area * cl)); }
};

}  // namespace

double Wing(const Wing_Input& wing, const Flight_Condition& flight, std::array<Panel_Model, 3>& models,
            std::array<Section_Result, 3>& sections, Run_Context& run) {
  const int NA = sections[Root].Num_Alpha();
  const double deg = Deg_To_Rad;
  const double root_chord = models[Root].Chord();
  const double tip_chord = models[Tip].Chord();
  const Lift_To_Speed carry{wing.Weight, flight.Density, wing.Span * (root_chord + tip_chord) / 2};
  auto angle = [&](int s, int k) -> Angle_Result& { return sections[static_cast<std::size_t>(s)].Angles.at(static_cast<std::size_t>(k)); };
  auto aoa = [&](int k) -> double& { return angle(Root, k).AoA; };
  auto lift = [&](int k) -> double& { return angle(Root, k).Lift; };
  auto set_speed = [&](int s, int k, double speed) {
    Set_Speed(angle(s, k), speed, models[static_cast<std::size_t>(s)].Chord(), flight);
  };
  auto evaluate = [&](int s, int k) {
    run.Section = s;
    return Evaluate_Angle(models[static_cast<std::size_t>(s)], flight, sections[static_cast<std::size_t>(s)], k, run);
  };
  auto correct = [&](int s, int k) {
    run.Section = s;
    Lift_Pitch_Correction(models[static_cast<std::size_t>(s)], sections[static_cast<std::size_t>(s)], k, run);
  };
  auto prepare = [&](int s) {
    run.Section = s;
    Prepare_Section(models[static_cast<std::size_t>(s)], flight, run);
  };
  auto zero_lift_and_centre = [&](int s) {
    run.Section = s;
    const auto& model = models[static_cast<std::size_t>(s)];
    auto& section = sections[static_cast<std::size_t>(s)];
    Calculated_Zero_Lift(model, section, run);
    Aerodynamic_Center(model, flight, section, run);
    for (int k = 0; k <= NA; ++k) correct(s, k);
  };
  // The MAC and tip sections at index k fly at the root's speed, turned by their twist.
  auto follow_root = [&](int k) {
    for (int s : {MAC, Tip}) {
      angle(s, k).AoA = aoa(k) - wing.Washout[static_cast<std::size_t>(s)] + wing.Washout[Root];
      set_speed(s, k, angle(Root, k).Speed);
    }
  };
  // The root at index k flies at the speed that carries the weight with its lift, when the
  // lift is positive.
  auto carry_weight = [&](int k) {
    if (lift(k) > 0) set_speed(Root, k, carry.Speed_For(lift(k)));
  };

  for (auto& section : sections) section.Clear_Results();

  // The root's lift coefficient at maximum speed, for an elliptic load.
  const double wing_lift = Divide(wing.Weight, 0.5 * flight.Density * wing.Max_Speed * wing.Max_Speed * carry.area);
  const double target = Divide(wing_lift * 4 * carry.area, root_chord * wing.Span * Pi);
  for (int s = 0; s < 3; ++s) angle(s, 0).Speed = wing.Max_Speed;
  set_speed(Root, 0, wing.Max_Speed);

  // The root's sweep at maximum speed.
  prepare(Root);
  for (int k = 0; k <= NA; ++k) {
    run.observer().Progress(Flight_Phase::Finding_Min_AoA, k + 1);
    aoa(k) = (-8 + k * 30.0 / NA) * deg - wing.Washout[Root];
    set_speed(Root, k, angle(Root, 0).Speed);
    evaluate(Root, k);
  }
  zero_lift_and_centre(Root);

  // The angle that carries the weight at maximum speed.
  run.observer().Progress(Flight_Phase::Finding_Max_AoA, 1);
  int first = 0;
  while (first <= NA && lift(first) < target) ++first;
  if (first > NA || first == 0) Raise(err::Invalid_Argument);  // the sweep never reaches the lift
  // The lift and angle of the maximum, before index 0 is moved.
  double best_lift = lift(first);
  double best_angle = aoa(first);
  for (int k = first + 1; k <= NA; ++k) {
    if (lift(k) > best_lift) {
      best_lift = lift(k);
      best_angle = aoa(k);
    }
  }
  aoa(0) = aoa(first - 1) + (target - lift(first - 1)) * Divide(aoa(first) - aoa(first - 1), lift(first) - lift(first - 1));
  set_speed(Root, 0, wing.Max_Speed);
  if (evaluate(Root, 0)) Critical_Mach_In_Flight(sections[Root], 0, Flight_Point::Maximum_Airspeed, run);
  correct(Root, 0);
  follow_root(0);

  // The angle of maximum lift at the speed that carries the weight there.
  run.observer().Progress(Flight_Phase::Finding_Max_AoA, 2);
  aoa(NA) = best_angle - 4 * deg;
  set_speed(Root, NA, carry.Speed_For(best_lift));
  bool critical = evaluate(Root, NA);
  correct(Root, NA);
  carry_weight(NA);
  double previous = lift(NA);
  double step = 2 * deg;
  for (int n = 0; step > 0.005 * deg && n < 30; ++n) {
    aoa(NA) += step;
    critical = evaluate(Root, NA);
    correct(Root, NA);
    carry_weight(NA);
    if (previous > lift(NA)) {
      aoa(NA) -= 2 * step;
      critical = evaluate(Root, NA);
      step /= 2;
      if (lift(NA) > 0) {
        correct(Root, NA);
        carry_weight(NA);
      }
    }
    previous = lift(NA);
  }
  if (critical) Critical_Mach_In_Flight(sections[Root], NA, Flight_Point::Minimum_Airspeed, run);
  follow_root(NA);

  // The root's angles between, each at the speed that carries the weight.
  const double delta = (aoa(NA) - aoa(0)) / NA;
  double slope = Divide(lift(NA) - lift(0), aoa(NA) - aoa(0));
  for (int k = 1; k <= NA - 1; ++k) {
    run.observer().Progress(Flight_Phase::Finding_Root_Remainder, k + 2);
    for (int s = 0; s < 3; ++s) angle(s, k).AoA = angle(s, k - 1).AoA + delta;
    double guess = lift(k - 1) + slope * delta;
    critical = false;
    for (int n = 0; n < 10; ++n) {
      set_speed(Root, k, carry.Speed_For(guess));
      critical = evaluate(Root, k);
      if (lift(k) > 0) correct(Root, k);
      const bool settled = std::fabs(guess - lift(k)) <= 0.0001;
      guess = lift(k);
      if (settled) break;
    }
    if (critical) Critical_Mach_In_Flight(sections[Root], k, Flight_Point::Between, run);
    for (int s : {MAC, Tip}) set_speed(s, k, angle(Root, k).Speed);
    slope = Divide(lift(k) - lift(k - 1), delta);
  }

  // The MAC and tip sections at the root's speeds.
  for (int s : {MAC, Tip}) {
    prepare(s);
    for (int k = 0; k <= NA; ++k) {
      run.observer().Progress(s == MAC ? Flight_Phase::MAC : Flight_Phase::Tip, k + 1);
      if (evaluate(s, k)) Critical_Mach_In_Flight(sections[static_cast<std::size_t>(s)], k, Flight_Point::Between, run);
    }
    zero_lift_and_centre(s);
  }

  // Every section is shown against the root's angles.
  for (int s : {MAC, Tip}) {
    for (int k = 0; k <= NA; ++k) angle(s, k).AoA = aoa(k);
  }
  run.Section = Root;
  return aoa(0);
}

}  // namespace corvane::engine
