#include "dialogs/smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"
#include "core/view_geometry.h"
#include "display/probe.h"
#include "sample_outline.h"
#include "test_app.h"
#include "viscous/flight_modes.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

constexpr RGB Blue{0, 0, 255};

// A cambered 51-point section (leading edge at point 26, closed trailing edge), analysed,
// with the smoothing tool driven as the user drives it: the pointer on the main picture and
// the six buttons.
struct Smoothing : Test_App {
  static constexpr int N = 51;
  static constexpr int Nose = 26;

  Smoothing() {
    testing::Fill_Slot_From(st(), 0, "Sample", testing::Naca_Outline(N, 0.12, 0.03, 0.4));
    Airfoil_Calculation_Option(app);
    st().Display_AoA = st().AoA[0][6];
  }

  double Chord() { return st().Chord[0]; }
  std::vector<double> Xs() { return {st().Foil_X[0].begin(), st().Foil_X[0].begin() + N + 1}; }
  std::vector<double> Ys() { return {st().Foil_Y[0].begin(), st().Foil_Y[0].begin() + N + 1}; }
  // A bump of `height` chords on point k, analysed as a shape of its own.
  void Bump(int k, double height) {
    st().Foil_Y[0][k] += height * Chord();
    Airfoil_Calculation_Option(app);
    st().Display_AoA = st().AoA[0][6];
  }

  void Start() { Run_Command(app, cmd::Surface_Smoothing); }
  Screen_Point At(int k) { return Map_Point(st(), st().Foil_X[0][k], st().Foil_Y[0][k], Chord(), 0); }
  void Press(int button, int k) {
    const Screen_Point p = At(k);
    Big_Picture_MouseMove(app, No_Button, p.x, p.y);
    Big_Picture_MouseDown(app, button, p.x, p.y);
  }
  void Release(int button, int k) {
    const Screen_Point p = At(k);
    Big_Picture_MouseMove(app, button, p.x, p.y);
    Big_Picture_MouseUp(app, button, p.x, p.y);
  }
  void Pick(int from, int to) {
    Press(Left_Button, from);
    Release(Left_Button, to);
  }
  void Keep(int k) {
    Press(Right_Button, k);
    Release(Right_Button, k);
  }
  void Click(Smooth_Button button) { OptionButton_Click(app, button); }

  // Smooth / Undo / Accept / unused / Cancel / OK.
  std::array<bool, 6> Enabled() const { return window.Option_Button_Enabled; }

  // The velocity ratio |v|/V0 along the stations of points from..to at angle index i: the
  // curve the tool draws for the segment.
  std::vector<double> Segment_Velocity(int from, int to, int i) {
    std::vector<double> ratio;
    for (int k = 2 * from - 1; k <= 2 * to - 1; ++k) {
      ratio.push_back(std::fabs(st().Surface_Velocity[0][i][k]) / st().Free_Stream_Velocity[0][i]);
    }
    return ratio;
  }
};

// The value at x of the cubic through four points.
double Cubic_Through(const double (&x)[4], const double (&y)[4], double at) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    double term = y[i];
    for (int j = 0; j < 4; ++j) {
      if (j != i) term *= (at - x[j]) / (x[i] - x[j]);
    }
    sum += term;
  }
  return sum;
}

std::vector<std::string> Read_Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---- starting and the state of the window ----------------------------------------------

