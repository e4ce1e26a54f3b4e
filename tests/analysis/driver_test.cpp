#include "commands/driver.h"

#include <gtest/gtest.h>

#include "commands/main_commands.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

TEST(Calculate, Fills_Every_Result_Of_The_Sweep_And_Shows_Its_Progress) {
  Test_App t;
  t.Fill_Slot(0, "Section", 51);
  std::vector<std::string> progress;
  std::vector<int> slides;
  t.services.on_yield = [&] {
    EXPECT_TRUE(t.window.Progress.Visible);
    EXPECT_TRUE(t.window.Busy);
    progress.push_back(t.window.Progress.Text);
    slides.push_back(t.window.Progress.Current);
  };
  Calculate(t.app);
  ASSERT_EQ(progress.size(), 10u);
  EXPECT_EQ(progress.front(), "Inviscid 0 of 9");
  EXPECT_EQ(progress.back(), "Inviscid 9 of 9");
  EXPECT_EQ(slides.back(), t.window.Progress.Total);
  EXPECT_FALSE(t.window.Progress.Visible);
  EXPECT_FALSE(t.window.Busy);
  auto& st = t.st();
  for (int i = 0; i <= 8; ++i) {
    EXPECT_NE(st.Gamma[0][i][1], 0);
    EXPECT_NE(st.Surface_Velocity[0][i][101], 0);
    EXPECT_LT(st.Lift_Coef[0][i - (i > 0 ? 1 : 0)], st.Lift_Coef[0][i] + 1e-12);  // lift grows with the angle
  }
  EXPECT_NEAR(st.Zero_Lift_Angle[0], 0, 1e-3);
  EXPECT_NEAR(st.AC_X[0], 0.25, 0.03);
  EXPECT_EQ(t.window.Airfoil_Menu_Caption[0], "Airfoil 1 - Section");
  EXPECT_FALSE(t.picture.Of_Kind(testing::Drawn::Kind::Line).empty());  // redrawn
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Calculate, Without_Calc_All_Recomputes_Only_The_Current_Slot) {
  Test_App t;
  t.Fill_Slot(0, "First", 41);
  Calculate(t.app);
  Run_Command(t.app, cmd::Airfoil_2);
  t.Fill_Slot(1, "Second", 51);
  t.st().Lift_Coef[0][4] = 123;  // stands for a result from another run
  Calculate(t.app);
  EXPECT_EQ(t.st().Lift_Coef[0][4], 123);
  EXPECT_NE(t.st().Lift_Coef[1][8], 0);

  t.st().Calc_All = true;
  Calculate(t.app);
  EXPECT_NE(t.st().Lift_Coef[0][4], 123);
  EXPECT_FALSE(t.st().Calc_All);
}

TEST(Calculate, A_Singular_Slot_Is_Emptied_And_The_Others_Are_Still_Analysed) {
  Test_App t;
  t.Fill_Slot(0, "First", 41);
  Run_Command(t.app, cmd::Airfoil_2);
  t.Fill_Slot(1, "Broken", 3);  // three points on one line: no section at all
  t.st().Foil_X[1][2] = 0;
  t.st().Foil_Y[1][2] = 0;
  t.st().Foil_X[1][3] = -2;
  t.st().Foil_Y[1][3] = 0;
  Run_Command(t.app, cmd::Airfoil_3);
  t.Fill_Slot(2, "Third", 31);
  t.st().Calc_All = true;
  Calculate(t.app);
  EXPECT_NE(t.st().Lift_Coef[0][8], 0);
  EXPECT_NE(t.st().Lift_Coef[2][8], 0);
  EXPECT_FALSE(t.st().Error_Flag);
  EXPECT_FALSE(t.services.messages.empty());
}

TEST(Calculate, Leaves_An_Empty_Slot_In_Use_Alone) {
  Test_App t;
  t.Fill_Slot(0, "First", 41);
  Run_Command(t.app, cmd::Airfoil_2);  // the second slot is current and still empty
  t.st().Calc_All = true;
  Calculate(t.app);
  EXPECT_NE(t.st().Lift_Coef[0][8], 0);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Options, Inviscid_Reanalyses_Every_Slot_In_The_Reynolds_Number_Mode) {
  Test_App t;
  t.Fill_Slot(0, "First", 41);
  t.st().mnuReynoldsNumber = false;
  t.st().mnuConstantLift = true;
  Run_Command(t.app, cmd::Inviscid);
  EXPECT_TRUE(t.st().mnuInviscid && !t.st().mnuViscous);
  EXPECT_TRUE(t.st().mnuReynoldsNumber && !t.st().mnuConstantLift && !t.st().mnuWing);
  EXPECT_FALSE(t.st().Calc_All);
  EXPECT_NE(t.st().Lift_Coef[0][8], 0);
}

TEST(Airfoil_Calculation_Option, Analyses_And_Sets_The_Angle_Bar) {
  Test_App t;
  t.Fill_Slot(0, "First", 41);
  t.st().Display_AoA = 7 * t.st().Deg_To_Rad;
  t.st().Dialog_OK = true;
  Airfoil_Calculation_Option(t.app);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, 1500);
  EXPECT_FALSE(t.st().Dialog_OK);
  EXPECT_NE(t.st().Lift_Coef[0][0], 0);
}

}  // namespace
}  // namespace corvane
