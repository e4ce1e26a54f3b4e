/*
 * Flies one airfoil at constant Cl V^2. An inviscid sweep from Starting_Sweep gives the zero-lift
 * angle and the lift slope. A step search then finds the angle of maximum lift at the last angle's
 * speed, and a secant search finds the angle that carries the same Cl V^2 at the first angle's
 * speed. The angles between are spaced evenly, with each speed iterated until Cl V^2 matches.
 * Calculated_Zero_Lift must run before both searches, because they start from the section's
 * Zero_Lift_Angle.
 */
#include "viscous/constant_lift.h"

#include <cmath>

#include "analysis/inviscid.h"
#include "core/constants.h"
#include "viscous/flight_modes.h"

namespace corvane::engine {

void Starting_Sweep(Section_Result& section) {
  const int NA = section.Num_Alpha();
  // With NA = 10 the angles are -8, -5, ..., 22 degrees; k = 0 and k = NA land on -8 and 22 for
  // any NA.
  for (int k = 0; k <= NA; ++k) section.Angles[static_cast<std::size_t>(k)].AoA = (-8 + k * 30.0 / NA) * Deg_To_Rad;
}

void Constant_Lift(Panel_Model& model, const Flight_Condition& flight, Section_Result& section, Run_Context& run) {
  const int NA = section.Num_Alpha();
  const double deg = Deg_To_Rad;
  const double chord = model.Chord();
  auto angle = [&](int k) -> Angle_Result& { return section.Angles.at(static_cast<std::size_t>(k)); };
  auto lift = [&](int k) -> double& { return angle(k).Lift; };
  auto aoa = [&](int k) -> double& { return angle(k).AoA; };
  auto evaluate = [&](int k) { return Evaluate_Angle(model, flight, section, k, run); };
  auto correct = [&](int k) { Lift_Pitch_Correction(model, section, k, run); };

  section.Clear_Results();
  Prepare_Section(model, flight, run);

  // The inviscid sweep gives the angle of zero lift and the lift slope.
  Starting_Sweep(section);
  for (int k = 0; k <= NA; ++k) {
    if (Inviscid(model, angle(k), run) != Solution::Solved) Raise(err::Invalid_Argument);
  }
  Calculated_Zero_Lift(model, section, run);
  Aerodynamic_Center(model, flight, section, run);
  for (int k = 0; k <= NA; ++k) correct(k);
  // S0 is the chord slope of the corrected sweep and only seeds the secant search below.
  const double S0 = Divide(lift(NA) - lift(0), aoa(NA) - aoa(0));

  // The angle of maximum lift at the minimum speed.
  run.observer().Progress(Flight_Phase::Finding_Max_AoA, 2);
  const double v_max = angle(0).Speed;
  const double v_min = angle(NA).Speed;
  Set_Speed(angle(0), v_max, chord, flight);
  Set_Speed(angle(NA), v_min, chord, flight);
  aoa(NA) = section.Zero_Lift_Angle * deg;
  double step = 4 * deg;
  double best_lift = 0;
  double best_angle = 0;
  bool critical = false;
  // Climbs in steps of 4 degrees. Each drop below the best lift returns to the best angle and
  // reverses the step at a quarter of its size (4, -1, 0.25, -0.0625, 0.0156, -0.0039 degrees), so
  // the search ends after the fifth reversal or 30 evaluations.
  for (int n = 0; std::fabs(step) > 0.005 * deg && n < 30; ++n) {
    aoa(NA) += step;
    critical = evaluate(NA);
    correct(NA);
    if (lift(NA) < best_lift) {
      aoa(NA) = best_angle;
      step *= -0.25;
    } else {
      best_lift = lift(NA);
      best_angle = aoa(NA);
    }
  }
  // The last evaluation may have been of a worse angle, so the best pair is written back.
  lift(NA) = best_lift;
  aoa(NA) = best_angle;
  if (critical) Critical_Mach_In_Flight(section, NA, Flight_Point::Maximum_Angle, run);

  // The lift that every angle carries.
  const double K = v_min * v_min * best_lift;
  const double target = Divide(K, v_max * v_max);

  // The angle that carries it at the maximum speed.
  double previous_angle = section.Zero_Lift_Angle * deg;
  double previous_lift = 0;
  double slope = S0;
  lift(0) = 0;
  critical = false;
  for (int n = 0; std::fabs(lift(0) - target) > 0.00005 && n < 10; ++n) {
    // Secant step starting from the zero-lift angle and S0; the loop stops within 0.00005 of the
    // target or after 10 evaluations.
    aoa(0) = previous_angle + Divide(target - previous_lift, slope);
    critical = evaluate(0);
    correct(0);
    slope = Divide(lift(0) - previous_lift, aoa(0) - previous_angle);
    previous_angle = aoa(0);
    previous_lift = lift(0);
  }
  if (critical) Critical_Mach_In_Flight(section, 0, Flight_Point::Minimum_Angle, run);

  // The angles between, each at the speed that carries the same lift.
  run.observer().Progress(Flight_Phase::Finding_Max_AoA, 1);
  const double delta = (aoa(NA) - aoa(0)) / NA;
  slope = Divide(lift(NA) - lift(0), aoa(NA) - aoa(0));
  for (int k = 1; k <= NA - 1; ++k) {
    run.observer().Progress(Flight_Phase::Finding_Remainder, k + 2);
    aoa(k) = aoa(k - 1) + delta;
    // The lift is extrapolated with the slope of the last interval, which gives the first speed
    // sqrt(K / lift).
    lift(k) = lift(k - 1) + slope * delta;
    critical = false;
    double v = 0;
    int passes = 0;
    do {
      v = Checked_Sqrt(Divide(K, lift(k)));
      Set_Speed(angle(k), v, chord, flight);
      critical = evaluate(k);
      if (lift(k) > 0) correct(k);
    } while (++passes < 10 && std::fabs(K - v * v * lift(k)) > 0.0005);
    if (critical) Critical_Mach_In_Flight(section, k, Flight_Point::Between, run);
    slope = Divide(lift(k) - lift(k - 1), delta);
  }
}

}  // namespace corvane::engine
