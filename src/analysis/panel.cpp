/*
 * Builds a Panel_Model in stages and solves linear systems with it. Panel_Setup derives the panel
 * and surface-station geometry from the contour. Matrix_Setup turns that geometry into influence
 * coefficients, assembles the (N+2)-square system with its Kutta, shape and dummy rows, measures
 * the trailing edge and factorises the system once. Trip_Lengths then reads the station geometry
 * to place the transition points. The Has_ flags record which stages finished, Panel_Setup and
 * Matrix_Setup rewrap exceptions as Engine_Error naming the stage, and the kept Crout factors let
 * LU_Solve serve every right-hand side.
 */
#include "analysis/panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/constants.h"

namespace corvane::engine {

namespace {

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// A 1-based span must hold indices 1..n.
template <class T>
void Require(std::span<T> array, int n) {
  // Index 0 is unused, so n must be strictly below the size: a span of 5 elements holds n up to 4.
  if (n < 1 || static_cast<std::size_t>(n) >= array.size()) Raise(err::Subscript);
}

// Sum of a[k]·b[k] over k = 0..n-1, with four running sums so that the products pipeline.
double Dot(const double* a, const double* b, int n) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  int k = 0;
  // Four independent sums over k..k+3, with the n mod 4 leftover terms added to s0. This grouping
  // can change the last bits of the result compared with a single running sum.
  for (; k + 3 < n; k += 4) {
    s0 += a[k] * b[k];
    s1 += a[k + 1] * b[k + 1];
    s2 += a[k + 2] * b[k + 2];
    s3 += a[k + 3] * b[k + 3];
  }
  for (; k < n; ++k) s0 += a[k] * b[k];
  return (s0 + s1) + (s2 + s3);
}

void Panel_Setup_Steps(Panel_Model& m) {
  const int N = m.N();
  if (N < 3) Raise(err::Invalid_Argument);  // two points make no closed section
  const int panels = N - 1;
  const int last = 2 * N - 1;
  m.Panel_Length = Array(panels);
  m.Panel_Xc = Array(panels);
  m.Panel_Yc = Array(panels);
  m.Panel_Angle = Array(panels);
  m.Panel_Mid_Length = Array(panels);
  m.Surface_X = Array(last);
  m.Surface_Y = Array(last);
  m.Surface_Angle = Array(last);
  m.Surface_Length = Array(last);

  const auto& X = m.Shape.X;
  const auto& Y = m.Shape.Y;
  auto& S = m.Panel_Length;
  auto& xc = m.Panel_Xc;
  auto& yc = m.Panel_Yc;
  auto& theta = m.Panel_Angle;
  for (int j = 1; j <= N - 1; ++j) {
    const double dx = X[j + 1] - X[j];
    const double dy = Y[j + 1] - Y[j];
    S[j] = std::sqrt(dx * dx + dy * dy);
    xc[j] = (X[j] + X[j + 1]) / 2;
    yc[j] = (Y[j] + Y[j + 1]) / 2;
    theta[j] = ATAN3(dy, dx);
  }

  auto& mid = m.Panel_Mid_Length;
  // The arc length from point 1 to control point j: the earlier panel lengths plus half of panel
  // j, so panel lengths 2 and 4 give mid values of 1 and 4.
  mid[1] = Distance(X[1], Y[1], xc[1], yc[1]);
  for (int j = 2; j <= N - 1; ++j) {
    mid[j] = mid[j - 1] + Distance(xc[j - 1], yc[j - 1], X[j], Y[j]) + Distance(X[j], Y[j], xc[j], yc[j]);
  }

  auto& length = m.Surface_Length;
  length[1] = 0;
  for (int j = 1; j <= N - 1; ++j) {
    // Even stations take the control points' arc lengths and station 2j+1 the length to point j+1;
    // continuing the example, stations 1..5 get 0, 1, 2, 4, 6.
    length[2 * j] = mid[j];
    length[2 * j + 1] = length[2 * j] + Distance(xc[j], yc[j], X[j + 1], Y[j + 1]);
  }

  auto& sx = m.Surface_X;
  auto& sy = m.Surface_Y;
  auto& angle = m.Surface_Angle;
  sx[1] = X[1];
  sy[1] = Y[1];
  // The end points and every control point take the angle of their own panel.
  angle[1] = theta[1];
  sx[2] = xc[1];
  sy[2] = yc[1];
  angle[2] = theta[1];
  for (int j = 2; j <= N - 1; ++j) {
    sx[2 * j - 1] = X[j];
    sy[2 * j - 1] = Y[j];
    // A point's direction is the mean of its two panel angles; when they differ by more than π
    // that mean points backwards, so π is added, and 3.0 and -3.0 average to 0 and become π.
    angle[2 * j - 1] = (theta[j] + theta[j - 1]) / 2;
    if (std::fabs(theta[j] - theta[j - 1]) > Pi) angle[2 * j - 1] += Pi;
    sx[2 * j] = xc[j];
    sy[2 * j] = yc[j];
    angle[2 * j] = theta[j];
  }
  sx[2 * N - 1] = X[N];
  sy[2 * N - 1] = Y[N];
  angle[2 * N - 1] = theta[N - 1];
}

// The normal (CN1, CN2) and tangential (CT1, CT2) velocity at control point i of unit strength
// at the first and the second end of panel j, stored at (j, i).
void Influence_Coefficients(Panel_Model& m, Matrix& CN1, Matrix& CN2) {
  const int N = m.N();
  const int panels = N - 1;
  CN1 = Matrix(panels);
  CN2 = Matrix(panels);
  m.CT1 = Matrix(panels);
  m.CT2 = Matrix(panels);
  // Local copies of the geometry, and the sines and cosines of the panel angles.
  std::vector<double> xc(panels + 1), yc(panels + 1), X(panels + 1), Y(panels + 1), S(panels + 1),
      sin_t(panels + 1), cos_t(panels + 1), sin_2t(panels + 1), cos_2t(panels + 1);
  for (int j = 1; j <= panels; ++j) {
    xc[j] = m.Panel_Xc[j];
    yc[j] = m.Panel_Yc[j];
    X[j] = m.Shape.X[j];
    Y[j] = m.Shape.Y[j];
    S[j] = m.Panel_Length[j];
    const double t = m.Panel_Angle[j];
    sin_t[j] = std::sin(t);
    cos_t[j] = std::cos(t);
    sin_2t[j] = std::sin(2 * t);
    cos_2t[j] = std::cos(2 * t);
    if (S[j] == 0) Raise(err::Division_By_Zero);  // a zero-length panel
  }
  for (int j = 1; j <= panels; ++j) {
    double* cn1 = CN1.Row(j);
    double* cn2 = CN2.Row(j);
    double* ct1 = m.CT1.Row(j);
    double* ct2 = m.CT2.Row(j);
    const double s = S[j];
    for (int i = 1; i <= panels; ++i) {
      if (i == j) {
        cn1[i] = -1;
        cn2[i] = 1;
        ct1[i] = Pi / 2;
        ct2[i] = Pi / 2;
        continue;
      }
      const double dx = xc[i] - X[j];
      const double dy = yc[i] - Y[j];
      // A is minus the projection onto panel j of the offset from point j to control point i, and
      // B is that offset's squared length. B + 2As + s² is then the squared distance to the far
      // end, so F is the log of far over near.
      const double A = -dx * cos_t[j] - dy * sin_t[j];
      const double B = dx * dx + dy * dy;
      // sin and cos of (theta_i - theta_j) and of (theta_i - 2 theta_j).
      const double C = sin_t[i] * cos_t[j] - cos_t[i] * sin_t[j];
      const double D = cos_t[i] * cos_t[j] + sin_t[i] * sin_t[j];
      const double sin_i2j = sin_t[i] * cos_2t[j] - cos_t[i] * sin_2t[j];
      const double cos_i2j = cos_t[i] * cos_2t[j] + sin_t[i] * sin_2t[j];
      // E is the offset's component normal to panel j.
      const double E = dx * sin_t[j] - dy * cos_t[j];
      if (B == 0) Raise(err::Division_By_Zero);
      const double F = Checked_Log(1 + (s * s + 2 * A * s) / B);
      const double denominator = B + A * s;
      if (denominator == 0) Raise(err::Division_By_Zero);
      // G is the angle between the directions from control point i to the two ends of panel j.
      // atan gives (-π/2, π/2), a negative denominator shifts it by π, and values above π wrap, so
      // G ends in (-π, π].
      double G = std::atan(E * s / denominator);
      if (denominator < 0) G += Pi;
      if (G > Pi) G -= 2 * Pi;
      const double P = dx * sin_i2j + dy * cos_i2j;
      const double Q = dx * cos_i2j - dy * sin_i2j;
      // Each first-end coefficient is the full-panel term (0.5·D·F + C·G, or 0.5·C·F - D·G) minus
      // the second-end one.
      cn2[i] = D + 0.5 * Q * F / s - (A * C + D * E) * G / s;
      cn1[i] = 0.5 * D * F + C * G - cn2[i];
      ct2[i] = C + 0.5 * P * F / s + (A * D - C * E) * G / s;
      ct1[i] = 0.5 * C * F - D * G - ct2[i];
      Checked(cn1[i] + cn2[i] + ct1[i] + ct2[i]);
    }
  }
}

void System_Matrix(Panel_Model& m, const Matrix& CN1, const Matrix& CN2) {
  const int N = m.N();
  m.Coef_Matrix = Matrix(N + 2);
  auto& M = m.Coef_Matrix;
  // Flow tangency at every control point.
  for (int i = 1; i <= N - 1; ++i) {
    // Point j's unknown collects the first-end coefficient of panel j and the second-end
    // coefficient of panel j-1, so point 1 gets only panel 1 and point N only panel N-1.
    M(i, 1) = CN1(1, i);
    for (int j = 2; j <= N - 1; ++j) M(i, j) = CN1(j, i) + CN2(j - 1, i);
    M(i, N) = CN2(N - 1, i);
    M(i, N + 1) = 0;
    // Unknown N+2 enters every tangency row with coefficient 1, and unknown N+1 enters none.
    M(i, N + 2) = 1;
  }
  // Kutta condition.
  M(N, 1) = 1;
  M(N, N) = 1;
  // The shape of gamma over the first three points.
  const double S1 = m.Panel_Length[1];
  const double S2 = m.Panel_Length[2];
  // c1 + c2 + c3 is zero for any lengths, so a constant gamma over the first three points
  // satisfies this row; S1 = 1 and S2 = 2 give -5/12, 1/2 and -1/12.
  const double c1 = Divide(S1, S1 + S2) - 1 + Divide(S1, 2 * S2);
  const double c2 = 1 - Divide(S1, S2);
  const double c3 = -Divide(S1, S1 + S2) + Divide(S1, 2 * S2);
  // Equal first panel lengths make all three zero (S1 = S2 gives 1/2 - 1 + 1/2), which would leave
  // an empty row, so gamma1 = gamma2 is used instead.
  if (c1 == 0 && c2 == 0 && c3 == 0) {
    M(N + 1, 1) = -1;
    M(N + 1, 2) = 1;
  } else {
    M(N + 1, 1) = c1;
    M(N + 1, 2) = c2;
    M(N + 1, 3) = c3;
  }
  // The dummy variable is zero.
  M(N + 2, N + 1) = 1;
}

void Trailing_Edge_Geometry(Panel_Model& m) {
  const int N = m.N();
  const double c = m.Chord();
  const auto& X = m.Surface_X;
  const auto& Y = m.Surface_Y;
  const int last = 2 * N - 1;
  // Set before the calculation, so it stays true even when the factorisation later throws in
  // Matrix_Setup.
  m.Has_Trailing_Edge = true;

  int O = last - 1;
  while (O > 1 && X[O] > 0.48 * c) --O;
  const double dx = X[last] - X[O];
  const double dy = Y[O] - Y[last];
  // A negative dy, meaning the station lies below the end point, gives an upper angle of 0.
  m.Up_TE_Angle = dy < 0 ? 0 : ATAN3(dy, dx);

  int P = 2;
  while (P < last && X[P] > 0.48 * c) ++P;
  const double dx2 = X[1] - X[P];
  const double dy2 = Y[1] - Y[P];
  m.Low_TE_Angle = ATAN3(dy2, dx2);

  m.TE_Extension = 0;
  // Point 1 lying below the last point marks an open trailing edge; otherwise TE_Extension stays
  // 0.
  if (Y[1] < Y[last]) {
    // An open trailing edge: the two lines meet behind it. The extension counts no more than
    // the gap between the trailing-edge points, because nearly parallel lines (a thin, cusped
    // or tabbed trailing edge) meet many chords behind it, and parallel ones never.
    const double s1 = -Divide(dy, dx);
    const double s2 = Divide(dy2, dx2);
    if (s1 != s2) {
      // Where y = Y[O] + s1(x - X[O]) meets y = Y[P] + s2(x - X[P]).
      const double xc = (Y[P] - Y[O] + s1 * X[O] - s2 * X[P]) / (s1 - s2);
      const double gap = Distance(X[1], Y[1], X[last], Y[last]);
      // Only an intersection behind point 1 counts; lines meeting 0.3 behind with a gap of 0.02
      // and c = 1 give 0.02.
      if (X[1] < xc) m.TE_Extension = std::min(xc - X[1], gap) / c;
    }
  }
}

}  // namespace

