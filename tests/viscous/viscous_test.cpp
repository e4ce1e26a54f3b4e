#include "viscous/viscous.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "analysis/compressibility.h"
#include "analysis/inviscid.h"
#include "analysis/panel.h"
#include "commands/driver.h"
#include "commands/main_commands.h"
#include "core/messages.h"
#include "dialogs/naca_4_5.h"
#include "reports/coefficient_report.h"
#include "slot_steps.h"
#include "test_app.h"
#include "viscous/boundary_layer.h"

namespace corvane {
namespace {

using testing::Slot_Steps;
using testing::Test_App;

// Generates a NACA 4-digit section of 51 points into the current slot, as the generator
// dialog does when it opens.
void Make_Naca(Test_App& t, double camber, double position, double thickness) {
  t.st().NACA_Type = 4;
  t.st().NACA_MaxMean = camber;
  t.st().NACA_MaxMeanPosition = position;
  t.st().NACA_Thickness = thickness;
  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
  ASSERT_EQ(t.st().Foil_Data_Count[t.st().Airfoil], 51);
}

double Total_Length(const Airfoil_Store& st, int slot) {
  return st.Surface_Length[slot][2 * st.Foil_Data_Count[slot] - 1];
}

TEST(Pitching_Moment, Of_A_51_Point_NACA_2412_Is_Integrated_With_The_Consistent_Sign) {
  Test_App t;
  Make_Naca(t, 2, 40, 12);
  auto& st = t.st();
  st.AoA[0][0] = 4 * st.Deg_To_Rad;
  st.AoA[0][1] = 8 * st.Deg_To_Rad;
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  ASSERT_TRUE(steps.Inviscid(0));
  ASSERT_TRUE(steps.Inviscid(1));
  EXPECT_NEAR(st.Pitch_Coef[0][0], -0.0620, 0.0005);
  EXPECT_NEAR(st.Pitch_Coef[0][1], -0.0695, 0.0005);
}

TEST(Viscous_Sweep, Of_A_Symmetric_Section_Gives_Plausible_Drag_And_Symmetric_Transition) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  for (int i = 0; i <= 8; ++i) st.AoA[0][i] = (-4 + i) * st.Deg_To_Rad;  // 0 degrees at index 4
  Run_Command(t.app, cmd::Viscous);
  EXPECT_TRUE(st.mnuViscous && !st.mnuInviscid);
  EXPECT_TRUE(t.services.messages.empty());
  const double total = Total_Length(st, 0);
  // A 12 % section at a Reynolds number of 3 million: a profile drag of some 0.006.
  EXPECT_GT(st.Drag_Coef[0][4], 0.004);
  EXPECT_LT(st.Drag_Coef[0][4], 0.008);
  EXPECT_NEAR(st.Up_Tran_Len[0][4], total - st.Low_Tran_Len[0][4], 0.01 * total);
  EXPECT_NEAR(st.Drag_Coef[0][3], st.Drag_Coef[0][5], 1e-4);
  // Transition moves forward on the upper surface (towards a shorter surface length from
  // the lower trailing edge) as the angle grows; drag grows with it.
  for (int i = 5; i <= 8; ++i) {
    EXPECT_LT(st.Up_Tran_Len[0][i], st.Up_Tran_Len[0][i - 1]);
    EXPECT_GT(st.Drag_Coef[0][i], st.Drag_Coef[0][i - 1]);
  }
  // Without separation the lift is the inviscid one.
  EXPECT_EQ(st.Up_Sep_Len[0][4], total);
  EXPECT_EQ(st.Low_Sep_Len[0][4], 0);
}

TEST(Viscous_Sweep, Keeps_The_Inviscid_Lift_Without_Separation_And_Thickens_The_Layer_Monotonically) {
  Test_App t;
  Make_Naca(t, 2, 40, 12);
  auto& st = t.st();
  st.AoA[0][0] = 2 * st.Deg_To_Rad;
  st.Num_Alpha = 0;
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  ASSERT_TRUE(steps.Inviscid(0));
  const double inviscid_lift = st.Lift_Coef[0][0];
  const double inviscid_moment = st.Pitch_Coef[0][0];
  steps.Model().Lower_Trip_Length = 0;
  steps.Model().Upper_Trip_Length = Total_Length(st, 0);
  steps.Viscous(0);
  ASSERT_TRUE(t.services.messages.empty());
  ASSERT_EQ(st.Up_Sep_Len[0][0], Total_Length(st, 0));
  ASSERT_EQ(st.Low_Sep_Len[0][0], 0);
  EXPECT_EQ(st.Lift_Coef[0][0], inviscid_lift);
  EXPECT_EQ(st.Pitch_Coef[0][0], inviscid_moment);
  // Find the stagnation point: the thickness falls towards it from both sides.
  const auto& BL = st.BL_Thickness[0][0];
  int thinnest = 1;
  for (int k = 1; k <= 101; ++k) {
    if (BL[k] < BL[thinnest]) thinnest = k;
  }
  for (int k = thinnest + 1; k <= 101; ++k) EXPECT_GE(BL[k], BL[k - 1]) << k;
  for (int k = thinnest - 1; k >= 1; --k) EXPECT_GE(BL[k], BL[k + 1]) << k;
  EXPECT_GT(BL[101], 0);
}

TEST(Viscous_Sweep, Separating_Inside_The_Last_Interval_Keeps_The_Separated_Result) {
  // A 51-point NACA 2412 in the default sweep separates on the upper surface between the
  // last two stations at 3.25 degrees.
  Test_App t;
  Make_Naca(t, 2, 40, 12);
  Run_Command(t.app, cmd::Viscous);
  auto& st = t.st();
  EXPECT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
  for (int i = 0; i <= 8; ++i) {
    EXPECT_NE(st.Lift_Coef[0][i], 0) << i;
    EXPECT_GT(st.Drag_Coef[0][i], 0) << i;
  }
  EXPECT_LT(st.Up_Sep_Len[0][3], Total_Length(st, 0));
  EXPECT_GT(st.Up_Sep_Len[0][3], st.Surface_Length[0][100]);
}

TEST(Viscous_Sweep, Roughness_Moves_Transition_Forward) {
  // Distance of the upper transition from the upper trailing edge.
  double smooth = 0;
  double rough = 0;
  for (double roughness : {0.0, 4.0}) {
    Test_App t;
    Make_Naca(t, 0, 0, 12);
    t.st().Roughness = roughness;
    Run_Command(t.app, cmd::Viscous);
    (roughness == 0 ? smooth : rough) = Total_Length(t.st(), 0) - t.st().Up_Tran_Len[0][2];
  }
  EXPECT_GT(rough, smooth);
}

TEST(Trip_Lengths, Lie_At_The_Forced_Transition_Points) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  Run_Command(t.app, cmd::Viscous);
  EXPECT_EQ(st.Lower_Trip_Length[0], 0);
  EXPECT_EQ(st.Upper_Trip_Length[0], Total_Length(st, 0));

