#include "analysis/inviscid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "analysis/panel.h"
#include "commands/driver.h"
#include "core/messages.h"
#include "dialogs/naca_4_5.h"
#include "karman_trefftz.h"
#include "reports/report_values.h"
#include "slot_steps.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Karman_Trefftz;
using testing::Slot_Steps;
using testing::Test_App;

const double Pi = 4 * std::atan(1.0);

void Store_Points(Test_App& t, int slot, const std::vector<std::complex<double>>& points, const char* name) {
  auto& st = t.st();
  for (std::size_t k = 0; k < points.size(); ++k) {
    st.Foil_X[slot][k + 1] = (points[k].real() - 0.5) * st.Chord[slot];
    st.Foil_Y[slot][k + 1] = points[k].imag() * st.Chord[slot];
  }
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(points.size());
  st.Airfoil_Name[slot] = name;
}

// Analyses slot 0 at the given angles (degrees) with the panel method only.
void Analyse_Angles(Test_App& t, Slot_Steps& steps, std::initializer_list<double> degrees) {
  auto& st = t.st();
  int i = 0;
  for (double d : degrees) st.AoA[0][i++] = d * st.Deg_To_Rad;
  st.Num_Alpha = static_cast<std::int16_t>(i - 1);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  for (int k = 0; k <= st.Num_Alpha; ++k) ASSERT_TRUE(steps.Inviscid(k));
}
void Analyse_Angles(Test_App& t, std::initializer_list<double> degrees) {
  Slot_Steps steps(t.app, 0);
  Analyse_Angles(t, steps, degrees);
}

TEST(LUDecomposition, Solves_And_Leaves_Its_Inputs_Unchanged) {
  auto A = std::make_unique<engine::Matrix>(4);
  (*A)(1, 1) = 2;
  std::vector<double> B(2), C{0, 4};
  int ier = -1;
  engine::LUDecomposition(1, *A, B, C, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(B[1], 2);

  // A 4 x 4 system that needs pivoting, against its known solution.
  const double m[4][4] = {{0, 2, 1, -1}, {1, 1, 0, 3}, {4, -2, 5, 1}, {2, 3, -1, 0}};
  const double x[4] = {1, -2, 0.5, 3};
  std::vector<double> c(5), b(5);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      (*A)(i + 1, j + 1) = m[i][j];
      c[static_cast<std::size_t>(i) + 1] += m[i][j] * x[j];
    }
  }
  const auto before = *A;
  const auto c_before = c;
  engine::LUDecomposition(4, *A, b, c, ier);
  EXPECT_EQ(ier, 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[static_cast<std::size_t>(i) + 1], x[i], 1e-13);
  EXPECT_TRUE(*A == before);
  EXPECT_EQ(c, c_before);

  // An all-zero row: singular, and B is left equal to C.
  for (int j = 1; j <= 4; ++j) (*A)(3, j) = 0;
  engine::LUDecomposition(4, *A, b, c, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(b, c);
}

TEST(Inviscid, Stored_Factors_Give_Exactly_The_Solution_Of_A_Fresh_Factorisation) {
  Test_App t;
  t.Fill_Slot(0, "Section", 61);
  t.st().Foil_Y[0][20] += 0.01;  // break the symmetry a little
  Slot_Steps steps(t.app, 0);
  Analyse_Angles(t, steps, {-8, 0, 5, 12});
  auto& st = t.st();
  const int N = st.Foil_Data_Count[0];
  for (int k = 0; k <= st.Num_Alpha; ++k) {
    std::vector<double> r(static_cast<std::size_t>(N) + 3, 0.0), g(static_cast<std::size_t>(N) + 3, 0.0);
    for (int i = 1; i <= N - 1; ++i) r[static_cast<std::size_t>(i)] = std::sin(st.Panel_Angle[0][i] - st.AoA[0][k]);
    int ier = -1;
    engine::LUDecomposition(N + 2, steps.Model().Coef_Matrix, g, r, ier);
    ASSERT_EQ(ier, 0);
    for (int j = 1; j <= N; ++j) EXPECT_EQ(st.Gamma[0][k][j], g[static_cast<std::size_t>(j)]) << k << " " << j;
  }
}

