#include "display/main_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "commands/main_commands.h"
#include "core/view_geometry.h"
#include "sample_results.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Recording_Surface;
using testing::Test_App;

constexpr double Deg = 3.14159265358979323846 / 180;

// A slot with its sample results, current, shown at 5 degrees.
struct Shown_Airfoil : Test_App {
  explicit Shown_Airfoil(int points = 21) {
    Fill_Slot(0, "Sample", points);
    testing::Store_Sample_Results(st(), 0);
    Max_Display(app);
    st().Display_AoA = 5 * Deg;
  }
  std::vector<Drawn> Outline() const {
    std::vector<Drawn> out;
    for (const auto& d : picture.Of_Kind(Drawn::Kind::Line)) {
      if (d.color == Black) out.push_back(d);
    }
    return out;
  }
};

TEST(Map_Point, Scales_Shifts_And_Turns_The_Leading_Edge_Up) {
  Test_App t;
  auto& st = t.st();
  st.View_Scale = 100;
  st.View_X0 = 200;
  st.View_Y0 = 300;
  struct Case {
    double x, y, angle, sx, sy;
  } cases[] = {
      {-2, 0, 0, 150, 300},        // leading edge of a 4 ft chord
      {2, 0, 0, 250, 300},         // trailing edge
      {0, 1, 0, 200, 275},         // y/c = 0.25 lands above the chord line
      {-2, 0, 90 * Deg, 200, 250},  // turned a right angle: the nose straight up
      {2, 0, 30 * Deg, 200 + 50 * std::cos(30 * Deg), 300 + 50 * std::sin(30 * Deg)},
  };
  for (const auto& c : cases) {
    const auto p = Map_Point(st, c.x, c.y, 4, c.angle);
    EXPECT_NEAR(p.x, c.sx, 1e-9) << c.x << "," << c.y << " at " << c.angle;
    EXPECT_NEAR(p.y, c.sy, 1e-9) << c.x << "," << c.y << " at " << c.angle;
  }
}

TEST(Display, Places_Each_View_And_Turns_The_Airfoil_Where_The_View_Says) {
  struct Case {
    Command command;
    double scale, x0, y0;
    bool turned;
  } cases[] = {
      {cmd::View_Velocity, 950, 500, 0.825 * 600, false},
      {cmd::View_Pressure_Chord, 950, 500, 0.825 * 600, false},
      {cmd::View_Boundary_Layer, 950, 500, 0.66 * 600, true},
      {cmd::View_Pressure_Surface, 700, 600, 0.75 * 600, true},
      {cmd::View_Gamma, 700, 600, 0.75 * 600, true},
  };
  for (const auto& c : cases) {
    Shown_Airfoil t;
    t.st().mnuViscous = true;
    Run_Command(t.app, c.command);
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_DOUBLE_EQ(t.st().View_Scale, c.scale);
    EXPECT_DOUBLE_EQ(t.st().View_X0, c.x0);
    EXPECT_DOUBLE_EQ(t.st().View_Y0, c.y0);
    // The outline runs from point 1 to point N without closing; the nose (point 11 of 21)
    // lies on the chord line unturned, and above it when turned by the 5 degrees shown.
    const auto outline = t.Outline();
    ASSERT_EQ(outline.size(), 20u);
    const double a = c.turned ? 5 * Deg : 0;
    const Drawn& to_nose = outline[9];
    EXPECT_NEAR(to_nose.x2, c.x0 - 0.5 * std::cos(a) * c.scale, 1e-9);
    EXPECT_NEAR(to_nose.y2, c.y0 - 0.5 * std::sin(a) * c.scale, 1e-9);
  }
}

TEST(Display, Clears_Draws_The_Header_And_Sets_The_Font) {
  Shown_Airfoil t;
  t.st().Screen_Font_Size = 12;
  const int clears = t.picture.clears;
  Display(t.app);
  EXPECT_EQ(t.picture.clears, clears + 1);
  EXPECT_EQ(t.picture.Font_Size(), 12);
  ASSERT_FALSE(t.picture.Texts().empty());
  EXPECT_EQ(t.picture.Texts().front(), "Sample");
}

