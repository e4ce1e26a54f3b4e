#include <gtest/gtest.h>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "dialogs/constant_lift_dialog.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/wing_dialog.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

void Make_Naca_2412(Test_App& t) {
  t.st().NACA_MaxMean = 2;
  t.st().NACA_MaxMeanPosition = 40;
  t.st().NACA_Thickness = 12;
  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
  Calculate(t.app);
}

template <class Dialog>
void Answer(Test_App& t, bool ok) {
  t.services.dialog_scripts.push_back([ok](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Dialog&>(d);
    if (ok) {
      dialog.UpdateCalcs_Click();
    } else {
      dialog.Cancel_Click();
    }
  });
}

TEST(Constant_Lift_Command, Cancel_Puts_The_Ticks_Back_And_Leaves_The_Results) {
  Test_App t;
  Make_Naca_2412(t);
  const double lift = t.st().Lift_Coef[0][5];
  Answer<Constant_Lift_Dialog>(t, false);
  Run_Command(t.app, cmd::Constant_Lift);
  EXPECT_EQ(t.services.shown_dialogs.back(), "Constant Lift");
  EXPECT_TRUE(t.st().mnuReynoldsNumber && t.st().mnuInviscid);
  EXPECT_FALSE(t.st().mnuConstantLift || t.st().mnuViscous);
  EXPECT_EQ(t.st().Lift_Coef[0][5], lift);
}

TEST(Constant_Lift_Command, Ok_Flies_Every_Airfoil_Viscous_And_Fits_The_Angle_Bar) {
  Test_App t;
  Make_Naca_2412(t);
  Answer<Constant_Lift_Dialog>(t, true);
  Run_Command(t.app, cmd::Constant_Lift);
  auto& st = t.st();
  ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
  EXPECT_TRUE(st.mnuConstantLift && st.mnuViscous && !st.mnuReynoldsNumber);
  const int NA = st.Num_Alpha;
  EXPECT_GT(st.Free_Stream_Velocity[0][0], st.Free_Stream_Velocity[0][NA]);
  EXPECT_GT(st.Lift_Coef[0][NA], st.Lift_Coef[0][0]);
  // The bar spans the new angles and shows the lowest.
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max,
            static_cast<int>(std::lround(100 * (st.AoA[0][NA] - st.AoA[0][0]) / st.Deg_To_Rad)));
  EXPECT_NEAR(st.Display_AoA, st.AoA[0][0], 0.006 * st.Deg_To_Rad);
}

TEST(Constant_Lift_Command, On_An_Empty_Slot_Acts_As_The_Reynolds_Number_Command) {
  Test_App t;
  Run_Command(t.app, cmd::Constant_Lift);
  EXPECT_TRUE(t.st().mnuReynoldsNumber);
  EXPECT_FALSE(t.st().mnuConstantLift);
  EXPECT_TRUE(t.services.shown_dialogs.empty());
}

TEST(Wing_Command, Cancel_Puts_Back_Every_Tick_Including_Constant_Lift) {
  Test_App t;
  Make_Naca_2412(t);
  t.st().mnuReynoldsNumber = false;
  t.st().mnuConstantLift = true;
  Answer<Wing_Dialog>(t, false);
  Run_Command(t.app, cmd::Wing_Simulation);
  EXPECT_EQ(t.services.shown_dialogs.back(), "Wing Simulation");
  EXPECT_TRUE(t.st().mnuConstantLift && t.st().mnuInviscid);
  EXPECT_FALSE(t.st().mnuWing || t.st().mnuViscous || t.st().mnuReynoldsNumber);
}

TEST(Wing_Command, Ok_With_One_Airfoil_Flies_Three_Sections_Of_It) {
  Test_App t;
  Make_Naca_2412(t);
  Answer<Wing_Dialog>(t, true);
  Run_Command(t.app, cmd::Wing_Simulation);
  auto& st = t.st();
  ASSERT_FALSE(t.services.messages.empty());  // the dialog says the one airfoil serves all three
  EXPECT_EQ(t.services.messages.size(), 1u) << t.services.messages.back().text;
  EXPECT_TRUE(st.mnuWing && st.mnuViscous);
  EXPECT_EQ(st.Num_Airfoil, 3);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(st.Airfoil_Name[s], "NACA 2412");
    EXPECT_NE(st.Lift_Coef[s][4], 0) << s;
  }
  EXPECT_EQ(t.window.Airfoil_Menu_Caption[0], "Root - NACA 2412");
}

TEST(New_Airfoil, In_The_Constant_Lift_Mode_Is_Flown_At_Constant_Lift) {
  Test_App t;
  Make_Naca_2412(t);
  Answer<Constant_Lift_Dialog>(t, true);
  Run_Command(t.app, cmd::Constant_Lift);
  Run_Command(t.app, cmd::Airfoil_2);
  t.st().NACA_Thickness = 15;
  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
  Airfoil_Calculation_Option(t.app);
  auto& st = t.st();
  const int NA = st.Num_Alpha;
  EXPECT_EQ(st.Free_Stream_Velocity[1][0], st.Free_Stream_Velocity[0][0]);
  EXPECT_EQ(st.Free_Stream_Velocity[1][NA], st.Free_Stream_Velocity[0][NA]);
  EXPECT_GT(st.Lift_Coef[1][NA], st.Lift_Coef[1][0]);
  EXPECT_EQ(t.window.Airfoil_Menu_Caption[1], "Airfoil 2 - NACA 2415");
}

}  // namespace
}  // namespace corvane
