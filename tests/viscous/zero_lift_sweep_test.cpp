// Viscous sweeps whose lift is already positive at the first angle and nearly flat there (the
// lower surface separates at the nose at negative angles): the angle of zero lift and the lift
// correction built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "core/messages.h"
#include "dialogs/control_surface.h"
#include "dialogs/naca_4_5.h"
#include "display/header.h"
#include "reports/coefficient_report.h"
#include "test_app.h"
#include "viscous/flight_modes.h"

namespace corvane {
namespace {

using testing::Test_App;

// A NACA section from the generator in slot 0: type 4 with camber and its position, or a
// 5-digit mean line (210 .. 250).
void Make_Section(Test_App& t, int type, double thickness, double camber = 0, double position = 0) {
  auto& st = t.st();
  st.NACA_Type = static_cast<std::int16_t>(type);
  st.NACA_Thickness = thickness;
  st.NACA_MaxMean = camber;
  st.NACA_MaxMeanPosition = position;
  Naca_4_5_Dialog generator(t.app);
  generator.Form_Load();
}

// The viscous analysis of slot 0 over `count` angles from `first` to `last` degrees.
void Viscous_Sweep(Test_App& t, double first = -8, double last = 22, int count = 9) {
  auto& st = t.st();
  st.mnuInviscid = false;
  st.mnuViscous = true;
  st.Num_Alpha = static_cast<std::int16_t>(count - 1);
  for (int k = 0; k < count; ++k) st.AoA[0][k] = (first + k * (last - first) / (count - 1)) * st.Deg_To_Rad;
  Calculate(t.app);
}

double Largest_Lift(const Airfoil_Store& st) {
  double largest = 0;
  for (int k = 0; k <= st.Num_Alpha; ++k) largest = std::max(largest, std::fabs(st.Lift_Coef[0][k]));
  return largest;
}

bool Has_Line(const std::string& text, const std::string& line) {
  return text.find(line + "\r\n") != std::string::npos;
}

TEST(Viscous_Zero_Lift, Far_Outside_The_Sweep_Is_Not_Found_And_Leaves_The_Lift_Uncorrected) {
  struct Case {
    const char* what;
    std::function<void(Test_App&)> analyse;
  };
  const Case cases[] = {
      {"NACA 0006, -10 to 20 degrees in 31 angles",
       [](Test_App& t) {
         Make_Section(t, 4, 6);
         Viscous_Sweep(t, -10, 20, 31);
       }},
      {"NACA 4207, the default sweep",
       [](Test_App& t) {
         Make_Section(t, 4, 7, 4, 20);
         Viscous_Sweep(t);
       }},
      {"NACA 2409 with a plain flap hinged on top, 20 degrees, at a Reynolds number of 500,000",
       [](Test_App& t) {
         Make_Section(t, 4, 9, 2, 40);
         for (int k = 0; k <= 8; ++k) Set_Speed(t.st(), 0, k, 500000 * t.st().Viscosity / (t.st().Density * 4));
         t.services.dialog_scripts.push_back([](Modal_Dialog& dialog) {
           auto& d = static_cast<Control_Surface_Dialog&>(dialog);
           d.Type_Click(1);
           d.Rotation_Angle_Bar_Change(100);
           d.OK_Click();
         });
         t.st().mnuInviscid = false;
         t.st().mnuViscous = true;
         Run_Command(t.app, cmd::Control_Surface);
         ASSERT_NEAR(t.st().Reynolds[0][0], 500000, 1);
         ASSERT_EQ(t.st().Flap_Angle[0], 20);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_App t;
    auto& st = t.st();
    // What an earlier analysis left.
    st.Zero_Lift_Angle[0] = 12.345;
    st.AC_Pitch_Coef[0] = 0.678;
    c.analyse(t);
    ASSERT_TRUE(st.Slot_Filled(0));
    const auto texts = t.services.Message_Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), msg::Zero_Lift_Not_Possible()), texts.end());
    EXPECT_TRUE(st.No_Zero_Lift_Angle[0]);
    EXPECT_LT(Largest_Lift(st), 5);
    const std::string table = Coefficients_Table_Text(st, 0);
    const std::string file = Coefficients_File_Text(st);
    EXPECT_TRUE(Has_Line(table, "  Angle of Zero Lift: not found"));
    EXPECT_TRUE(Has_Line(table, "  Pitch Coefficient about the Aerodynamic Center: not found"));
    EXPECT_TRUE(Has_Line(file, "Angle of Zero Lift: not found"));
    Display_Header(t.app, t.picture);
    const auto header = t.picture.Texts();
    EXPECT_NE(std::find(header.begin(), header.end(), "Angle of Zero Lift: not found"), header.end());
  }
}

// Sections of the NACA 4- and 5-digit families: those whose lift reached beyond 5 (up to 44)
// through a correction built on a zero-lift angle hundreds of degrees away, others whose angle
// lay far outside -20 .. 10 degrees, and ordinary ones.
TEST(Viscous_Zero_Lift, No_Naca_Section_Of_The_Default_Sweep_Has_A_Lift_Beyond_5) {
  struct Section {
    int type;
    double thickness, camber, position;
  };
  const Section sections[] = {
      {4, 6, 3, 10},  {4, 6, 4, 10},  {4, 8, 7, 10},  {4, 8, 6, 10},  {210, 6, 0, 0}, {220, 6, 0, 0},
      {4, 6, 2, 10},  {4, 6, 5, 10},  {4, 6, 6, 10},  {4, 8, 4, 10},  {4, 8, 5, 20},  {4, 10, 8, 10},
      {4, 12, 4, 10}, {4, 12, 7, 30}, {4, 21, 5, 10}, {4, 24, 8, 10}, {230, 6, 0, 0}, {4, 6, 0, 0},
      {4, 12, 0, 0},  {4, 12, 2, 40}, {4, 15, 4, 40}, {4, 18, 6, 40}, {4, 24, 0, 0},  {230, 12, 0, 0},
      {230, 15, 0, 0}, {250, 18, 0, 0},
  };
  for (const auto& s : sections) {
    Test_App t;
    Make_Section(t, s.type, s.thickness, s.camber, s.position);
    SCOPED_TRACE(t.st().Airfoil_Name[0]);
    Viscous_Sweep(t);
    ASSERT_TRUE(t.st().Slot_Filled(0));
    EXPECT_LE(Largest_Lift(t.st()), 5);
    if (!t.st().No_Zero_Lift_Angle[0]) {
      EXPECT_GE(t.st().Zero_Lift_Angle[0], -38);
      EXPECT_LE(t.st().Zero_Lift_Angle[0], 52);
    }
  }
}

}  // namespace
}  // namespace corvane
