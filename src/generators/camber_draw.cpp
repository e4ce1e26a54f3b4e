#include "generators/camber_draw.h"

#include <cstddef>

#include "core/errors.h"
#include "core/output_surface.h"

namespace corvane {

namespace {

constexpr RGB Point_Marker{255, 128, 128};
constexpr double Point_Marker_Radius = 2;

double At(std::span<const double> values, int k) {
  if (k < 0 || static_cast<std::size_t>(k) >= values.size()) Raise(err::Subscript);
  return values[static_cast<std::size_t>(k)];
}

}  // namespace

void CamberDraw(App& app, std::span<const double> xc, std::span<const double> yc, int n) {
  Guarded(app, "CamberDraw", [&] {
    if (n < 2) return;
    const Airfoil_Store& st = app.st;
    Output_Surface& picture = app.picture;
    auto x_of = [&](int k) { return (At(xc, k) - 0.5) * st.View_Scale + st.View_X0; };
    auto y_of = [&](int k) { return -At(yc, k) * st.View_Scale + st.View_Y0; };
    double x_last = x_of(1);
    double y_last = y_of(1);
    for (int k = 2; k <= n; ++k) {
      const double x = x_of(k);
      const double y = y_of(k);
      if (st.mnuShowAirfoilPoints) picture.Circle(x, y, Point_Marker_Radius, Point_Marker);
      picture.Line(x_last, y_last, x, y);
      x_last = x;
      y_last = y;
    }
  });
}

}  // namespace corvane
