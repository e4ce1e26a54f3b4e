#include "viscous/boundary_layer.h"

#include <algorithm>
#include <cmath>

#include "analysis/spline.h"

namespace corvane::engine {

bool Edge_Velocity::Walkable() const {
  if (walkable == 0) {
    const auto n = static_cast<std::size_t>(Count);
    bool ok = Count >= 2 && n < Length.size() && n < Velocity.size() && n < Curvature.size();
    for (std::size_t k = 2; ok && k <= n; ++k) ok = Length[k - 1] <= Length[k];
    walkable = ok ? 1 : -1;
    if (ok) {
      inverse_width.assign(n, 0.0);
      for (std::size_t k = 1; k < n; ++k) {
        const double h = Length[k + 1] - Length[k];
        if (h != 0) inverse_width[k] = 1 / h;
      }
    }
  }
  return walkable > 0;
}

double Edge_Velocity::Walk_To(double s) const {
  // The march moves a little at a time: the interval holding s is the last one or next to it.
  // It is the one the general evaluation finds (lengths do not decrease), and the value is that
  // evaluation's to rounding (it multiplies by the interval's inverse width where the general
  // one divides by the width); anything that evaluation would report (a zero-length interval,
  // a value that is not finite) is left to it.
  if (Walkable()) {
    const double* x = Length.data();
    int lo = std::clamp(interval, 1, Count - 1);
    while (lo > 1 && s < x[lo]) --lo;
    while (lo < Count - 1 && s >= x[lo + 1]) ++lo;
    if (x[lo + 1] != x[lo]) {
      const double v = Cubic_In(static_cast<std::size_t>(lo), s);
      if (std::isfinite(v)) {
        interval = lo;
        return v;
      }
    }
  }
  return Spline_Fit(run, Count, Length, Velocity, Curvature, s, interval);
}

namespace {

// Where the laminar closure of Eppler and Somers (1980), NASA TM-80210, has laminar separation,
// and where its two laminar branches meet.
constexpr double Laminar_Separation_H32 = 1.51509;
constexpr double Laminar_Branch_H32 = 1.57258;

// The turbulent closure's H12 = (11 H32 + 15) / (48 H32 - 59) of Eppler and Somers (1980),
// NASA TM-80210, as the quotient of these two terms of the thicknesses themselves: one division
// instead of two in a row on the march's critical path.
double Turbulent_H12_Numerator(double delta2, double delta3) { return 11 * delta3 + 15 * delta2; }
double Turbulent_H12_Denominator(double delta2, double delta3) { return 48 * delta3 - 59 * delta2; }

// The displacement-to-momentum shape factor H12 from H32 = delta3/delta2.
[[gnu::always_inline]] inline double H12_Shape_Factor(bool laminar, double delta2, double delta3, double H32) {
  // Eppler and Somers (1980), NASA TM-80210: turbulent closure, then the two laminar branches.
  if (!laminar || H32 < Laminar_Separation_H32) {
    return Divide(Turbulent_H12_Numerator(delta2, delta3), Turbulent_H12_Denominator(delta2, delta3));
  }
  if (H32 < Laminar_Branch_H32) {
    return 4.02922 -
           (583.60182 - 724.55916 * H32 + 227.1822 * H32 * H32) * Checked_Sqrt(H32 - Laminar_Separation_H32);
  }
  return 79.87084472 - 89.58214201 * H32 + 25.71578574 * H32 * H32;
}

// The powers the turbulent closure of Eppler and Somers (1980), NASA TM-80210, takes at one
// layer: of its base (H12 - 1) R_delta2 and of H12. With H12 = (11 delta3 + 15 delta2) /
// (48 delta3 - 59 delta2) the base is the quotient of the two terms kept here.
struct Turbulent_Powers {
  bool known = false;
  double numerator = 0;    // 37 (2 delta2 - delta3) R_delta2
  double denominator = 0;  // 48 delta3 - 59 delta2
  double H12 = 0;
  double of_base_F = 0;  // base^-0.232
  double of_base_D = 0;  // base^(-1/6)
  double of_H12_F = 0;   // exp(-1.26 H12)
};

// The powers at a layer with only the base's two terms filled in.
Turbulent_Powers Base_Terms(double delta2, double delta3, double R_delta2) {
  Turbulent_Powers p;
  p.numerator = 37 * (2 * delta2 - delta3) * R_delta2;
  p.denominator = Turbulent_H12_Denominator(delta2, delta3);
  return p;
}

Turbulent_Powers Exact_Powers(double delta2, double delta3, double R_delta2, double H12) {
  Turbulent_Powers p = Base_Terms(delta2, delta3, R_delta2);
  p.H12 = H12;
  // Both terms have the sign of their quotient.
  const double log_base = std::log(std::fabs(p.numerator)) - std::log(std::fabs(p.denominator));
  p.of_base_F = std::exp(-0.232 * log_base);
  p.of_base_D = std::exp(log_base * (-1.0 / 6.0));
  p.of_H12_F = std::exp(-1.26 * H12);
  p.known = true;
  return p;
}

// (1 + x)^a by the first eight terms of its binomial series, in Estrin's order: for |x| up to
// 2^-8 the rest is below 1e-19 of the value.
constexpr double Binomial(double a, int k) { return k == 0 ? 1 : Binomial(a, k - 1) * (a - k + 1) / k; }

struct Series_Coefficients {
  double c[8];
};

constexpr Series_Coefficients Binomial_Series(double a) {
  Series_Coefficients s{};
  for (int k = 0; k < 8; ++k) s.c[k] = Binomial(a, k);
  return s;
}

constexpr Series_Coefficients Power_F = Binomial_Series(-0.232);
constexpr Series_Coefficients Power_D = Binomial_Series(-1.0 / 6);
constexpr Series_Coefficients Exponential{{1, 1, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040}};

double Series(double x, const Series_Coefficients& s) {
  const double* c = s.c;
  const double x2 = x * x;
  const double x4 = x2 * x2;
  return ((c[0] + c[1] * x) + x2 * (c[2] + c[3] * x)) + x4 * ((c[4] + c[5] * x) + x2 * (c[6] + c[7] * x));
}

// The powers at the layer a step on from the one `p` belongs to: each the power there times
// the power of the ratio of the two, while the ratio is within 2^-8 of 1 (unknown beyond,
// to be worked out exactly). A step changes the layer by a small fraction, and this takes
// neither a logarithm nor an exponential.
Turbulent_Powers Powers_A_Step_On(const Turbulent_Powers& p, double delta2, double delta3, double R_delta2) {
  Turbulent_Powers q = Base_Terms(delta2, delta3, R_delta2);
  q.H12 = Turbulent_H12_Numerator(delta2, delta3) / q.denominator;
  const double x = (q.numerator * p.denominator) / (q.denominator * p.numerator) - 1;
  const double y = -1.26 * (q.H12 - p.H12);
  if (!(std::fabs(x) <= 0x1p-8 && std::fabs(y) <= 0x1p-8)) return {};
  q.of_base_F = p.of_base_F * Series(x, Power_F);
  q.of_base_D = p.of_base_D * Series(x, Power_D);
  q.of_H12_F = p.of_H12_F * Series(y, Exponential);
  q.known = true;
  return q;
}

// The state of the layer at one position.
struct Layer {
  double s = 0;
  double U = 0;
  double delta2 = 0;
  double delta3 = 0;
  double H32 = 0;
  double R_delta2 = 0;
  Turbulent_Powers powers;  // when known
};

enum class Attempt_End { Completed, Separated, Failed };

class March {
 public:
  March(const Layer_Flow& flow, int start, int end, double stagnation, const Edge_Velocity& edge,
        std::span<double> thickness, double trip, double preset_transition)
      : flow_(flow),
        start_(start),
        end_(end),
        stagnation_(stagnation),
        edge_(edge),
        thickness_(thickness),
        trip_(trip),
        preset_transition_(preset_transition),
        W_(end > start ? 1 : (end < start ? -1 : 0)) {}