TEST(Inviscid, Satisfies_The_Kutta_Condition_And_Gives_No_Lift_On_A_Symmetric_Section_At_Zero) {
  Test_App t;
  t.Fill_Slot(0, "Symmetric", 81);
  Analyse_Angles(t, {-4, 0, 6});
  auto& st = t.st();
  const int N = st.Foil_Data_Count[0];
  for (int k = 0; k <= 2; ++k) EXPECT_NEAR(st.Gamma[0][k][1], -st.Gamma[0][k][N], 1e-12);
  EXPECT_NEAR(st.Lift_Coef[0][1], 0, 1e-10);
  EXPECT_NEAR(st.Pitch_Coef[0][1], 0, 1e-10);
  EXPECT_NEAR(st.Lift_Coef[0][0], -st.Lift_Coef[0][2] * 4 / 6, 0.02);
  EXPECT_GT(st.Lift_Coef[0][2], 0.6);
}

struct Section_Case {
  const char* name;
  double mu_x, mu_y, tau;
  double alpha;
};

void PrintTo(const Section_Case& c, std::ostream* os) { *os << c.name << " at " << c.alpha << " degrees"; }

class Karman_Trefftz_Section : public ::testing::TestWithParam<Section_Case> {};

// The panel solution against the exact potential flow round Karman-Trefftz sections.
TEST_P(Karman_Trefftz_Section, Matches_The_Exact_Speed_Lift_And_Moment) {
  const auto& c = GetParam();
  const Karman_Trefftz section({c.mu_x, c.mu_y}, c.tau);
  const int n = 200;
  Test_App t;
  Store_Points(t, 0, section.Points(n), c.name);
  Analyse_Angles(t, {c.alpha});
  auto& st = t.st();
  const double alpha = c.alpha * st.Deg_To_Rad;
  const double v_inf = st.Free_Stream_Velocity[0][0];
  double worst = 0;
  for (int i = 1; i <= n - 1; ++i) {
    const double theta = (section.Point_Angle(i, n) + section.Point_Angle(i + 1, n)) / 2;
    if (section.Surface_Point(theta).real() > 0.95) continue;
    const double panel = std::fabs(st.Surface_Velocity[0][0][2 * i]) / v_inf;
    worst = std::max(worst, std::fabs(panel - section.Speed_Ratio(theta, alpha)));
  }
  EXPECT_LT(worst, 0.02) << "largest speed error, fraction of the free stream";
  const double exact_lift = section.Lift_Coefficient(alpha);
  EXPECT_NEAR(st.Lift_Coef[0][0] / exact_lift, 1, 0.02);
  const double exact_moment = section.Pitch_Coefficient(alpha, 0.25, 0);
  EXPECT_NEAR(st.Pitch_Coef[0][0], exact_moment, 0.002);
  RecordProperty("speed_error", std::to_string(worst));
  RecordProperty("lift_error", std::to_string(st.Lift_Coef[0][0] / exact_lift - 1));
  RecordProperty("moment", std::to_string(st.Pitch_Coef[0][0]) + " exact " + std::to_string(exact_moment));
}

