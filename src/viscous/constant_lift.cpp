#include "viscous/constant_lift.h"

#include <cmath>

#include "analysis/driver.h"
#include "analysis/inviscid.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/services.h"
#include "viscous/atmosphere.h"
#include "viscous/flight_modes.h"

namespace corvane {

namespace {

void Progress(App& app, const char* caption, int step) {
  Show_Progress(app, caption, step, app.st.Num_Alpha + 1);
  app.services.Yield();
}

// The sweep the calculation starts a slot on: -8 to 22 degrees in even steps.
void Starting_Sweep(Airfoil_Store& st, int L) {
  for (int k = 0; k <= st.Num_Alpha; ++k) st.AoA[L][k] = (-8 + k * 30.0 / st.Num_Alpha) * st.Deg_To_Rad;
}

bool Increasing(const Per_Angle<double>& angles, int last) {
  for (int k = 1; k <= last; ++k) {
    if (!(angles[k] > angles[k - 1])) return false;
  }
  return true;
}

void Calculation_Steps(App& app, int L) {
  Airfoil_Store& st = app.st;
  const int NA = st.Num_Alpha;
  const double deg = st.Deg_To_Rad;
  auto& aoa = st.AoA[L];
  auto& lift = st.Lift_Coef[L];

  // 1-2.
  Progress(app, "Finding Min AoA", 1);
  Clear_Results(st, L);
  if (!Prepare_Slot(app, L)) return;

  // 3. The inviscid sweep gives the angle of zero lift and the lift slope.
  Starting_Sweep(st, L);
  for (int k = 0; k <= NA; ++k) {
    if (!Inviscid(app, k, L)) Raise(err::Invalid_Argument);
  }
  Calculated_Zero_Lift(app, L);
  Aerodynamic_Center(app, L);
  for (int k = 0; k <= NA; ++k) Lift_Pitch_Correction(app, k, L);
  const double S0 = Divide(lift[NA] - lift[0], aoa[NA] - aoa[0]);

  // 4. The angle of maximum lift at the minimum speed.
  Progress(app, "Finding Max AoA", 2);
  const double v_max = st.Free_Stream_Velocity[L][0];
  const double v_min = st.Free_Stream_Velocity[L][NA];
  Set_Speed(st, L, 0, v_max);
  Set_Speed(st, L, NA, v_min);
  aoa[NA] = st.Zero_Lift_Angle[L] * deg;
  double step = 4 * deg;
  double best_lift = 0;
  double best_angle = 0;
  bool critical = false;
  for (int n = 0; std::fabs(step) > 0.005 * deg && n < 30; ++n) {
    aoa[NA] += step;
    critical = Evaluate_Angle(app, NA, L);
    Lift_Pitch_Correction(app, NA, L);
    if (lift[NA] < best_lift) {
      aoa[NA] = best_angle;
      step *= -0.25;
    } else {
      best_lift = lift[NA];
      best_angle = aoa[NA];
    }
  }
  lift[NA] = best_lift;
  aoa[NA] = best_angle;
  if (critical) Report_Critical_Mach(app, NA, L, "Critical Mach exceeded at the maximum Angle of Attack.");

  // 5. The lift that every angle carries.
  const double K = v_min * v_min * best_lift;
  const double target = Divide(K, v_max * v_max);

  // 6. The angle that carries it at the maximum speed.
  double previous_angle = st.Zero_Lift_Angle[L] * deg;
  double previous_lift = 0;
  double slope = S0;
  lift[0] = 0;
  critical = false;
  for (int n = 0; std::fabs(lift[0] - target) > 0.00005 && n < 10; ++n) {
    aoa[0] = previous_angle + Divide(target - previous_lift, slope);
    critical = Evaluate_Angle(app, 0, L);
    Lift_Pitch_Correction(app, 0, L);
    slope = Divide(lift[0] - previous_lift, aoa[0] - previous_angle);
    previous_angle = aoa[0];
    previous_lift = lift[0];
  }
  if (critical) Report_Critical_Mach(app, 0, L, "Critical Mach exceeded at the minimum Angle of Attack.");

  // 7. The angles between, each at the speed that carries the same lift.
  Progress(app, "Finding Max AoA", 1);
  const double delta = (aoa[NA] - aoa[0]) / NA;
  slope = Divide(lift[NA] - lift[0], aoa[NA] - aoa[0]);
  for (int k = 1; k <= NA - 1; ++k) {
    Progress(app, "Finding Remainder", k + 2);
    aoa[k] = aoa[k - 1] + delta;
    lift[k] = lift[k - 1] + slope * delta;
    critical = false;
    double v = 0;
    int passes = 0;
    do {
      v = Checked_Sqrt(Divide(K, lift[k]));
      Set_Speed(st, L, k, v);
      critical = Evaluate_Angle(app, k, L);
      if (lift[k] > 0) Lift_Pitch_Correction(app, k, L);
    } while (++passes < 10 && std::fabs(K - v * v * lift[k]) > 0.0005);
    if (critical) Report_Critical_Mach(app, k, L, "Critical Mach exceeded.");
    slope = Divide(lift[k] - lift[k - 1], delta);
  }
}

// The calculation of slot `failed` cannot be completed: every slot restarts at its own first
// Reynolds number, at the speed that gives it with its chord, over its own angles. The slot
// that failed (its angles left half-way) goes back to the sweep it started on.
void Restart_At_Constant_Reynolds(App& app, int failed) {
  Airfoil_Store& st = app.st;
  for (int s = 1; s < Slot_Count; ++s) Set_Chord(st, s, st.Chord[0]);
  for (int s = 0; s < Slot_Count; ++s) {
    if (s == failed || !Increasing(st.AoA[s], st.Num_Alpha)) Starting_Sweep(st, s);
    const double speed = Speed_From_Reynolds(st.Reynolds[s][0], st.Density, st.Chord[s], st.Viscosity);
    for (int i = 0; i <= st.Num_Alpha; ++i) {
      st.Reynolds[s][i] = st.Reynolds[s][0];
      st.Free_Stream_Velocity[s][i] = speed;
    }
  }
  Choose_Analysis_Model(app, /*viscous=*/true);
}

}  // namespace

void Constant_Lift_Calculation(App& app, int L) {
  bool failed = false;
  try {
    Calculation_Steps(app, L);
  } catch (const std::exception&) {
    failed = true;
  }
  app.win.Progress.Visible = false;
  if (!failed) return;
  app.services.Message(msg::Constant_Lift_Failed(L + 1));
  Restart_At_Constant_Reynolds(app, L);
}

}  // namespace corvane