  // Runs attempts with a growing step divisor until one gets through.
  bool Run(Boundary_Layer_Result& result) {
    int j = 1;
    while (j < 17) {
      result.Transition = preset_transition_;  // a failed attempt's transition does not count
      int divisor = j;
      const Attempt_End end = Attempt(divisor, result);
      if (end != Attempt_End::Failed) return true;
      j = divisor + 1;
    }
    return false;
  }

  // Where the march is (or stopped).
  double Position() const { return position_; }

 private:
  // The skin friction and dissipation terms F and D of the momentum and energy equations at
  // layer x, whose shape factor is H12. With the turbulent closure, `powers` gets its powers at x.
  void Closure(const Layer& x, double H12, Turbulent_Powers& powers, double& F, double& D) const {
    const double H32 = x.H32;
    const double R_delta2 = x.R_delta2;
    if (!laminar_ || H32 < Laminar_Separation_H32) {
      // Turbulent skin friction and dissipation of Eppler and Somers (1980), NASA TM-80210.
      const double base = (H12 - 1) * R_delta2;
      if (base < 0) Raise(err::Invalid_Argument);
      if (base == 0) Raise(err::Division_By_Zero);
      powers = x.powers.known ? x.powers : Exact_Powers(x.delta2, x.delta3, R_delta2, H12);
      F = Checked(0.0457168 * powers.of_base_F * powers.of_H12_F);
      D = Checked(0.01 * powers.of_base_D);
    } else {
      // Laminar skin friction and dissipation of Eppler and Somers (1980), NASA TM-80210. The
      // inverse of R_delta2 does not wait for the closure, which the division would.
      const double per_R = Divide(1, R_delta2);
      if (H32 < Laminar_Branch_H32) {
        F = Checked((2.512588652 - 1.686094798 * H12 + 0.3915405523 * H12 * H12 - 0.03172850655 * H12 * H12 * H12) *
                    per_R);
      } else {
        F = Checked((1.372390703 - 4.226252829 * H32 + 2.221687229 * H32 * H32) * per_R);
      }
      D = Checked(2 * (7.853976 - 10.2605515 * H32 + 3.41889805 * H32 * H32) * per_R);
    }
  }