TEST(Display, Nothing_Fails_On_An_Empty_Slot_Or_A_Tiny_Picture) {
  const Command views[] = {cmd::View_Velocity, cmd::View_Pressure_Chord, cmd::View_Boundary_Layer,
                           cmd::View_Pressure_Surface, cmd::View_Gamma};
  const std::pair<double, double> sizes[] = {{0, 0}, {1, 1}, {3, 2}, {2, 0}};
  for (const auto& [w, h] : sizes) {
    Shown_Airfoil t;
    t.st().mnuViscous = true;
    t.st().mnuKarmanTsien = true;
    t.picture.Resize(w, h);
    for (Command view : views) {
      Run_Command(t.app, view);
      Scale_Adjust_Bar_Change(t.app, 2000);
      Alpha_Adjust_Bar_Change(t.app, 100);
      EXPECT_FALSE(Main_View_Resized(t.app));
    }
    Recording_Surface page(Surface_Kind::Printer, w, h);
    Print_Main_View(t.app, page);
    EXPECT_TRUE(t.services.messages.empty()) << w << "x" << h << ": " << t.services.messages.front().text;
  }

  // No airfoil: the bars and the view menu change the state and draw nothing.
  Test_App t;
  Run_Command(t.app, cmd::View_Pressure_Surface);
  Scale_Adjust_Bar_Change(t.app, 1000);
  EXPECT_DOUBLE_EQ(t.st().Cp_Surface_Scale, 100);
  Alpha_Adjust_Bar_Change(t.app, 800);
  EXPECT_NEAR(t.st().Display_AoA, 14 * Deg, 1e-12);
  EXPECT_TRUE(t.picture.drawn.empty());
  EXPECT_EQ(t.picture.clears, 0);
  EXPECT_TRUE(Main_View_Resized(t.app));  // the splash shows instead
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Scale_Bar, Sets_The_Ticked_Views_Scale_Clamped_And_Settles_At_Its_Position) {
  struct Case {
    Command view;
    int position;
    double Airfoil_Store::*scale;
    double expected;
    int settles_at;
  } cases[] = {
      {cmd::View_Velocity, 0, &Airfoil_Store::Velocity_Scale, 0.2, 0},
      {cmd::View_Velocity, 2000, &Airfoil_Store::Velocity_Scale, 2.2, 2000},
      {cmd::View_Pressure_Chord, 555, &Airfoil_Store::Cp_Chord_Scale, 0.755, 555},
      {cmd::View_Boundary_Layer, 0, &Airfoil_Store::Boundary_Scale, 1, 0},
      {cmd::View_Boundary_Layer, 1500, &Airfoil_Store::Boundary_Scale, 2.5, 1500},
      {cmd::View_Pressure_Surface, 0, &Airfoil_Store::Cp_Surface_Scale, 200, 0},
      {cmd::View_Pressure_Surface, 1000, &Airfoil_Store::Cp_Surface_Scale, 100, 1000},
      {cmd::View_Pressure_Surface, 2000, &Airfoil_Store::Cp_Surface_Scale, 1, 1990},  // the right end
      {cmd::View_Gamma, 0, &Airfoil_Store::Gamma_Scale, 3.07691, 0},  // 2000/650 clamped
      {cmd::View_Gamma, 1350, &Airfoil_Store::Gamma_Scale, 1, 1350},
      {cmd::View_Gamma, 2000, &Airfoil_Store::Gamma_Scale, 0.00155, 1999},
  };
  for (const auto& c : cases) {
    Shown_Airfoil t;
    t.st().mnuViscous = true;
    Run_Command(t.app, c.view);
    const int clears = t.picture.clears;
    Scale_Adjust_Bar_Change(t.app, c.position);
    EXPECT_NEAR(t.st().*c.scale, c.expected, 1e-12) << c.position;
    EXPECT_EQ(t.window.Scale_Adjust_Bar.Value, c.settles_at) << c.position;
    EXPECT_EQ(t.picture.clears, clears + 1) << "redrawn once";
  }
}

