#include "dialogs/constant_lift_dialog.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "core/messages.h"
#include "test_app.h"
#include "viscous/atmosphere.h"

namespace corvane {
namespace {

using testing::Test_App;

// A program just started with airfoils in slots 0 and 1 (slot 1 at a chord of 3 ft, with an
// undeflected copy), not yet opened.
struct Constant_Lift_Fixture : ::testing::Test {
  Test_App t;
  Airfoil_Store& st = t.st();
  Constant_Lift_Dialog dialog{t.app};
  std::unique_ptr<Airfoil_Store> before;  // the store as it was before opening

  void SetUp() override {
    t.Fill_Slot(0, "First", 51);
    st.Chord[1] = 3;
    t.Fill_Slot(1, "Second", 41);
    st.Num_Airfoil = 2;
    st.Has_Undeflected[1] = true;
    st.Undeflected_Count[1] = 2;
    st.Undeflected_X[1][1] = 1.5;
    st.Undeflected_Y[1][2] = -0.3;
    before = Make_Store();
    *before = st;
  }

  void Expect_As_Before() {
    EXPECT_EQ(st.Altitude, before->Altitude);
    EXPECT_EQ(st.Density, before->Density);
    EXPECT_EQ(st.Viscosity, before->Viscosity);
    EXPECT_EQ(st.Mach, before->Mach);
    EXPECT_EQ(st.Chord, before->Chord);
    EXPECT_EQ(st.Reynolds, before->Reynolds);
    EXPECT_EQ(st.Free_Stream_Velocity, before->Free_Stream_Velocity);
    EXPECT_EQ(st.Foil_X, before->Foil_X);
    EXPECT_EQ(st.Foil_Y, before->Foil_Y);
    EXPECT_EQ(st.Undeflected_X, before->Undeflected_X);
    EXPECT_EQ(st.Undeflected_Y, before->Undeflected_Y);
  }
};

TEST_F(Constant_Lift_Fixture, Opens_On_The_Speeds_Of_Airfoil_0_Kept_10_Feet_Per_Second_Apart) {
  // After a reset both speeds are the same (118.33 ft/s): the maximum moves up by 10 ft/s.
  dialog.Form_Load();
  EXPECT_FALSE(dialog.Closed());
  EXPECT_EQ(dialog.MinVelocity_Bar().Value, 5916);
  EXPECT_EQ(dialog.MaxVelocity_Bar().Value, 6416);
  EXPECT_EQ(dialog.Chord_Length_Bar().Value, 4800);
  EXPECT_EQ(dialog.Altitude_Bar().Value, 0);
  EXPECT_EQ(dialog.Minimum_V(), "118.3");
  EXPECT_EQ(dialog.Minimum_MPH(), "80.7");
  EXPECT_EQ(dialog.ReynoldsLow(), "3,000,587");
  EXPECT_EQ(dialog.MachNumberLow(), "0.106");
  EXPECT_EQ(dialog.Maximum_V(), "128.3");
  EXPECT_EQ(dialog.Maximum_MPH(), "87.5");
  EXPECT_EQ(dialog.ReynoldsHigh(), "3,254,229");
  EXPECT_EQ(dialog.MachNumberHigh(), "0.115");
  EXPECT_EQ(dialog.Inches(), "48.00");
  EXPECT_EQ(dialog.Airfoil_Chord(), "4.00");
  EXPECT_EQ(dialog.Altitude(), "0");
  EXPECT_EQ(dialog.Density(), "0.0023769");
  EXPECT_EQ(dialog.OAT(), "59.0");
  EXPECT_EQ(dialog.Visc(), "0.000000375");
  // The atmosphere of the altitude shown.
  EXPECT_EQ(st.Density, Atmosphere_Density(0));
  EXPECT_EQ(st.Viscosity, Atmosphere_Viscosity(0));
  // Every stored point in chord units, each slot with its own chord, the undeflected copy too.
  EXPECT_DOUBLE_EQ(st.Foil_X[0][1], 1);
  EXPECT_DOUBLE_EQ(st.Foil_X[0][26], 0);
  EXPECT_DOUBLE_EQ(st.Foil_X[1][21], 0);
  EXPECT_DOUBLE_EQ(st.Foil_Y[1][10], before->Foil_Y[1][10] / 3);
  EXPECT_DOUBLE_EQ(st.Undeflected_X[1][1], 1);
  EXPECT_DOUBLE_EQ(st.Undeflected_Y[1][2], -0.1);
}

TEST_F(Constant_Lift_Fixture, Opening_Keeps_Speeds_Already_Apart_And_Pulls_Back_What_The_Bars_Refuse) {
  struct Case {
    double minimum, maximum;  // stored, ft/s
    int min_bar, max_bar;     // on opening
  };
  const Case cases[] = {
      {40, 200, 2000, 10000},   // as a calculation left them
      {300, 400, 11000, 20000},  // a minimum above 220 ft/s is pulled back
      {30, 20, 1500, 2500},     // a maximum below 50 ft/s is pulled up
      {200, 205, 10000, 10500},  // too close: the maximum moves up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minimum);
    st.Free_Stream_Velocity[0][st.Num_Alpha] = c.minimum;
    st.Free_Stream_Velocity[0][0] = c.maximum;
    Constant_Lift_Dialog fresh(t.app);
    fresh.Form_Load();
    EXPECT_EQ(fresh.MinVelocity_Bar().Value, c.min_bar);
    EXPECT_EQ(fresh.MaxVelocity_Bar().Value, c.max_bar);
    fresh.Cancel_Click();
  }
}

TEST_F(Constant_Lift_Fixture, Speed_Bars_Are_Pulled_Back_And_Push_Each_Other_10_Feet_Per_Second_Apart) {
  struct Case {
    const char* what;
    int min_start, max_start;
    bool move_minimum;
    int value;
    int min_after, max_after;
  };
  const Case cases[] = {
      {"minimum above 11000", 3000, 15000, true, 11001, 11000, 15000},
      {"minimum at the bar's end", 3000, 15000, true, 25000, 11000, 15000},
      {"minimum pushes the maximum", 3000, 6000, true, 9000, 9000, 9500},
      {"minimum pulled back, then pushes", 3000, 6000, true, 20000, 11000, 11500},
      {"minimum exactly 10 ft/s below", 3000, 6000, true, 5500, 5500, 6000},
      {"maximum below 2500", 1000, 6000, false, 2499, 1000, 2500},
      {"maximum at the bar's start", 1000, 6000, false, 250, 1000, 2500},
      {"maximum pushes the minimum", 5000, 9000, false, 5200, 4700, 5200},
      {"maximum pulled up, then pushes", 2400, 9000, false, 300, 2000, 2500},
      {"maximum exactly 10 ft/s above", 5000, 9000, false, 5500, 5000, 5500},
  };
  dialog.Form_Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.MaxVelocity_Bar_Change(20000);
    dialog.MinVelocity_Bar_Change(c.min_start);
    dialog.MaxVelocity_Bar_Change(c.max_start);
    ASSERT_EQ(dialog.MinVelocity_Bar().Value, c.min_start);
    ASSERT_EQ(dialog.MaxVelocity_Bar().Value, c.max_start);
    if (c.move_minimum) {
      dialog.MinVelocity_Bar_Change(c.value);
    } else {
      dialog.MaxVelocity_Bar_Change(c.value);
    }
    EXPECT_EQ(dialog.MinVelocity_Bar().Value, c.min_after);
    EXPECT_EQ(dialog.MaxVelocity_Bar().Value, c.max_after);
    EXPECT_EQ(dialog.Minimum_V(), Format(c.min_after / 50.0, "0.0"));
    EXPECT_EQ(dialog.Maximum_V(), Format(c.max_after / 50.0, "0.0"));
  }
  dialog.MinVelocity_Bar_Change(11000);
  EXPECT_EQ(dialog.Minimum_V(), "220.0");
  EXPECT_EQ(dialog.Minimum_MPH(), "150.0");
}

TEST_F(Constant_Lift_Fixture, Reynolds_And_Mach_Labels_Follow_The_Chord_And_The_Altitude) {
  dialog.Form_Load();
  dialog.Chord_Length_Bar_Change(4150);
  EXPECT_EQ(dialog.Inches(), "41.50");
  EXPECT_EQ(dialog.Airfoil_Chord(), "3.46");
  EXPECT_EQ(st.Chord[0], 3.46);
  EXPECT_EQ(st.Chord[1], 3);  // the other airfoils follow on OK

  dialog.Altitude_Bar_Change(32000);
  EXPECT_EQ(dialog.Altitude(), "32,000");
  EXPECT_EQ(dialog.Density(), "0.0008255");
  EXPECT_EQ(dialog.OAT(), "-55.1");
  EXPECT_EQ(dialog.Visc(), "0.000000306");
  EXPECT_EQ(st.Density, Atmosphere_Density(32000));
  EXPECT_EQ(st.Viscosity, Atmosphere_Viscosity(32000));
  // Shown speed x density x chord / viscosity; the speed of sound at -55.1 F as shown.
  EXPECT_EQ(dialog.ReynoldsLow(), "1,105,138");
  EXPECT_EQ(dialog.MachNumberLow(), "0.120");
  EXPECT_EQ(dialog.ReynoldsHigh(), "1,198,556");
  EXPECT_EQ(dialog.MachNumberHigh(), "0.130");
  EXPECT_EQ(dialog.Minimum_V(), "118.3");  // the speeds stay
}

TEST_F(Constant_Lift_Fixture, Typed_Entries_Move_Their_Bars) {
  struct Case {
    void (Constant_Lift_Dialog::*click)();
    const char* prompt;
    const char* typed;
    const Scroll_Bar_State& (Constant_Lift_Dialog::*bar)() const;
    int position;
  };
  using D = Constant_Lift_Dialog;
  const Case cases[] = {
      {&D::Maximum_V_Click, "Maximum Velocity (ft/sec)", "300", &D::MaxVelocity_Bar, 15000},
      {&D::Minimum_V_Click, "Minimum Velocity (ft/sec)", "60.02", &D::MinVelocity_Bar, 3001},
      {&D::Minimum_MPH_Click, "Minimum Velocity (miles per hour)", "60", &D::MinVelocity_Bar, 4400},
      {&D::Maximum_MPH_Click, "Maximum Velocity (miles per hour)", "340.9", &D::MaxVelocity_Bar, 24999},
      {&D::Minimum_V_Click, "Minimum Velocity (ft/sec)", "220", &D::MinVelocity_Bar, 11000},
      {&D::Minimum_MPH_Click, "Minimum Velocity (miles per hour)", "3.4", &D::MinVelocity_Bar, 250},
      {&D::Maximum_V_Click, "Maximum Velocity (ft/sec)", "50", &D::MaxVelocity_Bar, 2500},
      {&D::Minimum_V_Click, "Minimum Velocity (ft/sec)", "45", &D::MinVelocity_Bar, 2250},
      {&D::Altitude_Click, "Altitude (feet)", "12345.6", &D::Altitude_Bar, 12346},
      {&D::Airfoil_Chord_Click, "Chord (feet)", "2.5", &D::Chord_Length_Bar, 3000},
      {&D::Inches_Click, "Chord (inches)", "2", &D::Chord_Length_Bar, 200},
  };
  dialog.Form_Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    t.services.prompt_answers = {c.typed};
    (dialog.*c.click)();
    EXPECT_EQ(t.services.prompts.back(), c.prompt);
    EXPECT_EQ((dialog.*c.bar)().Value, c.position);
  }
  // A typed minimum keeps the 10 ft/s too: 45 ft/s pushed the maximum up from 50.
  EXPECT_EQ(dialog.Minimum_V(), "45.0");
  EXPECT_EQ(dialog.Maximum_V(), "55.0");
  EXPECT_EQ(dialog.Altitude(), "12,346");
  EXPECT_EQ(dialog.Airfoil_Chord(), "0.17");
  EXPECT_EQ(st.Chord[0], 0.17);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Constant_Lift_Fixture, Entries_Out_Of_Range_Are_Refused_With_The_Range) {
  struct Case {
    void (Constant_Lift_Dialog::*click)();
    const char* typed;
    const char* range;
  };
  using D = Constant_Lift_Dialog;
  const Case cases[] = {
      {&D::Minimum_V_Click, "220.1", "5 ft/sec and 220 ft/sec."},
      {&D::Minimum_V_Click, "4.9", "5 ft/sec and 220 ft/sec."},
      {&D::Maximum_V_Click, "49.9", "50 ft/sec and 500 ft/sec."},
      {&D::Maximum_V_Click, "500.1", "50 ft/sec and 500 ft/sec."},
      {&D::Minimum_MPH_Click, "150.1", "3.4 miles per hour and 150 miles per hour."},
      {&D::Maximum_MPH_Click, "34", "34.1 miles per hour and 340.9 miles per hour."},
      {&D::Altitude_Click, "32001", "0 feet and 32000 feet."},
      {&D::Airfoil_Chord_Click, "10.01", "0.167 feet and 10 feet."},
      {&D::Inches_Click, "1.9", " 2 inches and 120 inches."},
  };
  dialog.Form_Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    t.services.messages.clear();
    t.services.prompt_answers = {c.typed, "", "fast"};
    (dialog.*c.click)();
    (dialog.*c.click)();  // cancelled
    (dialog.*c.click)();  // not a number
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, msg::Allowable_Range(c.range));
  }
  EXPECT_EQ(dialog.MinVelocity_Bar().Value, 5916);
  EXPECT_EQ(dialog.MaxVelocity_Bar().Value, 6416);
  EXPECT_EQ(dialog.Altitude_Bar().Value, 0);
  EXPECT_EQ(dialog.Chord_Length_Bar().Value, 4800);
}