  // The Reynolds number of the momentum thickness.
  double R_Delta2(double U, double delta2) const { return Checked(density_per_viscosity_ * std::fabs(U) * delta2); }

  Attempt_End Attempt(int& j, Boundary_Layer_Result& result) {
    laminar_ = true;
    bubble_ = false;
    Layer x;
    x.s = edge_.Length[static_cast<std::size_t>(start_)];
    position_ = x.s;
    x.U = edge_.Velocity[static_cast<std::size_t>(start_)];
    const double ds0 = x.s - stagnation_;
    if (ds0 == 0) Raise(err::Division_By_Zero);  // the layer cannot start on the stagnation point
    density_per_viscosity_ = Divide(flow_.Density, flow_.Viscosity);
    // The layer of plane stagnation-point flow (Hiemenz, 1911), the start of Eppler and Somers (1980).
    x.delta2 = 0.29004 * flow_.Chord *
               Checked_Sqrt(Divide(flow_.Speed * std::fabs(ds0), flow_.Reynolds * std::fabs(x.U) * flow_.Chord));
    x.delta3 = 1.61998 * x.delta2;
    x.H32 = 1.61998;
    x.R_delta2 = R_Delta2(x.U, x.delta2);
    thickness_[static_cast<std::size_t>(start_)] = x.delta2;

    int station = start_;
    while (station != end_) {
      const int previous = station;
      station += W_;
      const double target = edge_.Length[static_cast<std::size_t>(station)];
      double ds = W_ * x.delta2 / j;
      int halvings = 0;
      x.powers.known = false;  // worked out exactly again at every station
      while (std::fabs(x.s - target) > std::fabs(ds)) {
        const Step_End end = Step(x, ds, halvings, j, result);
        if (end == Step_End::Failed) return Attempt_End::Failed;
        if (end == Step_End::Separated) return Separate(x, previous, station, result);
      }
      while (x.s != target) {
        double final_ds = target - x.s;
        int final_halvings = 0;
        const double remaining = final_ds;
        const Step_End end = Step(x, final_ds, final_halvings, j, result);
        if (end == Step_End::Failed) return Attempt_End::Failed;
        if (end == Step_End::Separated) return Separate(x, previous, station, result);
        if (final_ds == remaining) x.s = target;  // the whole remaining distance was taken
      }
      thickness_[static_cast<std::size_t>(station)] = x.delta2;
    }

    // The end station is reached attached.
    result.Separation = edge_.Length[static_cast<std::size_t>(end_)];
    const double H12 = std::min(H12_Shape_Factor(laminar_, x.delta2, x.delta3, x.H32), 2.5);
    const double U_end = std::fabs(edge_.Velocity[static_cast<std::size_t>(end_)]);
    // The drag of the wake far behind the trailing edge (Squire and Young, 1938).
    result.Drag = 2 * x.delta2 * Checked_Pow(Divide(U_end, flow_.Speed), (5 + H12) / 2);
    return Attempt_End::Completed;
  }