TEST(Surface_Smoothing, Starts_In_Segment_Mode_Over_The_Velocity_View_With_Only_Cancel) {
  Smoothing t;
  auto& st = t.st();
  Run_Command(t.app, cmd::View_Gamma);
  st.mnuShowAirfoilPoints = false;
  const auto velocity = st.Surface_Velocity[0];
  const auto gamma = st.Gamma[0];
  const auto lift = st.Lift_Coef[0];
  t.Start();

  EXPECT_TRUE(st.Segment_Select_Mode);
  EXPECT_TRUE(st.mnuShowAirfoilPoints);
  EXPECT_TRUE(st.mnuGraphVelocity);
  EXPECT_FALSE(st.mnuGraphGamma);
  EXPECT_EQ(st.Segment_Start, 0);
  EXPECT_EQ(st.Segment_End, 0);
  const std::array<std::string, 6> captions{"Smooth", "Undo", "Accept", "", "Cancel", "OK"};
  EXPECT_EQ(t.window.Option_Button_Caption, captions);
  EXPECT_EQ(t.window.Option_Button_Visible, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, false, false, false, true, false}));
  EXPECT_DOUBLE_EQ(st.View_Scale, 950);
  EXPECT_DOUBLE_EQ(st.View_X0, 500);
  EXPECT_DOUBLE_EQ(st.View_Y0, st.Placement_Chord * 600);

  // The inviscid solution recomputed on the same shape is the analysis's; the coefficients
  // are left alone.
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    for (int k = 1; k <= 2 * Smoothing::N - 1; ++k) {
      ASSERT_NEAR(st.Surface_Velocity[0][i][k], velocity[i][k], 1e-9 * std::fabs(st.Free_Stream_Velocity[0][i]));
    }
    for (int k = 1; k <= Smoothing::N; ++k) ASSERT_NEAR(st.Gamma[0][i][k], gamma[i][k], 1e-9);
  }
  EXPECT_EQ(st.Lift_Coef[0], lift);

  // No header and no reference lines: nothing is written on the picture; the points are marked.
  EXPECT_TRUE(t.picture.Texts().empty());
  EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Circle).empty());
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Surface_Smoothing, On_An_Empty_Slot_Says_There_Is_Nothing_To_Modify) {
  Test_App t;
  Run_Command(t.app, cmd::Surface_Smoothing);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text, "No airfoil data is available to modify.");
  EXPECT_FALSE(t.st().Segment_Select_Mode);
  EXPECT_EQ(t.window.Option_Button_Visible, (std::array<bool, 6>{}));
  EXPECT_FALSE(t.st().mnuShowAirfoilPoints);
  EXPECT_EQ(t.picture.clears, 0);
}

TEST(Surface_Smoothing, Closes_The_Views_And_Every_Command_That_Would_Change_The_Slot_Under_It) {
  Smoothing t;
  auto& st = t.st();
  Run_Command(t.app, cmd::Airfoil_2);
  t.Fill_Slot(1, "Second", 41);
  Run_Command(t.app, cmd::Airfoil_1);
  t.window.Airfoil_Select_Enabled = {true, true, false};
  t.Start();

  const Command closed[] = {cmd::View_Velocity,  cmd::View_Pressure_Surface, cmd::View_Pressure_Chord,
                            cmd::View_Boundary_Layer, cmd::View_Gamma,   cmd::Open,
                            cmd::Import_Dxf,     cmd::Import_Xyz,         cmd::Close,
                            cmd::Create_Naca_4_5, cmd::Create_Naca_6_7,   cmd::Airfoil_1,
                            cmd::Airfoil_2,      cmd::Airfoil_3,          cmd::Delete_Airfoil,
                            cmd::Surface_Smoothing, cmd::Wing_Simulation};
  for (Command c : closed) {
    SCOPED_TRACE(Menu_Entry(c).caption);
    EXPECT_FALSE(Command_Enabled(st, c));
    Run_Command(t.app, c);
    EXPECT_EQ(st.Airfoil, 0);
    EXPECT_TRUE(st.Segment_Select_Mode);
    EXPECT_TRUE(st.mnuGraphVelocity);
  }
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_TRUE(t.services.shown_dialogs.empty());
  EXPECT_FALSE(Slot_Button_Enabled(t.app, 1));
  Airfoil_Select_Click(t.app, 1);
  EXPECT_EQ(st.Airfoil, 0);
  // What only looks at the airfoil stays open.
  for (Command c : {cmd::Show_Airfoil_Points, cmd::Help, cmd::Current_View_Help, cmd::Save_Mixed,
                    cmd::Alpha_Plot, cmd::Rename_Airfoil, cmd::Viscous, cmd::Print}) {
    EXPECT_TRUE(Command_Enabled(st, c)) << Menu_Entry(c).caption;
  }

  // Once smoothing is over, everything opens again.
  t.Click(Smooth_Button_Cancel);
  for (Command c : closed) EXPECT_TRUE(Command_Enabled(st, c)) << Menu_Entry(c).caption;
  EXPECT_TRUE(Slot_Button_Enabled(t.app, 1));
}