  st.Lower_LaminarTurbulent_Transition = 0.3;
  st.Upper_LaminarTurbulent_Transition = 0.3;
  Run_Command(t.app, cmd::Viscous);
  // The trips sit where the surfaces pass x/c = 0.3, the same distance from either end.
  const double total = Total_Length(st, 0);
  EXPECT_NEAR(st.Lower_Trip_Length[0], total - st.Upper_Trip_Length[0], 1e-9);
  EXPECT_GT(st.Lower_Trip_Length[0], 0.3 * total);
  EXPECT_LT(st.Lower_Trip_Length[0], 0.4 * total);
  // Near zero incidence (index 2 of the default sweep is -0.5 degree) both layers become
  // turbulent at the trip, give or take the last step.
  EXPECT_NEAR(st.Low_Tran_Len[0][2], st.Lower_Trip_Length[0], 1e-3);
  EXPECT_NEAR(st.Up_Tran_Len[0][2], st.Upper_Trip_Length[0], 1e-3);
}

TEST(Trip_Lengths, At_The_Leading_Edge_Make_Both_Layers_Turbulent_At_Once) {
  // A 51-point section has its leading edge at station 51.
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  st.Lower_LaminarTurbulent_Transition = 0;
  st.Upper_LaminarTurbulent_Transition = 0;
  Run_Command(t.app, cmd::Viscous);
  EXPECT_TRUE(t.services.messages.empty());
  const auto& S = st.Surface_Length[0];
  EXPECT_NEAR(st.Lower_Trip_Length[0], S[51], 1e-9);
  EXPECT_NEAR(st.Upper_Trip_Length[0], S[51], 1e-9);
  // Each layer turns turbulent within one station of where it starts or of the leading edge,
  // whichever it reaches last.
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    int u = 101;
    while (st.Surface_Velocity[0][i][u] > 0) --u;  // the stagnation point lies at or above u
    EXPECT_GE(st.Up_Tran_Len[0][i], std::min(S[51], S[u])) << i;
    EXPECT_LE(st.Up_Tran_Len[0][i], std::max(S[52], S[u + 2])) << i;
    EXPECT_GE(st.Low_Tran_Len[0][i], std::min(S[50], S[u - 1])) << i;
    EXPECT_LE(st.Low_Tran_Len[0][i], std::max(S[51], S[u + 1])) << i;
    EXPECT_GT(st.Drag_Coef[0][i], 0) << i;
  }
}