TEST(Scale_Bar, Display_Moves_The_Bar_To_The_Views_Scale_Without_Changing_It) {
  Shown_Airfoil t;
  Run_Command(t.app, cmd::View_Velocity);
  EXPECT_EQ(t.window.Scale_Adjust_Bar.Value, 800);  // Velocity_Scale 1
  Run_Command(t.app, cmd::View_Pressure_Chord);
  EXPECT_EQ(t.window.Scale_Adjust_Bar.Value, 300);  // Cp_Chord_Scale 0.5
  t.st().Cp_Surface_Scale = 0.5;  // below the bar's clamp, as Max_Display may leave it
  Run_Command(t.app, cmd::View_Pressure_Surface);
  EXPECT_EQ(t.window.Scale_Adjust_Bar.Value, 1995);
  EXPECT_DOUBLE_EQ(t.st().Cp_Surface_Scale, 0.5);
  t.st().Gamma_Scale = 3.076;
  Run_Command(t.app, cmd::View_Gamma);
  EXPECT_EQ(t.window.Scale_Adjust_Bar.Value, 1);
  EXPECT_DOUBLE_EQ(t.st().Gamma_Scale, 3.076);
}

// Three loaded slots whose sweeps differ: -8..22, -4..10 and -12..16 degrees.
void Three_Sweeps(Test_App& t) {
  auto& st = t.st();
  t.Fill_Slot(0, "A", 11);
  t.Fill_Slot(1, "B", 11);
  t.Fill_Slot(2, "C", 11);
  st.Num_Airfoil = 3;
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    st.AoA[1][i] = (-4 + 14.0 * i / st.Num_Alpha) * Deg;
    st.AoA[2][i] = (-12 + 28.0 * i / st.Num_Alpha) * Deg;
  }
}

TEST(Angle_Bar, Spans_Every_Loaded_Sweep_And_Reads_Against_The_Highest_Last_Angle) {
  Test_App t;
  Three_Sweeps(t);
  t.st().Airfoil = 1;
  Rescale_Alpha_Adjust_Bar(t.app);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, 3400);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, 3400);
  EXPECT_NEAR(t.st().Display_AoA, -12 * Deg, 1e-12);
  EXPECT_FALSE(t.st().Alpha_Bar_Busy);
  EXPECT_TRUE(t.picture.drawn.empty()) << "rescaling does not redraw";

  // Slot 1 is current, but positions count down from slot 0's 22 degrees.
  Alpha_Adjust_Bar_Change(t.app, 1000);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, 1000);
  EXPECT_NEAR(t.st().Display_AoA, 12 * Deg, 1e-12);
  EXPECT_FALSE(t.picture.drawn.empty());

  // Slot 0 emptied: slot 2 holds the highest last angle.
  t.st().Foil_Data_Count[0] = 0;
  Rescale_Alpha_Adjust_Bar(t.app);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, 2800);
  Alpha_Adjust_Bar_Change(t.app, 0);
  EXPECT_NEAR(t.st().Display_AoA, 16 * Deg, 1e-12);

  // While the bar is being rescaled its handler does not redraw.
  t.st().Alpha_Bar_Busy = true;
  const int clears = t.picture.clears;
  Alpha_Adjust_Bar_Change(t.app, 500);
  EXPECT_EQ(t.picture.clears, clears);
  EXPECT_NEAR(t.st().Display_AoA, 11 * Deg, 1e-12);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Angle_Bar, Without_A_Loaded_Slot_Reads_Against_Slot_0) {
  Test_App t;
  Rescale_Alpha_Adjust_Bar(t.app);
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Max, 3000);
  EXPECT_NEAR(t.st().Display_AoA, -8 * Deg, 1e-12);
  Alpha_Adjust_Bar_Change(t.app, 2200);
  EXPECT_NEAR(t.st().Display_AoA, 0, 1e-12);
}

