#include "analysis/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_app.h"

namespace corvane {
namespace {

const double Pi = 4 * std::atan(1.0);

TEST(ATAN3, Gives_The_Direction_In_Zero_To_Two_Pi) {
  const struct {
    double a, b, expected;
  } cases[] = {{0, 0, Pi / 2}, {0, 1, 0},       {0, -1, Pi},          {-1, 0, 3 * Pi / 2},
               {1, 0, Pi / 2}, {-1, 1, 7 * Pi / 4}, {1, 1, Pi / 4}, {1, -1, 3 * Pi / 4},
               {-1, -1, 5 * Pi / 4}, {0.3, -2, std::atan2(0.3, -2)}};
  for (const auto& c : cases) EXPECT_NEAR(ATAN3(c.a, c.b), c.expected, 1e-15) << c.a << ", " << c.b;
}

TEST(Clamped_Spline, Through_A_Straight_Line_With_Its_Slope_Has_No_Curvature) {
  testing::Test_App t;
  std::vector<double> x{0, 0, 0.5, 1.5, 2, 4}, y(6), ypp(6, 9);
  for (int i = 1; i <= 5; ++i) y[i] = 3 * x[i] - 1;
  Clamped_Spline_Coefficients(t.app, 5, x, y, 3, 3, ypp);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(ypp[i], 0, 1e-12);
  EXPECT_NEAR(Spline_Fit(t.app, 5, x, y, ypp, 3.0), 8, 1e-12);
  EXPECT_NEAR(Spline_Fit(t.app, 5, x, y, ypp, 5.0), 14, 1e-12);  // extrapolated
}

TEST(Spline_Fit, Returns_The_Table_Value_At_Every_Knot_And_Matches_A_Cubic) {
  testing::Test_App t;
  const int n = 9;
  std::vector<double> x(n + 1), y(n + 1), ypp(n + 1);
  auto f = [](double v) { return v * v * v - 2 * v; };
  auto fp = [](double v) { return 3 * v * v - 2; };
  for (int i = 1; i <= n; ++i) {
    x[i] = 0.1 * i * i;
    y[i] = f(x[i]);
  }
  Clamped_Spline_Coefficients(t.app, n, x, y, fp(x[1]), fp(x[n]), ypp);
  for (int i = 1; i <= n; ++i) EXPECT_EQ(Spline_Fit(t.app, n, x, y, ypp, x[i]), y[i]);
  // A clamped spline reproduces a cubic exactly.
  EXPECT_NEAR(Spline_Fit(t.app, n, x, y, ypp, 3.3), f(3.3), 1e-9);
  EXPECT_FALSE(t.st().Error_Flag);
}

TEST(Spline_Fit, With_A_Remembered_Interval_Gives_The_Same_Values_Whichever_Way_It_Walks) {
  testing::Test_App t;
  const int n = 9;
  std::vector<double> x(n + 1), y(n + 1), ypp(n + 1);
  for (int i = 1; i <= n; ++i) {
    x[i] = 0.1 * i * i;
    y[i] = std::sin(x[i]);
  }
  Clamped_Spline_Coefficients(t.app, n, x, y, 1.0, std::cos(x[n]), ypp);
  // Forwards in small steps, knots included, then backwards in jumps, then beyond both ends.
  std::vector<double> walk;
  for (double v = -0.5; v <= 8.6; v += 0.05) walk.push_back(v);
  for (int i = 1; i <= n; ++i) walk.push_back(x[i]);
  for (double v = 8.5; v >= -0.5; v -= 1.7) walk.push_back(v);
  int interval = 0;
  for (const double v : walk) {
    EXPECT_EQ(Spline_Fit(t.app, n, x, y, ypp, v, interval), Spline_Fit(t.app, n, x, y, ypp, v)) << "at " << v;
    EXPECT_GE(interval, 1);
    EXPECT_LE(interval, n - 1);
  }
  EXPECT_FALSE(t.st().Error_Flag);
}

TEST(Free_End_Spline, Has_Zero_End_Curvature_And_Reports_Bad_Input_Through_The_Flag) {
  testing::Test_App t;
  std::vector<double> x{0, 0, 1, 2, 3}, y{0, 0, 1, 0, 1}, s(5, 7);
  Free_End_Spline_Coefficients(t.app, 4, x, y, s);
  EXPECT_FALSE(t.st().Error_Flag);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[4], 0);
  EXPECT_NEAR(s[2], -4, 1e-12);  // natural spline through 0,1,0,1 at unit spacing
  EXPECT_NEAR(s[3], 4, 1e-12);

  std::vector<double> repeated{0, 0, 1, 1, 3};
  Free_End_Spline_Coefficients(t.app, 4, repeated, y, s);
  EXPECT_TRUE(t.st().Error_Flag);
  t.st().Error_Flag = false;
  Free_End_Spline_Coefficients(t.app, 1, x, y, s);
  EXPECT_TRUE(t.st().Error_Flag);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Spline_Fit, Repeated_Abscissae_Write_The_Dump_And_Give_Zero) {
  testing::Test_App t;
  std::vector<double> x{0, 1, 1}, y{0, 2, 3}, ypp{0, 0, 0};
  EXPECT_EQ(Spline_Fit(t.app, 2, x, y, ypp, 1.0), 0);
  EXPECT_TRUE(t.st().Error_Flag);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_NE(t.services.messages[0].text.find("in the Spline_Fit subroutine."), std::string::npos);
}

TEST(Interpolate, Takes_A_Stored_Row_Or_The_Line_Between_Two) {
  testing::Test_App t;
  auto& st = t.st();
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    st.Lift_Coef[1][i] = 0.1 * i;
    for (int k = 1; k <= 3; ++k) st.Surface_Cp[1][i][k] = 10.0 * i + k;
  }
  std::vector<double> row(4);
  st.Display_AoA = st.AoA[1][3] + 0.5e-5 * st.Deg_To_Rad;
  Interpolate(t.app, st.Surface_Cp, 1, row, 3);
  EXPECT_EQ(row[1], 31);
  EXPECT_EQ(row[3], 33);
  st.Display_AoA = (st.AoA[1][3] + st.AoA[1][4]) / 2;
  Interpolate(t.app, st.Surface_Cp, 1, row, 3);
  EXPECT_NEAR(row[2], 37, 1e-12);
  EXPECT_NEAR(Interpolate_1(t.app, st.Lift_Coef, 1), 0.35, 1e-12);
  st.Display_AoA = -30 * st.Deg_To_Rad;
  EXPECT_EQ(Interpolate_1(t.app, st.Lift_Coef, 1), 0);
  st.Display_AoA = 30 * st.Deg_To_Rad;
  EXPECT_NEAR(Interpolate_1(t.app, st.Lift_Coef, 1), 0.8, 1e-12);
}

TEST(X2Theta, Runs_From_Two_Pi_Round_The_Nose_To_Zero) {
  testing::Test_App t;
  t.Fill_Slot(0, "Section", 5);  // x/c = 1, 0.5, 0, 0.5, 1
  EXPECT_NEAR(X2Theta(t.st(), 3), Pi, 1e-12);
  EXPECT_NEAR(X2Theta(t.st(), 5), 0, 1e-12);
  EXPECT_NEAR(X2Theta(t.st(), 2), 3 * Pi / 2, 1e-12);
  EXPECT_NEAR(X2Theta(t.st(), 4), Pi / 2, 1e-12);
}

}  // namespace
}  // namespace corvane