  enum class Step_End { Accepted, Separated, Failed };

  // Takes one step of ds from x, halving it and trying again while the step is rejected.
  // On return ds holds the step length that was accepted.
  Step_End Step(Layer& x, double& ds, int& halvings, int& j, Boundary_Layer_Result& result) {
    Layer next;
    const auto step_to = [&] {
      next.s = x.s + ds;
      position_ = next.s;
      next.U = edge_.At(next.s);
    };
    step_to();
    // The closure at x, the same whatever length the step is tried with.
    const double H12 = H12_Shape_Factor(laminar_, x.delta2, x.delta3, x.H32);
    if (H12 < 1) return Step_End::Failed;
    Turbulent_Powers powers;
    double F = 0;
    double D = 0;
    Closure(x, H12, powers, F, D);
    const double momentum_term = (2 + H12) * x.delta2;
    const double energy_term = 3 * x.delta3;
    for (;;) {
      // The momentum and energy integral equations, with the strain (dU/ds) / |U|.
      const double strain = (next.U - x.U) / (ds * std::fabs(next.U));
      const double d2 = F - momentum_term * strain;
      const double d3 = D - energy_term * strain;
      next.delta2 = x.delta2 + d2 * std::fabs(ds);
      next.delta3 = x.delta3 + d3 * std::fabs(ds);
      next.H32 = next.delta3 / next.delta2;
      next.R_delta2 = density_per_viscosity_ * std::fabs(next.U) * next.delta2;
      // An infinity or a NaN anywhere above (a division by zero among them) reaches H32 or
      // R_delta2 (x, F, D and H12 are finite): one test for them all.
      if (!std::isfinite(next.H32) || !std::isfinite(next.R_delta2)) Raise(err::Overflow);
      if (next.delta2 < 0) return Step_End::Failed;

      bool accepted = false;
      if (laminar_) {
        const bool laminar_separation = next.H32 < Laminar_Separation_H32;
        // The transition criterion with roughness of Eppler and Somers (1980), NASA TM-80210.
        const bool transition = laminar_separation ||
                                Checked_Log(next.R_delta2) >= 18.4 * next.H32 - 21.74 - 0.36 * flow_.Roughness ||
                                (next.s - trip_) * W_ > 0;
        if (!transition) {
          accepted = true;
        } else if (halvings >= limit_) {
          laminar_ = false;
          result.Transition = next.s;
          if (laminar_separation) bubble_ = true;
          halvings = 0;
          ds = W_ * next.delta2 / j;
          j = std::max(j, 4);
          limit_ = 8;
          accepted = true;
        }
      } else {
        // The turbulent separation criterion of Eppler and Somers (1980), NASA TM-80210: H32 below 1.46.
        if (next.H32 >= 1.46 && !(bubble_ && next.H32 > 1.58)) {
          accepted = true;
        } else if (halvings >= limit_) {
          if (next.H32 < 1.46) {
            x = next;
            return Step_End::Separated;
          }
          bubble_ = false;
          accepted = true;
        }
      }
      if (accepted) {
        next.powers =
            powers.known ? Powers_A_Step_On(powers, next.delta2, next.delta3, next.R_delta2) : Turbulent_Powers{};
        x = next;
        return Step_End::Accepted;
      }
      // Rejected: from x again, with half the step.
      ds /= 2;
      ++halvings;
      step_to();
    }
  }

