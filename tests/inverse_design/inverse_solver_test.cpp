#include "inverse_design/inverse_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/driver.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

constexpr int N = Design_Nodes;
const double Deg = std::atan(1.0) / 45;

struct Solver_Fixture : ::testing::Test {
  Test_App t;
  Inverse_Solver solver{t.app};

  // The closure residuals of the design as it stands.
  std::array<double, 3> Residuals(const Inverse_Design_Parameters& p) {
    EXPECT_TRUE(solver.Velocity_Profile(p));
    EXPECT_TRUE(solver.Fill_P(p.Alpha_Zero));
    return {solver.Equation_13(), solver.Equation_14(), solver.Equation_15()};
  }

  // Largest thickness of the last contour, from node pairs at the same chord position.
  double Thickness() const {
    double t = 0;
    for (int i = 2; i <= 45; ++i) t = std::max(t, solver.Design_Y[i] - solver.Design_Y[N + 1 - i]);
    return t;
  }
};

// ---- The velocity distribution ----------------------------------------------------------

TEST_F(Solver_Fixture, SymmetricSampleGivesAMirroredVelocityWithStagnationAtTheNose) {
  const Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  ASSERT_TRUE(solver.Velocity_Profile(p));
  EXPECT_DOUBLE_EQ(solver.Design_Velocity[1], p.End_V);
  EXPECT_DOUBLE_EQ(solver.Design_Velocity[N], p.End_V);
  EXPECT_NEAR(solver.Design_Velocity[p.Theta_Slope[1]], p.Top_Pressure_Recovery, 1e-12);
  EXPECT_NEAR(solver.Design_Velocity[p.Theta_Slope[12]], p.Bottom_Pressure_Recovery, 1e-12);
  // Mirrored but for the offset of alpha0 from zero.
  for (int i = 1; i <= N; ++i) {
    EXPECT_NEAR(solver.Design_Velocity[i], solver.Design_Velocity[N + 1 - i], 1e-5) << "node " << i;
    EXPECT_GE(solver.Design_Velocity[i], 0) << "node " << i;
  }
  EXPECT_LT(solver.Design_Velocity[46], 1e-5);  // the stagnation point
  EXPECT_EQ(solver.Upper_Last_Node(), 46);
  // Within a segment the velocity is the circle flow at the segment's angle, scaled to join.
  const int i = 28, j = 29;  // both in segment 2 (nodes 27 .. 31)
  auto c = [](int node, double a) { return std::fabs(std::cos(Node_Angle(node) / 2 - a)); };
  EXPECT_NEAR(solver.Design_Velocity[j] / solver.Design_Velocity[i],
              (c(j, p.Alpha_Zero) / c(j, p.Slope[3])) / (c(i, p.Alpha_Zero) / c(i, p.Slope[3])), 1e-12);
}

TEST_F(Solver_Fixture, VelocityProfileRefusesBoundariesOffTheGrid) {
  struct Case {
    const char* what;
    int k;
    int theta;
    double alpha_zero;
  };
  const Case cases[] = {
      {"upper recovery of one node", 1, 1, 1e-7},
      {"upper boundary before the grid", 1, 0, 1e-7},
      {"lower recovery of one node", 12, 91, 1e-7},
      {"lower boundary past the grid", 12, 92, 1e-7},
      {"boundaries out of order", 3, 27, 1e-7},
      {"a zero-lift angle that is not a number", 1, 16, std::nan("")},
  };
  for (const Case& c : cases) {
    Inverse_Design_Parameters p = Default_Symmetric_Parameters();
    p.Theta_Slope[c.k] = static_cast<std::int16_t>(c.theta);
    if (c.k == 3) p.Theta_Slope[2] = 28;
    p.Alpha_Zero = c.alpha_zero;
    EXPECT_FALSE(solver.Velocity_Profile(p)) << c.what;
  }
}