// ---- smoothing a segment ---------------------------------------------------------------

TEST(Smooth, Moves_Only_The_Free_Points_Inside_The_Segment_And_Only_Up_Or_Down) {
  struct Case {
    const char* what;
    int press, release;    // as picked
    std::vector<int> keep; // right-clicked
  } cases[] = {
      {"upper surface", 33, 41, {}},
      {"upper surface, picked backwards, with kept points", 43, 30, {34, 38}},
      {"lower surface", 8, 17, {}},
      {"lower surface with a kept point", 5, 15, {11}},
      {"from the nose along the upper surface", 26, 32, {}},
      {"along the lower surface to the nose", 20, 26, {}},
      {"from the lower trailing edge", 1, 7, {}},
      {"to the upper trailing edge", 45, 51, {48}},
      {"round the nose", 21, 31, {}},
      {"round the nose with kept points", 18, 36, {22, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Smoothing t;
    t.Bump((c.press + c.release) / 2 + 1, 0.004);
    auto& st = t.st();
    t.Start();
    t.Pick(c.press, c.release);
    for (int k : c.keep) t.Keep(k);
    ASSERT_TRUE(t.Enabled()[Smooth_Button_Smooth]);
    const auto x = t.Xs();
    const auto y = t.Ys();
    const int S = st.Segment_Start;
    const int E = st.Segment_End;
    t.Click(Smooth_Button_Smooth);

    int moved = 0;
    for (int k = 1; k <= Smoothing::N; ++k) {
      EXPECT_EQ(st.Foil_X[0][k], x[k]) << k;
      const bool kept = k <= S || k >= E || st.Point_Selected[k] || (S < Smoothing::Nose && k == Smoothing::Nose);
      if (kept) {
        EXPECT_EQ(st.Foil_Y[0][k], y[k]) << k;
      } else {
        moved += st.Foil_Y[0][k] != y[k];
        EXPECT_TRUE(std::isfinite(st.Foil_Y[0][k]));
      }
    }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(st.Foil_Data_Count[0], Smoothing::N);
    EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, true, true, false, true, false}));
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_FALSE(st.Error_Flag);
  }
}

