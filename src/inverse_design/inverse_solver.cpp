#include "inverse_design/inverse_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/constants.h"
#include "core/runtime_error.h"

namespace corvane {

namespace {

constexpr int N = Design_Nodes;
const double Half_Pi = Pi / 2;
const double Deg = Deg_To_Rad;

// |cos(phi(i)/2 - a)|: the circle flow's velocity factor at node i for the angle a.
double Circle_Factor(int i, double a) { return std::fabs(std::cos(Node_Angle(i) / 2 - a)); }

// The Hermite cubic of a recovery region: the clamped spline through two points.
class Recovery_Cubic {
 public:
  Recovery_Cubic(App& app, double x1, double y1, double x2, double y2, double slope1, double slope2)
      : app_(app), x_{0, x1, x2}, y_{0, y1, y2} {
    Clamped_Spline_Coefficients(app_, 2, x_, y_, slope1, slope2, ypp_);
  }
  double operator()(double x) const { return Spline_Fit(app_, 2, x_, y_, ypp_, x); }

 private:
  App& app_;
  std::array<double, 3> x_, y_, ypp_{};
};

// A clamped spline over the nodes with end slopes from first differences.
class Node_Spline {
 public:
  Node_Spline(App& app, const Inverse_Solver::Node_Array& values) : app_(app), x_(N + 1), y_(N + 1), ypp_(N + 1) {
    for (int i = 1; i <= N; ++i) {
      x_[static_cast<std::size_t>(i)] = Node_Angle(i);
      y_[static_cast<std::size_t>(i)] = values[i];
    }
    const double h = Node_Spacing();
    Clamped_Spline_Coefficients(app_, N, x_, y_, (values[2] - values[1]) / h, (values[N] - values[N - 1]) / h, ypp_);
  }
  double operator()(double phi) const { return Checked(Spline_Fit(app_, N, x_, y_, ypp_, phi)); }