TEST_F(Solver_Fixture, PFunctionFailsOnANegativeVelocityAndUsesTheSlopeAtStagnation) {
  const Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  ASSERT_TRUE(solver.Velocity_Profile(p));
  // A regular node: P = -ln(v / (2 |cos(phi/2 - alpha0)|)).
  const double a = std::fabs(std::cos(Node_Angle(20) / 2 - p.Alpha_Zero));
  EXPECT_NEAR(solver.P_Function(20, p.Alpha_Zero), -std::log(solver.Design_Velocity[20] / (2 * a)), 1e-14);
  EXPECT_FALSE(solver.Profile_Failed);
  // At the nose with alpha0 = 0 exactly the slope takes over and P stays finite.
  const double nose = solver.P_Function(46, 0.0);
  EXPECT_FALSE(solver.Profile_Failed);
  EXPECT_TRUE(std::isfinite(nose));
  // A stagnation point near the start of the grid reads the nodes ahead of it.
  solver.Design_Velocity[2] = 0;
  EXPECT_TRUE(std::isfinite(solver.P_Function(2, p.Alpha_Zero)));
  solver.Design_Velocity[30] = -0.1;
  solver.P_Function(30, p.Alpha_Zero);
  EXPECT_TRUE(solver.Profile_Failed);
  EXPECT_FALSE(solver.Fill_P(p.Alpha_Zero));
  EXPECT_TRUE(solver.Fill_P(p.Alpha_Zero, /*negative_as_zero=*/true));
  EXPECT_EQ(solver.P[30], 0);
}

// ---- Closure --------------------------------------------------------------------------------

TEST_F(Solver_Fixture, SymmetricSampleClosesAndStaysSymmetric) {
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  const auto before = Residuals(p);
  EXPECT_GT(std::fabs(before[0]), 1e-3);  // the sample itself does not close
  ASSERT_EQ(solver.Satisfy_Closure(p, {true, true, true}), Solver_Status::Done);
  const auto after = Residuals(p);
  EXPECT_LE(std::fabs(after[0]), Inverse_Solver::Closure_Tolerance);
  EXPECT_LE(std::fabs(after[1]), Inverse_Solver::Closure_Tolerance);
  EXPECT_LT(std::fabs(after[2]), 1e-6);  // only the offset of alpha0 from zero remains
  EXPECT_TRUE(Is_Symmetric_Design(p));
  EXPECT_NE(p.End_V, Default_Symmetric_Parameters().End_V);  // the trailing-edge velocity moved
}