TEST(Smooth, Takes_A_Bump_Out_Of_The_Contour) {
  // A bump of 0.4 % of the chord, far enough from the segment's ends not to bend the end
  // slopes, leaves almost no trace: the segment comes out as it does from the clean section.
  // (The smoothed clean section itself differs from the section by up to a few tenths of a
  // per cent of the chord over a long segment: one cubic cannot follow it everywhere.)
  constexpr double bump = 0.004;
  struct Case {
    const char* what;
    int bumped, from, to;
  } cases[] = {
      {"upper surface", 37, 32, 42},
      {"lower surface", 12, 7, 17},
      {"at the upper trailing edge", 46, 41, 51},
      {"round the nose, upper side", 28, 19, 33},
      {"round the nose, lower side", 24, 19, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Smoothing clean;
    clean.Start();
    clean.Pick(c.from, c.to);
    clean.Click(Smooth_Button_Smooth);
    Smoothing t;
    t.Bump(c.bumped, bump);
    t.Start();
    t.Pick(c.from, c.to);
    t.Click(Smooth_Button_Smooth);
    for (int k = c.from; k <= c.to; ++k) {
      EXPECT_NEAR(t.st().Foil_Y[0][k], clean.st().Foil_Y[0][k], 0.1 * bump * t.Chord()) << k;
    }
  }
}

TEST(Smooth, Without_Kept_Points_Fills_The_Segment_With_One_Cubic_That_Follows_The_Surface_At_Its_Ends) {
  for (auto [from, to] : {std::pair{30, 40}, std::pair{6, 18}}) {
    SCOPED_TRACE(::testing::Message() << from << ".." << to);
    Smoothing t;
    t.Bump((from + to) / 2, 0.003);
    auto& st = t.st();
    const auto before = t.Ys();
    t.Start();
    t.Pick(from, to);
    t.Click(Smooth_Button_Smooth);
    const auto& X = st.Foil_X[0];
    const auto& Y = st.Foil_Y[0];
    // The two ends and two interior points fix the cubic; every other interior point is on it.
    const int a = from + 2, b = to - 3;
    const double xs[4] = {X[from], X[a], X[b], X[to]};
    const double ys[4] = {Y[from], Y[a], Y[b], Y[to]};
    for (int k = from + 1; k < to; ++k) {
      EXPECT_NEAR(Y[k], Cubic_Through(xs, ys, X[k]), 1e-9 * t.Chord()) << k;
    }
    // At each end the cubic has the slope the contour had there.
    for (int end : {from, to}) {
      const double cubic = (Cubic_Through(xs, ys, X[end] + 1e-7) - Cubic_Through(xs, ys, X[end] - 1e-7)) / 2e-7;
      const double contour = (before[end + 1] - before[end - 1]) / (X[end + 1] - X[end - 1]);
      EXPECT_NEAR(cubic, contour, 0.03 * std::fabs(contour) + 0.003) << end;
    }
  }
}

TEST(Smooth, Keeps_The_Leading_Edge_Inside_A_Segment) {
  Smoothing t;
  t.Bump(Smoothing::Nose + 2, 0.003);
  t.Bump(Smoothing::Nose - 2, -0.003);
  auto& st = t.st();
  const auto y = t.Ys();
  t.Start();
  t.Pick(Smoothing::Nose + 8, Smoothing::Nose - 8);
  EXPECT_TRUE(st.Point_Selected[Smoothing::Nose]);
  t.Keep(Smoothing::Nose);  // cannot be freed
  EXPECT_TRUE(st.Point_Selected[Smoothing::Nose]);
  t.Click(Smooth_Button_Smooth);
  EXPECT_EQ(st.Foil_Y[0][Smoothing::Nose], y[Smoothing::Nose]);
  EXPECT_NE(st.Foil_Y[0][Smoothing::Nose + 2], y[Smoothing::Nose + 2]);
  EXPECT_NE(st.Foil_Y[0][Smoothing::Nose - 2], y[Smoothing::Nose - 2]);
  // Both bumps are gone: the two surfaces stay on their own sides of the nose.
  EXPECT_LT(st.Foil_Y[0][Smoothing::Nose + 2], y[Smoothing::Nose + 2]);
  EXPECT_GT(st.Foil_Y[0][Smoothing::Nose - 2], y[Smoothing::Nose - 2]);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Smooth, A_Segment_Round_The_Nose_From_The_Lower_Trailing_Edge_Keeps_The_Contour_In_Order) {
  // Point 1 has no point before it to tell its surface by; it is still the far end of the
  // contour angle, and the whole lower surface smooths to a shape near the old one.
  Smoothing t;
  auto& st = t.st();
  const auto y = t.Ys();
  t.Start();
  t.Pick(1, Smoothing::Nose + 4);
  for (int k = 3; k < Smoothing::Nose; k += 3) t.Keep(k);
  t.Click(Smooth_Button_Smooth);
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_EQ(st.Foil_Y[0][1], y[1]);
  for (int k = 2; k <= Smoothing::Nose + 4; ++k) {
    EXPECT_NEAR(st.Foil_Y[0][k], y[k], 0.002 * t.Chord()) << k;
  }
}

TEST(Smooth, Takes_The_Bump_Out_Of_The_Velocity_Curve_At_Every_Angle) {
  // The velocity along the segment is recomputed from the new shape: it comes out as that of
  // the clean section smoothed over the same segment, far closer than the bumped curve was.
  struct Case {
    const char* what;
    int bumped, from, to;
  } cases[] = {
      {"upper surface", 36, 31, 41},
      {"lower surface", 14, 9, 19},
      {"round the nose", 28, 19, 33},
  };
  auto distance = [](const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t k = 0; k < a.size(); ++k) sum += (a[k] - b[k]) * (a[k] - b[k]);
    return std::sqrt(sum);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Smoothing clean;
    clean.Start();
    clean.Pick(c.from, c.to);
    clean.Click(Smooth_Button_Smooth);
    Smoothing t;
    t.Bump(c.bumped, 0.003);
    t.Start();
    t.Pick(c.from, c.to);
    const int angles = t.st().Num_Alpha;
    std::vector<double> before(angles + 1);
    for (int i = 0; i <= angles; ++i) {
      before[i] = distance(t.Segment_Velocity(c.from, c.to, i), clean.Segment_Velocity(c.from, c.to, i));
    }
    t.Click(Smooth_Button_Smooth);
    for (int i = 0; i <= angles; ++i) {
      const double after = distance(t.Segment_Velocity(c.from, c.to, i), clean.Segment_Velocity(c.from, c.to, i));
      EXPECT_LT(after, 0.05 * before[i]) << "angle index " << i;
    }
    // The curve drawn for the segment is the new one: black with the heavier pen (the outline
    // is black too, with the airfoil's pen), its ends marked.
    const auto lines = t.picture.Of_Kind(Drawn::Kind::Line);
    int black = 0;
    for (const auto& d : lines) black += d.color == Black && d.width == t.st().Screen_Airfoil_Width + 1;
    EXPECT_EQ(black, 2 * (c.to - c.from));
  }
}