TEST_F(Constant_Lift_Fixture, OK_Stores_The_Shown_Values_For_Every_Airfoil_And_Rescales_The_Points) {
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= Max_Alpha_Index; ++i) st.Free_Stream_Velocity[s][i] = 70 + i;
  }
  st.Dialog_OK = false;
  dialog.Form_Load();
  dialog.Altitude_Bar_Change(5000);
  dialog.Chord_Length_Bar_Change(6000);  // 5 ft
  dialog.MinVelocity_Bar_Change(2013);   // 40.26 ft/s, shown 40.3
  dialog.MaxVelocity_Bar_Change(11236);  // 224.72 ft/s, shown 224.7
  const std::string reynolds_low = dialog.ReynoldsLow(), reynolds_high = dialog.ReynoldsHigh();
  dialog.UpdateCalcs_Click();
  ASSERT_TRUE(dialog.Closed());
  EXPECT_TRUE(st.Dialog_OK);
  EXPECT_EQ(st.Altitude, 5000);
  EXPECT_EQ(st.Density, Atmosphere_Density(5000));
  const int na = st.Num_Alpha;
  for (int s = 0; s < Slot_Count; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(st.Chord[s], 5);
    EXPECT_EQ(st.Free_Stream_Velocity[s][na], 40.3);
    EXPECT_EQ(st.Free_Stream_Velocity[s][0], 224.7);
    EXPECT_EQ(st.Reynolds[s][na], *Parse_Number(reynolds_low));
    EXPECT_EQ(st.Reynolds[s][0], *Parse_Number(reynolds_high));
    EXPECT_EQ(st.Free_Stream_Velocity[s][1], 71);  // the angles between are the calculation's
  }
  // In feet at the new chord, from whatever chord each slot had; the undeflected copy too.
  for (int k = 1; k <= 51; ++k) {
    EXPECT_NEAR(st.Foil_X[0][k], before->Foil_X[0][k] * 5 / 4, 1e-12);
    EXPECT_NEAR(st.Foil_Y[0][k], before->Foil_Y[0][k] * 5 / 4, 1e-12);
  }
  for (int k = 1; k <= 41; ++k) EXPECT_NEAR(st.Foil_Y[1][k], before->Foil_Y[1][k] * 5 / 3, 1e-12);
  EXPECT_NEAR(st.Undeflected_X[1][1], 2.5, 1e-12);
  EXPECT_NEAR(st.Undeflected_Y[1][2], -0.5, 1e-12);
  EXPECT_EQ(st.Foil_X[2], before->Foil_X[2]);  // the empty slot stays empty
}

