// The angle-of-attack bar: the angle it stands at, and its steps from one calculated angle to
// the next (arrow keys and mouse wheel).
#include "display/angle_bar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/menu.h"
#include "display/main_view.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

// Slot 0 holds an airfoil calculated at -4, 0, 4, 8 and 12 degrees; the bar shows the lowest.
struct Swept : Test_App {
  Swept() {
    Fill_Slot(0, "Swept");
    st().Num_Alpha = 4;
    for (int j = 0; j <= 4; ++j) st().AoA[0][j] = (-4 + 4 * j) * st().Deg_To_Rad;
    Rescale_Alpha_Adjust_Bar(app);
  }
  double Shown() const { return store->Display_AoA / store->Deg_To_Rad; }
};

TEST(Angle_Bar, Tells_The_Angle_It_Stands_At) {
  Swept t;
  EXPECT_EQ(Alpha_Bar_Text(t.app), "-4.00\xC2\xB0");
  Alpha_Adjust_Bar_Change(t.app, 275);
  EXPECT_EQ(Alpha_Bar_Text(t.app), "9.25\xC2\xB0");
  t.st().Foil_Data_Count[0] = 0;
  EXPECT_EQ(Alpha_Bar_Text(t.app), "") << "nothing while no airfoil is shown";
}

TEST(Angle_Bar, Steps_Go_From_One_Calculated_Angle_To_The_Next) {
  struct Case {
    int start_position;  // hundredths of a degree below 12 degrees
    int steps;
    double angle;
  };
  const Case cases[] = {
      {1600, 1, 0},    {1600, -1, -4},  // at the bottom already
      {1600, 2, 4},    {0, 1, 12},      // at the top already
      {0, -1, 8},      {650, 1, 8},     // from 5.5 degrees: the next angles above and below
      {650, -1, 4},    {650, 10, 12},   // no further than the bar reaches
      {1599, -1, -4},  {1, 1, 12},      // a hundredth away counts as beside it
  };
  for (const auto& c : cases) {
    Swept t;
    Alpha_Adjust_Bar_Change(t.app, c.start_position);
    t.picture.Reset_Recording();
    Alpha_Bar_Step(t.app, c.steps);
    EXPECT_NEAR(t.Shown(), c.angle, 1e-9) << c.start_position << " by " << c.steps;
    EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, static_cast<int>(std::lround(100 * (12 - c.angle))));
    const bool moved = c.start_position != t.window.Alpha_Adjust_Bar.Value;
    EXPECT_EQ(!t.picture.drawn.empty(), moved) << "the view follows a move";
  }
}

TEST(Angle_Bar, Steps_Change_Nothing_Without_An_Airfoil) {
  Test_App t;
  const int before = t.window.Alpha_Adjust_Bar.Value;
  Alpha_Bar_Step(t.app, 1);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, before);
  EXPECT_TRUE(t.picture.drawn.empty());
}

TEST(Slot_Buttons, Show_The_Airfoils_Name_As_Their_Tip) {
  Test_App t;
  t.Fill_Slot(0, "NACA 2412");
  t.Fill_Slot(1, "Clark Y");
  EXPECT_EQ(Slot_Button_Tip(t.app, 0), "NACA 2412");
  EXPECT_EQ(Slot_Button_Tip(t.app, 1), "Clark Y");
  EXPECT_EQ(Slot_Button_Tip(t.app, 2), "");
}

}  // namespace
}  // namespace corvane