// last+1 rows and columns, all zero; row and column 0 exist but are unused.
Matrix::Matrix(int last) : last_(last), values_(static_cast<std::size_t>(last + 1) * static_cast<std::size_t>(last + 1), 0.0) {}

std::size_t Matrix::Offset(int row, int column) const {
  // A default Matrix has last_ = -1, so every access to it raises, Row included.
  if (row < 0 || row > last_ || column < 0 || column > last_) Raise(err::Subscript);
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(last_ + 1) + static_cast<std::size_t>(column);
}

void Panel_Setup(Panel_Model& model) {
  // All four flags are cleared first, so a failure leaves none of the stages marked done.
  model.Has_Panels = model.Has_Trailing_Edge = model.Has_System = model.Has_Trips = false;
  try {
    Panel_Setup_Steps(model);
  } catch (const std::exception& e) {
    throw Engine_Error("Panel_Setup", e, /*panels=*/true);
  }
  model.Has_Panels = true;
}

void Matrix_Setup(Panel_Model& model) {
  try {
    Matrix CN1, CN2;
    Influence_Coefficients(model, CN1, CN2);
    System_Matrix(model, CN1, CN2);
    Trailing_Edge_Geometry(model);
  } catch (const std::exception& e) {
    throw Engine_Error("Matrix_Setup", e);
  }
  // The factorisation is wrapped separately so its failures are named LUDecomposition. An all-zero
  // row does not throw: the factors are marked singular, Has_System still becomes true, and
  // Inviscid then gets ier = 1.
  try {
    LU_Factorise(model.N() + 2, model.Coef_Matrix, model.Factors);
  } catch (const std::exception& e) {
    throw Engine_Error("LUDecomposition", e);
  }
  model.Has_System = true;
}