TEST_F(Solver_Fixture, ClosureMovesWhatTheOptionsSay) {
  struct Case {
    const char* what;
    Closure_Settings settings;
    bool sample_symmetric;
  };
  const Case cases[] = {
      {"symmetric, trailing edge, upper", {true, true, true}, true},
      {"symmetric, trailing edge, lower", {true, true, false}, true},
      {"symmetric, leading edge, upper", {true, false, true}, true},
      {"symmetric, leading edge, lower", {true, false, false}, true},
      {"cambered, trailing edge, upper", {false, true, true}, false},
      {"cambered, trailing edge, lower", {false, true, false}, false},
      {"cambered, leading edge, upper", {false, false, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Inverse_Design_Parameters p = c.sample_symmetric ? Default_Symmetric_Parameters() : Default_Nonsymmetric_Parameters();
    const Inverse_Design_Parameters original = p;
    ASSERT_EQ(solver.Satisfy_Closure(p, c.settings), Solver_Status::Done);
    const Worst_Residual r = solver.Convergence_Loop_Error(p, c.settings);
    EXPECT_LE(r.Error, Inverse_Solver::Closure_Tolerance);
    // What may not move stays.
    if (c.settings.Trailing_Edge_Adjust) {
      EXPECT_EQ(p.Slope, original.Slope);
    } else {
      EXPECT_EQ(p.End_V, original.End_V);
    }
    if (!c.settings.Symmetric) {
      if (c.settings.Upper_Edited) {
        EXPECT_EQ(p.Bottom_Pressure_Recovery, original.Bottom_Pressure_Recovery);
      } else {
        EXPECT_EQ(p.Top_Pressure_Recovery, original.Top_Pressure_Recovery);
      }
    }
    // The ordering of the design angles and the leading-edge limit hold.
    EXPECT_TRUE(Has_Continuous_Slope(p));
    EXPECT_LE(p.Slope[6], Leading_Edge_Angle_Limit * Deg);
    EXPECT_GE(p.Slope[7], -Leading_Edge_Angle_Limit * Deg);
    EXPECT_LE(p.Slope[7], p.Slope[6]);
    EXPECT_EQ(p.Theta_Slope, original.Theta_Slope);
  }
}

TEST_F(Solver_Fixture, LeadingEdgeAdjustmentKeepsTheNoseAngleInItsLimits) {
  // A closure that wants the nose angle far down: it is held at the next segment's angle,
  // and the segments behind it follow.
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  p.Slope[6] = p.Slope[5] + 1e-4;
  p.Top_Pressure_Recovery = 1.6;
  const Closure_Settings s{true, false, true};
  ASSERT_EQ(solver.Converge_Equation14_Front(p, s), Solver_Status::Done);
  for (int k = 1; k <= 5; ++k) EXPECT_LE(p.Slope[k], p.Slope[k + 1]) << k;
  EXPECT_LE(p.Slope[6], Leading_Edge_Angle_Limit * Deg);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.Slope[13 - k], -p.Slope[k]) << k;
}

TEST_F(Solver_Fixture, ClosureWithEndVelocityHeldKeepsIt) {
  for (const bool symmetric : {true, false}) {
    SCOPED_TRACE(symmetric ? "symmetric" : "cambered");
    Inverse_Design_Parameters p = symmetric ? Default_Symmetric_Parameters() : Default_Nonsymmetric_Parameters();
    const Closure_Settings s{symmetric, true, true};
    ASSERT_EQ(solver.Satisfy_Closure(p, s), Solver_Status::Done);
    p.End_V = 0.74;
    ASSERT_EQ(solver.Close_Holding_End_V(p, s), Solver_Status::Done);
    EXPECT_EQ(p.End_V, 0.74);
    // The magnitudes follow the first condition only while it is above 1e-6, and the 19
    // passes end the alternation between the conditions at about that level.
    const auto r = Residuals(p);
    EXPECT_LE(std::fabs(r[0]), 1e-6);
    EXPECT_LE(std::fabs(r[1]), 1e-6);
    if (!symmetric) {
      EXPECT_LE(std::fabs(r[2]), 1e-6);
    }
    EXPECT_LE(std::fabs(p.End_Slope_Top), 1.0);
    EXPECT_LE(std::fabs(p.End_Slope_Bottom), 1.0);
  }
}

TEST_F(Solver_Fixture, ClosureWithRecoveryHeldMovesTheOtherSurface) {
  Inverse_Design_Parameters p = Default_Nonsymmetric_Parameters();
  const Closure_Settings s{false, true, true};
  ASSERT_EQ(solver.Satisfy_Closure(p, s), Solver_Status::Done);
  const double bottom = p.Bottom_Pressure_Recovery;
  p.Top_Pressure_Recovery = 1.35;
  ASSERT_EQ(solver.Close_Holding_Recovery(p, s), Solver_Status::Done);
  EXPECT_EQ(p.Top_Pressure_Recovery, 1.35);
  EXPECT_NE(p.Bottom_Pressure_Recovery, bottom);
  const auto r = Residuals(p);
  EXPECT_LT(std::fabs(r[0]), 1e-6);
  EXPECT_LT(std::fabs(r[1]), 1e-6);
}

TEST_F(Solver_Fixture, NegativeVelocityIsReportedByTheClosure) {
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  p.End_V = -0.2;  // the recovery cubic starts below zero
  EXPECT_EQ(solver.Satisfy_Closure(p, {false, true, true}), Solver_Status::Profile_Failed);
  p = Default_Symmetric_Parameters();
  p.Theta_Slope[1] = 1;
  EXPECT_EQ(solver.Satisfy_Closure(p, {false, true, true}), Solver_Status::Velocity_Failed);
}

// ---- Coordinates ------------------------------------------------------------------------

TEST(Spline_Integration, IsExactForStraightLinesAndCloseForCurves) {
  // Uneven abscissae; a straight line has no second derivatives, so the trapezoids are exact.
  const std::vector<double> x{0, 0.0, 0.1, 0.35, 0.4, 0.9, 1.7, 2.0};
  std::vector<double> line(x.size()), cubic(x.size());
  for (std::size_t j = 1; j < x.size(); ++j) {
    line[j] = 3 - 2 * x[j];
    cubic[j] = std::sin(x[j]);
  }
  const int n = static_cast<int>(x.size()) - 1;
  EXPECT_NEAR(Inverse_Solver::Spline_Integration(n, x, line), 3 * 2.0 - 2.0 * 2.0, 1e-14);
  EXPECT_NEAR(Inverse_Solver::Spline_Integration(n, x, cubic), 1 - std::cos(2.0), 2e-3);
  // Two points: the trapezoid.
  EXPECT_NEAR(Inverse_Solver::Spline_Integration(2, std::vector<double>{0, 1, 3}, std::vector<double>{0, 2, 4}), 6, 1e-15);
  EXPECT_THROW(Inverse_Solver::Spline_Integration(1, x, line), Runtime_Error);
  EXPECT_THROW(Inverse_Solver::Spline_Integration(9, x, line), Runtime_Error);
  const std::vector<double> repeated{0, 0, 1, 1, 2};
  EXPECT_THROW(Inverse_Solver::Spline_Integration(4, repeated, repeated), Runtime_Error);
}

TEST_F(Solver_Fixture, SymmetricSampleGivesAClosedSymmetricSectionWithoutLiftAtZero) {
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  ASSERT_EQ(solver.Satisfy_Closure(p, {true, true, true}), Solver_Status::Done);
  ASSERT_TRUE(solver.Velocity_Profile(p));
  ASSERT_EQ(solver.Generate_Airfoil(p.Alpha_Zero), Contour_Status::Stored);
  // Unit chord from the nose at node 46 to the trailing edge, closed.
  EXPECT_DOUBLE_EQ(solver.Design_X[46], 0);
  EXPECT_NEAR(solver.Design_X[1], 1, 1e-9);
  EXPECT_NEAR(solver.Design_X[N], 1, 1e-6);
  EXPECT_NEAR(solver.Design_Y[N], solver.Design_Y[1], 1e-4);
  for (int i = 1; i <= 45; ++i) {
    EXPECT_NEAR(solver.Design_X[i], solver.Design_X[N + 1 - i], 1e-5) << i;
    EXPECT_NEAR(solver.Design_Y[i], -solver.Design_Y[N + 1 - i], 1e-4) << i;
    EXPECT_GT(solver.Design_Y[i], -1e-9) << "upper surface above the chord at node " << i;
  }
  EXPECT_GT(Thickness(), 0.12);
  EXPECT_LT(Thickness(), 0.22);
  const Lift_And_Moment zero = solver.Inviscid_Lift_Pitch(0, p.Alpha_Zero);
  EXPECT_NEAR(zero.Lift, 0, 1e-4);
  EXPECT_NEAR(zero.Pitch, 0, 1e-4);
  // Turned up by five degrees the section lifts, near the thin-airfoil slope.
  const Lift_And_Moment five = solver.Inviscid_Lift_Pitch(5 * Deg, p.Alpha_Zero);
  EXPECT_GT(five.Lift, 0.45);
  EXPECT_LT(five.Lift, 0.75);
}

TEST_F(Solver_Fixture, NonsymmetricSampleGivesACamberedSectionWithLift) {
  Inverse_Design_Parameters p = Default_Nonsymmetric_Parameters();
  ASSERT_EQ(solver.Satisfy_Closure(p, {false, true, true}), Solver_Status::Done);
  ASSERT_TRUE(solver.Velocity_Profile(p));
  ASSERT_EQ(solver.Generate_Airfoil(p.Alpha_Zero), Contour_Status::Stored);
  // A mean line above the chord.
  double camber = 0;
  for (int i = 2; i <= 45; ++i) camber = std::max(camber, (solver.Design_Y[i] + solver.Design_Y[N + 1 - i]) / 2);
  EXPECT_GT(camber, 0.01);
  EXPECT_GT(Thickness(), 0.1);
  const Lift_And_Moment zero = solver.Inviscid_Lift_Pitch(0, p.Alpha_Zero);
  EXPECT_GT(zero.Lift, 0.2);
  EXPECT_LT(zero.Pitch, 0);  // nose-down moment of a cambered section
  // At the negative of the zero-lift angle of the mapping the lift is gone.
  EXPECT_NEAR(solver.Inviscid_Lift_Pitch(-p.Alpha_Zero, p.Alpha_Zero).Lift, 0, 0.03);
}

TEST_F(Solver_Fixture, ContourStoredInTheSlotRunsFromTheLowerTrailingEdge) {
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  ASSERT_TRUE(solver.Velocity_Profile(p));
  ASSERT_EQ(solver.Generate_Airfoil(p.Alpha_Zero), Contour_Status::Stored);
  Airfoil_Store& st = t.st();
  st.Chord[1] = 2;
  solver.Store_Contour(st, 1);
  EXPECT_EQ(st.Foil_Data_Count[1], N);
  for (int k = 1; k <= N; ++k) {
    EXPECT_DOUBLE_EQ(st.Foil_X[1][N + 1 - k], 2 * (solver.Design_X[k] - 0.5));
    EXPECT_DOUBLE_EQ(st.Foil_Y[1][N + 1 - k], 2 * solver.Design_Y[k]);
  }
  EXPECT_LT(st.Foil_Y[1][20], 0);  // point 20 on the lower surface
}

TEST_F(Solver_Fixture, CrossedTrailingEdgeIsALoop) {
  // A slow trailing edge whose velocity falls towards it on the upper surface and rises on
  // the lower one: the lower surface ends above the upper one.
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  p.End_V = 0.5;
  p.End_Slope_Top = -1;
  p.End_Slope_Bottom = -1;
  ASSERT_TRUE(solver.Velocity_Profile(p));
  EXPECT_EQ(solver.Generate_Airfoil(p.Alpha_Zero), Contour_Status::Trailing_Edge_Loop);
  EXPECT_GT(solver.Design_Y[N - 2], solver.Design_Y[3]);
}

// The generated section, analysed by the panel method, has the prescribed velocity.
TEST_F(Solver_Fixture, PanelMethodFindsThePrescribedVelocity) {
  Airfoil_Store& st = t.st();
  for (const bool symmetric : {true, false}) {
    SCOPED_TRACE(symmetric ? "symmetric" : "cambered");
    Inverse_Design_Parameters p = symmetric ? Default_Symmetric_Parameters() : Default_Nonsymmetric_Parameters();
    ASSERT_EQ(solver.Satisfy_Closure(p, {symmetric, true, true}), Solver_Status::Done);
    ASSERT_TRUE(solver.Velocity_Profile(p));
    ASSERT_EQ(solver.Generate_Airfoil(p.Alpha_Zero), Contour_Status::Stored);
    st.Airfoil = 0;
    solver.Store_Contour(st, 0);
    st.Airfoil_Name[0] = "design";
    // One angle: zero.
    st.Num_Alpha = 2;
    for (int i = 0; i <= 2; ++i) st.AoA[0][i] = (i - 1) * Deg;
    Calculate(t.app);
    ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
    double worst = 0, squares = 0;
    int count = 0;
    for (int node = 4; node <= N - 3; ++node) {
      if (std::abs(node - 46) <= 3) continue;  // the stagnation point moves a little
      const int point = N + 1 - node;
      const double panel = std::fabs(st.Surface_Velocity[0][1][2 * point - 1]) / st.Free_Stream_Velocity[0][1];
      const double error = panel - solver.Design_Velocity[node];
      worst = std::max(worst, std::fabs(error));
      squares += error * error;
      ++count;
    }
    // Closely everywhere; the corners of the prescribed velocity at the segment boundaries
    // come out rounded.
    EXPECT_LT(std::sqrt(squares / count), 0.01);
    EXPECT_LT(worst, 0.03);
  }
}

}  // namespace
}  // namespace corvane