TEST(Smooth, A_Segment_Too_Short_Is_Refused_And_Cannot_Be_Smoothed) {
  for (auto [from, to] : {std::pair{12, 13}, std::pair{40, 40}, std::pair{Smoothing::Nose, Smoothing::Nose + 1}}) {
    SCOPED_TRACE(::testing::Message() << from << ".." << to);
    Smoothing t;
    const auto y = t.Ys();
    t.Start();
    t.Pick(from, to);
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, msg::Segment_Too_Short());
    EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, false, false, false, true, false}));
    t.Click(Smooth_Button_Smooth);
    t.Click(Smooth_Button_Undo);
    EXPECT_EQ(t.Ys(), y);
    EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, false, false, false, true, false}));
  }
}

TEST(Smooth, A_Surface_That_Turns_Back_Writes_The_Dump_And_Keeps_The_Shape) {
  Smoothing t;
  auto& st = t.st();
  t.Start();
  t.Pick(33, 41);
  // Point 36 behind point 35: the upper surface no longer runs aft.
  st.Foil_X[0][36] = st.Foil_X[0][35] - 0.001 * t.Chord();
  const auto y = t.Ys();
  t.Click(Smooth_Button_Smooth);
  EXPECT_EQ(t.Ys(), y);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            msg::Dump_Written("Smooth", t.folder.str() + "/Errors.txt", /*complete=*/true));
  const auto dump = Read_Lines(t.folder.str() + "/Errors.txt");
  ASSERT_FALSE(dump.empty());
  EXPECT_EQ(dump[0], "Error in subroutine Smooth");
  EXPECT_TRUE(st.Segment_Select_Mode);
}

// ---- Undo, Accept, OK and Cancel -------------------------------------------------------