void Trip_Lengths(Panel_Model& model, const Flight_Condition& flight) {
  const int N = model.N();
  const double c = model.Chord();
  const auto& S = model.Surface_Length;
  const auto& X = model.Surface_X;
  const int last = 2 * N - 1;

  const double lower = flight.Lower_Transition;
  // A fraction of exactly 1 forces nothing: the lower length is 0 and the upper one the full
  // length, the two ends of the station run.
  if (lower != 1) {
    const double x = c * (lower - 0.5);
    int m = 2;
    while (m < last && X[m] > x) ++m;
    model.Lower_Trip_Length = S[m] - (S[m] - S[m - 1]) * Divide(X[m] - x, X[m] - X[m - 1]);
  } else {
    model.Lower_Trip_Length = 0;
  }

  const double upper = flight.Upper_Transition;
  if (upper != 1) {
    const double x = c * (upper - 0.5);
    int m = last;
    while (m > 1 && X[m] > x) --m;
    model.Upper_Trip_Length = S[m] - (S[m] - S[m + 1]) * Divide(X[m] - x, X[m] - X[m + 1]);
  } else {
    model.Upper_Trip_Length = S[last];
  }
  model.Has_Trips = true;
}

void Prepare_Section(Panel_Model& model, const Flight_Condition& flight, Run_Context& run) {
  run.Error_Flag = false;
  Panel_Setup(model);
  Matrix_Setup(model);
  if (flight.Viscous) Trip_Lengths(model, flight);
}