 private:
  App& app_;
  std::vector<double> x_, y_, ypp_;
};

}  // namespace

Inverse_Solver::Inverse_Solver(App& app) : app_(app) {}

// ---- The velocity distribution --------------------------------------------------------

bool Inverse_Solver::Velocity_Profile(const Inverse_Design_Parameters& p) {
  const auto& T = p.Theta_Slope;
  // Each recovery cubic needs two distinct nodes; every boundary must lie on the grid.
  if (!Boundaries_In_Order(p) || T[1] < 2 || T[12] > N - 1) return false;
  const double a0 = p.Alpha_Zero;
  std::array<bool, N + 1> set{};
  try {
    for (double v : {p.End_V, p.End_Slope_Top, p.Top_Pressure_Recovery, p.Top_Pressure_Recovery_Slope,
                     p.End_Slope_Bottom, p.Bottom_Pressure_Recovery, p.Bottom_Pressure_Recovery_Slope, a0}) {
      Checked(v);
    }
    for (int k = 1; k <= Segment_Count; ++k) Checked(p.Slope[k]);
    auto put = [&](int i, double v) {
      Design_Velocity[i] = Checked(v);
      set[static_cast<std::size_t>(i)] = true;
    };
    // The scale that joins a segment at the angle `slope` to the velocity at node `from`.
    auto join = [&](int from, double slope) {
      return Divide(Design_Velocity[from] * Circle_Factor(from, slope), Circle_Factor(from, a0));
    };
    auto segment = [&](int i, double scale, double slope) {
      put(i, Divide(scale * Circle_Factor(i, a0), Circle_Factor(i, slope)));
    };

    // Upper surface: the recovery from the trailing edge, then segments 1 .. 6 forward.
    const Recovery_Cubic upper(app_, Node_Angle(1), p.End_V, Node_Angle(T[1]), p.Top_Pressure_Recovery,
                               p.End_Slope_Top, p.Top_Pressure_Recovery_Slope);
    for (int i = 1; i <= T[1]; ++i) put(i, upper(Node_Angle(i)));
    int b = T[1];
    for (int k = 1; k <= 5; ++k) {
      const double scale = join(b, p.Slope[k]);
      for (int i = b + 1; i <= T[k + 1]; ++i) segment(i, scale, p.Slope[k]);
      b = T[k + 1];
    }
    {
      const double scale = join(b, p.Slope[6]);
      for (int i = T[6] + 1; i <= N && Node_Angle(i) / 2 - a0 <= Half_Pi; ++i) segment(i, scale, p.Slope[6]);
    }
    upper_last_ = 0;
    for (int i = 1; i <= N && Node_Angle(i) / 2 - a0 <= Half_Pi; ++i) upper_last_ = i;

    // Lower surface: the recovery from the trailing edge, then segments 12 .. 7 forward.
    const Recovery_Cubic lower(app_, Node_Angle(T[12]), p.Bottom_Pressure_Recovery, Node_Angle(N), p.End_V,
                               p.Bottom_Pressure_Recovery_Slope, p.End_Slope_Bottom);
    for (int i = N; i >= T[12]; --i) put(i, lower(Node_Angle(i)));
    int t = T[12];
    for (int k = 12; k >= 8; --k) {
      const double scale = join(t, p.Slope[k]);
      for (int i = t - 1; i >= T[k - 1]; --i) segment(i, scale, p.Slope[k]);
      t = T[k - 1];
    }
    {
      const double scale = join(t, p.Slope[7]);
      for (int i = T[7] - 1; i >= 1 && Node_Angle(i) / 2 - a0 >= Half_Pi; --i) segment(i, scale, p.Slope[7]);
    }
  } catch (const std::exception&) {
    return false;
  }
  // A zero-lift angle far from zero can leave nodes between the two leading-edge segments.
  return std::all_of(set.begin() + 1, set.end(), [](bool b) { return b; });
}

// The slope of the velocity at node i from five nodes behind it (ahead of it near the
// start of the grid), fourth-order differences.
double Inverse_Solver::Slope_Of_Velocity(int i) const {
  const auto& v = Design_Velocity;
  const int dir = i - 4 >= 1 ? -1 : 1;
  return (-25 * v[i] + 48 * v[i + dir] - 36 * v[i + 2 * dir] + 16 * v[i + 3 * dir] - 3 * v[i + 4 * dir]) /
         (12 * Node_Spacing());
}

double Inverse_Solver::P_Function(int i, double alpha_zero) {
  Profile_Failed = false;
  const double v = Design_Velocity[i];
  if (v < 0) {
    Profile_Failed = true;
    return 0;
  }
  try {
    const double a = Circle_Factor(i, alpha_zero);
    if (a < 1e-8 || v == 0) {
      // The stagnation point: the velocity's slope takes the place of its value.
      const double d = Slope_Of_Velocity(i);
      return -Checked_Log(Divide(std::fabs(d), std::fabs(std::sin(alpha_zero - Node_Angle(i) / 2))));
    }
    return -Checked_Log(v / (2 * a));
  } catch (const std::exception&) {
    Profile_Failed = true;
    return 0;
  }
}

bool Inverse_Solver::Fill_P(double alpha_zero, bool negative_as_zero) {
  for (int i = 1; i <= N; ++i) {
    P[i] = P_Function(i, alpha_zero);
    if (Profile_Failed) {
      if (!negative_as_zero) return false;
      P[i] = 0;
      Profile_Failed = false;
    }
  }
  return true;
}

// ---- Closure residuals ----------------------------------------------------------------

double Inverse_Solver::Equation_13() const {
  return Creation_Guarded(app_, "Equation_13", [&] {
    double sum = (P[1] + P[N]) / 2;
    for (int i = 2; i <= N - 1; ++i) sum += P[i];
    return Checked(Node_Spacing() * sum);
  });
}

double Inverse_Solver::Equation_14() const {
  return Creation_Guarded(app_, "Equation_14", [&] {
    double sum = (P[1] * std::cos(Node_Angle(1)) + P[N] * std::cos(Node_Angle(N))) / 2;
    for (int i = 2; i <= N - 1; ++i) sum += P[i] * std::cos(Node_Angle(i));
    return Checked(Pi - Node_Spacing() * sum);
  });
}

double Inverse_Solver::Equation_15() const {
  return Creation_Guarded(app_, "Equation_15", [&] {
    double sum = (P[1] * std::sin(Node_Angle(1)) + P[N] * std::sin(Node_Angle(N))) / 2;
    for (int i = 2; i <= N - 1; ++i) sum += P[i] * std::sin(Node_Angle(i));
    return Checked(Node_Spacing() * sum);
  });
}

double Inverse_Solver::Residual(int condition) const {
  switch (condition) {
    case 13: return Equation_13();
    case 14: return Equation_14();
    default: return Equation_15();
  }
}

Solver_Status Inverse_Solver::Evaluate(Inverse_Design_Parameters& p, const Closure_Settings& s,
                                       bool negative_as_zero, bool mirror) {
  if (mirror && s.Symmetric) Make_Symmetric(p, s.Upper_Edited);
  if (!Velocity_Profile(p)) return Solver_Status::Velocity_Failed;
  if (!Fill_P(p.Alpha_Zero, negative_as_zero)) return Solver_Status::Profile_Failed;
  return Solver_Status::Done;
}

Worst_Residual Inverse_Solver::Worst(Inverse_Design_Parameters& p, const Closure_Settings& s, bool mirror) {
  Worst_Residual r;
  r.Status = Evaluate(p, s, false, mirror);
  if (r.Status != Solver_Status::Done) return r;
  const double e13 = std::fabs(Equation_13());
  const double e14 = std::fabs(Equation_14());
  r.Error = e13;
  r.Condition = 13;
  if (e14 > r.Error) {
    r.Error = e14;
    r.Condition = 14;
  } else if (!(mirror && s.Symmetric)) {
    const double e15 = std::fabs(Equation_15());
    if (e15 > e13) {
      r.Error = e15;
      r.Condition = 15;
    }
  }
  return r;
}

Worst_Residual Inverse_Solver::Convergence_Loop_Error(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  return Worst(p, s, true);
}

// ---- Closure iterations ---------------------------------------------------------------

Solver_Status Inverse_Solver::Secant(Inverse_Design_Parameters& p, const Closure_Settings& s,
                                     double Inverse_Design_Parameters::*x, int condition, double first_step_sign,
                                     int evaluations, bool mirror) {
  Solver_Status status = Evaluate(p, s, false, mirror);
  if (status != Solver_Status::Done) return status;
  double f0 = Residual(condition);
  double x0 = p.*x;
  double x1 = x0 + first_step_sign * f0;
  p.*x = x1;
  double f = f0;
  for (int count = 1; std::fabs(f) > Closure_Tolerance && count < evaluations; ++count) {
    status = Evaluate(p, s, false, mirror);
    if (status != Solver_Status::Done) return status;
    const double f1 = Residual(condition);
    double next = p.*x;
    if (std::fabs(f1 - f0) > 1e-20) next = Checked(x0 - (x1 - x0) * f0 / (f1 - f0));
    p.*x = next;
    x0 = x1;
    x1 = next;
    f0 = f1;
    f = f1;
  }
  return Solver_Status::Done;
}

namespace {
double Inverse_Design_Parameters::*Edited_Recovery(const Closure_Settings& s) {
  return s.Upper_Edited ? &Inverse_Design_Parameters::Top_Pressure_Recovery
                        : &Inverse_Design_Parameters::Bottom_Pressure_Recovery;
}
}  // namespace

Solver_Status Inverse_Solver::Converge_Equation13(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  return Secant(p, s, Edited_Recovery(s), 13, 1, 20, true);
}

Solver_Status Inverse_Solver::Converge_Equation15(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  return Secant(p, s, Edited_Recovery(s), 15, s.Upper_Edited ? 1 : -1, 20, true);
}

Solver_Status Inverse_Solver::Converge_Equation14_End(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  return End_V_Secant(p, s, true);
}

Solver_Status Inverse_Solver::End_V_Secant(Inverse_Design_Parameters& p, const Closure_Settings& s, bool mirror) {
  return Secant(p, s, &Inverse_Design_Parameters::End_V, 14, -1, 20, mirror);
}

void Inverse_Solver::Move_Leading_Edge(Inverse_Design_Parameters& p, const Closure_Settings& s, double e14,
                                       bool both) const {
  auto& a = p.Slope;
  const double limit = Leading_Edge_Angle_Limit;
  auto upper = [&](double step, double back) {
    a[6] -= step * e14;
    if (a[6] < a[5] || a[6] / Deg > limit) {
      if (a[6] < a[5]) {
        a[6] += back * e14;
        for (int k = 5; k >= 1; --k) a[k] = std::min(a[k], a[k + 1]);
      } else {
        a[6] = limit * Deg;
      }
    }
  };
  auto lower = [&](double step, double back) {
    a[7] += step * e14;
    if (a[7] > a[6] || a[7] / Deg < -limit) {
      if (a[7] > a[6]) {
        a[7] -= back * e14;
        for (int k = 8; k <= Segment_Count; ++k) a[k] = std::max(a[k], a[k - 1]);
      } else {
        a[7] = -limit * Deg;
      }
    }
  };
  if (s.Symmetric) {
    // The upper angles lead; the lower ones follow them whichever surface is edited.
    upper(0.25, 0.24);
    for (int k = 1; k <= 6; ++k) a[Segment_Count + 1 - k] = -a[k];
  } else if (both) {
    upper(0.5, 0.49);
    lower(0.5, 0.49);
  } else if (s.Upper_Edited) {
    upper(0.5, 0.49);
  } else {
    lower(0.5, 0.49);
  }
}

Solver_Status Inverse_Solver::Converge_Equation14_Front(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  return Front(p, s, true);
}

Solver_Status Inverse_Solver::Front(Inverse_Design_Parameters& p, const Closure_Settings& s, bool mirror) {
  double e14 = 0;
  int passes = 0;
  do {
    const Solver_Status status = Evaluate(p, s, false, mirror);
    if (status != Solver_Status::Done) return status;
    e14 = Equation_14();
    Move_Leading_Edge(p, s, e14, false);
    ++passes;
  } while (std::fabs(e14) > 1e-11 && passes < 50);
  return Solver_Status::Done;
}

Solver_Status Inverse_Solver::Satisfy_Closure(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  Worst_Residual r = Convergence_Loop_Error(p, s);
  for (int pass = 0; r.Status == Solver_Status::Done && r.Error > Closure_Tolerance && pass < 99; ++pass) {
    Solver_Status status = Solver_Status::Done;
    switch (r.Condition) {
      case 13: status = Converge_Equation13(p, s); break;
      case 14:
        status = s.Trailing_Edge_Adjust ? Converge_Equation14_End(p, s) : Converge_Equation14_Front(p, s);
        break;
      default: status = Converge_Equation15(p, s); break;
    }
    if (status != Solver_Status::Done) return status;
    r = Convergence_Loop_Error(p, s);
  }
  return r.Status;
}

Solver_Status Inverse_Solver::Close_Holding_End_V(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  // Evaluates a residual, letting a node with a negative velocity count as P = 0.
  auto residual = [&](int condition, double& value) {
    const Solver_Status status = Evaluate(p, s, true, true);
    if (status == Solver_Status::Done) value = Residual(condition);
    return status;
  };
  Worst_Residual r = Convergence_Loop_Error(p, s);
  for (int pass = 0; r.Status == Solver_Status::Done && r.Error > Held_Value_Tolerance && pass < 19; ++pass) {
    Solver_Status status = Solver_Status::Done;
    if (r.Condition == 13) {
      double e = Residual(13);
      for (int j = 0; status == Solver_Status::Done && std::fabs(e) > 1e-6 && j < 49; ++j) {
        status = residual(13, e);
        if (status != Solver_Status::Done) break;
        p.Top_Pressure_Recovery += 0.25 * e;
        p.Bottom_Pressure_Recovery += 0.25 * e;
      }
    } else if (r.Condition == 14 && s.Trailing_Edge_Adjust) {
      double e = Residual(14);
      for (int j = 0; std::fabs(e) > 1e-11 && j < 49; ++j) {
        status = residual(14, e);
        if (status != Solver_Status::Done) break;
        p.End_Slope_Top = std::clamp(p.End_Slope_Top - 3.5 * e, -1.0, 1.0);
        p.End_Slope_Bottom = std::clamp(p.End_Slope_Bottom + 3.5 * e, -1.0, 1.0);
      }
      for (int j = 0; status == Solver_Status::Done && std::fabs(e) > 1e-11 && j < 49; ++j) {
        status = residual(14, e);
        if (status != Solver_Status::Done) break;
        Move_Leading_Edge(p, s, e, true);
      }
    } else if (r.Condition == 14) {
      status = Converge_Equation14_Front(p, s);
    } else if (!s.Symmetric) {
      double e = Residual(15);
      for (int j = 0; std::fabs(e) > 1e-11 && j < 49; ++j) {
        status = residual(15, e);
        if (status != Solver_Status::Done) break;
        p.Top_Pressure_Recovery += 0.25 * e;
        p.Bottom_Pressure_Recovery -= 0.25 * e;
      }
    }
    if (status != Solver_Status::Done) return status;
    r = Convergence_Loop_Error(p, s);
  }
  return r.Status;
}

Solver_Status Inverse_Solver::Close_Holding_Recovery(Inverse_Design_Parameters& p, const Closure_Settings& s) {
  // The other surface's magnitude moves; the design is not mirrored meanwhile, since that
  // would put the held magnitude back on the other surface.
  const bool other_is_upper = !s.Upper_Edited;
  double Inverse_Design_Parameters::*other = other_is_upper ? &Inverse_Design_Parameters::Top_Pressure_Recovery
                                                            : &Inverse_Design_Parameters::Bottom_Pressure_Recovery;
  Worst_Residual r = Worst(p, s, false);
  for (int pass = 0; r.Status == Solver_Status::Done && r.Error > Held_Value_Tolerance && pass < 199; ++pass) {
    Solver_Status status = Solver_Status::Done;
    switch (r.Condition) {
      case 13: status = Secant(p, s, other, 13, 1, 50, false); break;
      case 14: status = s.Trailing_Edge_Adjust ? End_V_Secant(p, s, false) : Front(p, s, false); break;
      default: status = Secant(p, s, other, 15, other_is_upper ? 1 : -1, 50, false); break;
    }
    if (status != Solver_Status::Done) return status;
    r = Worst(p, s, false);
  }
  return r.Status;
}

// ---- Coordinates ----------------------------------------------------------------------

double Inverse_Solver::Spline_Integration(int n, std::span<const double> x, std::span<const double> y) {
  if (n < 2 || static_cast<std::size_t>(n) >= x.size() || static_cast<std::size_t>(n) >= y.size()) {
    Raise(err::Subscript);
  }
  const auto at = [](int j) { return static_cast<std::size_t>(j); };
  std::vector<double> mu(at(n) + 1, 0.0), b(at(n) + 1, 0.0), M(at(n) + 1, 0.0);
  for (int j = 2; j <= n - 1; ++j) {
    mu[at(j)] = 0.5 * Divide(x[at(j)] - x[at(j - 1)], x[at(j + 1)] - x[at(j - 1)]);
    b[at(j)] = Divide(Divide(y[at(j + 1)] - y[at(j)], x[at(j + 1)] - x[at(j)]) -
                          Divide(y[at(j)] - y[at(j - 1)], x[at(j)] - x[at(j - 1)]),
                      x[at(j + 1)] - x[at(j - 1)]);
    M[at(j)] = 2 * b[at(j)];
  }
  const double omega = 8 - 4 * std::sqrt(3.0);
  for (int sweep = 0; sweep < 21; ++sweep) {
    double largest = 0;
    for (int j = 2; j <= n - 1; ++j) {
      const double delta =
          omega * (3 * b[at(j)] - M[at(j)] - mu[at(j)] * M[at(j - 1)] - (0.5 - mu[at(j)]) * M[at(j + 1)]);
      M[at(j)] += delta;
      largest = std::max(largest, std::fabs(delta));
    }
    if (largest < 1e-7) break;
  }
  double integral = 0;
  for (int j = 1; j <= n - 1; ++j) {
    const double h = x[at(j + 1)] - x[at(j)];
    integral += h * (y[at(j)] + y[at(j + 1)]) / 2 - h * h * h * (M[at(j)] + M[at(j + 1)]) / 24;
  }
  return Checked(integral);
}

double Inverse_Solver::Conjugate(int m, const std::function<double(double)>& spline) {
  const double h = 0.1 * Deg;
  const double centre = (m == 1 || m == N) ? 0.0 : Node_Angle(m);
  std::vector<double> x{0.0};  // index 0 unused
  std::vector<double> y{0.0};
  auto point = [&](double phi, double p) {
    x.push_back(phi);
    y.push_back(Divide(p, std::tan((phi - centre) / 2)));
  };
  auto fine = [&](double from) {  // 20 points, one fortieth of the node spacing apart
    for (int k = 0; k < 20; ++k) {
      const double phi = from + k * h;
      point(phi, spline(phi));
    }
  };
  if (m == 1 || m == N) {
    fine(h);
    for (int i = 2; i <= N - 1; ++i) point(Node_Angle(i), P[i]);
    fine(358 * Deg);
  } else {
    for (int i = 1; i <= m - 1; ++i) point(Node_Angle(i), P[i]);
    fine(centre - 2 * Deg);
    fine(centre + h);
    for (int i = m + 1; i <= N; ++i) point(Node_Angle(i), P[i]);
  }
  const int n = static_cast<int>(x.size()) - 1;
  const double integral =
      Creation_Guarded(app_, "Spline_Integration", [&] { return Spline_Integration(n, x, y); });
  return integral / (2 * Pi);
}

Contour_Status Inverse_Solver::Generate_Airfoil(double alpha_zero) {
  if (!Fill_P(alpha_zero)) return Contour_Status::Profile_Failed;
  return Creation_Guarded(app_, "Generate_Airfoil", [&] {
    const double step = Node_Spacing();
    const Node_Spline p_spline(app_, P);
    Node_Array Q{}, dx{}, dy{};
    const std::function<double(double)> p_between = [&p_spline](double phi) { return p_spline(phi); };
    for (int m = 1; m <= N; ++m) Q[m] = m == N ? Q[1] : Conjugate(m, p_between);

    // The direction of the contour at each node.
    for (int m = 1; m <= N; ++m) {
      const double half = Node_Angle(m) / 2;
      const double v = Design_Velocity[m];
      if (m > 1 && m < N && std::fabs(v) < 1e-6) {
        const double d = Slope_Of_Velocity(m);
        const double G = Divide(-2 * (std::cos(half) * Circle_Factor(m, alpha_zero) +
                                      std::sin(half) * std::fabs(std::sin(half - alpha_zero))),
                                std::fabs(d));
        dx[m] = -G * std::sin(half + Q[m]);
        dy[m] = G * std::cos(half + Q[m]);
      } else {
        // At the trailing edge sin(phi/2) vanishes: a zero velocity there gives no length.
        const double G = v == 0 ? 0.0 : Divide(-4 * std::sin(half) * Circle_Factor(m, alpha_zero), std::fabs(v));
        dx[m] = G * std::cos(half + Q[m]);
        dy[m] = G * std::sin(half + Q[m]);
      }
    }
    const Node_Spline dx_spline(app_, dx);
    const Node_Spline dy_spline(app_, dy);
    double mx = 0, my = 0;
    for (int i = 1; i <= N; ++i) {
      mx += dx[i];
      my += dy[i];
    }
    mx /= N - 1;
    my /= N - 1;

    // Integration along the circle, 20 trapezoids per node interval.
    const double s = step / 20;
    const double ca = std::cos(alpha_zero), sa = std::sin(alpha_zero);
    Node_Array x{}, y{};
    x[1] = 1;
    y[1] = 0;
    double px = dx[1], py = dy[1];
    for (int i = 1; i <= N - 1; ++i) {
      double xx = x[i], yy = y[i];
      for (int k = 1; k <= 20; ++k) {
        const double phi = Node_Angle(i) + k * s;
        const double nx = dx_spline(phi), ny = dy_spline(phi);
        const double ax = (nx + px) / 2, ay = (ny + py) / 2;
        px = nx;
        py = ny;
        // The step along the contour, less the mean that would leave it open, turned by
        // -alpha0 so that the zero-lift direction of the mapping lies along the x-axis.
        xx += s * ((ax - mx) * ca + (ay - my) * sa);
        yy += s * ((ay - my) * ca - (ax - mx) * sa);
      }
      x[i + 1] = Checked(xx);
      y[i + 1] = Checked(yy);
    }

    // Unit chord from the leading edge, the node before x first stops falling.
    int L = 0;
    for (int m = 2; m <= N; ++m) {
      if (x[m] >= x[m - 1]) {
        L = m - 1;
        break;
      }
    }
    const double x_te = std::max(x[1], x[N]);
    if (L == 0 || x_te == x[L]) return Contour_Status::Zero_Chord;
    const double x_le = x[L], chord = x_te - x_le;
    for (int i = 1; i <= N; ++i) {
      x[i] = (x[i] - x_le) / chord;
      y[i] = y[i] / chord;
    }
    // A lower surface ending above the upper one is drawn onto it.
    if (y[N] > y[1]) {
      const double gap_x = x[N] - x[1], gap_y = y[N] - y[1];
      for (int i = L + 1; i <= N; ++i) {
        const double f = static_cast<double>(i - L) / (N - L);
        x[i] -= gap_x * f;
        y[i] -= gap_y * f;
      }
    }
    for (int i = 1; i <= N; ++i) {
      Design_X[i] = x[i];
      Design_Y[i] = y[i];
    }
    if (y[N - 1] > y[2] || y[N - 2] > y[3] || y[N - 3] > y[4]) return Contour_Status::Trailing_Edge_Loop;
    return Contour_Status::Stored;
  });
}

void Inverse_Solver::Store_Contour(Airfoil_Store& st, int slot) const {
  const double chord = st.Chord[slot];
  for (int k = 1; k <= N; ++k) {
    st.Foil_X[slot][N + 1 - k] = chord * (Design_X[k] - 0.5);
    st.Foil_Y[slot][N + 1 - k] = chord * Design_Y[k];
  }
  st.Foil_Data_Count[slot] = N;
}

double Inverse_Solver::Velocity_At(int i, double alpha, double alpha_zero) const {
  const double half = Node_Angle(i) / 2;
  return Design_Velocity[i] * std::fabs(Divide(std::cos(half - alpha - alpha_zero), std::cos(half - alpha_zero)));
}

Lift_And_Moment Inverse_Solver::Inviscid_Lift_Pitch(double alpha, double alpha_zero) const {
  return Creation_Guarded(app_, "Inviscid_Lift_Pitch", [&] {
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    double L = 0, M = 0;
    for (int i = 1; i <= N - 1; ++i) {
      const double va = (Velocity_At(i, alpha, alpha_zero) + Velocity_At(i + 1, alpha, alpha_zero)) / 2;
      const double load = 1 - va * va;
      const double xi = Design_X[i], yi = Design_Y[i], xn = Design_X[i + 1], yn = Design_Y[i + 1];
      L += load * ((xi * ca + yi * sa) - (xn * ca + yn * sa));
      // The panel's nose-up moment about the quarter chord, as in the panel analysis.
      M -= load * (((xi + xn) / 2 - 0.25) * (xi - xn) + ((yi + yn) / 2) * (yi - yn));
    }
    if (L != 0) L += Pi * alpha * M;
    return Lift_And_Moment{Checked(-L), Checked(-M)};
  });
}

}  // namespace corvane
