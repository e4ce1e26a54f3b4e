#include "generators/control_surface_geometry.h"

#include <algorithm>
#include <cmath>

#include "analysis/spline.h"
#include "core/errors.h"

namespace corvane {

namespace {

// The spline through the undeflected points first .. last, in that order.
bool Fit_Spline(App& app, Surface_Spline& spline, int first, int last) {
  const Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int step = last >= first ? 1 : -1;
  const int n = std::abs(last - first) + 1;
  spline.N = n;
  spline.X.assign(static_cast<std::size_t>(n) + 1, 0.0);
  spline.Y.assign(static_cast<std::size_t>(n) + 1, 0.0);
  spline.S.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    const int k = first + (j - 1) * step;
    spline.X[static_cast<std::size_t>(j)] = st.Undeflected_X[slot][k];
    spline.Y[static_cast<std::size_t>(j)] = st.Undeflected_Y[slot][k];
  }
  // y(x) needs x to increase; a hooked or disordered rear part cannot be described so.
  for (int j = 2; j <= n; ++j) {
    if (!(spline.X[static_cast<std::size_t>(j)] > spline.X[static_cast<std::size_t>(j - 1)])) return false;
  }
  Free_End_Spline_Coefficients(app, n, spline.X, spline.Y, spline.S);
  return !app.st.Error_Flag;
}

// The distance from H of the spline's point at x.
double Hinge_Distance(App& app, const Surface_Spline& spline, double x) {
  return Distance(Hinge_Point(app.st), spline.Point_At(app, x));
}

void Nearest_On(App& app, const Surface_Spline& spline, Nearest_Point& result) {
  Quietly([&] {
    const Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const double chord = st.Chord[slot];
    const double hinge_x = st.Hinge_X[slot];
    double x = (st.Undeflected_X[slot][1] + hinge_x) / 2;
    double d = -(x - hinge_x) / 10;
    double best_x = x;
    double best = Hinge_Distance(app, spline, x);
    double previous = best;
    int evaluations = 1;
    while (std::fabs(d) / chord > 1e-6 && evaluations < 50) {
      x += d;
      const double distance = Hinge_Distance(app, spline, x);
      ++evaluations;
      if (distance >= previous) {
        x = best_x;
        previous = best;
        d = -d / 2;
      } else {
        previous = distance;
        if (distance < best) {
          best = distance;
          best_x = x;
        }
      }
    }
    result = {spline.Point_At(app, best_x), best};
  });
}

// The fixed-point search of the junction on one surface, from the nearest point. The
// mismatch is the height of the fixed surface over the turned source point; the source moves
// against it on the lower surface and with it on the upper.
void Junction_On(App& app, const Surface_Spline& spline, const Nearest_Point& nearest, bool upper,
                 Plane_Point& source, Plane_Point& junction) {
  Quietly([&] {
    const Airfoil_Store& st = app.st;
    const double chord = st.Chord[st.Airfoil];
    const double delta = Deflection(st);
    double x = nearest.P.x;
    Plane_Point s;
    Plane_Point j;
    double mismatch = 0;
    int passes = 0;
    do {
      s = spline.Point_At(app, x);
      j = Rotate_About_Hinge(st, s, delta);
      mismatch = Checked(spline.At(app, j.x) - j.y);
      x = upper ? x + mismatch : x - mismatch;
      ++passes;
    } while (std::fabs(mismatch) / chord > 1e-6 && passes < 20);
    source = s;
    junction = j;
  });
}

}  // namespace

