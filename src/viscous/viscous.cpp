/*
 * Computes the viscous part of one angle. The surface velocity is splined against surface length,
 * the stagnation point is found on that spline, and the boundary layer is marched from it over the
 * upper surface toward station 2N-1 and over the lower surface toward station 1. Both marches
 * share one thickness buffer, so each surface is copied into BL_Thickness before the next march.
 * Drag is combined, and separation corrects lift and moment, only when both marches succeed.
 */
#include "viscous/viscous.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/constants.h"
#include "viscous/boundary_layer.h"

namespace corvane::engine {

namespace {

// Velocities within this of zero count as lying on a stagnation station.
constexpr double Zero_Velocity = 0.00001;

// position is the stagnation surface length; upper_start and lower_start are the first stations of
// the two marches, kept within 1..last.
struct Stagnation {
  double position = 0;
  int upper_start = 0;
  int lower_start = 0;
  int station = 0;       // the station the point lies on, or 0 between two stations
};

// Finds the stagnation point: the first station from the upper trailing edge down whose
// velocity is not positive, then the zero of the velocity spline next to it.
Stagnation Find_Stagnation(std::vector<double>& U, const std::vector<double>& S, const Edge_Velocity& edge,
                           int last) {
  int u = last;
  while (u > 1 && U[static_cast<std::size_t>(u)] > 0) --u;
  const auto at = [](int k) { return static_cast<std::size_t>(k); };
  // The point lies on station u when U[u] is near zero, when U[last] itself is not positive (u ==
  // last), or when every velocity is positive and the walk stopped at u = 1.
  if (std::fabs(U[at(u)]) < Zero_Velocity || u == last || U[at(u)] > 0) {
    // On a station; at either end of the surface the point is taken at the end station, so
    // that no station beyond the surface is read.
    if (std::fabs(U[at(u)]) < Zero_Velocity) U[at(u)] = 0;
    return {S[at(u)], std::min(u + 1, last), std::max(u - 1, 1), u};
  }
  // U[u+1] is positive here; when it is near zero, the point is taken on that station instead.
  if (std::fabs(U[at(u + 1)]) < Zero_Velocity) {
    U[at(u + 1)] = 0;
    return {S[at(u + 1)], std::min(u + 2, last), u, u + 1};
  }
  double lo = S[at(u)];
  double hi = S[at(u + 1)];
  double mid = (lo + hi) / 2;
  // Bisection keeps a non-positive velocity at lo and a positive one at hi. It stops when the
  // spline is within 1e-6 of zero or after 499 halvings, and the point then lies between stations.
  for (int k = 0; k < 499; ++k) {
    mid = (lo + hi) / 2;
    const double v = edge.At(mid);
    if (v > 0.000001) {
      hi = mid;
    } else if (v < -0.000001) {
      lo = mid;
    } else {
      break;
    }
  }
  return {mid, u + 1, u, 0};
}

// The interpolated point at surface length `length` between stations a and b.
void Point_At(const Panel_Model& model, int a, int b, double length, double& x, double& y) {
  const auto& S = model.Surface_Length;
  // For example, S[a] = 1, S[b] = 1.2 and length 1.05 give f = 0.25.
  const double f = Divide(length - S[a], S[b] - S[a]);
  x = model.Surface_X[a] + f * (model.Surface_X[b] - model.Surface_X[a]);
  y = model.Surface_Y[a] + f * (model.Surface_Y[b] - model.Surface_Y[a]);
}

// The lift change of upper-surface separation: it can only take lift away.
double Upper_Separation_Lift(const Panel_Model& model, const Angle_Result& angle) {
  if (!Upper_Separated(model, angle)) return 0;
  const int last = 2 * model.N() - 1;
  const auto& S = model.Surface_Length;
  const double separation = angle.Up_Sep_Len;
  int k = last;
  while (k > 1 && S[k] > separation) --k;
  double x = 0, y = 0;
  Point_At(model, k, k + 1, separation, x, y);
  const double c = model.Chord();
  // The separated length is the straight distance from the separation point to the upper
  // trailing-edge point, capped at the chord.
  const double length = std::min(std::hypot(x - model.Surface_X[last], y - model.Surface_Y[last]), c);
  // For example, alpha plus the trailing-edge angle of 0.1 radian over a fifth of the chord gives
  // -2 pi 0.1 0.2 = -0.126.
  return std::min(-2 * Pi * (angle.AoA + model.Up_TE_Angle) * length / c, 0.0);
}

// The lift change of lower-surface separation: it can only add lift.
double Lower_Separation_Lift(const Panel_Model& model, const Angle_Result& angle) {
  if (!Lower_Separated(model, angle)) return 0;
  const int last = 2 * model.N() - 1;
  const auto& S = model.Surface_Length;
  const double separation = angle.Low_Sep_Len;
  int k = 2;
  while (k < last && S[k] < separation) ++k;
  double x = 0, y = 0;
  Point_At(model, k - 1, k, separation, x, y);
  const double c = model.Chord();
  const double length = std::min(std::hypot(x - model.Surface_X[1], y - model.Surface_Y[1]), c);
  const double theta = model.Low_TE_Angle;
  const double alpha = angle.AoA;
  // A trailing-edge angle of pi or more is brought back by 2 pi before it is taken from the angle
  // of attack.
  const double d = theta < Pi ? (alpha - theta) * length : (alpha - theta + 2 * Pi) * length;
  return std::max(-2 * Pi * d / c, 0.0);
}

// The layer could not be computed at this angle: no coefficients, no thickness, and the angle
// says so.
void Leave_Without_Layer(Angle_Result& angle, Run_Context& run) {
  angle.Lift = 0;
  angle.Pitch = 0;
  angle.Drag = 0;
  angle.BL_Thickness.Fill(0);
  angle.Outcome = Angle_Outcome::Boundary_Layer_Failed;
  // The run's Error_Flag, set by a march that failed at run time, is cleared, leaving the failure
  // recorded in the angle's outcome.
  run.Error_Flag = false;
}

Layer_Outcome Outcome_Of(bool separated) { return separated ? Layer_Outcome::Separated : Layer_Outcome::Attached; }

void Layer_Failed(Angle_Result& angle, Surface surface, const Boundary_Layer_Result& layer, Run_Context& run) {
  (surface == Surface::Upper ? angle.Upper : angle.Lower) = Layer_Outcome::Failed;
  (surface == Surface::Upper ? angle.Upper_Failed_At : angle.Lower_Failed_At) = layer.Failed_At;
  Event event;
  event.kind = Event::Kind::Boundary_Layer_Failed;
  event.surface = surface;
  event.angle = angle.AoA;
  run.Report(event);
}

void Viscous_Steps(const Panel_Model& model, const Flight_Condition& flight, Angle_Result& angle, Run_Context& run) {
  const int N = model.N();
  const int last = 2 * N - 1;
  const auto at = [](int k) { return static_cast<std::size_t>(k); };
  angle.Upper = angle.Lower = Layer_Outcome::Not_Marched;

  // Index 0 of each vector is unused, so stations keep their 1-based numbers.
  std::vector<double> U(at(last) + 1, 0.0), S(at(last) + 1, 0.0), curvature(at(last) + 1, 0.0),
      thickness(at(last) + 1, 0.0);
  for (int k = 1; k <= last; ++k) {
    U[at(k)] = angle.Surface_Velocity[k];
    S[at(k)] = model.Surface_Length[k];
  }
  // The clamped spline's end slopes are the first and last finite differences of velocity against
  // length.
  const double YP1 = Divide(U[2] - U[1], S[2] - S[1]);
  const double YPN = Divide(U[at(last)] - U[at(last - 1)], S[at(last)] - S[at(last - 1)]);
  Clamped_Spline_Coefficients(run, last, S, U, YP1, YPN, curvature);
  const Edge_Velocity edge{run, last, S, U, curvature};

  const Stagnation stagnation = Find_Stagnation(U, S, edge, last);
  const Layer_Flow flow{model.Chord(), angle.Speed, angle.Reynolds, flight.Density, flight.Viscosity, flight.Roughness};

  auto& BL = angle.BL_Thickness;
  double upper_lift = 0;

  Boundary_Layer_Result upper;
  // Preset to the upper trailing edge, so a layer that stays laminar reports transition there.
  upper.Transition = S[at(last)];
  const bool upper_ok = Boundary_Layer_Thickness(flow, last, stagnation.upper_start, last, stagnation.position, edge,
                                                 thickness, model.Upper_Trip_Length, upper);
  if (upper_ok) {
    // This is the raw upper drag; it is replaced by the chord-divided sum once the lower surface
    // also succeeds, and zeroed if the lower surface fails.
    angle.Drag = upper.Drag;
    angle.Up_Sep_Len = upper.Separation;
    angle.Up_Tran_Len = upper.Transition;
    angle.Upper = Outcome_Of(Upper_Separated(model, angle));
    const int first = stagnation.station != 0 ? stagnation.station : stagnation.upper_start;
    for (int k = first; k <= last; ++k) BL[k] = thickness[at(k)];
    // A running maximum away from the stagnation point: thicknesses 0.001, 0.0008, 0.0012 become
    // 0.001, 0.001, 0.0012.
    for (int k = first + 1; k <= last; ++k) BL[k] = std::max(BL[k], BL[k - 1]);
    upper_lift = Upper_Separation_Lift(model, angle);
  } else {
    Layer_Failed(angle, Surface::Upper, upper, run);
  }

  Boundary_Layer_Result lower;
  lower.Transition = S[1];
  // The same thickness buffer is reused; the upper values are already in BL.
  const bool lower_ok = Boundary_Layer_Thickness(flow, last, stagnation.lower_start, 1, stagnation.position, edge,
                                                 thickness, model.Lower_Trip_Length, lower);
  if (!lower_ok) Layer_Failed(angle, Surface::Lower, lower, run);
  if (upper_ok && lower_ok) {
    angle.Drag = (lower.Drag + upper.Drag) / model.Chord();
    angle.Low_Sep_Len = lower.Separation;
    angle.Low_Tran_Len = lower.Transition;
    angle.Lower = Outcome_Of(Lower_Separated(model, angle));
    for (int k = stagnation.lower_start; k >= 1; --k) BL[k] = thickness[at(k)];
    for (int k = stagnation.lower_start - 1; k >= 1; --k) BL[k] = std::max(BL[k], BL[k + 1]);
    const double lower_lift = Lower_Separation_Lift(model, angle);
    angle.Lift += upper_lift + lower_lift;
    // The moment takes 0.0275 of the lift change from both surfaces.
    angle.Pitch += 0.0275 * (upper_lift + lower_lift);
  } else {
    Leave_Without_Layer(angle, run);
  }
}

}  // namespace

void Viscous(const Panel_Model& model, const Flight_Condition& flight, Angle_Result& angle, Run_Context& run) {
  // When run.Step reports the step as not completed, the angle is cleared as if a march had
  // failed.
  if (!run.Step("Viscous", [&] { Viscous_Steps(model, flight, angle, run); })) Leave_Without_Layer(angle, run);
}

bool Upper_Separated(const Panel_Model& model, const Angle_Result& angle) {
  // Lengths grow from station 1 toward 2N-1, so separation at S[2N-1] on the upper surface, or at
  // S[1] on the lower, counts as attached to the trailing edge.
  return angle.Up_Sep_Len < model.Surface_Length[2 * model.N() - 1];
}

bool Lower_Separated(const Panel_Model& model, const Angle_Result& angle) {
  return angle.Low_Sep_Len > model.Surface_Length[1];
}

}  // namespace corvane::engine