TEST_F(Constant_Lift_Fixture, Cancel_Restores_Everything_And_Clears_Dialog_OK_Even_When_It_Was_Set) {
  ASSERT_TRUE(st.Dialog_OK);
  dialog.Form_Load();
  dialog.Altitude_Bar_Change(20000);
  dialog.Chord_Length_Bar_Change(7000);
  dialog.MinVelocity_Bar_Change(3000);
  dialog.MaxVelocity_Bar_Change(20000);
  EXPECT_NE(st.Density, before->Density);
  EXPECT_EQ(st.Chord[0], 5.83);
  dialog.Cancel_Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(st.Dialog_OK);
  Expect_As_Before();
}

TEST_F(Constant_Lift_Fixture, Opening_That_Fails_Leaves_Nothing_Changed) {
  st.Chord[1] = 0;  // no chord units for slot 1
  before->Chord[1] = 0;
  EXPECT_THROW(dialog.Form_Load(), Runtime_Error);
  Expect_As_Before();
}

TEST_F(Constant_Lift_Fixture, Help_Opens_Its_Page) {
  dialog.Form_Load();
  dialog.mnuHelp_Click();
  EXPECT_EQ(t.services.opened_documents, std::vector<std::string>{st.App_Folder + "Help/HelpConstantLift.htm"});
  EXPECT_FALSE(dialog.Closed());
}

}  // namespace
}  // namespace corvane