void LU_Factorise(int N, const Matrix& A, LU_Factors& f) {
  if (N < 1 || N > A.Last()) Raise(err::Subscript);
  const int n1 = N + 1;
  f.N = N;
  f.Singular = false;
  // Stored as (N+1) squared so that indices run 1..N; W starts as a copy of A and is overwritten
  // by L and U.
  f.W.assign(static_cast<std::size_t>(n1 * n1), 0.0);
  f.Pivot.assign(static_cast<std::size_t>(n1), 0);
  double* W = f.W.data();
  auto at = [W, n1](int i, int j) -> double& { return W[i * n1 + j]; };

  std::vector<double> v(static_cast<std::size_t>(n1), 0.0);
  for (int i = 1; i <= N; ++i) {
    const double* row = A.Row(i);
    double big = 0;
    for (int j = 1; j <= N; ++j) {
      at(i, j) = row[j];
      big = std::max(big, std::fabs(row[j]));
    }
    if (big == 0) {
      f.Singular = true;
      return;
    }
    // Implicit pivoting: each row's scale is 1 over its largest magnitude, so candidate pivots are
    // compared relative to their own rows.
    v[static_cast<std::size_t>(i)] = 1 / big;
  }

  std::vector<double> column(static_cast<std::size_t>(n1), 0.0);
  double* col = column.data();
  for (int j = 1; j <= N; ++j) {
    for (int i = 1; i <= N; ++i) col[i] = at(i, j);
    // Crout order: the entries above the diagonal in column j come first, then those on and below
    // it, each reduced by its dot product with entries already finished.
    for (int i = 1; i < j; ++i) col[i] -= Dot(&at(i, 1), col + 1, i - 1);
    double big = 0;
    int imax = j;
    for (int i = j; i <= N; ++i) {
      col[i] -= Dot(&at(i, 1), col + 1, j - 1);
      const double weight = v[static_cast<std::size_t>(i)] * std::fabs(col[i]);
      // Because the test is >=, the last row wins among equal scaled candidates.
      if (weight >= big) {
        big = weight;
        imax = i;
      }
    }
    for (int i = 1; i <= N; ++i) at(i, j) = col[i];
    if (imax != j) {
      // Whole rows are swapped, including the L entries of earlier columns. Only v[imax] needs the
      // moved scale, since v[j] is never read again.
      for (int k = 1; k <= N; ++k) std::swap(at(imax, k), at(j, k));
      v[static_cast<std::size_t>(imax)] = v[static_cast<std::size_t>(j)];
    }
    f.Pivot[static_cast<std::size_t>(j)] = imax;
    if (j < N) {
      // A zero pivot becomes 1e-20 so the division stays finite. The last diagonal is never
      // adjusted, and a zero there makes LU_Solve return ier = 1.
      if (at(j, j) == 0) at(j, j) = 1e-20;
      const double pivot = at(j, j);
      for (int i = j + 1; i <= N; ++i) at(i, j) /= pivot;
    }
  }
}