TEST(Smooth_Undo, Restores_The_Shape_Before_The_Last_Smooth_Exactly_Every_Time) {
  Smoothing t;
  t.Bump(36, 0.004);
  auto& st = t.st();
  t.Start();
  const auto y = t.Ys();
  const auto velocity = st.Surface_Velocity[0];
  t.Pick(32, 40);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    t.Click(Smooth_Button_Smooth);
    ASSERT_NE(t.Ys(), y);
    t.Click(Smooth_Button_Undo);
    EXPECT_EQ(t.Ys(), y);
    EXPECT_EQ(st.Surface_Velocity[0], velocity);
    EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{true, false, false, false, true, false}));
    // A second Undo is not possible: the shape stays.
    t.Click(Smooth_Button_Undo);
    EXPECT_EQ(t.Ys(), y);
    EXPECT_EQ(st.Segment_Start, 32);
    EXPECT_EQ(st.Segment_End, 40);
  }

  // After two Smooths, Undo goes back one step only. "Smooth" waits for a segment to be
  // picked again before it smooths a second time.
  t.Keep(35);
  t.Click(Smooth_Button_Smooth);
  const auto once = t.Ys();
  t.Click(Smooth_Button_Smooth);
  EXPECT_EQ(t.Ys(), once);
  t.Pick(30, 42);
  t.Click(Smooth_Button_Smooth);
  ASSERT_NE(t.Ys(), once);
  t.Click(Smooth_Button_Undo);
  EXPECT_EQ(t.Ys(), once);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Smooth_Accept, Keeps_The_Result_And_Lets_A_New_Segment_Be_Picked) {
  Smoothing t;
  t.Bump(36, 0.004);
  t.Bump(12, -0.004);
  auto& st = t.st();
  t.Start();
  t.Pick(32, 40);
  t.Click(Smooth_Button_Smooth);
  const auto first = t.Ys();
  t.Click(Smooth_Button_Accept);
  EXPECT_TRUE(st.Dialog_OK);
  EXPECT_EQ(st.Segment_Start, 0);
  EXPECT_EQ(st.Segment_End, 0);
  for (int k = 0; k < Point_Dim; ++k) ASSERT_FALSE(st.Point_Selected[k]) << k;
  EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, false, false, false, true, true}));
  EXPECT_EQ(t.Ys(), first);
  EXPECT_TRUE(t.picture.Of_Kind(Drawn::Kind::Line).size() > 0);
  for (const auto& d : t.picture.Of_Kind(Drawn::Kind::Circle)) EXPECT_NE(d.color, Blue);  // no segment shown

  t.Pick(8, 16);
  EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{true, false, false, false, true, true}));
  t.Click(Smooth_Button_Smooth);
  EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, true, true, false, true, true}));
  for (int k = 17; k <= Smoothing::N; ++k) EXPECT_EQ(st.Foil_Y[0][k], first[k]) << k;
  EXPECT_NE(st.Foil_Y[0][12], first[12]);
  EXPECT_TRUE(st.Segment_Select_Mode);
}

TEST(Smooth_OK, Keeps_The_Smoothed_Shape_And_Analyses_It_In_Full) {
  Smoothing t;
  t.Bump(36, 0.004);
  auto& st = t.st();
  st.Hinge_X[0] = 0.3;
  st.MeanLine_Camber[0][1] = 0.02;
  st.mnuShowAirfoilPoints = false;
  t.Start();
  t.Pick(32, 40);
  t.Click(Smooth_Button_OK);  // not yet: nothing accepted
  EXPECT_TRUE(st.Segment_Select_Mode);
  t.Click(Smooth_Button_Smooth);
  t.Click(Smooth_Button_Accept);
  const auto smoothed = t.Ys();
  Big_Picture_MouseMove(t.app, No_Button, t.At(20).x, t.At(20).y);
  ASSERT_TRUE(t.window.Picture_Crosshair);
  t.Click(Smooth_Button_OK);

  EXPECT_FALSE(st.Segment_Select_Mode);
  EXPECT_EQ(t.window.Option_Button_Visible, (std::array<bool, 6>{}));
  EXPECT_FALSE(t.window.Picture_Crosshair);
  EXPECT_FALSE(st.mnuShowAirfoilPoints);
  EXPECT_TRUE(st.mnuGraphVelocity);
  EXPECT_EQ(t.Ys(), smoothed);
  EXPECT_EQ(st.Hinge_X[0], 0.7);
  EXPECT_EQ(st.MeanLine_Camber[0][1], 0);
  // The full analysis of the smoothed shape, with its coefficients.
  Smoothing fresh;
  for (int k = 1; k <= Smoothing::N; ++k) fresh.st().Foil_Y[0][k] = smoothed[k];
  Airfoil_Calculation_Option(fresh.app);
  for (int i = 0; i <= st.Num_Alpha; ++i) EXPECT_NEAR(st.Lift_Coef[0][i], fresh.st().Lift_Coef[0][i], 1e-12);
  // The header is back on the picture.
  EXPECT_FALSE(t.picture.Texts().empty());
  EXPECT_TRUE(t.services.messages.empty());
  // Pointer events probe again.
  Big_Picture_MouseDown(t.app, Left_Button, 500, 300);
  EXPECT_TRUE(t.window.Display_Results_Visible);
}