TEST(Max_Display, Finds_The_Extremes_Over_Every_Angle_And_Resets_The_Scales) {
  Shown_Airfoil t(11);
  auto& st = t.st();
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    for (int k = 1; k <= 21; ++k) st.Surface_Cp[0][i][k] = 0.1;
    for (int k = 1; k <= 11; ++k) st.Gamma[0][i][k] = 0.1;
  }
  st.Surface_Cp[0][0][21] = 1.2;
  st.Surface_Cp[0][6][4] = -7.5;
  st.Surface_Cp[0][6][22] = -50;  // beyond the last station: not scanned
  st.Gamma[0][3][11] = -0.4;
  st.Gamma[0][8][1] = 0.25;
  st.Velocity_Scale = 2;
  st.Boundary_Scale = 3;
  st.Cp_Chord_Scale = 1.7;
  Max_Display(t.app);
  EXPECT_EQ(st.Cp_Max, 1.2);
  EXPECT_EQ(st.Cp_Min, -7.5);
  EXPECT_EQ(st.Cp_Surface_Scale, 15);
  EXPECT_EQ(st.Gamma_Max, 0.25);
  EXPECT_EQ(st.Gamma_Min, -0.4);
  EXPECT_EQ(st.Gamma_Scale, 0.8);
  EXPECT_EQ(st.Velocity_Scale, 1);
  EXPECT_EQ(st.Boundary_Scale, 1);
  EXPECT_EQ(st.Cp_Chord_Scale, 0.5);

  // Capped scales, and a distribution that is zero everywhere.
  st.Surface_Cp[0][2][2] = -150;
  st.Gamma[0][2][2] = 5;
  Max_Display(t.app);
  EXPECT_DOUBLE_EQ(st.Cp_Surface_Scale, 199.9);
  EXPECT_DOUBLE_EQ(st.Gamma_Scale, 3.076);
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    st.Surface_Cp[0][i].fill(0);
    st.Gamma[0][i].fill(0);
  }
  Max_Display(t.app);
  EXPECT_DOUBLE_EQ(st.Cp_Surface_Scale, 1);
  EXPECT_DOUBLE_EQ(st.Gamma_Scale, 0.00155);
  Run_Command(t.app, cmd::View_Gamma);
  Run_Command(t.app, cmd::View_Pressure_Surface);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Segment_Draw, Marks_The_Picked_Points_And_Draws_The_Segments_Velocity) {
  Shown_Airfoil t(11);
  auto& st = t.st();
  st.Segment_Select_Mode = true;
  st.Segment_Start = 3;
  st.Segment_End = 6;
  st.Point_Selected[3] = true;
  st.Point_Selected[6] = true;
  st.Display_AoA = st.AoA[0][2];
  Display(t.app);
  EXPECT_TRUE(t.picture.Texts().empty()) << "no header, no reference labels";

  const double h = 600;
  const RGB blue{0, 0, 255};
  std::vector<Drawn> marks, curve;
  for (const auto& d : t.picture.drawn) {
    if (d.kind == Drawn::Kind::Circle && d.color == blue) marks.push_back(d);
    if (d.kind == Drawn::Kind::Line && d.color == Black && d.width == st.Screen_Airfoil_Width + 1) curve.push_back(d);
  }
  ASSERT_EQ(marks.size(), 4u);  // two picked points, two ends of the curve
  for (const auto& m : marks) EXPECT_EQ(m.radius, st.Screen_Separation_Symbol_Size);
  const auto p3 = Map_Point(st, st.Foil_X[0][3], st.Foil_Y[0][3], 4, 0);
  EXPECT_DOUBLE_EQ(marks[0].x1, p3.x);
  EXPECT_DOUBLE_EQ(marks[0].y1, p3.y);

  ASSERT_EQ(curve.size(), 6u);  // stations 5..11
  const double v0 = st.Free_Stream_Velocity[0][0];
  for (int k = 5; k <= 11; ++k) {
    const auto& end = k == 5 ? curve.front() : curve[static_cast<std::size_t>(k - 6)];
    const double x = k == 5 ? end.x1 : end.x2;
    const double y = k == 5 ? end.y1 : end.y2;
    const double expected = h / 2 - (std::fabs(st.Surface_Velocity[0][2][k]) / v0 - 1) * h / 4;
    EXPECT_NEAR(x, st.Surface_X[0][k] / 4 * st.View_Scale + st.View_X0, 1e-9);
    EXPECT_NEAR(y, std::clamp(expected, 1.0, h - 1), 1e-9);
  }
  EXPECT_DOUBLE_EQ(marks[2].x1, curve.front().x1);
  EXPECT_DOUBLE_EQ(marks[3].y1, curve.back().y2);
  EXPECT_EQ(t.picture.Draw_Width(), st.Screen_Airfoil_Width) << "the pen is lowered again";
}