double Distance(Plane_Point a, Plane_Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double Surface_Spline::At(App& app, double x) const { return Spline_Fit(app, N, X, Y, S, x); }

bool Build_Surface_Splines(App& app, Hinge_Work& w) {
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int n = st.Undeflected_Count[slot];
  const double chord = st.Chord[slot];
  const auto xc = [&](int k) { return st.Undeflected_X[slot][k] / chord + 0.5; };
  int lower_end = 1;
  while (lower_end < n && xc(lower_end) > Spline_Front_Xc) ++lower_end;
  int upper_start = n;
  while (upper_start > 1 && xc(upper_start) > Spline_Front_Xc) --upper_start;
  if (n < 3 || lower_end < 2 || upper_start > n - 1) {
    st.Error_Flag = true;
    return false;
  }
  if (!Fit_Spline(app, w.Lower, lower_end, 1) || !Fit_Spline(app, w.Upper, upper_start, n)) {
    st.Error_Flag = true;
    return false;
  }
  return true;
}

Plane_Point Hinge_Point(const Airfoil_Store& st) { return {st.Hinge_X[st.Airfoil], st.Hinge_Y[st.Airfoil]}; }

double Deflection(const Airfoil_Store& st) { return st.Flap_Angle[st.Airfoil] * st.Deg_To_Rad; }

Plane_Point Rotate_About_Hinge(const Airfoil_Store& st, Plane_Point p, double angle) {
  const Plane_Point h = Hinge_Point(st);
  const double dx = p.x - h.x;
  const double dy = p.y - h.y;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {h.x + dx * c - dy * s, h.y + dx * s + dy * c};
}

void Nearest_Upper_Point(App& app, Hinge_Work& w) { Nearest_On(app, w.Upper, w.Upper_Nearest); }

void Nearest_Lower_Point(App& app, Hinge_Work& w) { Nearest_On(app, w.Lower, w.Lower_Nearest); }

void Upper_Junction(App& app, Hinge_Work& w) {
  Junction_On(app, w.Upper, w.Upper_Nearest, true, w.Upper_S, w.Upper_J);
}

void Lower_Junction(App& app, Hinge_Work& w) {
  Junction_On(app, w.Lower, w.Lower_Nearest, false, w.Lower_S, w.Lower_J);
}

std::optional<int> Calculate_Hinge_Location(App& app, Hinge_Work& w) {
  std::optional<int> moved;
  Dumping(app, "Form23.Calculate_Hinge_Location", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const double chord = st.Chord[slot];
    const double hinge_x = st.Hinge_X[slot];
    switch (st.Flap_Type[slot]) {
      case flap::Simple_Top:
        st.Hinge_Y[slot] = w.Upper.At(app, hinge_x);
        Nearest_Lower_Point(app, w);
        break;
      case flap::Simple_Bottom:
        st.Hinge_Y[slot] = w.Lower.At(app, hinge_x);
        Nearest_Upper_Point(app, w);
        break;
      case flap::Simple_Centerline:
        st.Hinge_Y[slot] = (w.Upper.At(app, hinge_x) + w.Lower.At(app, hinge_x)) / 2;
        Nearest_Upper_Point(app, w);
        Nearest_Lower_Point(app, w);
        break;
      case flap::Frise_Top: {
        st.Hinge_Y[slot] = w.Upper.At(app, hinge_x);
        w.Lower_J = w.Lower.Point_At(app, st.BreakPoint_X[slot]);
        w.Lower_S = w.Lower_J;
        break;
      }
      case flap::Frise_Bottom:
      case flap::Frise_Variable: {
        if (st.Flap_Type[slot] == flap::Frise_Bottom) st.Hinge_Y[slot] = w.Lower.At(app, hinge_x);
        Nearest_Upper_Point(app, w);
        w.R = w.Upper_Nearest.Distance;
        // The lower-surface point ahead of the hinge at the same distance R.
        double x = hinge_x - w.R;
        for (int evaluations = 1; evaluations <= 50; ++evaluations) {
          const double change = w.R - Hinge_Distance(app, w.Lower, x);
          x -= change;
          if (std::fabs(change) / chord <= 1e-11) break;
        }
        w.Frise_Point = w.Lower.Point_At(app, Checked(x));
        w.Lower_J = w.Frise_Point;
        w.Lower_S = w.Frise_Point;
        break;
      }
      case flap::Simple_Flap: {
        const double lowest = w.Lower.At(app, hinge_x) - Flap_Hinge_Clearance * chord;
        if (st.Hinge_Y[slot] >= lowest) {
          const int position = static_cast<int>(
              std::clamp(std::round(-lowest / chord * 1000), 0.0, static_cast<double>(Hinge_Height_Steps)));
          st.Hinge_Y[slot] = (0.0 - position) / 1000 * chord;
          moved = position;
        }
        Nearest_Lower_Point(app, w);
        Nearest_Upper_Point(app, w);
        break;
      }
      default:
        break;
    }
  });
  return moved;
}

std::optional<double> Frise_Break_Point(App& app, Hinge_Work& w) {
  const Airfoil_Store& st = app.st;
  const double delta = Deflection(st);
  const Plane_Point break_point = w.Lower.Point_At(app, st.BreakPoint_X[st.Airfoil]);
  const Plane_Point back = Rotate_About_Hinge(st, break_point, -delta);
  const Plane_Point moved = Rotate_About_Hinge(st, w.Lower.Point_At(app, back.x), delta);
  if (!(moved.y < break_point.y)) return std::nullopt;
  Nearest_Lower_Point(app, w);
  Lower_Junction(app, w);
  return w.Lower_J.x;
}

}  // namespace corvane
