// Tools > "Angle of Attack Range ...": the dialog, the angle bar, and the new analysis in each
// operating mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"
#include "dialogs/angle_range_dialog.h"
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

// The user's steps in the "Angle Of Attack" dialog.
void Script_Angles(Test_App& t, std::function<void(Angle_Range_Dialog&)> steps) {
  t.services.dialog_scripts.push_back(
      [steps = std::move(steps)](Modal_Dialog& d) { steps(dynamic_cast<Angle_Range_Dialog&>(d)); });
}

// OK or Cancel in a flight-mode dialog.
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

// -2 .. 16 degrees in 13 angles.
void New_Sweep(Angle_Range_Dialog& d) {
  d.Number_Bar_Change(12);
  d.Maximum_Click();
  d.Angle_Bar_Change(2400);
  d.Minimum_Click();
  d.Angle_Bar_Change(600);
  d.OK_Click();
}

int Bar_Span(const Airfoil_Store& st) {
  return static_cast<int>(std::lround(100 * (st.AoA[0][st.Num_Alpha] - st.AoA[0][0]) / st.Deg_To_Rad));
}

TEST(Angle_Range_Command, Is_Carried_Out_On_A_Filled_Slot_Only) {
  Test_App t;
  Run_Command(t.app, cmd::Angle_Range);
  EXPECT_TRUE(t.services.shown_dialogs.empty());
}

TEST(Angle_Range_Command, In_The_Reynolds_Mode_Analyses_Every_Airfoil_Over_The_New_Sweep) {
  for (const bool mode_ticked : {true, false}) {
    SCOPED_TRACE(mode_ticked ? "Reynolds number mode" : "no mode");
    Test_App t;
    auto& st = t.st();
    Make_Naca_2412(t);
    t.Fill_Slot(1, "Second", 41);
    st.Num_Airfoil = 2;
    st.Airfoil = 1;
    st.mnuReynoldsNumber = mode_ticked;
    // Airfoil 0's ends differ: a new number of angles spreads every airfoil between them,
    // then the current airfoil flies at its first Reynolds number at every angle.
    st.Reynolds[0][0] = 2e6;
    st.Reynolds[0][8] = 4e6;
    st.Display_AoA = 0;
    Script_Angles(t, New_Sweep);
    Run_Command(t.app, cmd::Angle_Range);

    ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
    EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Angle Of Attack"});
    EXPECT_TRUE(st.mnuReynoldsNumber);
    ASSERT_EQ(st.Num_Alpha, 12);
    for (int i = 0; i <= 12; ++i) {
      EXPECT_NEAR(st.AoA[1][i] / st.Deg_To_Rad, -2 + 1.5 * i, 1e-9) << i;
      EXPECT_EQ(st.Reynolds[1][i], 2e6) << i;
      if (i > 0) {
        EXPECT_NEAR(st.Free_Stream_Velocity[1][i], 2e6 * st.Viscosity / (st.Density * st.Chord[1]), 1e-9) << i;
      }
    }
    EXPECT_EQ(st.Reynolds[0][12], 4e6);
    // Both airfoils were analysed over the new sweep: a fresh analysis gives the same.
    const auto lift = st.Lift_Coef;
    EXPECT_GT(lift[0][12], lift[0][11]);
    EXPECT_NE(lift[1][12], 0);
    st.Calc_All = true;
    Calculate(t.app);
    EXPECT_EQ(st.Lift_Coef, lift);

    // The angle bar spans the new sweep and shows 0 degrees.
    EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, 1800);
    EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, 1600);
    EXPECT_FALSE(st.Dialog_OK);
    EXPECT_FALSE(st.Alpha_Bar_Busy);
  }
}

TEST(Angle_Range_Command, A_Failure_Shows_The_Standard_Message_Naming_The_Command) {
  Test_App t;
  auto& st = t.st();
  t.Fill_Slot(0, "First", 41);
  st.Chord[0] = 0;  // no speed follows from a Reynolds number
  Script_Angles(t, New_Sweep);
  Run_Command(t.app, cmd::Angle_Range);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Standard_Error(11, "mnuAlpha_Click")});
  for (int i = 1; i <= st.Num_Alpha; ++i) EXPECT_TRUE(std::isfinite(st.Free_Stream_Velocity[0][i])) << i;
}

TEST(Angle_Range_Command, Ok_Without_A_Change_Only_Fits_The_Angle_Bar) {
  Test_App t;
  auto& st = t.st();
  Make_Naca_2412(t);
  const auto lift = st.Lift_Coef;
  t.window.Alpha_Adjust_Bar.Max = 5;
  st.Display_AoA = 30 * st.Deg_To_Rad;
  int yields_after_dialog = 0;
  Script_Angles(t, [&](Angle_Range_Dialog& d) {
    d.OK_Click();
    yields_after_dialog = t.services.yields;
  });
  Run_Command(t.app, cmd::Angle_Range);
  EXPECT_EQ(st.Lift_Coef, lift);
  EXPECT_EQ(t.services.yields, yields_after_dialog + 1);  // no analysis
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, 3000);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, 0);  // the shown angle was brought back to 22 degrees
  EXPECT_NEAR(st.Display_AoA / st.Deg_To_Rad, 22, 1e-9);
  EXPECT_FALSE(st.Dialog_OK);
}