  // Turbulent separation at x on the way from station `stored` to station `approached`.
  Attempt_End Separate(const Layer& x, int stored, int approached, Boundary_Layer_Result& result) {
    result.Separation = x.s;
    const double U_end = std::fabs(edge_.Velocity[static_cast<std::size_t>(end_)]);
    const double ratio = Divide(std::fabs(x.U), U_end);
    // The separated layer carried to the trailing edge and its drag, after Squire and Young (1938).
    const double delta2_end = x.delta2 * Checked_Pow(ratio, 3.9015);
    thickness_[static_cast<std::size_t>(end_)] = delta2_end;
    result.Drag = 2 * delta2_end * Checked_Pow(Divide(U_end, flow_.Speed), 3.75) * Checked_Pow(ratio, 0.15);
    // Straight-line growth over the stations still ahead; when the layer separated inside
    // the last interval there is none.
    const double span = std::fabs(edge_.Length[static_cast<std::size_t>(end_)] -
                                  edge_.Length[static_cast<std::size_t>(approached)]);
    if (approached != end_ && span > 0) {
      const double g = (delta2_end - thickness_[static_cast<std::size_t>(stored)]) / span;
      for (int k = approached; k != end_; k += W_) {
        const auto here = static_cast<std::size_t>(k);
        const auto before = static_cast<std::size_t>(k - W_);
        thickness_[here] = thickness_[before] + g * std::fabs(edge_.Length[here] - edge_.Length[before]);
      }
    }
    return Attempt_End::Separated;
  }

  const Layer_Flow& flow_;
  int start_, end_;
  double stagnation_;
  const Edge_Velocity& edge_;
  std::span<double> thickness_;
  double trip_;
  double preset_transition_;
  int W_;
  bool laminar_ = true;
  bool bubble_ = false;
  int limit_ = 4;  // halvings allowed: 4 until the first transition, 8 after it
  double position_ = 0;
  double density_per_viscosity_ = 0;
};

}  // namespace

bool Boundary_Layer_Thickness(const Layer_Flow& flow, int stations, int start, int end, double stagnation,
                              const Edge_Velocity& edge, std::span<double> thickness, double trip,
                              Boundary_Layer_Result& result) {
  const bool fits = start >= 1 && end >= 1 && start <= stations && end <= stations &&
                    static_cast<std::size_t>(stations) < thickness.size() &&
                    static_cast<std::size_t>(stations) < edge.Length.size() &&
                    static_cast<std::size_t>(stations) < edge.Velocity.size();
  March march(flow, start, end, stagnation, edge, thickness, trip, result.Transition);
  bool done = false;
  // A run-time failure inside the march (a closure relation outside its range, a division by
  // zero far beyond the stall) ends it like attempts that never get through: the angle is left
  // without a boundary layer, and the sweep goes on.
  if (fits) {
    try {
      done = march.Run(result);
    } catch (const std::exception&) {
      done = false;
    }
  }
  if (done) return true;
  result.Failed_At = march.Position();
  edge.run.Error_Flag = true;
  return false;
}

}  // namespace corvane::engine
