#include "core/view_geometry.h"

#include <cmath>

#include "core/runtime_error.h"

namespace corvane {

Screen_Point Map_Point(const Airfoil_Store& st, double x, double y, double chord, double angle) {
  const double xc = x / chord;
  const double yc = y / chord;
  const double s = std::sin(angle);
  const double c = std::cos(angle);
  const double u = yc * s + xc * c;
  const double v = yc * c - xc * s;
  return {u * st.View_Scale + st.View_X0, -v * st.View_Scale + st.View_Y0};
}

Airfoil_Point Unmap_Point(const Airfoil_Store& st, double px, double py, double chord, double angle) {
  const double u = Divide(px - st.View_X0, st.View_Scale);
  const double v = Divide(st.View_Y0 - py, st.View_Scale);
  const double s = std::sin(angle);
  const double c = std::cos(angle);
  return {chord * (u * c - v * s), chord * (u * s + v * c)};
}

Screen_Point Vector_Tip(const Airfoil_Store& st, Screen_Point base, double normal, double angle, double length) {
  const double direction = normal - angle;
  return {base.x + length * std::cos(direction) * st.View_Scale, base.y - length * std::sin(direction) * st.View_Scale};
}

Screen_Point Offset_Station(const Airfoil_Store& st, int slot, int k, double offset, double angle) {
  const double normal = st.Surface_Angle[slot][k] + st.Pi / 2;
  return Map_Point(st, st.Surface_X[slot][k] + std::cos(normal) * offset,
                   st.Surface_Y[slot][k] + std::sin(normal) * offset, st.Chord[slot], angle);
}

Main_View Ticked_View(const Airfoil_Store& st) {
  if (st.mnuGraphVelocity) return Main_View::Velocity;
  if (st.mnuGraphPressure2) return Main_View::Pressure_Chord;
  if (st.mnuGraphBoundary) return Main_View::Boundary_Layer;
  if (st.mnuGraphPressure) return Main_View::Pressure_Surface;
  return Main_View::Gamma;
}

View_Layout Screen_Layout(const Airfoil_Store& st, Main_View view, double w, double h) {
  switch (view) {
    case Main_View::Velocity:
    case Main_View::Pressure_Chord:
      return {0.95 * w, 0.5 * w, st.Placement_Chord * h, false};
    case Main_View::Boundary_Layer:
      return {0.95 * w, 0.5 * w, st.Placement_Boundary * h, true};
    case Main_View::Pressure_Surface:
    case Main_View::Gamma:
      break;
  }
  return {0.7 * w, 0.6 * w, st.Placement_Surface * h, true};
}

View_Layout Printer_Layout(Main_View view, double w, double h) {
  switch (view) {
    case Main_View::Boundary_Layer:
      return View_Layout{0.7 * w, 0.45 * w, 2 * h / 3, true};
    case Main_View::Pressure_Surface:
    case Main_View::Gamma:
      return View_Layout{0.7 * w, 0.6 * w, 3 * h / 4, true};
    case Main_View::Velocity:
      return View_Layout{0.95 * w, 0.5 * w, 7 * h / 8, false};
    case Main_View::Pressure_Chord:
      break;
  }
  return View_Layout{0.95 * w, 0.5 * w, 0.825 * h, false};
}

void Apply_Layout(Airfoil_Store& st, const View_Layout& layout) {
  st.View_Scale = layout.scale;
  st.View_X0 = layout.x0;
  st.View_Y0 = layout.y0;
}

}  // namespace corvane
