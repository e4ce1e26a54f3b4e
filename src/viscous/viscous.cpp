#include "viscous/viscous.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/errors.h"
#include "viscous/boundary_layer.h"

namespace corvane {

namespace {

constexpr double Zero_Velocity = 0.00001;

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
  if (std::fabs(U[at(u)]) < Zero_Velocity || u == last || U[at(u)] > 0) {
    // On a station; at either end of the surface the point is taken at the end station, so
    // that no station beyond the surface is read.
    if (std::fabs(U[at(u)]) < Zero_Velocity) U[at(u)] = 0;
    return {S[at(u)], std::min(u + 1, last), std::max(u - 1, 1), u};
  }
  if (std::fabs(U[at(u + 1)]) < Zero_Velocity) {
    U[at(u + 1)] = 0;
    return {S[at(u + 1)], std::min(u + 2, last), u, u + 1};
  }
  double lo = S[at(u)];
  double hi = S[at(u + 1)];
  double mid = (lo + hi) / 2;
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
void Point_At(const Airfoil_Store& st, int L, int a, int b, double length, double& x, double& y) {
  const auto& S = st.Surface_Length[L];
  const double f = Divide(length - S[a], S[b] - S[a]);
  x = st.Surface_X[L][a] + f * (st.Surface_X[L][b] - st.Surface_X[L][a]);
  y = st.Surface_Y[L][a] + f * (st.Surface_Y[L][b] - st.Surface_Y[L][a]);
}

bool Upper_Separated(const Airfoil_Store& st, int K, int L) {
  return st.Up_Sep_Len[L][K] < st.Surface_Length[L][2 * st.Foil_Data_Count[L] - 1];
}

bool Lower_Separated(const Airfoil_Store& st, int K, int L) { return st.Low_Sep_Len[L][K] > st.Surface_Length[L][1]; }

// The lift change of upper-surface separation: it can only take lift away.
double Upper_Separation_Lift(const Airfoil_Store& st, int K, int L) {
  if (!Upper_Separated(st, K, L)) return 0;
  const int last = 2 * st.Foil_Data_Count[L] - 1;
  const auto& S = st.Surface_Length[L];
  const double separation = st.Up_Sep_Len[L][K];
  int k = last;
  while (k > 1 && S[k] > separation) --k;
  double x = 0, y = 0;
  Point_At(st, L, k, k + 1, separation, x, y);
  const double c = st.Chord[L];
  const double length = std::min(std::hypot(x - st.Surface_X[L][last], y - st.Surface_Y[L][last]), c);
  return std::min(-2 * st.Pi * (st.AoA[L][K] + st.Up_TE_Angle[L]) * length / c, 0.0);
}

// The lift change of lower-surface separation: it can only add lift.
double Lower_Separation_Lift(const Airfoil_Store& st, int K, int L) {
  if (!Lower_Separated(st, K, L)) return 0;
  const int last = 2 * st.Foil_Data_Count[L] - 1;
  const auto& S = st.Surface_Length[L];
  const double separation = st.Low_Sep_Len[L][K];
  int k = 2;
  while (k < last && S[k] < separation) ++k;
  double x = 0, y = 0;
  Point_At(st, L, k - 1, k, separation, x, y);
  const double c = st.Chord[L];
  const double length = std::min(std::hypot(x - st.Surface_X[L][1], y - st.Surface_Y[L][1]), c);
  const double theta = st.Low_TE_Angle[L];
  const double alpha = st.AoA[L][K];
  const double d = theta < st.Pi ? (alpha - theta) * length : (alpha - theta + 2 * st.Pi) * length;
  return std::max(-2 * st.Pi * d / c, 0.0);
}

// The layer could not be computed at this angle: no coefficients, no thickness, and the angle
// says so.
void Leave_Without_Layer(Airfoil_Store& st, int K, int L) {
  st.Lift_Coef[L][K] = 0;
  st.Pitch_Coef[L][K] = 0;
  st.Drag_Coef[L][K] = 0;
  st.BL_Thickness[L][K].fill(0);
  st.Angle_State[L][K] = Angle_Status::Boundary_Layer_Failed;
  st.Error_Flag = false;
}

void Viscous_Steps(App& app, int K, int L) {
  Airfoil_Store& st = app.st;
  const int N = st.Foil_Data_Count[L];
  const int last = 2 * N - 1;
  const auto at = [](int k) { return static_cast<std::size_t>(k); };

  std::vector<double> U(at(last) + 1, 0.0), S(at(last) + 1, 0.0), curvature(at(last) + 1, 0.0),
      thickness(at(last) + 1, 0.0);
  for (int k = 1; k <= last; ++k) {
    U[at(k)] = st.Surface_Velocity[L][K][k];
    S[at(k)] = st.Surface_Length[L][k];
  }
  const double YP1 = Divide(U[2] - U[1], S[2] - S[1]);
  const double YPN = Divide(U[at(last)] - U[at(last - 1)], S[at(last)] - S[at(last - 1)]);
  Clamped_Spline_Coefficients(app, last, S, U, YP1, YPN, curvature);
  const Edge_Velocity edge{app, last, S, U, curvature};

  const Stagnation stagnation = Find_Stagnation(U, S, edge, last);

  auto& drag = st.Drag_Coef[L][K];
  auto& BL = st.BL_Thickness[L][K];
  double upper_lift = 0;

  Boundary_Layer_Result upper;
  upper.Transition = S[at(last)];
  const bool upper_ok = Boundary_Layer_Thickness(app, K, L, stagnation.upper_start, last, stagnation.position,
                                                 edge, thickness, st.Upper_Trip_Length[L], upper);
  if (upper_ok) {
    drag = upper.Drag;
    st.Up_Sep_Len[L][K] = upper.Separation;
    st.Up_Tran_Len[L][K] = upper.Transition;
    const int first = stagnation.station != 0 ? stagnation.station : stagnation.upper_start;
    for (int k = first; k <= last; ++k) BL[k] = thickness[at(k)];
    for (int k = first + 1; k <= last; ++k) BL[k] = std::max(BL[k], BL[k - 1]);
    upper_lift = Upper_Separation_Lift(st, K, L);
  }

  Boundary_Layer_Result lower;
  lower.Transition = S[1];
  const bool lower_ok = Boundary_Layer_Thickness(app, K, L, stagnation.lower_start, 1, stagnation.position, edge,
                                                 thickness, st.Lower_Trip_Length[L], lower);
  if (upper_ok && lower_ok) {
    drag = (lower.Drag + upper.Drag) / st.Chord[L];
    st.Low_Sep_Len[L][K] = lower.Separation;
    st.Low_Tran_Len[L][K] = lower.Transition;
    for (int k = stagnation.lower_start; k >= 1; --k) BL[k] = thickness[at(k)];
    for (int k = stagnation.lower_start - 1; k >= 1; --k) BL[k] = std::max(BL[k], BL[k + 1]);
    const double lower_lift = Lower_Separation_Lift(st, K, L);
    st.Lift_Coef[L][K] += upper_lift + lower_lift;
    st.Pitch_Coef[L][K] += 0.0275 * (upper_lift + lower_lift);
  } else {
    Leave_Without_Layer(st, K, L);
  }
}

}  // namespace

void Viscous(App& app, int K, int L) {
  if (!Dumping(app, "Viscous", [&] { Viscous_Steps(app, K, L); })) Leave_Without_Layer(app.st, K, L);
}

bool Separated_Ahead_Of_Trailing_Edge(const Airfoil_Store& st, int L, int K) {
  return Upper_Separated(st, K, L) || Lower_Separated(st, K, L);
}

}  // namespace corvane
