/*
 * Exercises the Reynolds-number dialog over a Test_App with two filled slots: bar changes, typed
 * entries, range checks, the low-Reynolds question, Cancel, OK and Help. The fixture saves the
 * points in feet before Form_Load, which converts them to chord units and recomputes the flight
 * condition from the altitude. Each dialog label is then read back as a formatted string. The
 * number bar stands for Re/2000, or V·20 in speed mode; the chord bar for inches·100; the altitude
 * bar for feet. Cancel, or No to the low-Reynolds question, must restore the opening state, while
 * OK writes the shown values to every slot and angle.
 */
#include "dialogs/reynolds_number.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "core/messages.h"
#include "test_app.h"
#include "viscous/atmosphere.h"

namespace corvane {
namespace {

using testing::Test_App;

// A program just started, with an airfoil in slots 0 and 1, and the dialog opened on it.
struct Reynolds_Fixture : ::testing::Test {
  Test_App t;
  Airfoil_Store& st = t.st();
  Reynolds_Number_Dialog dialog{t.app};
  // The points as Fill_Slot stored them, in feet, before the dialog converts them.
  Per_Slot<Point_Array> feet_x{}, feet_y{};

  void SetUp() override {
    t.Fill_Slot(0, "First", 51);
    t.Fill_Slot(1, "Second", 41);
    st.Num_Airfoil = 2;
    feet_x = st.Foil_X;
    feet_y = st.Foil_Y;
    // Runs after the copies are taken, so they keep the feet values against which the later
    // rescaling is checked.
    dialog.Form_Load();
  }