TEST(Point_Mark, Circles_The_Point_On_The_Unturned_Airfoil) {
  Shown_Airfoil t;
  Run_Command(t.app, cmd::View_Gamma);  // a turned view
  t.picture.Reset_Recording();
  Point_Mark(t.app, -2, 0, 7, 10, 20, 30);
  const auto circles = t.picture.Of_Kind(Drawn::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, t.st().View_X0 - 0.5 * t.st().View_Scale);
  EXPECT_DOUBLE_EQ(circles[0].y1, t.st().View_Y0);
  EXPECT_EQ(circles[0].radius, 7);
  EXPECT_EQ(circles[0].color, (RGB{10, 20, 30}));
}

TEST(Print_Main_View, Lays_Out_The_Page_With_Printer_Settings_And_Keeps_The_Screen_Geometry) {
  struct Case {
    Command view;
    double scale, x0, y0;
    bool turned;
  } cases[] = {
      {cmd::View_Boundary_Layer, 0.7 * 1100, 0.45 * 1100, 2 * 850.0 / 3, true},
      {cmd::View_Pressure_Surface, 0.7 * 1100, 0.6 * 1100, 3 * 850.0 / 4, true},
      {cmd::View_Velocity, 0.95 * 1100, 0.5 * 1100, 7 * 850.0 / 8, false},
      {cmd::View_Pressure_Chord, 0.95 * 1100, 0.5 * 1100, 0.825 * 850, false},
      {cmd::View_Gamma, 0.7 * 1100, 0.6 * 1100, 3 * 850.0 / 4, true},
  };
  for (const auto& c : cases) {
    Shown_Airfoil t;
    t.st().mnuViscous = true;
    Run_Command(t.app, c.view);
    const double screen_scale = t.st().View_Scale;
    Recording_Surface page(Surface_Kind::Printer, 1100, 850);
    Print_Main_View(t.app, page);
    EXPECT_EQ(page.Font_Size(), t.st().Printer_Font_Size);
    EXPECT_EQ(page.Texts().front(), "Sample");
    std::vector<Drawn> outline;
    for (const auto& d : page.Of_Kind(Drawn::Kind::Line)) {
      if (d.color == Black) outline.push_back(d);
    }
    ASSERT_EQ(outline.size(), 20u);
    EXPECT_EQ(outline[0].width, t.st().Printer_Airfoil_Width);
    const double a = c.turned ? 5 * Deg : 0;
    EXPECT_NEAR(outline[9].x2, c.x0 - 0.5 * std::cos(a) * c.scale, 1e-9);
    EXPECT_NEAR(outline[9].y2, c.y0 - 0.5 * std::sin(a) * c.scale, 1e-9);
    EXPECT_EQ(t.st().View_Scale, screen_scale);
    EXPECT_TRUE(t.services.messages.empty());
  }
}

}  // namespace
}  // namespace corvane
