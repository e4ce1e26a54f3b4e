#include "analysis/inviscid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/compressibility.h"
#include "analysis/panel.h"
#include "analysis/spline.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/services.h"

namespace corvane {

namespace {

// The pressure coefficient at control point i of slot L at angle K.
double Control_Point_Cp(const Airfoil_Store& st, int K, int L, int i) {
  const double q = Divide(st.Surface_Velocity[L][K][2 * i], st.Free_Stream_Velocity[L][K]);
  return 1 - q * q;
}

}  // namespace

bool Inviscid(App& app, int K, int L) {
  bool solved = false;
  const bool ok = Dumping(app, "Inviscid", [&] {
    Airfoil_Store& st = app.st;
    const int N = st.Foil_Data_Count[L];
    const double alpha = st.AoA[L][K];
    std::vector<double> r(static_cast<std::size_t>(N) + 3, 0.0);
    std::vector<double> g(static_cast<std::size_t>(N) + 3, 0.0);
    for (int i = 1; i <= N - 1; ++i) r[static_cast<std::size_t>(i)] = std::sin(st.Panel_Angle[L][i] - alpha);
    int ier = 0;
    if (st.Coef_Factors.N != N + 2) LU_Factorise(N + 2, st.Coef_Matrix, st.Coef_Factors);
    LU_Solve(st.Coef_Factors, g, r, ier);
    if (ier == 1) {
      app.services.Message(msg::No_Solution());
      st.Error_Flag = true;
      st.Foil_Data_Count[L] = 0;
      return;
    }
    auto& gamma = st.Gamma[L][K];
    for (int j = 1; j <= N; ++j) gamma[j] = Checked(g[static_cast<std::size_t>(j)]);
    Velocity_Pressure(app, K, L);
    st.Lift_Coef[L][K] = Inviscid_Lift(app, K, L);
    st.Pitch_Coef[L][K] = Inviscid_Pitch(app, K, L, 0.25, 0);
    st.Angle_State[L][K] = Angle_Status::Computed;
    solved = true;
  });
  return ok && solved;
}

void Velocity_Pressure(App& app, int K, int L) {
  Dumping(app, "Velocity_Pressure", [&] {
    Airfoil_Store& st = app.st;
    const int N = st.Foil_Data_Count[L];
    const int panels = N - 1;
    const double alpha = st.AoA[L][K];
    const double v_inf = st.Free_Stream_Velocity[L][K];
    const auto& gamma = st.Gamma[L][K];
    const auto& theta = st.Panel_Angle[L];
    // Tangential velocity at the control points; the coefficient rows run over the
    // control points, so the sums are built panel by panel.
    std::vector<double> sum(static_cast<std::size_t>(panels) + 1, 0.0);
    for (int j = 1; j <= panels; ++j) {
      const double* ct1 = st.CT1[j].data();
      const double* ct2 = st.CT2[j].data();
      const double g1 = gamma[j];
      const double g2 = gamma[j + 1];
      for (int i = 1; i <= panels; ++i) sum[static_cast<std::size_t>(i)] += ct1[i] * g1 + ct2[i] * g2;
    }
    std::vector<double> v(static_cast<std::size_t>(panels) + 1, 0.0);
    for (int i = 1; i <= panels; ++i) {
      v[static_cast<std::size_t>(i)] = v_inf * (std::cos(theta[i] - alpha) + sum[static_cast<std::size_t>(i)]);
    }
    const auto& s = st.Panel_Mid_Length[L];
    const std::span<const double> s_span(s.data(), s.size());
    const double YP1 = Divide(v[2] - v[1], s[2] - s[1]);
    const double YPN = Divide(v[static_cast<std::size_t>(panels)] - v[static_cast<std::size_t>(panels - 1)],
                              s[panels] - s[panels - 1]);
    std::vector<double> ypp(static_cast<std::size_t>(panels) + 1, 0.0);
    Clamped_Spline_Coefficients(app, panels, s_span, v, YP1, YPN, ypp);
    auto& U = st.Surface_Velocity[L][K];
    const auto& length = st.Surface_Length[L];
    for (int i = 1; i <= panels; ++i) {
      U[2 * i] = v[static_cast<std::size_t>(i)];
      U[2 * i + 1] = Spline_Fit(app, panels, s_span, v, ypp, length[2 * i + 1]);
    }
    U[1] = v[1] - YP1 * (s[1] - length[1]);
    U[2 * N - 1] = v[static_cast<std::size_t>(panels)] - YPN * (s[panels] - length[2 * N - 1]);
    auto& Cp = st.Surface_Cp[L][K];
    for (int k = 1; k <= 2 * N - 1; ++k) {
      const double q = Divide(U[k], v_inf);
      Cp[k] = 1 - q * q;
    }
  });
}

double Inviscid_Lift(App& app, int K, int L) {
  double CL = 0;
  Dumping(app, "Inviscid_Lift", [&] {
    const Airfoil_Store& st = app.st;
    const int N = st.Foil_Data_Count[L];
    const double alpha = st.AoA[L][K];
    const double ca = std::cos(alpha);
    const double sa = std::sin(alpha);
    const double c = st.Chord[L];
    const auto& X = st.Foil_X[L];
    const auto& Y = st.Foil_Y[L];
    for (int i = 1; i <= N - 1; ++i) {
      const double Cp = Control_Point_Cp(st, K, L, i);
      CL += Divide(Cp * ((X[i] * ca + Y[i] * sa) - (X[i + 1] * ca + Y[i + 1] * sa)), c);
    }
  });
  return CL;
}

double Inviscid_Pitch(App& app, int K, int L, double Xref, double Yref) {
  double CM = 0;
  Dumping(app, "Inviscid_Pitch", [&] {
    const Airfoil_Store& st = app.st;
    const int N = st.Foil_Data_Count[L];
    const double c = st.Chord[L];
    const double x0 = c * (Xref - 0.5);
    const double y0 = c * Yref;
    const auto& X = st.Foil_X[L];
    const auto& Y = st.Foil_Y[L];
    const auto& xc = st.Panel_Xc[L];
    const auto& yc = st.Panel_Yc[L];
    // The panel force is (-Cp dY, Cp dX) with dX = X(i) - X(i+1), dY = Y(i) - Y(i+1); its
    // nose-up moment about (x0, y0) is -Cp [(xc - x0) dX + (yc - y0) dY].
    for (int i = 1; i <= N - 1; ++i) {
      const double Cp = Control_Point_Cp(st, K, L, i);
      CM -= Divide(Cp * ((xc[i] - x0) * (X[i] - X[i + 1]) + (yc[i] - y0) * (Y[i] - Y[i + 1])), c * c);
    }
  });
  return CM;
}

void Calculated_Zero_Lift(App& app, int L) {
  Dumping(app, "Calculated_Zero_Lift", [&] {
    Airfoil_Store& st = app.st;
    const auto& CL = st.Lift_Coef[L];
    const auto& aoa = st.AoA[L];
    // Until an angle is found, there is none: nothing of an earlier sweep stays.
    st.No_Zero_Lift_Angle[L] = true;
    st.Zero_Lift_Angle[L] = 0;
    st.AC_Pitch_Coef[L] = 0;
    // The angles whose lift was computed, in order; an angle without a boundary layer has none.
    std::vector<int> k;
    for (int j = 0; j <= st.Num_Alpha; ++j) {
      if (st.Angle_State[L][j] == Angle_Status::Computed) k.push_back(j);
    }
    // The line through the last angle without lift and the first with it, or through the
    // first two angles when already the first has lift.
    bool lift_found = k.size() >= 2;
    std::size_t i = 1;
    if (lift_found && CL[k[0]] <= 0) {
      while (i < k.size() - 1 && CL[k[i]] <= 0) ++i;
      lift_found = CL[k[i]] > 0;
    }
    if (!lift_found) {
      app.services.Message(msg::Zero_Lift_Not_Possible());
      return;
    }
    const int a = k[i - 1];
    const int b = k[i];
    // A line through two angles extrapolates far outside the sweep when the lift curve is
    // flat or falling there (separation at the nose): such an angle counts as not found.
    const double slope = Divide(CL[b] - CL[a], aoa[b] - aoa[a]);
    const double width = aoa[st.Num_Alpha] - aoa[0];
    const double alpha0 = slope > 0 ? aoa[a] - CL[a] * Divide(aoa[b] - aoa[a], CL[b] - CL[a]) : 0.0;
    if (!(slope > 0) || alpha0 < aoa[0] - width || alpha0 > aoa[st.Num_Alpha] + width) {
      app.services.Message(msg::Zero_Lift_Not_Possible());
      return;
    }
    const double CMa = Inviscid_Pitch(app, a, L, 0.25, 0);
    const double CMb = Inviscid_Pitch(app, b, L, 0.25, 0);
    st.AC_Pitch_Coef[L] = CMa + (CMb - CMa) * Divide(alpha0 - aoa[a], aoa[b] - aoa[a]);
    st.Zero_Lift_Angle[L] = alpha0 / st.Deg_To_Rad;
    st.No_Zero_Lift_Angle[L] = false;
  });
}

void Aerodynamic_Center(App& app, int L) {
  Guarded(app, "Aerodynamic_Center", [&] {
    Airfoil_Store& st = app.st;
    const int top = st.Num_Alpha;
    int b = top;
    for (int k = 1; k <= top; ++k) {
      if (st.Lift_Coef[L][k] >= 0) {
        b = k;
        break;
      }
    }
    st.AC_X[L] = 0.25;
    st.AC_Y[L] = 0;
    // Without a moment at zero lift there is nothing to search for.
    if (st.No_Zero_Lift_Angle[L]) {
      app.services.Message(msg::Aerodynamic_Center_Bypassed());
      return;
    }
    const double CL = Inviscid_Lift(app, top, L);
    double CM = Inviscid_Pitch(app, top, L, st.AC_X[L], st.AC_Y[L]);
    if (CL > 0) {
      double d = 1;
      for (int pass = 0; pass < 20 && d > 1e-20; ++pass) {
        st.AC_X[L] += Divide(st.AC_Pitch_Coef[L] - CM, CL);
        const double CMu = Inviscid_Pitch(app, top, L, st.AC_X[L], st.AC_Y[L] + 0.5);
        const double CMd = Inviscid_Pitch(app, top, L, st.AC_X[L], st.AC_Y[L] - 0.5);
        st.AC_Y[L] = st.AC_Y[L] + 0.5 - Divide(CMu - st.AC_Pitch_Coef[L], CMu - CMd);
        CM = Inviscid_Pitch(app, top, L, st.AC_X[L], st.AC_Y[L]);
        d = std::fabs(CM - st.AC_Pitch_Coef[L]);
        if (st.AC_X[L] < 0.1 || st.AC_X[L] > 0.8 || st.AC_Y[L] < -0.2 || st.AC_Y[L] > 0.2) {
          app.services.Message(msg::Aerodynamic_Center_Suspect());
          st.AC_X[L] = 0.25;
          st.AC_Y[L] = 0;
          break;
        }
      }
    } else {
      app.services.Message(msg::Aerodynamic_Center_Bypassed());
    }
    // The moment at zero lift is corrected for compressibility like the coefficients, with
    // the Mach number the correction used (at most 0.9).
    if (!st.No_Compressibility[L][b] && st.mnuKarmanTsien && st.mnuViscous) {
      st.Mach = std::min(Mach_Number(st, st.Free_Stream_Velocity[L][b]), 0.9);
      st.AC_Pitch_Coef[L] /= std::sqrt(1 - st.Mach * st.Mach);
    }
  });
}

std::string Zero_Lift_Angle_Text(const Airfoil_Store& st, int L, const char* picture, std::string_view unit) {
  if (st.No_Zero_Lift_Angle[L]) return std::string(msg::Not_Found);
  return Format(st.Zero_Lift_Angle[L], picture) + std::string(unit);
}

std::string Zero_Lift_Moment_Text(const Airfoil_Store& st, int L, const char* picture) {
  if (st.No_Zero_Lift_Angle[L]) return std::string(msg::Not_Found);
  return Format(st.AC_Pitch_Coef[L], picture);
}

void Lift_Pitch_Correction(App& app, int K, int L) {
  Dumping(app, "Lift_Pitch_Correction", [&] {
    Airfoil_Store& st = app.st;
    if (st.Lift_Coef[L][K] == 0 || st.No_Zero_Lift_Angle[L]) return;
    const double delta = st.AoA[L][K] - st.Zero_Lift_Angle[L] * st.Deg_To_Rad;
    st.Lift_Coef[L][K] = Checked(st.Lift_Coef[L][K] + st.Pi * delta * st.AC_Pitch_Coef[L] +
                                 2 * st.Pi * std::sin(delta) * st.TE_Extension[L]);
  });
}

}  // namespace corvane