TEST(Angle_Range_Command, Ok_Without_A_Change_In_A_Flight_Mode_Keeps_The_Angle_Bar_Over_Every_Airfoil) {
  Test_App t;
  auto& st = t.st();
  t.Fill_Slot(0, "First", 41);
  t.Fill_Slot(1, "Second", 41);
  st.Num_Airfoil = 2;
  st.mnuReynoldsNumber = false;
  st.mnuConstantLift = true;
  // Each airfoil has the angles its own speeds gave it.
  for (int i = 0; i <= 8; ++i) {
    st.AoA[0][i] = (-3 + 2 * i) * st.Deg_To_Rad;
    st.AoA[1][i] = (-6 + 2.25 * i) * st.Deg_To_Rad;
  }
  const auto angles = st.AoA;
  st.Airfoil = 1;
  st.Display_AoA = -6 * st.Deg_To_Rad;
  Script_Angles(t, [](Angle_Range_Dialog& d) { d.OK_Click(); });
  Run_Command(t.app, cmd::Angle_Range);

  ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Angle Of Attack"});
  EXPECT_EQ(st.AoA, angles);
  // From -6 degrees (airfoil 1) to 13 (airfoil 0); the lowest angle stays shown.
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, 1900);
  EXPECT_NEAR(st.Display_AoA / st.Deg_To_Rad, -6, 1e-9);
  EXPECT_FALSE(st.Alpha_Bar_Busy);
}

TEST(Angle_Range_Command, In_The_Constant_Lift_Mode_Shows_Its_Dialog_And_Flies_The_New_Number_Of_Angles) {
  Test_App t;
  auto& st = t.st();
  Make_Naca_2412(t);
  Answer<Constant_Lift_Dialog>(t, true);
  Run_Command(t.app, cmd::Constant_Lift);
  ASSERT_TRUE(st.mnuConstantLift);
  const double fastest = st.Free_Stream_Velocity[0][0];
  const double slowest = st.Free_Stream_Velocity[0][st.Num_Alpha];

  Script_Angles(t, [](Angle_Range_Dialog& d) {
    EXPECT_FALSE(d.Angle_Bar_Enabled());
    d.Number_Bar_Change(10);
    d.OK_Click();
  });
  Answer<Constant_Lift_Dialog>(t, false);  // calculated all the same
  Run_Command(t.app, cmd::Angle_Range);

  ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
  EXPECT_EQ(t.services.shown_dialogs,
            (std::vector<std::string>{"Constant Lift", "Angle Of Attack", "Constant Lift"}));
  EXPECT_TRUE(st.mnuConstantLift);
  ASSERT_EQ(st.Num_Alpha, 10);
  // The mode found its own angles, from the maximum speed to the minimum.
  EXPECT_EQ(st.Free_Stream_Velocity[0][0], fastest);
  EXPECT_EQ(st.Free_Stream_Velocity[0][10], slowest);
  EXPECT_GT(st.Lift_Coef[0][10], st.Lift_Coef[0][9]);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(st.AoA[0][i] - st.AoA[0][i - 1], (st.AoA[0][10] - st.AoA[0][0]) / 10, 1e-12) << i;
    EXPECT_NEAR(st.Lift_Coef[0][i] * std::pow(st.Free_Stream_Velocity[0][i], 2),
                st.Lift_Coef[0][10] * slowest * slowest, 1e-2 * st.Lift_Coef[0][10] * slowest * slowest)
        << i;
  }
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, Bar_Span(st));
  EXPECT_FALSE(st.Dialog_OK);
}

TEST(Angle_Range_Command, In_The_Wing_Mode_Shows_Its_Dialog_And_Flies_Three_Sections_Over_The_New_Number) {
  Test_App t;
  auto& st = t.st();
  Make_Naca_2412(t);
  Answer<Wing_Dialog>(t, true);
  Run_Command(t.app, cmd::Wing_Simulation);
  ASSERT_TRUE(st.mnuWing);
  t.services.messages.clear();

  Script_Angles(t, [](Angle_Range_Dialog& d) {
    EXPECT_FALSE(d.Options_Enabled());
    d.Number_Bar_Change(10);
    d.OK_Click();
  });
  Answer<Wing_Dialog>(t, true);
  Run_Command(t.app, cmd::Angle_Range);

  EXPECT_EQ(t.services.shown_dialogs.back(), "Wing Simulation");
  ASSERT_EQ(t.services.messages.size(), 1u);  // the wing dialog names its three sections
  EXPECT_NE(t.services.messages[0].text.find("Data is available for three airfoils"), std::string::npos);
  EXPECT_TRUE(st.mnuWing);
  ASSERT_EQ(st.Num_Alpha, 10);
  for (int s = 0; s < 3; ++s) {
    EXPECT_NE(st.Lift_Coef[s][10], 0) << s;
    EXPECT_EQ(st.AoA[s][10], st.AoA[0][10]) << s;
  }
  EXPECT_GT(st.Lift_Coef[0][10], st.Lift_Coef[0][0]);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, Bar_Span(st));
  EXPECT_FALSE(st.Dialog_OK);
}

}  // namespace
}  // namespace corvane
