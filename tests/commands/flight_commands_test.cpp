#include "commands/flight_commands.h"

#include <gtest/gtest.h>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "dialogs/reynolds_number.h"
#include "dialogs/surface_conditions.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

template <class Dialog>
std::function<void(Modal_Dialog&)> Script(std::function<void(Dialog&)> events) {
  return [events = std::move(events)](Modal_Dialog& d) { events(dynamic_cast<Dialog&>(d)); };
}

TEST(Flight_Commands, Are_Available) {
}

TEST(Reynolds_Number_Command, Ticks_Its_Mode_And_Stops_On_An_Empty_Slot) {
  Test_App t;
  auto& st = t.st();
  st.mnuReynoldsNumber = false;
  st.mnuConstantLift = true;
  Run_Command(t.app, cmd::Reynolds_Number);
  EXPECT_TRUE(st.mnuReynoldsNumber);
  EXPECT_FALSE(st.mnuConstantLift);
  EXPECT_FALSE(st.mnuWing);
  EXPECT_TRUE(t.services.shown_dialogs.empty());
}

TEST(Reynolds_Number_Command, After_OK_Analyses_Every_Airfoil_At_The_Same_Angles) {
  Test_App t;
  auto& st = t.st();
  t.Fill_Slot(0, "First", 41);
  Run_Command(t.app, cmd::Airfoil_2);
  t.Fill_Slot(1, "Second", 51);
  st.AoA[1][4] = 0.5;  // a sweep of its own, as the constant-lift mode leaves it
  const auto feet_x = st.Foil_X;
  t.services.dialog_scripts.push_back(Script<Reynolds_Number_Dialog>([&](Reynolds_Number_Dialog& d) {
    EXPECT_DOUBLE_EQ(st.Foil_X[1][1], 1);  // chord units while open
    d.Chord_Length_Bar_Change(6000);
    d.Number_Bar_Change(2000);
    d.UpdateCalcs_Click();
  }));
  Run_Command(t.app, cmd::Reynolds_Number);
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Reynolds Number"});
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_FALSE(st.Calc_All);
  EXPECT_FALSE(st.Dialog_OK);
  for (int s = 0; s < 3; ++s) {
    for (int i = 0; i <= Max_Alpha_Index; ++i) EXPECT_EQ(st.AoA[s][i], st.AoA[0][i]);
  }
  EXPECT_EQ(st.Reynolds[1][8], 4000000);
  EXPECT_NEAR(st.Foil_X[1][1], feet_x[1][1] * 5 / 4, 1e-12);
  // Both slots analysed, at the new chord.
  EXPECT_NE(st.Lift_Coef[0][8], 0);
  EXPECT_NE(st.Lift_Coef[1][8], 0);
  EXPECT_NEAR(st.Surface_X[1][1], 2.5, 1e-12);
}

TEST(Reynolds_Number_Command, Cancel_Or_A_Dialog_Left_Open_Analyses_Nothing_And_Keeps_The_Points) {
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    Test_App t;
    auto& st = t.st();
    t.Fill_Slot(0, "First", 41);
    const auto feet_x = st.Foil_X;
    t.services.dialog_scripts.push_back(Script<Reynolds_Number_Dialog>([&](Reynolds_Number_Dialog& d) {
      d.Altitude_Bar_Change(30000);
      d.Chord_Length_Bar_Change(1000);
      if (cancel) d.Cancel_Click();
    }));
    Run_Command(t.app, cmd::Reynolds_Number);
    EXPECT_FALSE(st.Dialog_OK);
    EXPECT_EQ(st.Foil_X, feet_x);
    EXPECT_EQ(st.Chord[0], 4);
    EXPECT_EQ(st.Density, 0.0023769);
    EXPECT_EQ(st.Lift_Coef[0][8], 0);
  }
}

TEST(Surface_Conditions_Command, Stores_The_Settings_And_Analyses_Every_Airfoil) {
  Test_App t;
  auto& st = t.st();
  t.Fill_Slot(0, "First", 41);
  Run_Command(t.app, cmd::Airfoil_2);
  t.Fill_Slot(1, "Second", 41);
  st.mnuReynoldsNumber = false;  // no mode ticked
  t.services.dialog_scripts.push_back(Script<Surface_Conditions_Dialog>([](Surface_Conditions_Dialog& d) {
    d.Roughness_Bar_Change(400);
    d.Lower_Transition_Bar_Change(0);
    d.UpdateCalcs_Click();
  }));
  Run_Command(t.app, cmd::Surface_Conditions);
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Surface Conditions"});
  EXPECT_EQ(st.Roughness, 4);
  EXPECT_EQ(st.Lower_LaminarTurbulent_Transition, 0);
  EXPECT_EQ(st.Upper_LaminarTurbulent_Transition, 1);
  EXPECT_TRUE(st.mnuReynoldsNumber);
  EXPECT_FALSE(st.Calc_All);
  EXPECT_NE(st.Lift_Coef[0][8], 0);
  EXPECT_NE(st.Lift_Coef[1][8], 0);
}

TEST(Surface_Conditions_Command, Without_OK_Or_Points_Analyses_Nothing) {
  struct Case {
    bool filled;
    bool ok;
  };
  for (const auto& c : {Case{true, false}, Case{false, true}}) {
    Test_App t;
    auto& st = t.st();
    if (c.filled) t.Fill_Slot(0, "First", 41);
    t.services.dialog_scripts.push_back(Script<Surface_Conditions_Dialog>([&](Surface_Conditions_Dialog& d) {
      d.Roughness_Bar_Change(100);
      if (c.ok) {
        d.UpdateCalcs_Click();
      } else {
        d.Cancel_Click();
      }
    }));
    Run_Command(t.app, cmd::Surface_Conditions);
    EXPECT_EQ(t.services.shown_dialogs.size(), 1u);
    EXPECT_EQ(st.Roughness, c.ok ? 1 : 0);  // the settings hold for airfoils still to come
    EXPECT_EQ(st.Lift_Coef[0][8], 0);
  }
}

}  // namespace
}  // namespace corvane
