/*
 * Drives the viscous flight-mode analyses through a scripted Test_App and checks what they leave
 * in the Airfoil_Store and the main window. Helpers build a NACA 2412 through its generator dialog
 * or a three-section tapered wing, and set the menu flags that choose a mode. Each test then runs
 * a calculation directly or through Run_Command. The test services answer prompts, run queued
 * dialog scripts, collect messages and observe progress yields. The tests cover constant lift,
 * wing simulation, the fall-back to the Reynolds-number mode when a mode cannot be flown, and the
 * rollback of a cancelled analysis.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "commands/driver.h"
#include "commands/flight_calculations.h"
#include "commands/flight_commands.h"
#include "commands/main_commands.h"
#include "core/messages.h"
#include "core/services.h"
#include "display/main_view.h"
#include "dialogs/constant_lift_dialog.h"
#include "dialogs/naca_4_5.h"
#include "test_app.h"
#include "viscous/flight_modes.h"

namespace corvane {
namespace {

using testing::Test_App;

// Sets the generator to 2 % camber at 40 % chord and 12 % thickness before Form_Load builds the
// section; the tests then read the result from slot 0.
void Make_Naca_2412(Test_App& t) {
  t.st().NACA_MaxMean = 2;
  t.st().NACA_MaxMeanPosition = 40;
  t.st().NACA_Thickness = 12;
  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
}

// Chooses exactly one of constant lift and wing, and clears the Reynolds-number flag so that it is
// not the mode in force.
void Viscous_Mode(Airfoil_Store& st, bool constant_lift) {
  st.mnuInviscid = false;
  st.mnuViscous = true;
  st.mnuReynoldsNumber = false;
  st.mnuConstantLift = constant_lift;
  st.mnuWing = !constant_lift;
}

// Speeds at index 0 (150) and Num_Alpha (60) are the two ends. With K = 60²·CL at the slow end,
// every index between must keep v²·CL within 0.2 % of K, and index 0 must give CL = K/22500. Each
// Reynolds number must follow its own speed.
TEST(Constant_Lift, Keeps_Lift_Times_Speed_Squared_Constant_From_Maximum_Lift_To_Maximum_Speed) {
  Test_App t;
  Make_Naca_2412(t);
  auto& st = t.st();
  Viscous_Mode(st, true);
  const int NA = st.Num_Alpha;
  st.Free_Stream_Velocity[0][0] = 150;
  st.Free_Stream_Velocity[0][NA] = 60;
  std::vector<std::string> progress;
  // Records the progress caption at each yield, so the order of the search phases can be checked
  // afterwards.
  t.services.on_yield = [&] { progress.push_back(t.window.Progress.Text); };
  Constant_Lift_Calculation(t.app, 0);
  ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
  EXPECT_FALSE(t.window.Progress.Visible);
  // Nine progress steps in all: the minimum angle first, then the maximum, then the rest under one
  // caption.
  EXPECT_EQ(progress.front(), "Finding Min AoA 1 of 9");
  EXPECT_EQ(progress[1], "Finding Max AoA 2 of 9");
  EXPECT_EQ(progress.back(), "Finding Remainder 9 of 9");

  const double K = 60.0 * 60.0 * st.Lift_Coef[0][NA];
  EXPECT_GT(st.Lift_Coef[0][NA], 1.0);  // the maximum lift of a 2412
  EXPECT_NEAR(st.Lift_Coef[0][0], K / (150.0 * 150.0), 0.00005);
  for (int k = 1; k < NA; ++k) {
    const double v = st.Free_Stream_Velocity[0][k];
    EXPECT_NEAR(v * v * st.Lift_Coef[0][k], K, 0.002 * K) << k;
    EXPECT_GT(st.AoA[0][k], st.AoA[0][k - 1]);
    EXPECT_GT(v, 60);
    EXPECT_LT(v, 150);
    EXPECT_NEAR(st.Reynolds[0][k], v * st.Density * st.Chord[0] / st.Viscosity, 1e-6 * st.Reynolds[0][k]);
  }
}

// Three airfoils flown from 5 to 500 ft/s at 32,000 ft with compressibility: the NACA 0006
// cannot be flown. Each airfoil then flies at the speed its own Reynolds number gives at its
// chord, over its own increasing angles; the one that failed over the sweep it started on.
TEST(Constant_Lift, An_Impossible_Calculation_Restarts_Each_Airfoil_At_Its_Own_Reynolds_Number) {
  Test_App t;
  auto& st = t.st();
  struct Section {
    double camber, position, thickness;
  };
  const Section sections[] = {{2, 40, 12}, {0, 0, 6}, {0, 0, 12}};
  // Each Airfoil_n command makes its slot current, so the Create command that follows fills that
  // slot; one OK script is queued per Create.
  const Command slot_commands[] = {cmd::Airfoil_1, cmd::Airfoil_2, cmd::Airfoil_3};
  for (int s = 0; s < 3; ++s) {
    Run_Command(t.app, slot_commands[s]);
    st.NACA_MaxMean = sections[s].camber;
    st.NACA_MaxMeanPosition = sections[s].position;
    st.NACA_Thickness = sections[s].thickness;
    t.services.dialog_scripts.push_back([](Modal_Dialog& d) { static_cast<Naca_4_5_Dialog&>(d).OK_Click(); });
    Run_Command(t.app, cmd::Create_Naca_4_5);
  }
  Run_Command(t.app, cmd::Compressibility);
  ASSERT_EQ(st.Num_Airfoil, 3);
  t.services.messages.clear();
  // The three answers feed, in order, the minimum-speed, maximum-speed and altitude prompts raised
  // by the scripted clicks.
  t.services.prompt_answers = {"5", "500", "32000"};
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = static_cast<Constant_Lift_Dialog&>(d);
    dialog.Minimum_V_Click();
    dialog.Maximum_V_Click();
    dialog.Altitude_Click();
    dialog.UpdateCalcs_Click();
  });
  Run_Command(t.app, cmd::Constant_Lift);

  ASSERT_FALSE(t.services.messages.empty());
  EXPECT_EQ(t.services.messages[0].text,
            "It is not possible to complete the calculation for Airfoil 2\r\n"
            "Calculations will restart using a constant Reynolds number.");
  EXPECT_TRUE(st.mnuReynoldsNumber && st.mnuViscous && !st.mnuConstantLift);
  EXPECT_EQ(st.Altitude, 32000);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(st.Airfoil_Name[s]);
    ASSERT_TRUE(st.Slot_Filled(s));
    // Speed recovered from the stored Reynolds number, V = Re·ν/(ρ·c), which must lie inside the
    // requested speed band.
    const double speed = st.Reynolds[s][0] * st.Viscosity / (st.Density * st.Chord[s]);
    EXPECT_GT(speed, 5);
    EXPECT_LT(speed, 501);
    for (int k = 0; k <= st.Num_Alpha; ++k) {
      EXPECT_EQ(st.Reynolds[s][k], st.Reynolds[s][0]) << k;
      EXPECT_NEAR(st.Free_Stream_Velocity[s][k], speed, 1e-9 * speed) << k;
      if (k > 0) {
        EXPECT_GT(st.AoA[s][k], st.AoA[s][k - 1]) << k;
      }
    }
  }
  // The airfoil that failed keeps the sweep it started on: angles from −8° in steps of 3.75°.
  for (int k = 0; k <= st.Num_Alpha; ++k) EXPECT_NEAR(st.AoA[1][k] / st.Deg_To_Rad, -8 + 3.75 * k, 1e-9) << k;
}

// A tapered wing of one section: root 5 ft, tip 3 ft, 2 degrees of washout.
void Make_Wing(Test_App& t) {
  Make_Naca_2412(t);
  auto& st = t.st();
  Set_Chord(st, 0, 5);
  // Slots 1 and 2 start as full copies of the root section at its 5 ft chord before each is given
  // its own chord.
  for (int s : {1, 2}) {
    st.Foil_Data_Count[s] = st.Foil_Data_Count[0];
    st.Airfoil_Name[s] = st.Airfoil_Name[0];
    st.Chord[s] = 5;
    st.Foil_X[s] = st.Foil_X[0];
    st.Foil_Y[s] = st.Foil_Y[0];
  }
  Set_Chord(st, 2, 3);
  const double cr = 5, ct = 3;
  // Mean aerodynamic chord of a linear taper: with cr = 5 and ct = 3 this is 2/3·(8 − 15/8) ≈
  // 4.083 ft.
  const double cm = 2.0 / 3.0 * (cr + ct - cr * ct / (cr + ct));
  Set_Chord(st, 1, cm);
  st.Washout[0] = 0;
  st.Washout[2] = 2 * st.Deg_To_Rad;
  // ym is the span station of that chord, (b/2)·(5 + 6)/24. The washout there is the tip's 2°
  // scaled by ym/(b/2) ≈ 0.458 and by ct/cm ≈ 0.735, about 0.67°.
  const double ym = (st.WingSpan / 2) * (cr + 2 * ct) / (3 * (cr + ct));
  st.Washout[1] = (st.Washout[2] - st.Washout[0]) * (ym / (st.WingSpan / 2)) * (ct / cm) + st.Washout[0];
  st.Num_Airfoil = 3;
  Viscous_Mode(st, false);
}

TEST(Wing_Simulation, Flies_Every_Section_At_The_Speed_That_Carries_The_Weight) {
  Test_App t;
  Make_Wing(t);
  auto& st = t.st();
  Wing_Calculation(t.app);
  ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
  EXPECT_FALSE(st.Error_Flag);
  const double area = st.WingSpan * (5 + 3) / 2.0;
  const int NA = st.Num_Alpha;
  // At maximum speed the root carries the elliptic-load share of the weight.
  const double wing_lift = st.GrossWeight / (0.5 * st.Density * st.MaxSpeed * st.MaxSpeed * area);
  // Root share of an elliptic load: cl_root = CL·4S/(π·b·c_root) with c_root = 5 ft.
  const double root_target = wing_lift * 4 * area / (5 * st.WingSpan * st.Pi);
  EXPECT_NEAR(st.Lift_Coef[0][0], root_target, 0.02);
  EXPECT_EQ(st.Free_Stream_Velocity[0][0], st.MaxSpeed);
  for (int k = 1; k <= NA; ++k) {
    const double v = st.Free_Stream_Velocity[0][k];
    EXPECT_LT(v, st.MaxSpeed) << k;
    EXPECT_NEAR(st.GrossWeight / (0.5 * st.Density * area * v * v), st.Lift_Coef[0][k], 0.01) << k;
    for (int s : {1, 2}) {
      EXPECT_EQ(st.AoA[s][k], st.AoA[0][k]);
      EXPECT_EQ(st.Free_Stream_Velocity[s][k], v);
      EXPECT_NE(st.Lift_Coef[s][k], 0);
    }
  }
  // After the run, the middle slot's menu entry is captioned as the mean aerodynamic chord
  // section.
  EXPECT_EQ(t.window.Airfoil_Menu_Caption[1], " MAC - NACA 2412");
  EXPECT_EQ(t.window.Airfoil_Select_Enabled, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(st.Display_AoA, st.AoA[0][0]);
}

// At 40000 lb and 60 ft/s the root cannot carry the weight, so the run reports the failure and
// switches to the Reynolds-number mode.
TEST(Wing_Simulation, A_Root_That_Cannot_Carry_The_Weight_Falls_Back_To_The_Reynolds_Number_Mode) {
  Test_App t;
  Make_Wing(t);
  auto& st = t.st();
  st.GrossWeight = 40000;
  st.MaxSpeed = 60;
  Wing_Calculation(t.app);
  ASSERT_FALSE(t.services.messages.empty());
  EXPECT_EQ(t.services.messages[0].text, msg::Wing_Simulation_Failed());
  EXPECT_TRUE(st.mnuReynoldsNumber && st.mnuViscous && !st.mnuWing);
  // In that mode the tip takes the root's 5 ft chord, and its points are scaled with it; the tip
  // also shares the root's Reynolds number.
  EXPECT_EQ(st.Chord[2], 5);
  EXPECT_NEAR(st.Foil_X[2][1], 2.5, 1e-12);  // the shape kept its proportions with the new chord
  EXPECT_EQ(st.Reynolds[2][5], st.Reynolds[0][0]);
}

// An analysis the user cancels part-way leaves the store and the window as they were before it
// (results, angles and speeds, captions, flags), takes the progress away, redraws the view and
// says nothing more: in every flight mode, and when the analysis holds analyses of its own.
TEST(Cancelled_Analysis, Leaves_Everything_As_It_Was_In_Every_Mode) {
  // cancel_at_yield is the yield on which the cancel is thrown, which places it in the phase named
  // by each case.
  struct Case {
    const char* name;
    std::function<void(Test_App&)> prepare;
    std::function<void(App&)> analyse;
    int cancel_at_yield;
  };
  const auto sweep_of_three = [](Test_App& t) {
    for (int s = 0; s < 3; ++s) t.Fill_Slot(s, "Section " + std::to_string(s + 1), 41 + 10 * s);
    t.st().Num_Airfoil = 3;
  };
  const auto every_slot = [](App& app) { Calculate_All(app); };
  // A constant-lift setup of two wing sections, each given its 150 and 60 ft/s ends.
  const auto two_sections = [](Test_App& t) {
    Make_Wing(t);
    t.st().Num_Airfoil = 2;
    Viscous_Mode(t.st(), true);
    for (int s : {0, 1}) {
      t.st().Free_Stream_Velocity[s][0] = 150;
      t.st().Free_Stream_Velocity[s][t.st().Num_Alpha] = 60;
    }
  };
  const Case cases[] = {
      {"sweep, in its second airfoil", sweep_of_three, every_slot, 15},
      {"constant lift", two_sections, [](App& app) { Constant_Lift_Calculation(app, 0); }, 4},
      {"constant lift of two airfoils, in the second", two_sections, Constant_Lift_For_Every_Airfoil, 13},
      {"wing", Make_Wing, Wing_Calculation, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Test_App t;
    c.prepare(t);
    auto& st = t.st();
    // A first, uncancelled run leaves a full set of results for the cancelled run to preserve.
    c.analyse(t.app);  // the results the cancelled analysis must leave
    ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
    // If the second run were to complete, these changes would make it write different values, so
    // equality with the snapshot shows a rollback rather than a recomputation.
    st.mnuKarmanTsien = !st.mnuKarmanTsien;  // so that the next analysis changes them
    st.Washout[2] = 3 * st.Deg_To_Rad;
    // Keeps the viscous flags consistent with the Reynolds-number mode before the snapshot is
    // taken.
    if (st.mnuReynoldsNumber) {
      st.mnuViscous = true;
      st.mnuInviscid = false;
    }
    // Brings the window's captions and enabled items into line with the store before they are
    // copied.
    Display(t.app);  // as the view shows them
    // The whole store is copied to the heap and compared with operator== after the cancel.
    const auto before = std::make_unique<const Airfoil_Store>(st);
    const Main_Window_State window_before = t.window;
    int yields = 0;
    // Counts yields and throws Work_Cancelled on the chosen one; yields equal to cancel_at_yield
    // afterwards shows no yield ran after the throw.
    t.services.on_yield = [&] {
      if (++yields < c.cancel_at_yield) return;
      EXPECT_TRUE(t.window.Busy);
      throw Work_Cancelled{};
    };
    // Cleared so that the line check below passes only if the cancelled analysis redraws the view.
    t.picture.Clear();
    c.analyse(t.app);
    EXPECT_EQ(yields, c.cancel_at_yield);
    EXPECT_TRUE(st == *before);
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_FALSE(t.window.Busy);
    EXPECT_FALSE(t.window.Progress.Visible);
    EXPECT_EQ(t.window.Airfoil_Menu_Caption, window_before.Airfoil_Menu_Caption);
    EXPECT_EQ(t.window.Airfoil_Select_Enabled, window_before.Airfoil_Select_Enabled);
    EXPECT_FALSE(t.picture.Of_Kind(testing::Drawn::Kind::Line).empty());  // the previous results, redrawn
  }
}

}  // namespace
}  // namespace corvane