TEST(Viscous, A_Failed_Layer_Zeroes_The_Angle_And_Leaves_No_Drag) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  st.mnuViscous = true;
  st.mnuInviscid = false;
  st.Reynolds[0][5] = 0;  // no layer can start
  Calculate(t.app);
  EXPECT_EQ(st.Lift_Coef[0][5], 0);
  EXPECT_EQ(st.Pitch_Coef[0][5], 0);
  EXPECT_EQ(st.Drag_Coef[0][5], 0);
  EXPECT_EQ(st.BL_Thickness[0][5][40], 0);
  EXPECT_EQ(st.Angle_State[0][5], Angle_Status::Boundary_Layer_Failed);
  EXPECT_NE(st.Lift_Coef[0][6], 0);
  EXPECT_EQ(st.Angle_State[0][6], Angle_Status::Computed);
  ASSERT_FALSE(t.services.messages.empty());
  EXPECT_EQ(t.services.messages[0].text,
            msg::Boundary_Layer_Failed("NACA 0012", st.AoA[0][5] / st.Deg_To_Rad));
  EXPECT_FALSE(st.Error_Flag);
}

// Far beyond the stall the march fails at run time: that angle is left without a boundary
// layer and said so once; no state dump is written and the other angles keep their results.
TEST(Viscous, An_Angle_Whose_Layer_Fails_At_Run_Time_Is_Marked_And_The_Sweep_Goes_On) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  st.mnuViscous = true;
  st.mnuInviscid = false;
  st.Num_Alpha = 2;
  const double degrees[] = {0, 4, 90};
  for (int k = 0; k <= 2; ++k) st.AoA[0][k] = degrees[k] * st.Deg_To_Rad;
  Calculate(t.app);
  ASSERT_TRUE(st.Slot_Filled(0));
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Boundary_Layer_Failed("NACA 0012", 90)});
  EXPECT_FALSE(std::filesystem::exists(t.folder.path() / "Errors.txt"));
  EXPECT_EQ(st.Angle_State[0][0], Angle_Status::Computed);
  EXPECT_EQ(st.Angle_State[0][1], Angle_Status::Computed);
  EXPECT_EQ(st.Angle_State[0][2], Angle_Status::Boundary_Layer_Failed);
  EXPECT_GT(st.Lift_Coef[0][1], 0.3);
  EXPECT_GT(st.Drag_Coef[0][1], 0.004);
  EXPECT_EQ(st.Lift_Coef[0][2], 0);
  EXPECT_EQ(st.Drag_Coef[0][2], 0);
  // The angle of zero lift comes from the angles that have a lift.
  EXPECT_FALSE(st.No_Zero_Lift_Angle[0]);
  EXPECT_NEAR(st.Zero_Lift_Angle[0], 0, 1e-6);
  // The table shows the failed angle with empty cells.
  const std::string table = Coefficients_Table_Text(st, 0);
  EXPECT_NE(table.find("\r\n  90.00\r\n"), std::string::npos) << table;
}

TEST(Viscous, A_Flow_Without_A_Stagnation_Point_Reads_No_Station_Beyond_The_Surface) {
  for (double sign : {1.0, -1.0}) {
    Test_App t;
    Make_Naca(t, 0, 0, 12);
    auto& st = t.st();
    st.Num_Alpha = 0;
    Slot_Steps steps(t.app, 0);
    ASSERT_TRUE(steps.Panel_Setup());
    ASSERT_TRUE(steps.Matrix_Setup());
    ASSERT_TRUE(steps.Inviscid(0));
    for (int k = 1; k <= 101; ++k) st.Surface_Velocity[0][0][k] = sign * (50 + k);
    steps.Viscous(0);
    for (const auto& m : t.services.messages) {
      EXPECT_EQ(m.text.find("in the Viscous subroutine"), std::string::npos) << m.text;
    }
  }
}

