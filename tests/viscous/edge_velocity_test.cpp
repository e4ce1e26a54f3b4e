// The edge velocity along a surface: the march's lookup from the interval used last gives the
// value the spline evaluation gives (to rounding: it multiplies by the interval's inverse width
// where the general evaluation divides), wherever and in whatever order it is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "viscous/boundary_layer.h"

namespace corvane::engine {
namespace {

TEST(Edge_Velocity, Gives_The_Spline_Value_Wherever_The_March_Goes) {
  struct Case {
    const char* name;
    std::vector<double> length;  // index 0 unused
  };
  const Case cases[] = {
      {"increasing, uneven", {0, 0.0, 0.013, 0.05, 0.21, 0.4, 0.41, 0.77, 1.3, 1.31, 2.0}},
      {"a repeated length", {0, 0.0, 0.1, 0.2, 0.2, 0.5, 0.9, 1.4, 1.5, 1.8, 2.0}},
      {"decreasing somewhere", {0, 0.0, 0.1, 0.3, 0.25, 0.5, 0.9, 1.4, 1.5, 1.8, 2.0}},
  };
  // Small steps forward, then back, far jumps, the ends, the knots and beyond the table.
  std::vector<double> where;
  for (double s = -0.05; s < 2.1; s += 0.0137) where.push_back(s);
  for (double s = 2.05; s > -0.1; s -= 0.0291) where.push_back(s);
  for (double s : {1.9, 0.01, 1.31, 0.4, 0.41, 0.2, 0.0, 2.0, 1.3, -1.0, 3.0, 0.77}) where.push_back(s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.length.size()) - 1;
    std::vector<double> velocity(c.length.size(), 0.0);
    for (int k = 1; k <= n; ++k) velocity[static_cast<std::size_t>(k)] = 1.5 * std::sin(3.0 * k) + 0.1 * k;
    std::vector<double> curvature(c.length.size(), 0.0);
    for (int k = 1; k <= n; ++k) curvature[static_cast<std::size_t>(k)] = std::cos(1.7 * k);
    Event_List events;
    Run_Context run(events);
    const Edge_Velocity edge{run, n, c.length, velocity, curvature};
    int interval = 0;  // the general evaluation's own, walking the same way
    for (double s : where) {
      SCOPED_TRACE(s);
      double expected = 0;
      bool fails = false;
      try {
        expected = corvane::Spline_Fit(n, c.length, velocity, curvature, s, interval);
      } catch (const std::exception&) {
        fails = true;
      }
      const double got = edge.At(s);
      if (fails) {
        // The failure is reported as the spline evaluation's, and the value is 0.
        EXPECT_EQ(got, 0.0);
        EXPECT_TRUE(run.Error_Flag);
        run.Error_Flag = false;
      } else {
        EXPECT_NEAR(got, expected, 1e-14 * std::max(1.0, std::fabs(expected)));
      }
    }
  }
}

}  // namespace
}  // namespace corvane::engine