  // The state Cancel must give back, compared field by field.
  void Expect_Opening_State(double density, double viscosity) {
    // Density and viscosity are passed in because the dialog changes them on opening. The 4 ft
    // chord and the Re of 3,000,000 are the opening values, also checked in an unfilled slot.
    EXPECT_EQ(st.Density, density);
    EXPECT_EQ(st.Viscosity, viscosity);
    EXPECT_EQ(st.Altitude, 0);
    EXPECT_EQ(st.Chord[0], 4);
    EXPECT_EQ(st.Chord[2], 4);
    EXPECT_EQ(st.Reynolds[1][3], 3000000);
    EXPECT_EQ(st.Foil_X, feet_x);
    EXPECT_EQ(st.Foil_Y, feet_y);
  }
};

// Re 3,000,000 = 2000·1500 on the number bar; 4800/100 = 48 in is shown as 4.00 ft. Speed =
// 3e6·3.75e-7/(0.0023769·4) ≈ 118.3 ft/s, which is 80.7 mph.
TEST_F(Reynolds_Fixture, Opens_On_The_Flight_Condition_Of_Airfoil_0_With_The_Points_In_Chord_Units) {
  EXPECT_TRUE(dialog.Reynolds_Number_Calculation());
  EXPECT_EQ(dialog.Reynold(), "3,000,000");
  EXPECT_EQ(dialog.Free_Stream_Velocity(), "118.3");
  EXPECT_EQ(dialog.MPH(), "80.7");
  EXPECT_EQ(dialog.MachNumber(), "0.106");
  EXPECT_EQ(dialog.Inches(), "48.00");
  EXPECT_EQ(dialog.Airfoil_Chord(), "4.00");
  EXPECT_EQ(dialog.Altitude(), "0");
  EXPECT_EQ(dialog.Density(), "0.0023769");
  EXPECT_EQ(dialog.OAT(), "59.0");
  EXPECT_EQ(dialog.Visc(), "0.000000375");
  EXPECT_EQ(dialog.Number_Bar().Value, 1500);
  EXPECT_EQ(dialog.Chord_Length_Bar().Value, 4800);
  EXPECT_EQ(dialog.Altitude_Bar().Value, 0);
  // The density follows the altitude.
  EXPECT_EQ(st.Density, Atmosphere_Density(0));
  // Trailing edge at x/c = 1, leading edge at 0, in both filled slots.
  EXPECT_DOUBLE_EQ(st.Foil_X[0][1], 1);
  // Point 1 is the trailing edge and point 26 the leading edge of the 51-point section (point 21
  // of the 41-point one); y is divided by the 4 ft chord.
  EXPECT_DOUBLE_EQ(st.Foil_X[0][26], 0);
  EXPECT_DOUBLE_EQ(st.Foil_X[1][21], 0);
  EXPECT_DOUBLE_EQ(st.Foil_Y[0][13], feet_y[0][13] / 4);
}

TEST_F(Reynolds_Fixture, Bars_Recompute_The_Dependent_Values) {
  // Reynolds mode: Re = 2000 * position, speed from it at the chord of airfoil 0.
  dialog.Number_Bar_Change(1000);
  // Position 1000 gives 2000·1000 = 2,000,000.
  EXPECT_EQ(dialog.Reynold(), "2,000,000");
  const double v = 2e6 * st.Viscosity / (st.Density * 4);
  EXPECT_EQ(dialog.Free_Stream_Velocity(), Format(v, "0.0"));
  EXPECT_EQ(dialog.MPH(), Format(v * 3600 / 5280, "0.0"));

  // The chord: inches = position / 100, feet from the inches shown, every airfoil's chord.
  dialog.Chord_Length_Bar_Change(4150);
  // 4150 means 41.50 in, and 41.5/12 = 3.458 ft is shown and stored as 3.46. Every slot takes that
  // chord, and the speed is worked from the rounded value.
  EXPECT_EQ(dialog.Inches(), "41.50");
  EXPECT_EQ(dialog.Airfoil_Chord(), "3.46");
  for (int s = 0; s < Slot_Count; ++s) EXPECT_EQ(st.Chord[s], 3.46);
  EXPECT_EQ(dialog.Free_Stream_Velocity(), Format(2e6 * st.Viscosity / (st.Density * 3.46), "0.0"));

  // The altitude: density, temperature and viscosity of the standard atmosphere; the Mach
  // number with the speed of sound at the temperature as shown.
  dialog.Altitude_Bar_Change(32000);
  // The altitude bar's top end; the density, temperature and viscosity follow the standard
  // atmosphere there.
  EXPECT_EQ(dialog.Altitude(), "32,000");
  EXPECT_EQ(dialog.Density(), "0.0008255");
  EXPECT_EQ(dialog.OAT(), "-55.1");
  EXPECT_EQ(dialog.Visc(), "0.000000306");
  EXPECT_EQ(st.Density, Atmosphere_Density(32000));
  EXPECT_EQ(st.Viscosity, Atmosphere_Viscosity(32000));
  const double v_high = 2e6 * st.Viscosity / (st.Density * 3.46);
  EXPECT_EQ(dialog.Free_Stream_Velocity(), Format(v_high, "0.0"));
  // The Mach number uses the speed of sound at the rounded temperature shown, −55.1 °F.
  EXPECT_EQ(dialog.MachNumber(), Format(v_high / Speed_Of_Sound(-55.1), "0.000"));

  // Speed mode: the bar keeps standing for the speed shown, then sets V = position / 20.
  dialog.Velocity_Calculation_Click();
  // Switching to speed mode puts the current speed on the bar as V·20, so the bar keeps standing
  // for the same flight condition.
  EXPECT_TRUE(dialog.Velocity_Calculation());
  EXPECT_EQ(dialog.Number_Bar().Value, static_cast<int>(std::lround(v_high * 20)));
  // 1000/20 = 50.0 ft/s; the Reynolds number now follows from the speed.
  dialog.Number_Bar_Change(1000);
  EXPECT_EQ(dialog.Free_Stream_Velocity(), "50.0");
  EXPECT_EQ(dialog.Reynold(), Format(50 * st.Density * 3.46 / st.Viscosity, "##,##0"));
  // Back to Reynolds mode: the bar stands for the Reynolds number shown.
  dialog.Reynolds_Number_Calculation_Click();
  // Back in Reynolds mode, the position is the Re computed at 50 ft/s divided by 2000.
  EXPECT_EQ(dialog.Number_Bar().Value,
            static_cast<int>(std::lround(50 * st.Density * 3.46 / st.Viscosity / 2000)));
}

// A typed Reynolds number switches back to Reynolds mode. 1,234,567/2000 = 617.28 gives position
// 617, so the value shown and stored is 617·2000 = 1,234,000.
TEST_F(Reynolds_Fixture, A_Typed_Reynolds_Number_Lands_On_A_Multiple_Of_2000_And_Is_Stored_So) {
  dialog.Velocity_Calculation_Click();
  t.services.prompt_answers = {"1,234,567"};
  dialog.Reynold_Click();
  EXPECT_EQ(t.services.prompts.back(), "Reynolds Number");
  EXPECT_TRUE(dialog.Reynolds_Number_Calculation());
  EXPECT_EQ(dialog.Number_Bar().Value, 617);
  EXPECT_EQ(dialog.Reynold(), "1,234,000");
  dialog.UpdateCalcs_Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_TRUE(st.Dialog_OK);
  EXPECT_TRUE(t.services.messages.empty());
  // OK writes the value to every slot and angle; slot 2, index 30 is one of them.
  EXPECT_EQ(st.Reynolds[0][0], 1234000);
  EXPECT_EQ(st.Reynolds[2][30], 1234000);
}

// Each entry moves its bar and may switch the mode. 88.03·20 = 1760.6 gives 1761; Re 20000/2000
// gives 10 in Reynolds mode; 60 mph = 88 ft/s gives 1760 and speed mode again. The altitude rounds
// to 12346, 2.5 ft = 30 in gives 3000, and 2 in gives 200.
TEST_F(Reynolds_Fixture, Typed_Entries_Move_Their_Bars) {
  struct Case {
    void (Reynolds_Number_Dialog::*click)();
    const char* typed;
    const Scroll_Bar_State& (Reynolds_Number_Dialog::*bar)() const;
    int position;
    bool reynolds_mode;
  };
  const Case cases[] = {
      {&Reynolds_Number_Dialog::Free_Stream_Velocity_Click, "88.03", &Reynolds_Number_Dialog::Number_Bar, 1761, false},
      {&Reynolds_Number_Dialog::Reynold_Click, "20000", &Reynolds_Number_Dialog::Number_Bar, 10, true},
      {&Reynolds_Number_Dialog::MPH_Click, "60", &Reynolds_Number_Dialog::Number_Bar, 1760, false},
      {&Reynolds_Number_Dialog::Altitude_Click, "12345.6", &Reynolds_Number_Dialog::Altitude_Bar, 12346, false},
      {&Reynolds_Number_Dialog::Airfoil_Chord_Click, "2.5", &Reynolds_Number_Dialog::Chord_Length_Bar, 3000, false},
      {&Reynolds_Number_Dialog::Inches_Click, "2", &Reynolds_Number_Dialog::Chord_Length_Bar, 200, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    t.services.prompt_answers = {c.typed};
    (dialog.*c.click)();
    EXPECT_EQ((dialog.*c.bar)().Value, c.position);
    EXPECT_EQ(dialog.Reynolds_Number_Calculation(), c.reynolds_mode);
  }
  // State left by the last cases: 88 ft/s from 60 mph, and a 2 in chord shown and stored as 2/12 ≈
  // 0.17 ft.
  EXPECT_EQ(dialog.Free_Stream_Velocity(), "88.0");
  EXPECT_EQ(dialog.MPH(), "60.0");
  EXPECT_EQ(dialog.Altitude(), "12,346");
  EXPECT_EQ(dialog.Inches(), "2.00");
  EXPECT_EQ(dialog.Airfoil_Chord(), "0.17");
  EXPECT_EQ(st.Chord[1], 0.17);
  EXPECT_TRUE(t.services.messages.empty());
}

// As the other flight-condition dialogs do, a position beyond either end stands at that end.
TEST_F(Reynolds_Fixture, A_Position_Beyond_A_Bar_Stands_At_Its_End) {
  // kept is the end position the bar is left at, read through label. The chord bar runs from 200
  // (2 in) to 12000 (120 in = 10 ft); the altitude bar from 0 to 32000.
  struct Case {
    void (Reynolds_Number_Dialog::*change)(int);
    const Scroll_Bar_State& (Reynolds_Number_Dialog::*bar)() const;
    const std::string& (Reynolds_Number_Dialog::*label)() const;
    int position, kept;
    const char* shown;
  };
  const Case cases[] = {
      {&Reynolds_Number_Dialog::Chord_Length_Bar_Change, &Reynolds_Number_Dialog::Chord_Length_Bar,
       &Reynolds_Number_Dialog::Inches, 100, 200, "2.00"},
      {&Reynolds_Number_Dialog::Chord_Length_Bar_Change, &Reynolds_Number_Dialog::Chord_Length_Bar,
       &Reynolds_Number_Dialog::Airfoil_Chord, 20000, 12000, "10.00"},
      {&Reynolds_Number_Dialog::Altitude_Bar_Change, &Reynolds_Number_Dialog::Altitude_Bar,
       &Reynolds_Number_Dialog::Altitude, -500, 0, "0"},
      {&Reynolds_Number_Dialog::Altitude_Bar_Change, &Reynolds_Number_Dialog::Altitude_Bar,
       &Reynolds_Number_Dialog::Altitude, 40000, 32000, "32,000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    (dialog.*c.change)(c.position);
    EXPECT_EQ((dialog.*c.bar)().Value, c.kept);
    EXPECT_EQ((dialog.*c.label)(), c.shown);
  }
  // The last chord case leaves every slot at 10 ft, and the last altitude case leaves the density
  // at 32000 ft.
  for (int s = 0; s < Slot_Count; ++s) EXPECT_EQ(st.Chord[s], 10);
  EXPECT_EQ(st.Density, Atmosphere_Density(32000));
}

// The MPH limit 340.9 is 500 ft/s·3600/5280, and the chord limit 0.167 ft is 2 in/12.
TEST_F(Reynolds_Fixture, Entries_Out_Of_Range_Are_Refused_With_The_Range) {
  struct Case {
    void (Reynolds_Number_Dialog::*click)();
    const char* prompt;
    const char* typed;
    const char* range;
  };
  const Case cases[] = {
      {&Reynolds_Number_Dialog::Reynold_Click, "Reynolds Number", "19999", " 20000 and 20000000."},
      {&Reynolds_Number_Dialog::Reynold_Click, "Reynolds Number", "20000001", " 20000 and 20000000."},
      {&Reynolds_Number_Dialog::Free_Stream_Velocity_Click, "Free Stream Velocity (ft/sec)", "500.1",
       "0.1 ft/sec and 500 ft/sec."},
      {&Reynolds_Number_Dialog::MPH_Click, "Free Stream Velocity (miles per hour)", "0.09",
       "0.1 ft/sec and 340.9 miles per hour."},
      {&Reynolds_Number_Dialog::Altitude_Click, "Altitude (feet)", "-1", "0 feet and 32000 feet."},
      {&Reynolds_Number_Dialog::Airfoil_Chord_Click, "Chord (feet)", "0.16", "0.167 feet and 10 feet."},
      {&Reynolds_Number_Dialog::Inches_Click, "Chord (inches)", "121", " 2 inches and 120 inches."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    t.services.messages.clear();
    // Each prompt is answered three times: out of range, empty and not a number. Only the first
    // gives a message, which names the allowed range.
    t.services.prompt_answers = {c.typed, "", "many"};
    (dialog.*c.click)();
    (dialog.*c.click)();  // cancelled
    (dialog.*c.click)();  // not a number
    EXPECT_EQ(t.services.prompts.back(), c.prompt);
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, msg::Allowable_Range(c.range));
  }
  // Nothing moved.
  EXPECT_EQ(dialog.Number_Bar().Value, 1500);
  EXPECT_EQ(dialog.Reynold(), "3,000,000");
  EXPECT_EQ(dialog.Altitude_Bar().Value, 0);
  EXPECT_EQ(dialog.Chord_Length_Bar().Value, 4800);
  EXPECT_EQ(st.Chord[0], 4);
}

// 10000 ft, a 2.5 ft chord and position 99 give Re 198,000. This is just under the 200,000 that
// the next test shows is not questioned.
TEST_F(Reynolds_Fixture, A_Low_Reynolds_Number_Is_Questioned_And_No_Acts_As_Cancel) {
  const double density = st.Density;  // as the dialog recomputed it on opening
  dialog.Altitude_Bar_Change(10000);
  dialog.Chord_Length_Bar_Change(3000);
  dialog.Number_Bar_Change(99);  // Re 198,000
  t.services.answers = {Answer::No};
  // No closes the dialog as Cancel does: Dialog_OK stays false and the opening state comes back.
  dialog.UpdateCalcs_Click();
  ASSERT_EQ(t.services.messages.size(), 1u);
  const auto& question = t.services.messages[0];
  EXPECT_EQ(question.text,
            "Corvane is based on calculations developed by Varnholt\r\n"
            "in NASA Technical Report NASA-TM-80210 which states that the\r\n"
            "results should be valid with a Reynolds Number as low as 20,000.\r\n"
            "You have a Reynolds Number sufficiently low that is should be \r\n"
            "considered suspect until verified by some alternate means.\r\n"
            "\r\n"
            "Do you really want to continue?");
  EXPECT_EQ(question.buttons, Buttons::Yes_No);
  EXPECT_EQ(question.icon, Icon::Question);
  EXPECT_EQ(question.title, "Reynolds Number");
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(st.Dialog_OK);
  // The opening values are back (the density as it was before the dialog opened).
  EXPECT_EQ(st.Density, 0.0023769);
  EXPECT_NE(density, 0.0023769);
  Expect_Opening_State(0.0023769, 3.75e-7);
}

TEST_F(Reynolds_Fixture, Yes_To_The_Low_Reynolds_Question_Stores_And_200000_Is_Not_Asked_About) {
  dialog.Number_Bar_Change(100);  // Re 200,000: no question
  dialog.UpdateCalcs_Click();
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_EQ(st.Reynolds[0][0], 200000);

  // A second dialog opens on the stored 200,000. Its lowest number position, 1, gives 2,000, below
  // the 20,000 that a typed entry accepts, and Yes stores it.
  Reynolds_Number_Dialog again(t.app);
  again.Form_Load();
  again.Number_Bar_Change(1);  // the lowest position, Re 2,000, below what can be typed
  EXPECT_EQ(again.Reynold(), "2,000");
  t.services.answers = {Answer::Yes};
  again.UpdateCalcs_Click();
  // The only message is the question itself.
  EXPECT_EQ(t.services.messages.size(), 1u);
  EXPECT_TRUE(again.Closed());
  EXPECT_TRUE(st.Dialog_OK);
  EXPECT_EQ(st.Reynolds[1][8], 2000);
}

// Chord position 7000 means 70 in, or 5.83 ft.
TEST_F(Reynolds_Fixture, Cancel_Restores_Everything_The_Bars_Changed) {
  const double density = st.Density;
  dialog.Altitude_Bar_Change(20000);
  dialog.Chord_Length_Bar_Change(7000);
  dialog.Number_Bar_Change(3000);
  EXPECT_NE(st.Density, density);
  EXPECT_NE(st.Viscosity, 3.75e-7);
  EXPECT_EQ(st.Chord[0], 5.83);
  dialog.Cancel_Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(st.Dialog_OK);
  Expect_Opening_State(0.0023769, 3.75e-7);
}

TEST_F(Reynolds_Fixture, OK_Stores_The_Shown_Values_For_Every_Airfoil_And_Angle_And_Rescales_The_Points) {
  // Closing the fixture's dialog first means the values set below meet a fresh Form_Load. All of
  // them differ by slot and angle, so one stored value everywhere shows that OK overwrote each of
  // them.
  dialog.Cancel_Click();
  // Different values per slot and angle, as the constant-lift mode leaves them, a different
  // chord in slot 1, and an undeflected copy there (stored in feet as well).
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= Max_Alpha_Index; ++i) {
      st.Reynolds[s][i] = 1e6 + 1000 * i + s;
      st.Free_Stream_Velocity[s][i] = 50 + i + s;
    }
  }
  st.Chord[1] = 3;
  st.Has_Undeflected[1] = true;
  st.Undeflected_Count[1] = 2;
  st.Undeflected_X[1][1] = 1.5;
  st.Undeflected_Y[1][2] = -0.3;
  Reynolds_Number_Dialog fresh(t.app);
  fresh.Form_Load();
  // Form_Load converts slot 1's undeflected copy as well.
  EXPECT_DOUBLE_EQ(st.Undeflected_X[1][1], 1.0);
  fresh.Altitude_Bar_Change(5000);
  fresh.Chord_Length_Bar_Change(6000);  // 5 ft
  // 1234·2000 = 2,468,000.
  fresh.Number_Bar_Change(1234);
  const std::string reynold = fresh.Reynold(), speed = fresh.Free_Stream_Velocity(), mach = fresh.MachNumber();
  fresh.UpdateCalcs_Click();
  ASSERT_TRUE(fresh.Closed());
  EXPECT_TRUE(st.Dialog_OK);
  EXPECT_EQ(reynold, "2,468,000");
  EXPECT_EQ(st.Altitude, 5000);
  // The stored Mach number and speed are the shown strings parsed back, not unrounded values.
  EXPECT_EQ(st.Mach, *Parse_Number(mach));
  EXPECT_EQ(st.Density, Atmosphere_Density(5000));
  for (int s = 0; s < Slot_Count; ++s) {
    EXPECT_EQ(st.Chord[s], 5);
    for (int i = 0; i <= Max_Alpha_Index; ++i) {
      EXPECT_EQ(st.Reynolds[s][i], 2468000);
      EXPECT_EQ(st.Free_Stream_Velocity[s][i], *Parse_Number(speed));
    }
  }
  // The points in feet at the new chord, from whatever chord each slot had.
  for (int k = 1; k <= 51; ++k) {
    // Slot 0 rescales from 4 ft to 5, slot 1 from its own 3 ft. For example, undeflected x 1.5·5/3
    // = 2.5 and y −0.3·5/3 = −0.5.
    EXPECT_NEAR(st.Foil_X[0][k], feet_x[0][k] * 5 / 4, 1e-12);
    EXPECT_NEAR(st.Foil_Y[0][k], feet_y[0][k] * 5 / 4, 1e-12);
  }
  for (int k = 1; k <= 41; ++k) EXPECT_NEAR(st.Foil_X[1][k], feet_x[1][k] * 5 / 3, 1e-12);
  EXPECT_NEAR(st.Undeflected_X[1][1], 2.5, 1e-12);
  EXPECT_NEAR(st.Undeflected_Y[1][2], -0.5, 1e-12);
  EXPECT_EQ(st.Foil_X[2][1], 0);  // the empty slot stays empty
}

// Help opens the dialog's page under the application folder and leaves the dialog open.
TEST_F(Reynolds_Fixture, Help_Opens_Its_Page) {
  dialog.mnuHelp_Click();
  EXPECT_EQ(t.services.opened_documents, std::vector<std::string>{st.App_Folder + "Help/HelpReynolds.htm"});
  EXPECT_FALSE(dialog.Closed());
}

}  // namespace
}  // namespace corvane
