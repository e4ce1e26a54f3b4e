// What the control-surface tests share: an airfoil in slot 1, the dialog opened on it, and
// an independent look at the outline (turns, distances, crossings).
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "dialogs/control_surface.h"
#include "dialogs/naca_4_5.h"
#include "test_app.h"

namespace corvane::flap_testing {

struct P {
  double x = 0;
  double y = 0;
};

inline double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// p turned counter-clockwise about h by angle radians.
inline P Turn(P p, P h, double angle) {
  const double dx = p.x - h.x;
  const double dy = p.y - h.y;
  return {h.x + dx * std::cos(angle) - dy * std::sin(angle), h.y + dx * std::sin(angle) + dy * std::cos(angle)};
}

// A NACA 4-digit section from the generator in the current slot (51 points, closed trailing edge).
inline void Make_Naca(testing::Test_App& t, double camber, double position, double thickness) {
  Airfoil_Store& st = t.st();
  st.NACA_Type = 4;
  st.NACA_Thickness = thickness;
  st.NACA_MaxMean = camber;
  st.NACA_MaxMeanPosition = position;
  Naca_4_5_Dialog generator(t.app);
  t.services.Show_Modal(generator);
  generator.OK_Click();
}

inline std::vector<P> Slot_Outline(const Airfoil_Store& st) {
  const int slot = st.Airfoil;
  std::vector<P> out;
  for (int k = 1; k <= st.Foil_Data_Count[slot]; ++k) out.push_back({st.Foil_X[slot][k], st.Foil_Y[slot][k]});
  return out;
}

inline std::vector<P> Undeflected_Outline(const Airfoil_Store& st) {
  const int slot = st.Airfoil;
  std::vector<P> out;
  for (int k = 1; k <= st.Undeflected_Count[slot]; ++k) {
    out.push_back({st.Undeflected_X[slot][k], st.Undeflected_Y[slot][k]});
  }
  return out;
}

inline double Segment_Distance(P p, P a, P b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return Dist(p, {a.x + t * dx, a.y + t * dy});
}

// The distance of p from the polygon through the points (open at the ends).
inline double Polyline_Distance(P p, const std::vector<P>& line) {
  double best = INFINITY;
  for (std::size_t k = 0; k + 1 < line.size(); ++k) best = std::fmin(best, Segment_Distance(p, line[k], line[k + 1]));
  return best;
}

// Twice the signed area of the closed polygon.
inline double Signed_Area(const std::vector<P>& line) {
  double sum = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const P a = line[k];
    const P b = line[(k + 1) % line.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

inline bool Segments_Cross(P a, P b, P c, P d) {
  const auto side = [](P o, P p, P q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  const double d1 = side(c, d, a);
  const double d2 = side(c, d, b);
  const double d3 = side(a, b, c);
  const double d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The first pair of segments of the open polygon that cross, or (-1, -1).
inline std::pair<int, int> First_Crossing(const std::vector<P>& line) {
  const int n = static_cast<int>(line.size());
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 2; j + 1 < n; ++j) {
      if (Segments_Cross(line[static_cast<std::size_t>(i)], line[static_cast<std::size_t>(i + 1)],
                         line[static_cast<std::size_t>(j)], line[static_cast<std::size_t>(j + 1)])) {
        return {i + 1, j + 1};
      }
    }
  }
  return {-1, -1};
}

// The control-surface dialog opened on the current slot, as the menu command opens it.
struct Flap_Dialog {
  testing::Test_App& t;
  std::unique_ptr<Control_Surface_Dialog> dialog;

  explicit Flap_Dialog(testing::Test_App& app) : t(app), dialog(std::make_unique<Control_Surface_Dialog>(app.app)) {
    t.services.Show_Modal(*dialog);
  }
  Control_Surface_Dialog* operator->() { return dialog.get(); }

  // Chooses a type and moves the sliders: hinge x/c, deflection in degrees, and for the types
  // that have them the hinge height y/c and the break point x/c.
  void Set(int type, double hinge_xc, double degrees, double hinge_yc = 0, double break_xc = 0) {
    dialog->Type_Click(type);
    dialog->Hinge_X_Bar_Change(static_cast<int>(std::lround(hinge_xc * 1000)));
    if (dialog->Hinge_Y_Visible()) dialog->Hinge_Y_Bar_Change(static_cast<int>(std::lround(-hinge_yc * 1000)));
    if (dialog->BreakPoint_Visible()) dialog->BreakPoint_X_Bar_Change(static_cast<int>(std::lround(break_xc * 1000)));
    Deflect(degrees);
  }
  void Deflect(double degrees) { dialog->Rotation_Angle_Bar_Change(static_cast<int>(std::lround(300 - degrees * 10))); }

  // H in stored coordinates (the dialog holds the hinge so while it is open).
  P Hinge() const { return {t.st().Hinge_X[t.st().Airfoil], t.st().Hinge_Y[t.st().Airfoil]}; }
  double Delta() const { return t.st().Flap_Angle[t.st().Airfoil] * t.st().Deg_To_Rad; }
};

}  // namespace corvane::flap_testing