INSTANTIATE_TEST_SUITE_P(Sections, Karman_Trefftz_Section,
                         ::testing::Values(Section_Case{"symmetric", -0.1, 0.0, 10, 5},
                                           Section_Case{"cambered", -0.08, 0.08, 12, 4},
                                           Section_Case{"cambered_high_angle", -0.08, 0.08, 12, 6},
                                           Section_Case{"highly_cambered", -0.06, 0.12, 8, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Inviscid, Scaling_The_Free_Stream_Scales_Only_The_Velocity) {
  Test_App t;
  const Karman_Trefftz section({-0.08, 0.08}, 12);
  Store_Points(t, 0, section.Points(101), "cambered");
  Analyse_Angles(t, {3});
  const auto velocity = t.st().Surface_Velocity[0][0];
  const auto cp = t.st().Surface_Cp[0][0];
  const double CL = t.st().Lift_Coef[0][0];
  const double CM = t.st().Pitch_Coef[0][0];
  t.st().Free_Stream_Velocity[0][0] *= 7.5;
  Analyse_Angles(t, {3});
  for (int k = 1; k <= 201; ++k) {
    EXPECT_NEAR(t.st().Surface_Velocity[0][0][k], 7.5 * velocity[k], 1e-9 * std::fabs(velocity[k]) + 1e-12);
    EXPECT_NEAR(t.st().Surface_Cp[0][0][k], cp[k], 1e-12);
  }
  EXPECT_NEAR(t.st().Lift_Coef[0][0], CL, 1e-12);
  EXPECT_NEAR(t.st().Pitch_Coef[0][0], CM, 1e-12);
}

TEST(Inviscid, A_Section_Of_250_Points_Fits_The_Capacities) {
  Test_App t;
  const Karman_Trefftz section({-0.08, 0.05}, 10);
  Store_Points(t, 0, section.Points(250), "full");
  Analyse_Angles(t, {-8, 22});
  EXPECT_EQ(t.st().Foil_Data_Count[0], 250);
  EXPECT_NE(t.st().Surface_Velocity[0][1][499], 0);
  EXPECT_NE(t.st().Gamma[0][1][250], 0);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Inviscid, A_Singular_System_Tells_The_User_And_Empties_The_Slot) {
  Test_App t;
  t.Fill_Slot(0, "Section", 31);
  auto& st = t.st();
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  auto& model = steps.Model();
  for (int j = 1; j <= 33; ++j) model.Coef_Matrix(7, j) = 0;
  engine::LU_Factorise(33, model.Coef_Matrix, model.Factors);
  EXPECT_FALSE(steps.Inviscid(0));
  EXPECT_TRUE(st.Error_Flag);
  EXPECT_EQ(st.Foil_Data_Count[0], 0);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "There is an error in the LUDecomposition routine.\r\n  No solution is possible.");
}

TEST(Matrix_Setup, A_Zero_Length_Panel_Writes_The_State_Dump) {
  Test_App t;
  t.Fill_Slot(0, "Section", 31);
  t.st().Foil_X[0][11] = t.st().Foil_X[0][10];
  t.st().Foil_Y[0][11] = t.st().Foil_Y[0][10];
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  EXPECT_FALSE(steps.Matrix_Setup());
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_NE(t.services.messages[0].text.find("in the Matrix_Setup subroutine."), std::string::npos);
}

TEST(Matrix_Setup, Equal_First_Panels_Make_The_First_Two_Strengths_Equal) {
  Test_App t;
  t.Fill_Slot(0, "Section", 31);
  auto& st = t.st();
  // The first two panels run along y = 0 with exactly equal lengths.
  st.Foil_Y[0][1] = 0;
  st.Foil_X[0][2] = st.Foil_X[0][1] - 0.25;
  st.Foil_Y[0][2] = 0;
  st.Foil_X[0][3] = st.Foil_X[0][1] - 0.5;
  st.Foil_Y[0][3] = 0;
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_EQ(st.Panel_Length[0][1], st.Panel_Length[0][2]);
  ASSERT_TRUE(steps.Matrix_Setup());
  EXPECT_EQ(steps.Model().Coef_Matrix(32, 1), -1);
  EXPECT_EQ(steps.Model().Coef_Matrix(32, 2), 1);
  EXPECT_EQ(steps.Model().Coef_Matrix(32, 3), 0);
}

TEST(Trailing_Edge, A_Closed_Trailing_Edge_Has_No_Extension_And_An_Open_One_Does) {
  Test_App t;
  t.Fill_Slot(0, "Closed", 41);
  Slot_Steps closed(t.app, 0);
  ASSERT_TRUE(closed.Panel_Setup());
  ASSERT_TRUE(closed.Matrix_Setup());
  EXPECT_EQ(t.st().TE_Extension[0], 0);
  EXPECT_GT(t.st().Up_TE_Angle[0], 0);
  // Open the trailing edge: the lower point below the upper one.
  t.st().Foil_Y[0][1] = -0.001 * t.st().Chord[0];
  t.st().Foil_Y[0][41] = 0.001 * t.st().Chord[0];
  Slot_Steps open(t.app, 0);
  ASSERT_TRUE(open.Panel_Setup());
  ASSERT_TRUE(open.Matrix_Setup());
  EXPECT_GT(t.st().TE_Extension[0], 0);
}

// A 51-point NACA 4-digit section from the generator, analysed at -2, 0 and 2 degrees as the
// sweep does (lift corrections included). Returns the lift slope per degree.
double Naca_Lift_Slope(Test_App& t, double camber, double position, double thickness,
                       const std::function<void(Airfoil_Store&)>& change = {}) {
  auto& st = t.st();
  st.NACA_Type = 4;
  st.NACA_MaxMean = camber;
  st.NACA_MaxMeanPosition = position;
  st.NACA_Thickness = thickness;
  Naca_4_5_Dialog generator(t.app);
  generator.Form_Load();
  if (change) change(st);
  st.Num_Alpha = 2;
  for (int k = 0; k <= 2; ++k) st.AoA[0][k] = (-2 + 2 * k) * st.Deg_To_Rad;
  Calculate_Airfoil(t.app, 0);
  return (st.Lift_Coef[0][2] - st.Lift_Coef[0][0]) / 4;
}

// The last points of a section moved apart by 0.4 % of the chord: the trailing-edge lines of
// thin sections then meet far behind it, which must not make the section look longer.
TEST(Trailing_Edge, An_Open_Trailing_Edge_Gives_The_Lift_Slope_Of_The_Closed_One) {
  struct Case {
    double camber, position, thickness;
  };
  for (const Case c : {Case{0, 0, 8}, Case{2, 40, 8}, Case{0, 0, 10}, Case{2, 40, 12}, Case{4, 40, 15}}) {
    SCOPED_TRACE(::testing::Message() << c.camber << " " << c.position << " " << c.thickness);
    Test_App closed;
    const double closed_slope = Naca_Lift_Slope(closed, c.camber, c.position, c.thickness);
    EXPECT_EQ(closed.st().TE_Extension[0], 0);
    Test_App open;
    const double open_slope = Naca_Lift_Slope(open, c.camber, c.position, c.thickness, [](Airfoil_Store& st) {
      st.Foil_Y[0][1] -= 0.002 * st.Chord[0];
      st.Foil_Y[0][st.Foil_Data_Count[0]] += 0.002 * st.Chord[0];
    });
    EXPECT_TRUE(open.services.messages.empty());
    EXPECT_GT(closed_slope, 0.1);
    EXPECT_NEAR(open_slope / closed_slope, 1, 0.02);
    EXPECT_LE(open.st().TE_Extension[0], 0.004 + 1e-12);  // at most the gap
  }
}

// A trailing-edge tab of constant thickness: the two trailing-edge lines are parallel.
TEST(Trailing_Edge, A_Tab_Of_Parallel_Surfaces_Is_Analysed_Without_An_Extension) {
  Test_App plain;
  const double plain_slope = Naca_Lift_Slope(plain, 0, 0, 12);
  Test_App tabbed;
  const double tabbed_slope = Naca_Lift_Slope(tabbed, 0, 0, 12, [](Airfoil_Store& st) {
    const int N = st.Foil_Data_Count[0];
    for (int k = 1; k <= N; ++k) {
      if (st.Foil_X[0][k] / st.Chord[0] + 0.5 >= 0.96) st.Foil_Y[0][k] = (k < N / 2 ? -0.003 : 0.003) * st.Chord[0];
    }
  });
  EXPECT_TRUE(tabbed.services.messages.empty()) << tabbed.services.messages.front().text;
  EXPECT_EQ(tabbed.st().Foil_Data_Count[0], 51);
  EXPECT_EQ(tabbed.st().TE_Extension[0], 0);
  EXPECT_NEAR(tabbed_slope / plain_slope, 1, 0.03);
}

TEST(Zero_Lift, Every_Negative_Lift_Shows_Both_Messages) {
  Test_App t;
  t.Fill_Slot(0, "Symmetric", 41);
  Slot_Steps steps(t.app, 0);
  Analyse_Angles(t, steps, {-10, -8, -6, -4, -2});
  steps.Zero_Lift();
  steps.Aerodynamic_Center();
  ASSERT_EQ(t.services.messages.size(), 2u);
  EXPECT_EQ(t.services.messages[0].text, msg::Zero_Lift_Not_Possible());
  EXPECT_EQ(t.services.messages[1].text, msg::Aerodynamic_Center_Bypassed());
  EXPECT_EQ(t.st().AC_X[0], 0.25);
  EXPECT_EQ(t.st().AC_Y[0], 0);
}

TEST(Zero_Lift, Is_Extrapolated_Below_A_Sweep_Of_Positive_Lift) {
  Test_App t;
  const Karman_Trefftz section({-0.08, 0.08}, 12);
  Store_Points(t, 0, section.Points(121), "cambered");
  Slot_Steps steps(t.app, 0);
  Analyse_Angles(t, steps, {2, 6, 10});
  steps.Zero_Lift();
  // The exact zero-lift angle of the section, against its chord line.
  double exact = 0;
  for (double lo = -20 * Pi / 180, hi = 0; hi - lo > 1e-12;) {
    exact = (lo + hi) / 2;
    (section.Lift_Coefficient(exact) > 0 ? hi : lo) = exact;
  }
  EXPECT_NEAR(t.st().Zero_Lift_Angle[0], exact * 180 / Pi, 0.3);
  EXPECT_FALSE(t.st().No_Zero_Lift_Angle[0]);
  EXPECT_LT(t.st().AC_Pitch_Coef[0], -0.05);
  steps.Aerodynamic_Center();
  EXPECT_NEAR(t.st().AC_X[0], 0.25, 0.02);  // thin-section theory puts it near the quarter chord
  EXPECT_TRUE(t.services.messages.empty());
}

// An extrapolated angle counts only when it comes from a rising line and lies within the sweep
// widened by its own width on either side; otherwise nothing of it, or of an earlier sweep,
// remains, and nothing is built on it.
TEST(Zero_Lift, Far_Outside_The_Widened_Sweep_Or_From_A_Falling_Line_Is_Not_Found) {
  struct Case {
    const char* what;
    std::initializer_list<double> degrees;
    std::vector<double> lift;  // replaces the computed lift when given
  };
  const Case cases[] = {
      // About -4.2 degrees lies below 2 - 4 degrees.
      {"beyond the widened sweep", {2, 4, 6}, {}},
      {"falling line", {2, 6, 10}, {0.5, 0.4, 0.3}},
      {"flat line", {2, 6, 10}, {0.5, 0.5, 0.6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_App t;
    auto& st = t.st();
    const Karman_Trefftz section({-0.08, 0.08}, 12);
    Store_Points(t, 0, section.Points(121), "cambered");
    Slot_Steps steps(t.app, 0);
    Analyse_Angles(t, steps, c.degrees);
    for (std::size_t k = 0; k < c.lift.size(); ++k) st.Lift_Coef[0][static_cast<int>(k)] = c.lift[k];
    const auto lift = st.Lift_Coef[0];
    // What an earlier sweep left.
    st.Zero_Lift_Angle[0] = -3.5;
    st.AC_Pitch_Coef[0] = -0.08;
    st.TE_Extension[0] = 0.01;
    steps.Zero_Lift();
    EXPECT_TRUE(st.No_Zero_Lift_Angle[0]);
    EXPECT_EQ(st.Zero_Lift_Angle[0], 0);
    EXPECT_EQ(st.AC_Pitch_Coef[0], 0);
    steps.Aerodynamic_Center();
    for (int k = 0; k <= st.Num_Alpha; ++k) steps.Lift_Pitch_Correction(k);
    EXPECT_EQ(st.Lift_Coef[0], lift);
    EXPECT_EQ(st.AC_X[0], 0.25);
    EXPECT_EQ(st.AC_Y[0], 0);
    EXPECT_EQ(t.services.Message_Texts(),
              (std::vector<std::string>{msg::Zero_Lift_Not_Possible(), msg::Aerodynamic_Center_Bypassed()}));
    EXPECT_EQ(Zero_Lift_Angle_Text(st, 0, "#0.000", " Degrees"), "not found");
    EXPECT_EQ(Zero_Lift_Moment_Text(st, 0, "#0.000"), "not found");
  }
}

TEST(Lift_Pitch_Correction, Leaves_The_Lift_Without_Moment_Or_Extension) {
  Test_App t;
  auto& st = t.st();
  st.Lift_Coef[0][3] = 0.7;
  st.AC_Pitch_Coef[0] = 0;
  st.TE_Extension[0] = 0;
  st.Zero_Lift_Angle[0] = -2;
  Slot_Steps steps(t.app, 0);
  steps.Lift_Pitch_Correction(3);
  EXPECT_EQ(st.Lift_Coef[0][3], 0.7);
  st.AC_Pitch_Coef[0] = -0.05;
  steps.Lift_Pitch_Correction(3);
  const double delta = st.AoA[0][3] + 2 * st.Deg_To_Rad;
  EXPECT_NEAR(st.Lift_Coef[0][3], 0.7 - Pi * delta * 0.05, 1e-15);
}

}  // namespace
}  // namespace corvane