TEST(Smooth_Cancel, Puts_Back_The_Shape_From_Before_The_Tool_Started) {
  Smoothing t;
  t.Bump(36, 0.004);
  t.Bump(12, -0.004);
  auto& st = t.st();
  const auto x = t.Xs();
  const auto y = t.Ys();
  const auto lift = st.Lift_Coef[0];
  st.Flap_Type[0] = 4;
  st.mnuShowAirfoilPoints = true;
  t.Start();
  t.Pick(32, 40);
  t.Click(Smooth_Button_Smooth);
  t.Click(Smooth_Button_Accept);
  t.Pick(8, 16);
  t.Click(Smooth_Button_Smooth);
  t.Click(Smooth_Button_Accept);
  t.Pick(20, 30);
  t.Click(Smooth_Button_Smooth);
  ASSERT_NE(t.Ys(), y);
  const int clears = t.picture.clears;
  t.Click(Smooth_Button_Cancel);

  EXPECT_EQ(t.Xs(), x);
  EXPECT_EQ(t.Ys(), y);
  EXPECT_EQ(st.Foil_Data_Count[0], Smoothing::N);
  EXPECT_FALSE(st.Segment_Select_Mode);
  EXPECT_EQ(t.window.Option_Button_Visible, (std::array<bool, 6>{}));
  EXPECT_EQ(t.window.Option_Button_Enabled, (std::array<bool, 6>{}));
  EXPECT_TRUE(st.mnuShowAirfoilPoints);
  EXPECT_EQ(st.Flap_Type[0], 1);
  EXPECT_GT(t.picture.clears, clears);
  for (int i = 0; i <= st.Num_Alpha; ++i) EXPECT_NEAR(st.Lift_Coef[0][i], lift[i], 1e-12);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Smooth_Cancel, After_The_Chord_Changed_Puts_Back_The_Shape_At_The_New_Chord) {
  Smoothing t;
  auto& st = t.st();
  const auto x = t.Xs();
  const auto y = t.Ys();
  t.Start();
  t.Pick(32, 40);
  t.Click(Smooth_Button_Smooth);
  Set_Chord(st, 0, 2 * t.Chord());  // as a flight-condition dialog does meanwhile
  t.Click(Smooth_Button_Undo);
  for (int k = 1; k <= Smoothing::N; ++k) EXPECT_DOUBLE_EQ(st.Foil_Y[0][k], 2 * y[k]) << k;
  t.Click(Smooth_Button_Smooth);
  t.Click(Smooth_Button_Cancel);
  for (int k = 1; k <= Smoothing::N; ++k) {
    EXPECT_DOUBLE_EQ(st.Foil_X[0][k], 2 * x[k]) << k;
    EXPECT_DOUBLE_EQ(st.Foil_Y[0][k], 2 * y[k]) << k;
  }
}

TEST(Smooth_Buttons, That_Are_Not_Enabled_Do_Nothing) {
  Smoothing t;
  auto& st = t.st();
  const auto y = t.Ys();
  t.Start();
  for (auto b : {Smooth_Button_Smooth, Smooth_Button_Undo, Smooth_Button_Accept, Smooth_Button_Unused,
                 Smooth_Button_OK}) {
    t.Click(b);
  }
  OptionButton_Click(t.app, 7);
  OptionButton_Click(t.app, -1);
  EXPECT_TRUE(st.Segment_Select_Mode);
  EXPECT_EQ(t.Ys(), y);
  EXPECT_EQ(t.Enabled(), (std::array<bool, 6>{false, false, false, false, true, false}));
  // Out of segment mode no button does anything.
  t.Click(Smooth_Button_Cancel);
  t.window.Option_Button_Enabled.fill(true);
  t.window.Option_Button_Visible.fill(true);
  t.Click(Smooth_Button_Cancel);
  t.Click(Smooth_Button_Smooth);
  EXPECT_FALSE(st.Segment_Select_Mode);
  EXPECT_EQ(t.Ys(), y);
  EXPECT_TRUE(t.services.messages.empty());
}

}  // namespace
}  // namespace corvane