TEST(Boundary_Layer, A_Surface_Of_One_Station_Stops_At_Once) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  std::vector<double> S(102), U(102), curvature(102), thickness(102);
  for (int k = 1; k <= 101; ++k) {
    S[static_cast<std::size_t>(k)] = st.Surface_Length[0][k];
    U[static_cast<std::size_t>(k)] = 100 + k;
  }
  const engine::Edge_Velocity edge{steps.Run(), 101, S, U, curvature};
  engine::Boundary_Layer_Result result;
  result.Transition = S[101];
  const double stagnation = S[100] - 0.001;
  const engine::Layer_Flow flow{st.Chord[0], st.Free_Stream_Velocity[0][0], st.Reynolds[0][0], st.Density,
                                st.Viscosity, st.Roughness};
  ASSERT_TRUE(engine::Boundary_Layer_Thickness(flow, 101, 101, 101, stagnation, edge, thickness, S[101], result));
  EXPECT_EQ(result.Separation, S[101]);
  EXPECT_EQ(result.Transition, S[101]);
  // The stagnation-point layer and the laminar drag formula at its starting shape.
  const double ds0 = S[101] - stagnation;
  const double delta2 = 0.29004 * st.Chord[0] *
                        std::sqrt(st.Free_Stream_Velocity[0][0] * ds0 / (st.Reynolds[0][0] * U[101] * st.Chord[0]));
  const double H32 = 1.61998;
  const double H12 = std::min(79.87084472 - 89.58214201 * H32 + 25.71578574 * H32 * H32, 2.5);
  EXPECT_DOUBLE_EQ(thickness[101], delta2);
  EXPECT_NEAR(result.Drag, 2 * delta2 * std::pow(U[101] / st.Free_Stream_Velocity[0][0], (5 + H12) / 2),
              1e-15);
}

TEST(Aerodynamic_Center, Scales_The_Moment_With_The_Capped_Mach_Number) {
  Test_App t;
  Make_Naca(t, 2, 40, 12);
  auto& st = t.st();
  st.mnuInviscid = false;
  st.mnuViscous = true;
  Calculate(t.app);
  ASSERT_TRUE(t.services.messages.empty());
  st.mnuKarmanTsien = true;
  const double before = st.AC_Pitch_Coef[0];
  // The first angle of positive lift flies beyond Mach 1.
  ASSERT_LT(st.Lift_Coef[0][1], 0);
  ASSERT_GT(st.Lift_Coef[0][2], 0);
  st.Free_Stream_Velocity[0][2] = 2000;
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  steps.Aerodynamic_Center();
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_DOUBLE_EQ(st.Mach, 0.9);
  EXPECT_NEAR(st.AC_Pitch_Coef[0], before / std::sqrt(1 - 0.81), 1e-12);
}

// Flies the whole sweep of slot 0 at a Mach number, with the matching Reynolds number.
void Fly_At_Mach(Airfoil_Store& st, double mach) {
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    st.Free_Stream_Velocity[0][i] = mach * std::sqrt(1246450.5744480002);
    st.Reynolds[0][i] = st.Free_Stream_Velocity[0][i] * st.Density * st.Chord[0] / st.Viscosity;
  }
}

TEST(Compressibility, Corrects_Pressure_And_Coefficients_Below_Critical_Mach) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  st.Num_Alpha = 4;  // -8 .. 7 degrees
  Fly_At_Mach(st, 0.3);
  Run_Command(t.app, cmd::Viscous);
  const auto velocity = st.Surface_Velocity[0][3];
  const auto cp = st.Surface_Cp[0][3];
  const double drag = st.Drag_Coef[0][3];
  const double lift = st.Lift_Coef[0][3];
  Run_Command(t.app, cmd::Compressibility);
  EXPECT_TRUE(st.mnuKarmanTsien);
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_NEAR(st.Mach, 0.3, 1e-9);
  for (int i = 0; i <= st.Num_Alpha; ++i) EXPECT_FALSE(st.No_Compressibility[0][i]);
  const double factor = 1 / std::sqrt(1 - 0.09);
  EXPECT_NEAR(st.Drag_Coef[0][3], drag * factor, 1e-12);
  EXPECT_NEAR(st.Lift_Coef[0][3], lift * factor, 0.01);
  for (int k = 1; k <= 101; ++k) {
    EXPECT_EQ(st.Surface_Velocity[0][3][k], velocity[k]);
    // The Karman-Tsien rule deepens suction and raises pressure.
    if (std::fabs(cp[k]) > 0.05) {
      EXPECT_GT(std::fabs(st.Surface_Cp[0][3][k]), std::fabs(cp[k])) << k;
    }
  }
}

