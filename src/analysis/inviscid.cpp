/*
 * Computes one angle's inviscid result from a prepared Panel_Model, then derives sweep-wide
 * quantities from the stored angles. Inviscid builds the right-hand side, solves it with the
 * model's stored LU factors, and then runs Velocity_Pressure, Inviscid_Lift and Inviscid_Pitch in
 * that order, so the pressure the last two integrate is the one just written. Over a sweep,
 * Calculated_Zero_Lift must run before Aerodynamic_Center and Lift_Pitch_Correction, because both
 * read its No_Zero_Lift_Angle and AC_Pitch_Coef. Aerodynamic_Center may rescale AC_Pitch_Coef for
 * compressibility, and Lift_Pitch_Correction then uses the rescaled value. Each public routine
 * runs its body inside run.Step.
 */
#include "analysis/inviscid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/compressibility.h"
#include "analysis/spline.h"
#include "core/constants.h"

namespace corvane::engine {

namespace {

// The pressure coefficient at control point i.
double Control_Point_Cp(const Angle_Result& angle, int i) {
  // Station 2i is the control point of panel i, so this reads the velocity Velocity_Pressure
  // stored there; for example, U = 1.2 times the speed gives Cp = -0.44.
  const double q = Divide(angle.Surface_Velocity[2 * i], angle.Speed);
  return 1 - q * q;
}

// An event that carries only its kind, for reports that need no angle.
void Report(Run_Context& run, Event::Kind kind) {
  Event event;
  event.kind = kind;
  run.Report(event);
}

}  // namespace

Solution Inviscid(const Panel_Model& model, Angle_Result& angle, Run_Context& run) {
  Solution solution = Solution::Failed;
  run.Step("Inviscid", [&] {
    const int N = model.N();
    const double alpha = angle.AoA;
    // Sized N+3 so that indices 1..N+2 of the factorised system fit, with index 0 unused. Only the
    // tangency rows 1..N-1 get sin(theta_i - alpha); the Kutta, shape and dummy rows N..N+2 stay
    // zero.
    std::vector<double> r(static_cast<std::size_t>(N) + 3, 0.0);
    std::vector<double> g(static_cast<std::size_t>(N) + 3, 0.0);
    for (int i = 1; i <= N - 1; ++i) r[static_cast<std::size_t>(i)] = std::sin(model.Panel_Angle[i] - alpha);
    int ier = 0;
    // Uses the factors made once by Matrix_Setup. A matrix marked singular, or a zero diagonal met
    // during back substitution, comes back here as ier = 1.
    LU_Solve(model.Factors, g, r, ier);
    if (ier == 1) {
      Event event;
      event.kind = Event::Kind::No_Solution;
      event.angle = alpha;
      run.Report(event);
      run.Error_Flag = true;
      solution = Solution::Singular;
      return;
    }
    // Only unknowns 1..N are the strengths at the points; unknowns N+1 and N+2 of the system are
    // not kept.
    for (int j = 1; j <= N; ++j) angle.Gamma[j] = Checked(g[static_cast<std::size_t>(j)]);
    // The order matters: the lift and moment below read the Surface_Velocity that
    // Velocity_Pressure writes.
    Velocity_Pressure(model, angle, run);
    angle.Lift = Inviscid_Lift(model, angle, run);
    angle.Pitch = Inviscid_Pitch(model, angle, 0.25, 0, run);
    angle.Outcome = Angle_Outcome::Computed;
    solution = Solution::Solved;
  });
  return solution;
}

void Velocity_Pressure(const Panel_Model& model, Angle_Result& angle, Run_Context& run) {
  run.Step("Velocity_Pressure", [&] {
    const int N = model.N();
    const int panels = N - 1;
    const double alpha = angle.AoA;
    const double v_inf = angle.Speed;
    const auto& gamma = angle.Gamma;
    const auto& theta = model.Panel_Angle;
    // Tangential velocity at the control points; the coefficient rows run over the
    // control points, so the sums are built panel by panel.
    std::vector<double> sum(static_cast<std::size_t>(panels) + 1, 0.0);
    // Row j of CT1/CT2 belongs to panel j, whose end strengths are gamma[j] and gamma[j+1];
    // walking whole rows keeps the inner loop on contiguous memory.
    for (int j = 1; j <= panels; ++j) {
      const double* ct1 = model.CT1.Row(j);
      const double* ct2 = model.CT2.Row(j);
      const double g1 = gamma[j];
      const double g2 = gamma[j + 1];
      for (int i = 1; i <= panels; ++i) sum[static_cast<std::size_t>(i)] += ct1[i] * g1 + ct2[i] * g2;
    }
    std::vector<double> v(static_cast<std::size_t>(panels) + 1, 0.0);
    for (int i = 1; i <= panels; ++i) {
      // The freestream component along panel i plus the induced part, both scaled by the speed.
      v[static_cast<std::size_t>(i)] = v_inf * (std::cos(theta[i] - alpha) + sum[static_cast<std::size_t>(i)]);
    }
    const auto& s = model.Panel_Mid_Length;
    // End slopes for the clamped spline come from one-sided differences over the first two and the
    // last two control points, which needs at least two panels (Panel_Setup requires N >= 3).
    const double YP1 = Divide(v[2] - v[1], s[2] - s[1]);
    const double YPN = Divide(v[static_cast<std::size_t>(panels)] - v[static_cast<std::size_t>(panels - 1)],
                              s[panels] - s[panels - 1]);
    std::vector<double> ypp(static_cast<std::size_t>(panels) + 1, 0.0);
    Clamped_Spline_Coefficients(run, panels, s, v, YP1, YPN, ypp);
    auto& U = angle.Surface_Velocity;
    const auto& length = model.Surface_Length;
    int interval = 0;
    for (int i = 1; i <= panels; ++i) {
      U[2 * i] = v[static_cast<std::size_t>(i)];
      // The spline search restarts for every station instead of continuing from the previous one.
      interval = 0;
      // Station 2i+1 is point i+1, and its value is read off the spline at that point's arc
      // length.
      U[2 * i + 1] = Spline_Fit(run, panels, s, v, ypp, length[2 * i + 1], interval);
    }
    // The end stations lie outside the span of the control points, so they are extrapolated
    // linearly with the end slopes; for example, v1 = 0.8, YP1 = 2, s1 = 0.01 and length[1] = 0
    // give U[1] = 0.78. The last station, which the loop already filled, is overwritten the same
    // way below.
    U[1] = v[1] - YP1 * (s[1] - length[1]);
    U[2 * N - 1] = v[static_cast<std::size_t>(panels)] - YPN * (s[panels] - length[2 * N - 1]);
    auto& Cp = angle.Surface_Cp;
    // Cp is computed at all 2N-1 stations, points and control points alike.
    for (int k = 1; k <= 2 * N - 1; ++k) {
      const double q = Divide(U[k], v_inf);
      Cp[k] = 1 - q * q;
    }
  });
}

double Inviscid_Lift(const Panel_Model& model, const Angle_Result& angle, Run_Context& run) {
  double CL = 0;
  run.Step("Inviscid_Lift", [&] {
    const int N = model.N();
    const double alpha = angle.AoA;
    const double ca = std::cos(alpha);
    const double sa = std::sin(alpha);
    const double c = model.Chord();
    const auto& X = model.Shape.X;
    const auto& Y = model.Shape.Y;
    for (int i = 1; i <= N - 1; ++i) {
      const double Cp = Control_Point_Cp(angle, i);
      // Each panel adds Cp times its run along the freestream direction from point i+1 back to
      // point i, divided by the chord; for example, at alpha = 0 a panel from X = 0.3 to X = 0.2
      // with Cp = 0.1 and c = 1 adds 0.01.
      CL += Divide(Cp * ((X[i] * ca + Y[i] * sa) - (X[i + 1] * ca + Y[i + 1] * sa)), c);
    }
  });
  return CL;
}

double Inviscid_Pitch(const Panel_Model& model, const Angle_Result& angle, double Xref, double Yref,
                      Run_Context& run) {
  double CM = 0;
  run.Step("Inviscid_Pitch", [&] {
    const int N = model.N();
    const double c = model.Chord();
    // Reference points are chord fractions, mapped so that Xref = 0.5 lands at x = 0; Xref = 0.25
    // with c = 2 gives x0 = -0.5.
    const double x0 = c * (Xref - 0.5);
    const double y0 = c * Yref;
    const auto& X = model.Shape.X;
    const auto& Y = model.Shape.Y;
    const auto& xc = model.Panel_Xc;
    const auto& yc = model.Panel_Yc;
    // The panel force is (-Cp dY, Cp dX) with dX = X(i) - X(i+1), dY = Y(i) - Y(i+1); its
    // nose-up moment about (x0, y0) is -Cp [(xc - x0) dX + (yc - y0) dY].
    for (int i = 1; i <= N - 1; ++i) {
      const double Cp = Control_Point_Cp(angle, i);
      // Divided by c squared because the arm and the panel run are both lengths. The result is
      // linear in x0 and y0, which Aerodynamic_Center relies on.
      CM -= Divide(Cp * ((xc[i] - x0) * (X[i] - X[i + 1]) + (yc[i] - y0) * (Y[i] - Y[i + 1])), c * c);
    }
  });
  return CM;
}

void Calculated_Zero_Lift(const Panel_Model& model, Section_Result& section, Run_Context& run) {
  run.Step("Calculated_Zero_Lift", [&] {
    auto& angles = section.Angles;
    const int top = section.Num_Alpha();
    const auto CL = [&](int k) { return angles.at(static_cast<std::size_t>(k)).Lift; };
    const auto aoa = [&](int k) { return angles.at(static_cast<std::size_t>(k)).AoA; };
    // Until an angle is found, there is none: nothing of an earlier sweep stays.
    section.No_Zero_Lift_Angle = true;
    section.Zero_Lift_Angle = 0;
    section.AC_Pitch_Coef = 0;
    // The angles whose lift was computed, in order; an angle without a boundary layer has none.
    std::vector<int> k;
    for (int j = 0; j <= top; ++j) {
      if (angles[static_cast<std::size_t>(j)].Outcome == Angle_Outcome::Computed) k.push_back(j);
    }
    // The line through the last angle without lift and the first with it, or through the
    // first two angles when already the first has lift.
    bool lift_found = k.size() >= 2;
    std::size_t i = 1;
    if (lift_found && CL(k[0]) <= 0) {
      while (i < k.size() - 1 && CL(k[i]) <= 0) ++i;
      lift_found = CL(k[i]) > 0;
    }
    if (!lift_found) {
      Report(run, Event::Kind::Zero_Lift_Not_Found);
      return;
    }
    const int a = k[i - 1];
    const int b = k[i];
    // A line through two angles extrapolates far outside the sweep when the lift curve is
    // flat or falling there (separation at the nose): such an angle counts as not found.
    const double slope = Divide(CL(b) - CL(a), aoa(b) - aoa(a));
    // The width spans all stored angles, computed or not; alpha0 must lie no more than one width
    // beyond the first or the last AoA.
    const double width = aoa(top) - aoa(0);
    const double alpha0 = slope > 0 ? aoa(a) - CL(a) * Divide(aoa(b) - aoa(a), CL(b) - CL(a)) : 0.0;
    if (!(slope > 0) || alpha0 < aoa(0) - width || alpha0 > aoa(top) + width) {
      Report(run, Event::Kind::Zero_Lift_Not_Found);
      return;
    }
    // The moments are recomputed about the quarter chord and interpolated to alpha0 with the same
    // fraction as the lift line.
    const double CMa = Inviscid_Pitch(model, angles[static_cast<std::size_t>(a)], 0.25, 0, run);
    const double CMb = Inviscid_Pitch(model, angles[static_cast<std::size_t>(b)], 0.25, 0, run);
    section.AC_Pitch_Coef = CMa + (CMb - CMa) * Divide(alpha0 - aoa(a), aoa(b) - aoa(a));
    // Stored in degrees while AoA values are radians; Lift_Pitch_Correction converts it back.
    section.Zero_Lift_Angle = alpha0 / Deg_To_Rad;
    section.No_Zero_Lift_Angle = false;
  });
}

void Aerodynamic_Center(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                        Run_Context& run) {
  run.Step(
      "Aerodynamic_Center",
      [&] {
        const int top = section.Num_Alpha();
        const auto& angles = section.Angles;
        const Angle_Result& last = angles.at(static_cast<std::size_t>(top));
        int b = top;
        // b is the first angle from index 1 (index 0 is not checked) with non-negative lift, or
        // top when there is none; it only picks the speed used for the Mach number below.
        for (int k = 1; k <= top; ++k) {
          if (angles.at(static_cast<std::size_t>(k)).Lift >= 0) {
            b = k;
            break;
          }
        }
        section.AC_X = 0.25;
        section.AC_Y = 0;
        section.AC_Suspect = false;
        section.AC_Bypassed = false;
        // Without a moment at zero lift there is nothing to search for.
        if (section.No_Zero_Lift_Angle) {
          section.AC_Bypassed = true;
          Report(run, Event::Kind::Aerodynamic_Center_Bypassed);
          return;
        }
        // Lift and moment are recomputed from the highest angle's pressure, starting about the
        // quarter chord.
        const double CL = Inviscid_Lift(model, last, run);
        double CM = Inviscid_Pitch(model, last, section.AC_X, section.AC_Y, run);
        if (CL > 0) {
          double d = 1;
          for (int pass = 0; pass < 20 && d > 1e-20; ++pass) {
            // Moving Xref by d changes the moment by d times the sum of Cp·dX over c, which equals
            // this lift only at zero angle, so the X step is approximate and is repeated.
            section.AC_X += Divide(section.AC_Pitch_Coef - CM, CL);
            const double CMu = Inviscid_Pitch(model, last, section.AC_X, section.AC_Y + 0.5, run);
            const double CMd = Inviscid_Pitch(model, last, section.AC_X, section.AC_Y - 0.5, run);
            // The moment is exactly linear in Yref, so the two values one unit apart at Yref ± 0.5
            // give the root in one secant step.
            section.AC_Y = section.AC_Y + 0.5 - Divide(CMu - section.AC_Pitch_Coef, CMu - CMd);
            CM = Inviscid_Pitch(model, last, section.AC_X, section.AC_Y, run);
            // The loop ends after 20 passes, or once the moment matches AC_Pitch_Coef to within
            // 1e-20.
            d = std::fabs(CM - section.AC_Pitch_Coef);
            // A point outside x/c 0.1..0.8 or y/c ±0.2 is reported and replaced by the quarter
            // chord.
            if (section.AC_X < 0.1 || section.AC_X > 0.8 || section.AC_Y < -0.2 || section.AC_Y > 0.2) {
              section.AC_Suspect = true;
              Report(run, Event::Kind::Aerodynamic_Center_Suspect);
              section.AC_X = 0.25;
              section.AC_Y = 0;
              break;
            }
          }
        } else {
          // CL <= 0 skips the search but, unlike the case with no zero-lift angle, still reaches
          // the compressibility correction.
          section.AC_Bypassed = true;
          Report(run, Event::Kind::Aerodynamic_Center_Bypassed);
        }
        // The moment at zero lift is corrected for compressibility like the coefficients, with
        // the Mach number the correction used (at most 0.9).
        const Angle_Result& first_lift = angles.at(static_cast<std::size_t>(b));
        if (!first_lift.No_Compressibility && flight.Compressibility && flight.Viscous) {
          const double mach = std::min(Mach_Number(first_lift.Speed, flight.Altitude), 0.9);
          run.Mach = mach;
          // With M = 0.6 the divisor is 0.8, so AC_Pitch_Coef grows by 25 %. The 0.9 cap keeps the
          // root at least sqrt(0.19), and run.Mach records the capped value.
          section.AC_Pitch_Coef /= std::sqrt(1 - mach * mach);
        }
      },
      Failure_Report::Standard_Message);
}

void Lift_Pitch_Correction(const Panel_Model& model, Section_Result& section, int k, Run_Context& run) {
  run.Step("Lift_Pitch_Correction", [&] {
    Angle_Result& angle = section.Angles.at(static_cast<std::size_t>(k));
    // An angle whose lift is exactly zero, or any angle in a sweep without a zero-lift angle, is
    // left as it is.
    if (angle.Lift == 0 || section.No_Zero_Lift_Angle) return;
    const double delta = angle.AoA - section.Zero_Lift_Angle * Deg_To_Rad;
    // Example: delta = 0.1, AC_Pitch_Coef = -0.05 and TE_Extension = 0.01 add -0.0157 + 0.0063 =
    // -0.0094. The change is made to the stored Lift in place, so each call adds it again.
    angle.Lift = Checked(angle.Lift + Pi * delta * section.AC_Pitch_Coef + 2 * Pi * std::sin(delta) * model.TE_Extension);
  });
}

}  // namespace corvane::engine
