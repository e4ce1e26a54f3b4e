/*
 * Builds cubic splines over 1-based tables and evaluates them. The coefficient routines solve the
 * tridiagonal system for the second derivatives by forward elimination and back-substitution. One
 * takes given end slopes and raises on bad input; the other forces zero end curvature and returns
 * false instead. Spline_Fit finds the interval holding X and applies the cubic formula, and
 * End_Slope samples it five times. Wrappers taking an App or an engine Run_Context run each
 * routine under Dumping or Step and turn a failure into Error_Flag. The file also holds a
 * four-quadrant angle, a chord-to-angle conversion and the lookup of Display_AoA within a slot's
 * sweep.
 */
#include "analysis/spline.h"

#include <vector>

#include "core/constants.h"

namespace corvane {

namespace {

// Checks that a 1-based array holds indices 1..n.
void Require(std::span<const double> array, int n) {
  // Index n must exist and slot 0 is unused, so the span needs n + 1 elements: a span of size 5
  // accepts n up to 4, and a negative n also raises.
  if (n < 0 || static_cast<std::size_t>(n) >= array.size()) Raise(err::Subscript);
}

// NaN fails both comparisons and gives 0, like zero.
double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}  // namespace

// YPP serves as scratch for the elimination factors while u holds the right-hand sides. The
// back-substitution then overwrites YPP with the final second derivatives.
void Clamped_Spline_Coefficients(int N, std::span<const double> X1, std::span<const double> Y1, double YP1,
                                 double YPN, std::span<double> YPP) {
  Require(X1, N);
  Require(Y1, N);
  Require(YPP, N);
  if (N < 2) Raise(err::Subscript);
  std::vector<double> u(static_cast<std::size_t>(N) + 1, 0.0);
  // This row carries the end slope YP1 into the elimination; the last row does the same with YPN
  // through qn and un.
  YPP[1] = -0.5;
  u[1] = Divide(3, X1[2] - X1[1]) * (Divide(Y1[2] - Y1[1], X1[2] - X1[1]) - YP1);
  for (int i = 2; i <= N - 1; ++i) {
    // sig is the relative place of X1[i] between its neighbours: X1 = 0, 1, 3 gives sig = 1/3.
    const double sig = Divide(X1[i] - X1[i - 1], X1[i + 1] - X1[i - 1]);
    const double p = sig * YPP[i - 1] + 2;
    YPP[i] = Divide(sig - 1, p);
    const double d = Divide(Y1[i + 1] - Y1[i], X1[i + 1] - X1[i]) - Divide(Y1[i] - Y1[i - 1], X1[i] - X1[i - 1]);
    u[i] = Divide(Divide(6 * d, X1[i + 1] - X1[i - 1]) - sig * u[i - 1], p);
  }
  const double qn = 0.5;
  const double un = Divide(3, X1[N] - X1[N - 1]) * (YPN - Divide(Y1[N] - Y1[N - 1], X1[N] - X1[N - 1]));
  YPP[N] = Divide(un - qn * u[N - 1], qn * YPP[N - 1] + 1);
  // Runs from N - 1 down because each value needs YPP[k + 1] already final.
  for (int k = N - 1; k >= 1; --k) YPP[k] = YPP[k] * YPP[k + 1] + u[k];
}

// c[2] and d[2] stay 0, which is what makes S[1] = 0 hold in the back-substitution.
bool Free_End_Spline_Coefficients(int N, std::span<const double> X, std::span<const double> Y, std::span<double> S) {
  if (N < 2) return false;
  Require(X, N);
  Require(Y, N);
  Require(S, N);
  std::vector<double> c(static_cast<std::size_t>(N) + 1, 0.0);
  std::vector<double> d(static_cast<std::size_t>(N) + 1, 0.0);
  for (int i = 2; i <= N - 1; ++i) {
    const double h0 = X[i] - X[i - 1];
    const double h1 = X[i + 1] - X[i];
    // Returns before S is written at all.
    if (h0 == 0 || h1 == 0) return false;
    const double a = (h0 / h1) * (c[i] + 2) + 2;
    if (a == 0) return false;
    // The index shift is deliberate: it stores the factors so that S[i] = c[i + 1] * S[i + 1] +
    // d[i + 1].
    c[i + 1] = -1 / a;
    const double r = Checked(6 * ((Y[i + 1] - Y[i]) / h1 - (Y[i] - Y[i - 1]) / h0) / h1);
    d[i + 1] = Checked((r - h0 * d[i] / h1) / a);
  }
  S[1] = 0;
  S[N] = 0;
  // With N = 2 this loop does not run and both ends are 0, so the fit is the straight line.
  for (int i = N - 1; i >= 2; --i) S[i] = c[i + 1] * S[i + 1] + d[i + 1];
  return true;
}

// An interval of 0 never satisfies holds, so the first lookup tries interval 1 and then falls back
// to bisection.
double Spline_Fit(int N, std::span<const double> X1, std::span<const double> Y1, std::span<const double> YPP,
                  double X) {
  int interval = 0;
  return Spline_Fit(N, X1, Y1, YPP, X, interval);
}

double Spline_Fit(int N, std::span<const double> X1, std::span<const double> Y1, std::span<const double> YPP,
                  double X, int& interval) {
  Require(X1, N);
  Require(Y1, N);
  Require(YPP, N);
  if (N < 2) Raise(err::Subscript);
  // The interval holding X: lo = 1 below X1(2), lo = N - 1 from X1(N - 1) on, otherwise
  // X1(lo) <= X < X1(lo + 1). The remembered one and its right neighbour are tried first.
  auto holds = [&](int k) {
    // The first interval is open to the left and the last open to the right, so an X outside the
    // table extrapolates the end cubic.
    return k >= 1 && k <= N - 1 && (k == 1 || X1[k] <= X) && (k == N - 1 || X < X1[k + 1]);
  };
  int lo = 0;
  if (holds(interval)) {
    lo = interval;
  } else if (holds(interval + 1)) {
    lo = interval + 1;
  } else {
    lo = 1;
    int hi = N;
    while (hi - lo > 1) {
      // With hi = 5 and lo = 2, sum is 7 and k is 3, which is odd, so k becomes 4; with hi = 4 and
      // lo = 1, k stays 2.
      const int sum = hi + lo;  // (hi + lo) / 2 rounded, halves to the even neighbour
      int k = sum / 2;
      if (sum % 2 != 0 && k % 2 != 0) ++k;
      // The bisection assumes X1 increases.
      if (X1[k] > X) {
        hi = k;
      } else {
        lo = k;
      }
    }
  }
  // The interval is stored back so the next call along the table starts from it.
  interval = lo;
  const int hi = lo + 1;
  const double h = X1[hi] - X1[lo];
  // a + b = 1; outside the interval one of them goes negative, which yields extrapolation.
  const double a = Divide(X1[hi] - X, h);
  const double b = Divide(X - X1[lo], h);
  return Checked(a * Y1[lo] + b * Y1[hi] + ((a * a * a - a) * YPP[lo] + (b * b * b - b) * YPP[hi]) * (h * h) / 6);
}

namespace {

// The end slope from five values of the spline, `fit` giving the value at an abscissa.
template <class Fit>
double Slope_From_Samples(int N, std::span<const double> X1, Spline_End end, double h, Fit&& fit) {
  Require(X1, N);
  if (N < 1) Raise(err::Subscript);
  const bool first = end == Spline_End::First;
  // At the last end the step is negative, so the samples still go into the table.
  const double x0 = first ? X1[1] : X1[static_cast<std::size_t>(N)];
  const double step = first ? h : -h;
  double y[5];
  for (int k = 0; k < 5; ++k) y[k] = fit(x0 + k * step);
  // One-sided difference: for y = x at the first end the sum is 12h, so the slope is 1. At the
  // last end the negative steps flip the sign, which is undone here.
  const double sum = -25 * y[0] + 48 * y[1] - 36 * y[2] + 16 * y[3] - 3 * y[4];
  return Divide(first ? sum : -sum, 12 * h);
}

}  // namespace

double End_Slope(int N, std::span<const double> X1, std::span<const double> Y1, std::span<const double> YPP,
                 Spline_End end, double h) {
  // Each sample calls the Spline_Fit without an interval, so each one bisects afresh.
  return Slope_From_Samples(N, X1, end, h, [&](double x) { return Spline_Fit(N, X1, Y1, YPP, x); });
}

void Clamped_Spline_Coefficients(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                                 double YP1, double YPN, std::span<double> YPP) {
  Dumping(app, "Clamped_Spline_Coefficients", [&] { Clamped_Spline_Coefficients(N, X1, Y1, YP1, YPN, YPP); });
}

void Free_End_Spline_Coefficients(App& app, int N, std::span<const double> X, std::span<const double> Y,
                                  std::span<double> S) {
  Dumping(app, "Free_End_Spline_Coefficients", [&] {
    // Reports bad input through Error_Flag, since this routine does not raise.
    if (!Free_End_Spline_Coefficients(N, X, Y, S)) app.st.Error_Flag = true;
  });
}

double Spline_Fit(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                  std::span<const double> YPP, double X) {
  int interval = 0;
  return Spline_Fit(app, N, X1, Y1, YPP, X, interval);
}

double Spline_Fit(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                  std::span<const double> YPP, double X, int& interval) {
  double result = 0;
  // When Dumping reports failure, result is forced to 0 whatever the lambda left.
  if (!Dumping(app, "Spline_Fit", [&] { result = Spline_Fit(N, X1, Y1, YPP, X, interval); })) {
    app.st.Error_Flag = true;
    result = 0;
  }
  return result;
}

double End_Slope(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                 std::span<const double> YPP, Spline_End end, double h) {
  // A failing sample sets Error_Flag and counts as 0, and the remaining samples are still taken.
  return Slope_From_Samples(N, X1, end, h, [&](double x) { return Spline_Fit(app, N, X1, Y1, YPP, x); });
}

namespace engine {

void Clamped_Spline_Coefficients(Run_Context& run, int N, std::span<const double> X1, std::span<const double> Y1,
                                 double YP1, double YPN, std::span<double> YPP) {
  run.Step("Clamped_Spline_Coefficients", [&] { corvane::Clamped_Spline_Coefficients(N, X1, Y1, YP1, YPN, YPP); });
}

double Spline_Fit(Run_Context& run, int N, std::span<const double> X1, std::span<const double> Y1,
                  std::span<const double> YPP, double X, int& interval) {
  double result = 0;
  // Same contract as the App version, reporting through the run instead.
  if (!run.Step("Spline_Fit", [&] { result = corvane::Spline_Fit(N, X1, Y1, YPP, X, interval); })) {
    run.Error_Flag = true;
    result = 0;
  }
  return result;
}

}  // namespace engine

double ATAN3(double A, double B) {
  // With A = 0, B > 0 gives 0, B < 0 gives pi, and B = 0 gives pi / 2.
  if (A == 0) return (1 - Sign(B)) * Pi / 2;
  const double d = (2 - Sign(A)) * Pi / 2;
  if (B == 0) return d;
  // A = 1, B = -1: d = pi / 2, plus -1 * (pi / 4 - pi / 2), giving 3 pi / 4.
  return d + Sign(A) * Sign(B) * (std::fabs(std::atan(A / B)) - Pi / 2);
}

double X2Theta(const Airfoil_Store& st, int I) {
  const int slot = st.Airfoil;
  // The expression reduces to u = 2 * Foil_X / Chord; u = ±1 is handled apart so the square root
  // below never divides by zero.
  const double u = 2 * (0.5 + st.Foil_X[slot][I] / st.Chord[slot]) - 1;
  double theta;
  if (u == 1) {
    theta = 0;
  } else if (u == -1) {
    theta = Pi;
  } else {
    // atan(-u / sqrt(1 - u²)) + pi / 2 equals arccos(u): u = 0 gives pi / 2.
    theta = std::atan(-u / Checked_Sqrt(1 - u * u)) + Pi / 2;
  }
  // A point whose x fell from the previous point lies on the other branch and is mirrored to 2 pi
  // - theta.
  if (I > 1 && st.Foil_X[slot][I] < st.Foil_X[slot][I - 1]) theta = 2 * Pi - theta;
  return theta;
}

namespace detail {

// Scans for the first stored angle at or above alpha. With AoA = 0, 0.1, 0.2 and alpha = 0.15,
// this gives {1, 2, 0.5}. The scan assumes the angles increase.
Sweep_Position Locate_Display_AoA(const Airfoil_Store& st, int slot) {
  const double alpha = st.Display_AoA;
  const auto& aoa = st.AoA[slot];
  if (alpha < aoa[0]) return {0, 0, 0};
  if (alpha > aoa[st.Num_Alpha]) return {st.Num_Alpha, st.Num_Alpha, 0};
  // 1e-5 degree in radians, so a near match takes a single row with weight 0.
  const double tolerance = 1e-5 * st.Deg_To_Rad;
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    if (std::fabs(alpha - aoa[i]) < tolerance) return {i, i, 0};
    if (alpha > aoa[i]) continue;
    if (i == 0) return {0, 0, 0};
    return {i - 1, i, Divide(alpha - aoa[i - 1], aoa[i] - aoa[i - 1])};
  }
  return {st.Num_Alpha, st.Num_Alpha, 0};
}

}  // namespace detail

}  // namespace corvane