TEST(Compressibility, Beyond_Critical_Mach_At_The_First_Angle_Corrects_No_Angle) {
  Test_App t;
  Make_Naca(t, 0, 0, 12);
  auto& st = t.st();
  Fly_At_Mach(st, 0.85);
  st.mnuViscous = true;
  st.mnuInviscid = false;
  st.mnuKarmanTsien = true;
  Calculate(t.app);
  ASSERT_FALSE(t.services.messages.empty());
  EXPECT_EQ(t.services.messages[0].text,
            msg::Critical_Mach(-8, 0, 0, "NACA 0012"));
  EXPECT_NE(t.services.messages[0].text.find("Critical Mach exceeded at -8.00 degree Angle of Attack\r\n"
                                             "for Airfoil NACA 0012\r\n"
                                             "Compressiblity effects are not included at any Angle of Attack."),
            std::string::npos);
  for (int i = 0; i <= 8; ++i) EXPECT_TRUE(st.No_Compressibility[0][i]);
}

TEST(Compressibility, Message_Names_The_Last_Corrected_Angle) {
  EXPECT_EQ(msg::Critical_Mach(7, 3.25, 4, "NACA 2412"),
            "Critical Mach exceeded at 7.00 degree Angle of Attack\r\n"
            "for Airfoil NACA 2412\r\n"
            "Compressibility effects are included for Angles of Attack\r\n"
            "of 3.25 degrees and less.  Compressibility calculations are\r\n"
            "terminating and are not included for any Angle of Attack\r\n"
            "of 7.00 and above.");
}

TEST(Compressibility, Takes_A_Free_Stream_Of_Mach_One_As_Point_Nine_And_Says_So_Once) {
  Test_App t;
  Make_Naca(t, 0, 0, 6);
  auto& st = t.st();
  st.Num_Alpha = 1;
  st.AoA[0][0] = 0;
  st.AoA[0][1] = 0.1 * st.Deg_To_Rad;
  st.Free_Stream_Velocity[0][0] = st.Free_Stream_Velocity[0][1] = 1200;
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  for (int i = 0; i <= 1; ++i) ASSERT_TRUE(steps.Inviscid(i));
  // A station at exactly the free-stream speed has no pressure change.
  st.Surface_Velocity[0][1][30] = 1200;
  for (int i = 0; i <= 1; ++i) steps.Karman_Tsien(i);
  EXPECT_DOUBLE_EQ(st.Mach, 0.9);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text, msg::Mach_Capped());
  EXPECT_NEAR(st.Surface_Cp[0][1][30], 0, 1e-3);
}

TEST(Compressibility, Leaves_The_Incompressible_Relation_At_Low_Mach) {
  Test_App t;
  Make_Naca(t, 2, 40, 12);
  auto& st = t.st();
  st.Num_Alpha = 0;
  st.Free_Stream_Velocity[0][0] = 0.01 * std::sqrt(1246450.5744480002);
  Slot_Steps steps(t.app, 0);
  ASSERT_TRUE(steps.Panel_Setup());
  ASSERT_TRUE(steps.Matrix_Setup());
  ASSERT_TRUE(steps.Inviscid(0));
  const auto cp = st.Surface_Cp[0][0];
  const double lift = st.Lift_Coef[0][0];
  EXPECT_FALSE(steps.Karman_Tsien(0));
  for (int k = 1; k <= 101; ++k) EXPECT_NEAR(st.Surface_Cp[0][0][k], cp[k], 1e-3) << k;
  EXPECT_NEAR(st.Lift_Coef[0][0], lift, 1e-4);
}

TEST(Compressibility, Without_Viscous_Leaves_Every_Result_Alone) {
  Test_App t;
  Make_Naca(t, 2, 40, 12);
  Calculate(t.app);
  const double lift = t.st().Lift_Coef[0][5];
  Run_Command(t.app, cmd::Compressibility);
  EXPECT_EQ(t.st().Lift_Coef[0][5], lift);
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(t.st().No_Compressibility[0][i]);
}

}  // namespace
}  // namespace corvane