void LU_Solve(const LU_Factors& f, std::span<double> B, std::span<const double> C, int& Ier) {
  const int N = f.N;
  Require(B, N);
  Require(C, N);
  // B is filled from C before any check, so a singular system returns B equal to C.
  for (int i = 1; i <= N; ++i) B[i] = C[i];
  if (f.Singular) {
    Ier = 1;
    return;
  }
  const int n1 = N + 1;
  const double* W = f.W.data();
  double* b = B.data();
  int first = 0;
  // Forward substitution applying the row swaps in order. first marks the first non-zero entry,
  // and the sums skip the zeros before it; a right-hand side starting 0, 0, 3 sets first to 3.
  for (int i = 1; i <= N; ++i) {
    const int ip = f.Pivot[static_cast<std::size_t>(i)];
    double s = b[ip];
    b[ip] = b[i];
    if (first != 0) {
      s -= Dot(W + i * n1 + first, b + first, i - first);
    } else if (s != 0) {
      first = i;
    }
    b[i] = s;
  }
  // Back substitution. A zero diagonal stops with ier = 1, leaving rows i+1..N solved and the rest
  // as the forward pass left them.
  for (int i = N; i >= 1; --i) {
    const double s = b[i] - Dot(W + i * n1 + i + 1, b + i + 1, N - i);
    const double diagonal = W[i * n1 + i];
    if (diagonal == 0) {
      Ier = 1;
      return;
    }
    b[i] = s / diagonal;
  }
  Ier = 0;
}

// Factorises and solves in one call, for a single right-hand side.
void LUDecomposition(int N, const Matrix& A, std::span<double> B, std::span<const double> C, int& Ier) {
  LU_Factors factors;
  LU_Factorise(N, A, factors);
  LU_Solve(factors, B, C, Ier);
}

}  // namespace corvane::engine
