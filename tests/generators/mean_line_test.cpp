/*
 * Tests the mean-line modify dialog. The dialog splits the current slot's outline into a camber
 * line and a half-thickness, with one station per upper-surface point, adds up to three extra mean
 * lines (six-digit a-type or four-digit) and rebuilds the outline. Helpers fill a slot through the
 * program's own NACA generators or with a cosine-spaced outline. The Modifier fixture opens the
 * dialog as the menu command does and reads the rebuilt points station by station. The tests check
 * the split against known sections, the thin-airfoil values, names, control behaviour, the
 * preview, what OK and Cancel leave behind, the refusal of outlines that cannot be split, and the
 * menu command.
 */
#include "dialogs/mean_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/slots.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

namespace fs = std::filesystem;

const double Pi = std::acos(-1.0);

struct Point {
  double x = 0;
  double y = 0;
};

// The current slot's points as chord fractions (index 0 unused).
std::vector<Point> Slot_Points(const Airfoil_Store& st) {
  const int slot = st.Airfoil;
  std::vector<Point> points(static_cast<std::size_t>(st.Foil_Data_Count[slot]) + 1);
  for (int k = 1; k <= st.Foil_Data_Count[slot]; ++k) {
    points[static_cast<std::size_t>(k)] = {st.Foil_X[slot][k] / st.Chord[slot] + 0.5,
                                           st.Foil_Y[slot][k] / st.Chord[slot]};
  }
  return points;
}

// A 4-digit section made by the program's generator in the current slot; camber and
// position per cent, thickness per cent.
void Generate_Naca_4(Test_App& t, double camber, double position, double thickness) {
  Naca_4_5_Dialog generator(t.app);
  generator.Form_Load();
  // Thickness and position bars take tenths and the camber bar hundredths, so (2, 40, 12) moves
  // them to 200, 400 and 120 for a 2412. lround picks the nearest step.
  generator.Thickness_Bar_Change(static_cast<int>(std::lround(thickness * 10)));
  generator.MaxMean_Bar_Change(static_cast<int>(std::lround(camber * 100)));
  generator.MaxMeanPos_Bar_Change(static_cast<int>(std::lround(position * 10)));
  generator.OK_Click();
}

// A 6-series section made by the program's generator ("64-", one a=1 mean line).
void Generate_Naca_64(Test_App& t, int lift_bar, int thickness_bar) {
  // Copies the generator's data folder into the app's folder; skip_existing lets a second call on
  // the same app go through.
  fs::copy(fs::path(CORVANE_DATA_DIR) / "NACAProfiles", t.folder.path() / "NACAProfiles",
           fs::copy_options::recursive | fs::copy_options::skip_existing);
  Naca_6_7_Dialog generator(t.app);
  generator.Form_Load();
  generator.Family_Click(2);  // "64-"
  generator.Thickness_Bar_Change(thickness_bar);
  // Thickness bar 120 and line-1 lift bar 400 in the "64-" family give the section named NACA
  // 64-412, as the test asserts.
  generator.Design_Lift_Bar_Change(1, lift_bar);
  generator.OK_Click();
}

// A closed outline of the 12 per cent 4-digit thickness form with `lower` points on the
// lower and `upper` points on the upper surface (each counting the leading edge), cosine
// spaced, optionally laid off square to the 4-digit mean line of `camber` at 40 per cent.
void Fill_Outline(Airfoil_Store& st, int lower, int upper, double camber = 0) {
  const int slot = st.Airfoil;
  // Cosine spacing puts x = 0 at j = 0 and x = 1 at j = count - 1, crowding points at both ends.
  auto x_at = [](int j, int count) { return 0.5 * (1 - std::cos(Pi * j / (count - 1))); };
  // The five coefficients sum to zero at x = 1 (0.2969 - 0.126 - 0.3516 + 0.2843 - 0.1036), so the
  // outline closes at the trailing edge.
  auto half = [](double x) {
    return 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
  };
  // Lays off the half-thickness along the mean line's normal at x: side -1 for the lower surface,
  // +1 for the upper. With camber 0, theta is 0 and the point is (x, ±half(x)).
  auto point = [&](double x, double side) {
    const double theta = std::atan(Four_Digit_Mean_Line_Slope(x, camber, 0.4));
    return Point{x - side * half(x) * std::sin(theta), Four_Digit_Mean_Line(x, camber, 0.4) + side * half(x) * std::cos(theta)};
  };
  int k = 0;
  auto add = [&](Point p) {
    st.Foil_X[slot][++k] = (p.x - 0.5) * st.Chord[slot];
    st.Foil_Y[slot][k] = p.y * st.Chord[slot];
  };
  // The lower surface runs from the trailing edge (j = lower - 1) forward to the leading edge (j =
  // 0). The upper surface starts at j = 1, so the leading edge is stored once: lower + upper - 1
  // points, for example 74 for 30 and 45.
  for (int j = lower - 1; j >= 0; --j) add(point(x_at(j, lower), -1));
  for (int j = 1; j < upper; ++j) add(point(x_at(j, upper), 1));
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(k);
  st.Airfoil_Name[slot] = "Outline";
}

// Reads a number back from a label's text.
double Shown_Number(const std::string& text) { return std::stod(text); }

// The dialog opened on the current slot as the menu command opens it.
struct Modifier {
  // optional lets each Open build a fresh dialog on the same app, destroying the previous one
  // first.
  Test_App t;
  std::optional<Mean_Line_Dialog> dialog;

  Mean_Line_Dialog& Open() {
    dialog.emplace(t.app);
    dialog->Form_Load();
    return *dialog;
  }
  Airfoil_Store& st() { return t.st(); }
  int Slot() { return st().Airfoil; }
  // Station s of the airfoil being rebuilt: its upper and its lower point.
  Point Upper(int s) const {
    // Points run from the trailing edge along the lower surface to the leading edge at index U,
    // then along the upper surface to index 2U - 1. So station 1 is the leading edge and station U
    // the trailing edge; with U = 26, station 2 is lower point 25 and upper point 27.
    const int U = dialog->Station_Count();
    return {dialog->Point_X(U + s - 1), dialog->Point_Y(U + s - 1)};
  }
  Point Lower(int s) const {
    const int U = dialog->Station_Count();
    return {dialog->Point_X(U - s + 1), dialog->Point_Y(U - s + 1)};
  }
};

// ---- Splitting and rebuilding ----

TEST(Mean_Line_Modify, A_Symmetric_Section_Without_Added_Lines_Comes_Back_Unchanged) {
  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  const std::vector<Point> before = Slot_Points(m.st());
  Mean_Line_Dialog& d = m.Open();
  EXPECT_TRUE(m.t.services.messages.empty());
  ASSERT_TRUE(d.OK_Enabled());
  EXPECT_TRUE(d.Six_Digit());
  EXPECT_EQ(d.Base_Selected(), Mean_Line_Dialog::Base::Current_Airfoil);
  const int U = d.Station_Count();
  // 26 stations come from the 26 upper points of the 51-point outline.
  EXPECT_EQ(U, 26);
  EXPECT_EQ(d.Point_Count(), 51);
  EXPECT_EQ(d.Name_Label(), "NACA 0012");
  EXPECT_EQ(d.Theoretical_Cl(), "0.000");
  EXPECT_EQ(d.Theoretical_Cm(), "0.000");
  EXPECT_EQ(d.Design_Zero_Lift(), "0.000");
  // Only the interior stations; the two ends are shared by both surfaces.
  for (int s = 2; s < U; ++s) {
    EXPECT_NEAR(m.Lower(s).x, m.Upper(s).x, 1e-12) << s;
    EXPECT_NEAR(m.Lower(s).y, -m.Upper(s).y, 1e-12) << s;
    EXPECT_NEAR(m.st().Camber_Y[m.Slot()][s], 0, 1e-12) << s;
  }
  for (int k = 1; k <= d.Point_Count(); ++k) {
    EXPECT_NEAR(d.Point_X(k), before[static_cast<std::size_t>(k)].x, 1e-9) << k;
    EXPECT_NEAR(d.Point_Y(k), before[static_cast<std::size_t>(k)].y, 1e-9) << k;
  }
  // Nothing reaches the slot before OK.
  EXPECT_EQ(Slot_Points(m.st()).size(), before.size());
  // Opening alone records the split base and its name, before OK.
  EXPECT_TRUE(m.st().MeanLine_Base_Kept[m.Slot()]);
  EXPECT_EQ(m.st().MeanLine_Base_Name[m.Slot()], "NACA 0012");
}

TEST(Mean_Line_Modify, The_Split_Of_A_Cambered_Section_Finds_Its_Camber_Line_And_Thickness) {
  // A 2412 made by the generator: thickness laid off square to the 4-digit mean line.
  Modifier m;
  Generate_Naca_4(m.t, 2, 40, 12);
  Mean_Line_Dialog& d = m.Open();
  EXPECT_TRUE(m.t.services.messages.empty());
  ASSERT_TRUE(d.OK_Enabled());
  const int U = d.Station_Count();
  ASSERT_EQ(U, 26);
  const auto& st = m.st();
  const int slot = m.Slot();
  // Station 1 is the leading edge, pinned at the origin with zero thickness.
  EXPECT_EQ(st.Camber_X[slot][1], 0.0);
  EXPECT_EQ(st.Camber_Y[slot][1], 0.0);
  EXPECT_EQ(st.Half_Thickness[slot][1], 0.0);
  for (int s = 2; s < U; ++s) {
    const double x = st.Camber_X[slot][s];
    EXPECT_NEAR(st.Camber_Y[slot][s], Four_Digit_Mean_Line(x, 0.02, 0.4), 2e-4) << s;
    EXPECT_NEAR(st.Half_Thickness[slot][s], Thickness_Ordinate(x, 0.12), 5e-4) << s;
    // The line from the lower to the upper point stands square to the camber line.
    const double dx = st.Camber_X[slot][s + 1] - st.Camber_X[slot][s - 1];
    const double dy = st.Camber_Y[slot][s + 1] - st.Camber_Y[slot][s - 1];
    const Point up = m.Upper(s), low = m.Lower(s);
    EXPECT_NEAR(((up.x - low.x) * dx + (up.y - low.y) * dy) / std::hypot(dx, dy) / (2 * st.Half_Thickness[slot][s]),
                0, 1e-6)
        << s;
  }
  // Rebuilt on its own camber line the section keeps its shape.
  const std::vector<Point> before = Slot_Points(m.st());
  for (int k = 1; k <= d.Point_Count(); ++k) {
    EXPECT_NEAR(d.Point_X(k), before[static_cast<std::size_t>(k)].x, 2e-4) << k;
    EXPECT_NEAR(d.Point_Y(k), before[static_cast<std::size_t>(k)].y, 2e-4) << k;
  }
  // The thin-airfoil sums over these 26 stations put the angle of zero lift a little below
  // the -2.08 degrees of the exact integral.
  EXPECT_NEAR(Shown_Number(d.Design_Zero_Lift()), -2.55, 0.02);
}

TEST(Mean_Line_Modify, Splits_A_Six_Series_Section_Into_Its_Mean_Line_And_Thickness) {
  Modifier m;
  // Lift bar 400 and thickness bar 120 in the "64-" family.
  Generate_Naca_64(m.t, 400, 120);
  ASSERT_EQ(m.st().Airfoil_Name[0], "NACA 64-412");
  const std::vector<Point> before = Slot_Points(m.st());
  Mean_Line_Dialog& d = m.Open();
  EXPECT_TRUE(m.t.services.messages.empty());
  ASSERT_TRUE(d.OK_Enabled());
  const int U = d.Station_Count();
  for (int s = 2; s < U; ++s) {
    const double x = m.st().Camber_X[0][s];
    // A = 1 passed through Guarded_A_Value with cl 0.4 and Generator_Log_Floor reproduces the
    // generator's own mean line.
    EXPECT_NEAR(m.st().Camber_Y[0][s], A_Mean_Line(x, Guarded_A_Value(1), 0.4, Generator_Log_Floor), 5e-4) << s;
  }
  for (int k = 1; k <= d.Point_Count(); ++k) {
    EXPECT_NEAR(d.Point_X(k), before[static_cast<std::size_t>(k)].x, 5e-4) << k;
    EXPECT_NEAR(d.Point_Y(k), before[static_cast<std::size_t>(k)].y, 5e-4) << k;
  }
  // The generator shows 0.344, -0.094 and -3.404 for its own mean line.
  EXPECT_NEAR(Shown_Number(d.Theoretical_Cl()), 0.344, 0.003);
  EXPECT_NEAR(Shown_Number(d.Theoretical_Cm()), -0.094, 0.003);
  EXPECT_NEAR(Shown_Number(d.Design_Zero_Lift()), -3.404, 0.03);
}

TEST(Mean_Line_Modify, Finely_Spaced_Noses_Split_As_Well) {
  // Cosine spacing with many points puts the forward stations much closer together than the
  // thickness there, where moving each lower point the whole way overshoots.
  struct Case {
    int lower, upper;
    double camber;
  };
  // Equal fine spacing with camber, then a coarse lower surface under a fine upper one, then the
  // reverse with more camber.
  for (const Case& c : {Case{120, 120, 0.04}, Case{40, 125, 0}, Case{125, 40, 0.06}}) {
    SCOPED_TRACE(c.upper);
    Modifier m;
    Fill_Outline(m.st(), c.lower, c.upper, c.camber);
    const std::vector<Point> before = Slot_Points(m.st());
    Mean_Line_Dialog& d = m.Open();
    // The laid-off nose reaches a little ahead of the mean line's leading edge; the
    // foremost point becomes the leading edge, which may leave a camber point ahead of it.
    for (const std::string& text : m.t.services.Message_Texts()) {
      EXPECT_EQ(text, msg::Camber_Point_Ahead_Of_Leading_Edge());
    }
    ASSERT_TRUE(d.OK_Enabled());
    // L is the index of the foremost outline point, where x stops falling.
    int L = 1;
    while (before[static_cast<std::size_t>(L) + 1].x < before[static_cast<std::size_t>(L)].x) ++L;
    const int U = d.Station_Count();
    // One station for each point from L to the end, that is the upper surface together with the
    // leading edge.
    ASSERT_EQ(U, static_cast<int>(before.size()) - L);
    // The leading edge is moved onto the chord line, so every rebuilt y drops by the leading
    // edge's original y.
    const double shift = before[static_cast<std::size_t>(L)].y;
    // Rebuilt on its own camber line the upper surface comes back, and each lower point
    // lies on the lower surface (away from the nose, where a camber point may have been
    // moved and the polygon through the points is too coarse a measure).
    for (int s = 2; s < U; ++s) {
      const Point upper = before[static_cast<std::size_t>(L + s - 1)];
      if (upper.x < 0.01) continue;
      EXPECT_NEAR(m.Upper(s).x, upper.x, 1e-7) << s;
      EXPECT_NEAR(m.Upper(s).y, upper.y - shift, 1e-7) << s;
      const Point low = m.Lower(s);
      // Walks the lower points back from the trailing edge until segment k..k+1 brackets low.x,
      // then compares with the straight line between them. The tolerance is 5e-5 with 100 or more
      // lower points and 1e-3 otherwise.
      int k = 1;
      while (k < L - 1 && before[static_cast<std::size_t>(k) + 1].x > low.x) ++k;
      const Point a = before[static_cast<std::size_t>(k)], b = before[static_cast<std::size_t>(k) + 1];
      EXPECT_NEAR(low.y, a.y + (b.y - a.y) * (low.x - a.x) / (b.x - a.x) - shift,
                  c.lower >= 100 ? 5e-5 : 1e-3) << s;
      EXPECT_GT(m.st().Half_Thickness[0][s], 0) << s;
    }
  }
}

TEST(Mean_Line_Modify, A_Leading_Edge_Off_The_Chord_Line_Is_Moved_Onto_It) {
  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  const std::vector<Point> before = Slot_Points(m.st());
  // Raises every point by 3 per cent of chord; the rebuilt outline must match the unraised one,
  // with the leading edge (point 26) exactly at 0.
  for (int k = 1; k <= m.st().Foil_Data_Count[0]; ++k) m.st().Foil_Y[0][k] += 0.03 * m.st().Chord[0];
  Mean_Line_Dialog& d = m.Open();
  ASSERT_TRUE(d.OK_Enabled());
  EXPECT_EQ(d.Point_Y(26), 0.0);
  for (int k = 1; k <= d.Point_Count(); ++k) {
    EXPECT_NEAR(d.Point_Y(k), before[static_cast<std::size_t>(k)].y, 1e-9) << k;
  }
  EXPECT_EQ(d.Theoretical_Cl(), "0.000");
}

TEST(Mean_Line_Modify, The_Thickness_Distribution_Alone_Gives_The_Symmetric_Form) {
  Modifier m;
  // 4 per cent camber at 30 per cent, 15 per cent thick: NACA 4315.
  Generate_Naca_4(m.t, 4, 30, 15);
  Mean_Line_Dialog& d = m.Open();
  ASSERT_TRUE(d.OK_Enabled());
  EXPECT_NE(d.Theoretical_Cl(), "0.000");
  d.Thickness_Distribution_Click();
  EXPECT_EQ(d.Base_Selected(), Mean_Line_Dialog::Base::Thickness_Distribution);
  // With the thickness alone as base, the name gains the "Profile " prefix.
  EXPECT_EQ(d.Name_Label(), "Profile NACA 4315");
  EXPECT_EQ(d.Theoretical_Cl(), "0.000");
  EXPECT_EQ(d.Theoretical_Cm(), "0.000");
  EXPECT_EQ(d.Design_Zero_Lift(), "0.000");
  const int U = d.Station_Count();
  for (int s = 2; s < U; ++s) {
    EXPECT_NEAR(m.Lower(s).x, m.Upper(s).x, 1e-12) << s;
    EXPECT_NEAR(m.Lower(s).y, -m.Upper(s).y, 1e-12) << s;
    EXPECT_NEAR(m.Upper(s).y, Thickness_Ordinate(m.Upper(s).x, 0.15), 1e-3) << s;
  }
  // The trailing edge keeps its place.
  const std::vector<Point> before = Slot_Points(m.st());
  // The first and last points keep the slot's trailing-edge y exactly.
  EXPECT_EQ(d.Point_Y(1), before[1].y);
  EXPECT_EQ(d.Point_Y(d.Point_Count()), before.back().y);
  d.Current_Airfoil_Click();
  EXPECT_EQ(d.Name_Label(), "NACA 4315");
  EXPECT_NE(d.Theoretical_Cl(), "0.000");
}

TEST(Mean_Line_Modify, A_Four_Digit_Line_On_A_Symmetric_Section_Gives_The_Cambered_Section) {
  Test_App reference;
  Generate_Naca_4(reference, 2, 40, 12);
  ASSERT_EQ(reference.st().Airfoil_Name[0], "NACA 2412");
  const std::vector<Point> naca_2412 = Slot_Points(reference.st());

  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  Mean_Line_Dialog& d = m.Open();
  d.Four_Digit_Click();
  EXPECT_FALSE(d.Six_Digit());
  // With the four-digit type, lift bar 1200 is a displacement of 2.00 and line bar 40 is the
  // position 40. The name writes them as the digits 2 and 4.
  d.Design_Lift_Bar_Change(1, 1200);
  d.MeanLine_Bar_Change(1, 40);
  EXPECT_EQ(d.Design_Lift(1), "2.00");
  EXPECT_EQ(d.MeanLine(1), "40");
  EXPECT_EQ(d.Name_Label(), "NACA 0012 24");
  ASSERT_EQ(d.Point_Count(), 51);
  for (int k = 1; k <= 51; ++k) {
    EXPECT_NEAR(d.Point_X(k), naca_2412[static_cast<std::size_t>(k)].x, 1e-3) << k;
    EXPECT_NEAR(d.Point_Y(k), naca_2412[static_cast<std::size_t>(k)].y, 1e-3) << k;
  }
  for (int s = 2; s < d.Station_Count(); ++s) {
    // The base camber is zero here, so the new camber is exactly the four-digit line with 0.02 at
    // 0.4.
    EXPECT_NEAR(d.New_Camber(s), Four_Digit_Mean_Line(m.st().Camber_X[0][s], 0.02, 0.4), 1e-12) << s;
  }
  EXPECT_NEAR(Shown_Number(d.Design_Zero_Lift()), -2.55, 0.02);
}

TEST(Mean_Line_Modify, A_Mean_Lines_Add_Up_With_The_Camber_Of_The_Section) {
  Modifier m;
  Generate_Naca_4(m.t, 2, 40, 12);
  Mean_Line_Dialog& d = m.Open();
  const int U = d.Station_Count();
  const auto& st = m.st();
  d.Design_Lift_Bar_Change(1, 1300);  // cl 0.3, a 1
  d.Design_Lift_Bar_Change(3, 800);   // cl -0.2
  d.MeanLine_Bar_Change(3, 50);       // a 0.5
  EXPECT_EQ(d.Name_Label(), "NACA 2412 (Cl=3 a=1.00)(Cl=-0.200 a=0.50)");
  for (int s = 2; s < U; ++s) {
    const double x = st.Camber_X[0][s];
    const double expected = st.Camber_Y[0][s] + A_Mean_Line(x, Guarded_A_Value(1), 0.3, 1e-7) +
                            A_Mean_Line(x, 0.5, -0.2, 1e-7);
    EXPECT_NEAR(d.New_Camber(s), expected, 1e-12) << s;
  }
  // The leading edge stays at 0 and the trailing edge keeps the base camber, added lines or not.
  EXPECT_EQ(d.New_Camber(1), 0.0);
  EXPECT_EQ(d.New_Camber(U), st.Camber_Y[0][U]);
  // The thin-airfoil values are those of the new camber line.
  std::vector<double> x(static_cast<std::size_t>(U) + 1), y(x.size());
  for (int s = 1; s <= U; ++s) {
    x[static_cast<std::size_t>(s)] = st.Camber_X[0][s];
    y[static_cast<std::size_t>(s)] = d.New_Camber(s);
  }
  // Theodorsen_Values over the stations and the new camber must give exactly the text the dialog
  // shows.
  const Thin_Airfoil_Values theory = Theodorsen_Values(x, y, U);
  EXPECT_EQ(d.Theoretical_Cl(), Format(theory.Ideal_Cl, "0.000"));
  EXPECT_EQ(d.Theoretical_Cm(), Format(theory.Ideal_Cm, "0.000"));
  EXPECT_EQ(d.Design_Zero_Lift(), Format(theory.Zero_Lift_Angle, "0.000"));
  // A uniform load of cl 0.3 on the symmetric thickness gives close to cl 0.3.
  d.Thickness_Distribution_Click();
  d.Design_Lift_Bar_Change(3, 1000);
  EXPECT_NEAR(Shown_Number(d.Theoretical_Cl()), 0.3, 0.03);
}

TEST(Mean_Line_Modify, Names_The_Added_Lines_As_The_Generators_Do) {
  struct Case {
    bool six_digit;
    std::array<int, 3> lift_bars;
    std::array<int, 3> line_bars;
    std::string name;
  };
  // Six-digit names list each line whose lift bar is off 1000 as (Cl=… a=…); as the cases show, a
  // positive cl in whole tenths is written as its tenths digit (1400 gives 4), other values with
  // three decimals. Four-digit names add the camber and position/10 digits, parenthesised when not
  // whole.
  const std::vector<Case> cases = {
      {true, {1000, 1000, 1000}, {100, 100, 100}, "Base"},
      {true, {1400, 1000, 1000}, {100, 100, 100}, "Base (Cl=4 a=1.00)"},
      {true, {1000, 1250, 1000}, {100, 80, 100}, "Base (Cl=0.250 a=0.80)"},
      {true, {900, 1000, 1500}, {50, 100, 0}, "Base (Cl=-0.100 a=0.50)(Cl=5 a=0.00)"},
      {false, {1200, 1000, 1000}, {40, 0, 0}, "Base 24"},
      {false, {1250, 1000, 1000}, {40, 0, 0}, "Base (2.50)4"},
      {false, {1400, 1000, 1100}, {35, 0, 60}, "Base 4(3.50)16"},
  };
  for (const Case& c : cases) {
    Modifier m;
    Fill_Outline(m.st(), 41, 41);
    m.st().Airfoil_Name[0] = "Base";
    Mean_Line_Dialog& d = m.Open();
    if (!c.six_digit) d.Four_Digit_Click();
    for (int j = 1; j <= 3; ++j) {
      d.Design_Lift_Bar_Change(j, c.lift_bars[static_cast<std::size_t>(j - 1)]);
      d.MeanLine_Bar_Change(j, c.line_bars[static_cast<std::size_t>(j - 1)]);
    }
    EXPECT_EQ(d.Name_Label(), c.name);
    d.Thickness_Distribution_Click();
    // The thickness base puts "Profile " before the same name.
    EXPECT_EQ(d.Name_Label(), "Profile " + c.name);
  }
}

// ---- Controls ----

TEST(Mean_Line_Modify, Each_Type_Keeps_Its_Own_Settings_And_Captions) {
  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  Mean_Line_Dialog& d = m.Open();
  // Six-digit lift bars run 0..2000 from 1000 (cl 0), and line bars reach 100, starting at 100 (a
  // = 1.00).
  EXPECT_EQ(d.Design_Lift_Frame(), "Design Lift Coefficient");
  EXPECT_EQ(d.MeanLine_Frame(), "Mean Line Designation ");
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(d.Design_Lift_Bar(j).Min, 0);
    EXPECT_EQ(d.Design_Lift_Bar(j).Max, 2000);
    EXPECT_EQ(d.Design_Lift_Bar(j).Large_Change, 25);
    EXPECT_EQ(d.Design_Lift_Bar(j).Value, 1000);
    EXPECT_EQ(d.MeanLine_Bar(j).Max, 100);
    EXPECT_EQ(d.MeanLine_Bar(j).Large_Change, 10);
    EXPECT_EQ(d.MeanLine_Bar(j).Value, 100);
    EXPECT_EQ(d.Design_Lift(j), "0.000");
    EXPECT_EQ(d.MeanLine(j), "1.00");
  }
  d.Design_Lift_Bar_Change(2, 1250);
  d.MeanLine_Bar_Change(2, 30);
  d.Six_Digit_Click();  // already chosen: nothing changes
  EXPECT_EQ(d.Design_Lift(2), "0.250");

  d.Four_Digit_Click();
  EXPECT_FALSE(m.st().MeanLine_Six_Digit[0]);
  EXPECT_EQ(d.Design_Lift_Frame(), "Maximum Displacement");
  EXPECT_EQ(d.MeanLine_Frame(), "Chordwide Postion Of Maximum");
  EXPECT_EQ(d.Design_Lift_Bar(2).Value, 1000);
  EXPECT_EQ(d.MeanLine_Bar(2).Value, 0);
  EXPECT_EQ(d.Design_Lift(2), "0.00");
  EXPECT_EQ(d.MeanLine(2), "0");
  EXPECT_EQ(d.Name_Label(), "NACA 0012");
  // 1350 is a displacement of 3.50 and bar 45 a position of 45, named (3.50)(4.50).
  d.Design_Lift_Bar_Change(2, 1350);
  d.MeanLine_Bar_Change(2, 45);
  EXPECT_EQ(d.Design_Lift(2), "3.50");
  EXPECT_EQ(d.MeanLine(2), "45");
  EXPECT_EQ(d.Name_Label(), "NACA 0012 (3.50)(4.50)");

  d.Six_Digit_Click();
  EXPECT_TRUE(m.st().MeanLine_Six_Digit[0]);
  EXPECT_EQ(d.Design_Lift_Bar(2).Value, 1250);
  EXPECT_EQ(d.MeanLine_Bar(2).Value, 30);
  EXPECT_EQ(d.Design_Lift(2), "0.250");
  EXPECT_EQ(d.MeanLine(2), "0.30");
  EXPECT_EQ(d.Name_Label(), "NACA 0012 (Cl=0.250 a=0.30)");
  d.Four_Digit_Click();
  EXPECT_EQ(d.Design_Lift_Bar(2).Value, 1350);
  EXPECT_EQ(d.MeanLine_Bar(2).Value, 45);
  EXPECT_EQ(d.Name_Label(), "NACA 0012 (3.50)(4.50)");
}

TEST(Mean_Line_Modify, Typed_Values_In_Range_Move_The_Bars_And_Others_Change_Nothing) {
  struct Case {
    bool six_digit;
    bool lift;  // the design-lift label, else the mean-line label
    std::string answer;
    std::string prompt;
    int bar;                 // the bar's value afterwards (it starts at its opening value)
    std::string range_text;  // empty: no message
  };
  // The six-digit lift bar is 1000 + 1000 × cl, so 0.45 gives 1450 and -1 gives 0; four-digit is
  // 1000 + 100 × displacement, so -2.5 gives 750. An empty or non-numeric answer leaves the bar
  // and shows nothing; an out-of-range one leaves it and names the range.
  const std::vector<Case> cases = {
      {true, true, "0.45", "Design Lift Coefficient", 1450, ""},
      {true, true, "-1", "Design Lift Coefficient", 0, ""},
      {true, true, "1.2", "Design Lift Coefficient", 1000, "-1 and 1."},
      {true, true, "", "Design Lift Coefficient", 1000, ""},
      {true, true, "abc", "Design Lift Coefficient", 1000, ""},
      {true, false, "0.37", "Mean Line Designation", 37, ""},
      {true, false, "-0.1", "Mean Line Designation", 100, "0 and 1."},
      {false, true, "-2.5", "Maximum Displacement", 750, ""},
      {false, true, "10.5", "Maximum Displacement", 1000, "-10 and 10."},
      {false, false, "40", "Chordwide Postion Of Maximum", 40, ""},
      {false, false, "101", "Chordwide Postion Of Maximum", 0, "0 and 100."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt + " " + c.answer);
    Modifier m;
    Generate_Naca_4(m.t, 0, 0, 12);
    Mean_Line_Dialog& d = m.Open();
    if (!c.six_digit) d.Four_Digit_Click();
    // The prompt service answers with the case's text.
    m.t.services.prompt_answers = {c.answer};
    if (c.lift) {
      d.Design_Lift_Click(2);
      EXPECT_EQ(d.Design_Lift_Bar(2).Value, c.bar);
    } else {
      d.MeanLine_Click(2);
      EXPECT_EQ(d.MeanLine_Bar(2).Value, c.bar);
    }
    EXPECT_EQ(m.t.services.prompts, std::vector<std::string>{c.prompt});
    if (c.range_text.empty()) {
      EXPECT_TRUE(m.t.services.messages.empty());
    } else {
      EXPECT_EQ(m.t.services.Message_Texts(),
                std::vector<std::string>{"The allowable range is between\r\n" + c.range_text});
    }
  }
}

TEST(Mean_Line_Modify, Previews_The_Rebuilt_Outline_Its_Stations_And_Its_Camber_Line) {
  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  // Width 2 must come back as the width of every outline segment.
  m.st().Screen_Airfoil_Width = 2;
  m.t.picture.Resize(1000, 600);
  Mean_Line_Dialog& d = m.Open();
  // Only what is drawn after the bar change is recorded.
  m.t.picture.Reset_Recording();
  const int clears = m.t.picture.clears;
  // A bar change clears the picture once and redraws it.
  d.Design_Lift_Bar_Change(1, 1400);
  EXPECT_EQ(m.t.picture.clears, clears + 1);
  EXPECT_EQ(m.st().View_Scale, 950.0);
  EXPECT_EQ(m.st().View_X0, 500.0);
  EXPECT_EQ(m.st().View_Y0, 450.0);
  const int U = d.Station_Count();
  std::vector<Drawn> black, grey;
  for (const Drawn& line : m.t.picture.Of_Kind(Drawn::Kind::Line)) {
    // The outline is drawn black and the station lines light grey.
    if (line.color == RGB{0, 0, 0}) black.push_back(line);
    if (line.color == RGB{204, 204, 204}) grey.push_back(line);
  }
  // 2U - 2 segments join the 2U - 1 rebuilt points.
  ASSERT_GE(black.size(), static_cast<std::size_t>(2 * U - 2));
  // The outline first, point by point in the main view's picture scale.
  auto px = [&](int k) { return (d.Point_X(k) - 0.5) * 950 + 500; };
  // Screen y runs downwards, hence the minus sign.
  auto py = [&](int k) { return -d.Point_Y(k) * 950 + 450; };
  for (int k = 1; k < 2 * U - 1; ++k) {
    const Drawn& line = black[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(line.x1, px(k), 1e-9);
    EXPECT_NEAR(line.y1, py(k), 1e-9);
    EXPECT_NEAR(line.x2, px(k + 1), 1e-9);
    EXPECT_NEAR(line.y2, py(k + 1), 1e-9);
    EXPECT_EQ(line.width, 2);
  }
  // One grey line per interior station 2..U-1; the first joins Lower(2) at index U - 1 to Upper(2)
  // at U + 1.
  ASSERT_EQ(grey.size(), static_cast<std::size_t>(U - 2));
  EXPECT_NEAR(grey[0].x1, px(U - 1), 1e-9);
  EXPECT_NEAR(grey[0].x2, px(U + 1), 1e-9);
  // The camber line is drawn over it.
  EXPECT_GT(m.t.picture.drawn.size(), black.size() + grey.size());
}

// ---- Opening, OK and Cancel ----

TEST(Mean_Line_Modify, Reopening_After_OK_Starts_From_The_First_Extraction) {
  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  const std::vector<Point> original = Slot_Points(m.st());
  // Switched off while the dialog is open and back on after OK.
  m.st().mnuShowAirfoilPoints = true;
  {
    Mean_Line_Dialog& d = m.Open();
    EXPECT_FALSE(m.st().mnuShowAirfoilPoints);
    d.Four_Digit_Click();
    d.Design_Lift_Bar_Change(1, 1200);
    d.MeanLine_Bar_Change(1, 40);
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  }
  const auto& st = m.st();
  EXPECT_TRUE(st.Dialog_OK);
  EXPECT_TRUE(st.mnuShowAirfoilPoints);
  EXPECT_EQ(st.Airfoil_Name[0], "NACA 0012 24");
  EXPECT_EQ(st.Foil_Data_Count[0], 51);
  EXPECT_FALSE(st.MeanLine_Six_Digit[0]);
  EXPECT_EQ(st.MeanLine_Camber[0][1], 2.0);
  EXPECT_EQ(st.MeanLine_Position[0][1], 40.0);
  EXPECT_EQ(st.MeanLine_Design_Cl[0][1], 0.0);
  EXPECT_EQ(st.MeanLine_A[0][1], 1.0);
  const std::vector<Point> modified = Slot_Points(m.st());
  const auto camber_y = st.Camber_Y[0];
  const auto thickness = st.Half_Thickness[0];

  // The second opening keeps the camber line and thickness of the first and shows the
  // settings of the first: the same line is not added twice.
  m.t.services.messages.clear();
  {
    Mean_Line_Dialog& d = m.Open();
    EXPECT_TRUE(m.t.services.messages.empty());
    EXPECT_FALSE(d.Six_Digit());
    EXPECT_EQ(d.Design_Lift_Bar(1).Value, 1200);
    EXPECT_EQ(d.MeanLine_Bar(1).Value, 40);
    EXPECT_EQ(d.Name_Label(), "NACA 0012 24");
    EXPECT_EQ(st.Camber_Y[0], camber_y);
    EXPECT_EQ(st.Half_Thickness[0], thickness);
    for (int k = 1; k <= 51; ++k) {
      EXPECT_NEAR(d.Point_X(k), modified[static_cast<std::size_t>(k)].x, 1e-12) << k;
      EXPECT_NEAR(d.Point_Y(k), modified[static_cast<std::size_t>(k)].y, 1e-12) << k;
    }
    // Taking the line away gives back the section of the first opening.
    d.Design_Lift_Bar_Change(1, 1000);
    EXPECT_EQ(d.Name_Label(), "NACA 0012");
    for (int k = 1; k <= 51; ++k) {
      EXPECT_NEAR(d.Point_X(k), original[static_cast<std::size_t>(k)].x, 1e-9) << k;
      EXPECT_NEAR(d.Point_Y(k), original[static_cast<std::size_t>(k)].y, 1e-9) << k;
    }
    d.Cancel_Click();
  }
  // Cancel gives the slot back and forgets the extraction: the next opening splits the
  // modified section afresh under its own name.
  EXPECT_FALSE(st.Dialog_OK);
  EXPECT_FALSE(st.MeanLine_Base_Kept[0]);
  EXPECT_EQ(st.Airfoil_Name[0], "NACA 0012 24");
  EXPECT_EQ(Slot_Points(m.st()).size(), modified.size());
  for (int k = 1; k <= 51; ++k) {
    EXPECT_EQ(st.Foil_X[0][k] / st.Chord[0] + 0.5, modified[static_cast<std::size_t>(k)].x + 0.0) << k;
  }
  {
    Mean_Line_Dialog& d = m.Open();
    EXPECT_EQ(st.MeanLine_Base_Name[0], "NACA 0012 24");
    EXPECT_EQ(d.Name_Label(), "NACA 0012 24 24");  // the remembered line on the new base
    EXPECT_NEAR(st.Camber_Y[0][10], Four_Digit_Mean_Line(st.Camber_X[0][10], 0.02, 0.4), 2e-4);
  }
}

TEST(Mean_Line_Modify, Cancel_Restores_The_Slot_Exactly) {
  Modifier m;
  // 30 lower and 45 upper points: 74 stored, 89 rebuilt (2 × 45 - 1).
  Fill_Outline(m.st(), 30, 45, 0.03);
  const auto x = m.st().Foil_X[0];
  const auto y = m.st().Foil_Y[0];
  m.st().mnuShowAirfoilPoints = true;
  Mean_Line_Dialog& d = m.Open();
  EXPECT_EQ(d.Point_Count(), 89);
  d.Thickness_Distribution_Click();
  d.Design_Lift_Bar_Change(1, 1500);
  m.t.picture.Reset_Recording();
  d.Cancel_Click();
  EXPECT_TRUE(d.Closed());
  EXPECT_TRUE(m.t.picture.drawn.empty());  // the preview is cleared away
  EXPECT_EQ(m.st().Foil_Data_Count[0], 74);
  EXPECT_EQ(m.st().Foil_X[0], x);
  EXPECT_EQ(m.st().Foil_Y[0], y);
  EXPECT_EQ(m.st().Airfoil_Name[0], "Outline");
  EXPECT_TRUE(m.st().mnuShowAirfoilPoints);
  EXPECT_FALSE(m.st().MeanLine_Base_Kept[0]);
}

TEST(Mean_Line_Modify, Help_Opens_Its_Page) {
  Modifier m;
  Generate_Naca_4(m.t, 0, 0, 12);
  Mean_Line_Dialog& d = m.Open();
  d.mnuHelp_Click();
  ASSERT_EQ(m.t.services.opened_documents.size(), 1u);
  EXPECT_EQ(fs::path(m.t.services.opened_documents[0]).filename(), "HelpMeanLine.htm");
}

// ---- Airfoils that cannot be split ----

TEST(Mean_Line_Modify, Camber_Points_Ahead_Of_The_Leading_Edge_Are_Put_On_It_With_A_Warning) {
  struct Case {
    const char* what;
    std::function<void(Test_App&)> make;
    const char* ideal_cl;  // of the section's own camber line, when checked
  };
  const Case cases[] = {
      // The outline lies 2 per cent of chord further forward than the unit chord: the
      // leading edge and the forward camber stations come out ahead of x = 0.
      {"shifted outline",
       [](Test_App& t) {
         Fill_Outline(t.st(), 41, 41);
         for (int k = 1; k <= t.st().Foil_Data_Count[0]; ++k) t.st().Foil_X[0][k] -= 0.02 * t.st().Chord[0];
       },
       nullptr},
      // Camber far forward lays the nose off ahead of the mean line's leading edge: the
      // foremost point, the leading-edge station, lies at x/c -0.00428.
      {"NACA 6112", [](Test_App& t) { Generate_Naca_4(t, 6, 10, 12); }, "-0.097"},
  };
  const std::string warning = msg::Camber_Point_Ahead_Of_Leading_Edge();
  EXPECT_EQ(warning,
            "A calculated point on the camber line was\r\nin front of the leading edge of the airfoil.\r\n"
            "That point is being set to zero.\r\nA small error will occur.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Modifier m;
    c.make(m.t);
    Mean_Line_Dialog& d = m.Open();
    ASSERT_TRUE(d.OK_Enabled());
    // The leading-edge station is set to 1e-10 rather than 0. Any station at exactly 1e-10 was
    // moved there, and each such station brings one warning.
    EXPECT_EQ(m.st().Camber_X[0][1], 1e-10);
    int ahead = 0;
    for (int s = 1; s < d.Station_Count(); ++s) {
      const double xc = m.st().Camber_X[0][s];
      EXPECT_GT(xc, 0.0) << s;
      if (xc == 1e-10) ++ahead;
    }
    EXPECT_EQ(m.t.services.Message_Texts(), std::vector<std::string>(static_cast<std::size_t>(ahead), warning));
    if (c.ideal_cl != nullptr) {
      EXPECT_EQ(d.Theoretical_Cl(), c.ideal_cl);
    }
  }
}

// The points run from the leading edge round the trailing edge: no lower surface to fit.
void Start_At_The_Leading_Edge(Airfoil_Store& st) {
  // Rotates the outline to start at the middle point. With n = 59 and L = 30, k = 1 takes point
  // 30, k = 30 point 1, k = 31 point 2 and k = 59 point 30 again. The modulo n - 1 skips point 59,
  // the repeated trailing edge.
  const int n = st.Foil_Data_Count[0];
  auto x = st.Foil_X[0];
  auto y = st.Foil_Y[0];
  const int L = (n + 1) / 2;
  for (int k = 1; k <= n; ++k) {
    const int from = (k + L - 2) % (n - 1) + 1;
    st.Foil_X[0][k] = x[from];
    st.Foil_Y[0][k] = y[from];
  }
}

TEST(Mean_Line_Modify, An_Airfoil_That_Cannot_Be_Split_Leaves_Only_Cancel) {
  struct Case {
    const char* what;
    std::function<void(Airfoil_Store&)> spoil;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no lower surface", Start_At_The_Leading_Edge, msg::Mean_Line_Spline_Failed()},
      // Three points at one x: the lower surface ends there and what follows as the upper
      // surface turns back under it.
      {"a surface turning back",
       [](Airfoil_Store& st) {
         st.Foil_X[0][5] = st.Foil_X[0][4];
         st.Foil_X[0][6] = st.Foil_X[0][4];
       },
       msg::Mean_Line_Points_Too_Close()},
      // Upper stations three times as fine as the lower surface's points on a cambered nose:
      // the lower points do not settle.
      {"stations far finer than the lower surface",
       [](Airfoil_Store& st) { Fill_Outline(st, 40, 125, 0.02); },
       msg::Mean_Line_Points_Too_Close()},
  };
  EXPECT_EQ(msg::Mean_Line_Spline_Failed(),
            "There is an error in the calculation of spline coefficients.\r\nExecution terminating.");
  EXPECT_EQ(msg::Mean_Line_Points_Too_Close(),
            "This error is generally received when there are too many\r\n"
            "coordinate points or they are too closely spaced.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Modifier m;
    // A 59-point symmetric outline, spoiled by each case.
    Fill_Outline(m.st(), 30, 30);
    c.spoil(m.st());
    const auto x = m.st().Foil_X[0];
    Mean_Line_Dialog& d = m.Open();
    // After a failed split OK and the settings are disabled, no error flag is left and no
    // extraction is kept.
    EXPECT_FALSE(d.OK_Enabled());
    EXPECT_FALSE(d.Settings_Enabled());
    EXPECT_FALSE(m.st().Error_Flag);
    EXPECT_FALSE(m.st().MeanLine_Base_Kept[0]);
    EXPECT_EQ(m.t.services.Message_Texts(), std::vector<std::string>{c.message});
    // The settings stay still, OK does nothing, Cancel puts the slot back.
    d.Design_Lift_Bar_Change(1, 1500);
    d.Four_Digit_Click();
    d.Thickness_Distribution_Click();
    EXPECT_EQ(d.Design_Lift_Bar(1).Value, 1000);
    EXPECT_TRUE(d.Six_Digit());
    EXPECT_EQ(d.Name_Label(), "");
    d.OK_Click();
    EXPECT_FALSE(d.Closed());
    d.Cancel_Click();
    EXPECT_TRUE(d.Closed());
    EXPECT_EQ(m.st().Foil_X[0], x);
    EXPECT_FALSE(m.st().Error_Flag);
  }
}

TEST(Mean_Line_Modify, Too_Many_Upper_Surface_Points_Are_Refused_With_The_State_Dump) {
  Modifier m;
  Fill_Outline(m.st(), 40, 126);  // 126 upper points would rebuild to 251
  const auto x = m.st().Foil_X[0];
  Mean_Line_Dialog& d = m.Open();
  EXPECT_FALSE(d.OK_Enabled());
  EXPECT_FALSE(m.st().Error_Flag);
  // The refusal writes Errors.txt into the app's folder and shows one message whose text names the
  // routine checked below.
  EXPECT_TRUE(fs::exists(m.t.folder.path() / "Errors.txt"));
  ASSERT_EQ(m.t.services.messages.size(), 1u);
  EXPECT_NE(m.t.services.messages[0].text.find("Form10.Prepare_Airfoil"), std::string::npos);
  d.Cancel_Click();
  EXPECT_EQ(m.st().Foil_X[0], x);

  // 125 upper points fit.
  Modifier fits;
  Fill_Outline(fits.st(), 40, 125);
  Mean_Line_Dialog& e = fits.Open();
  EXPECT_TRUE(e.OK_Enabled());
  // 249 is 2 × 125 - 1.
  EXPECT_EQ(e.Point_Count(), 249);
  e.OK_Click();
  EXPECT_EQ(fits.st().Foil_Data_Count[0], 249);
}

// ---- The menu command ----

TEST(Mean_Line_Command, Needs_An_Airfoil) {
  Test_App t;
  Run_Command(t.app, cmd::Mean_Line);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{"No airfoil data is available to modify."});
  EXPECT_TRUE(t.services.shown_dialogs.empty());
}

TEST(Mean_Line_Command, Ok_Keeps_The_Rebuilt_Airfoil_And_Analyses_It) {
  Test_App t;
  Generate_Naca_4(t, 0, 0, 12);
  t.st().Flap_Angle[0] = 0.2;  // an earlier deflection
  bool busy = false;
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    // Records whether the busy pointer is on while the dialog runs.
    busy = t.services.busy_pointer;
    auto& dialog = dynamic_cast<Mean_Line_Dialog&>(d);
    dialog.Design_Lift_Bar_Change(1, 1400);
    dialog.OK_Click();
  });
  Run_Command(t.app, cmd::Mean_Line);
  EXPECT_TRUE(busy);
  EXPECT_FALSE(t.services.busy_pointer);
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Mean Line Modify"});
  // Bar 1400 is cl 0.4, written Cl=4 in the name and the data file.
  EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 0012 (Cl=4 a=1.00)");
  EXPECT_EQ(t.st().Data_File[0], "NACA 0012 (Cl=4 a=1.00).dat");
  // The new-airfoil sequence clears the earlier deflection.
  EXPECT_EQ(t.st().Flap_Angle[0], 0.0);
  EXPECT_TRUE(t.st().MeanLine_Base_Kept[0]);
  EXPECT_EQ(t.st().MeanLine_Design_Cl[0][1], 0.4);
  EXPECT_LT(t.st().Zero_Lift_Angle[0], -0.04);  // analysed: the cambered section lifts at zero angle
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Mean_Line_Command, Cancel_Keeps_The_Slot_And_Redraws) {
  Test_App t;
  Generate_Naca_4(t, 0, 0, 12);
  const auto y = t.st().Foil_Y[0];
  // The lift from the earlier analysis must survive Cancel.
  const double lift = t.st().Lift_Coef[0][0];
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Mean_Line_Dialog&>(d);
    dialog.Design_Lift_Bar_Change(1, 1400);
    dialog.Cancel_Click();
  });
  t.picture.Reset_Recording();
  Run_Command(t.app, cmd::Mean_Line);
  EXPECT_EQ(t.st().Foil_Y[0], y);
  EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 0012");
  EXPECT_EQ(t.st().Lift_Coef[0][0], lift);
  EXPECT_FALSE(t.picture.drawn.empty());  // the main view is drawn again
  EXPECT_TRUE(t.st().Current_Filled());
}

TEST(Mean_Line_Command, After_A_Failed_Split_Cancel_Keeps_The_Slot) {
  Test_App t;
  Fill_Outline(t.st(), 30, 30);
  // Point 5 takes the x of point 4, so the split fails.
  t.st().Foil_X[0][5] = t.st().Foil_X[0][4];
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) { dynamic_cast<Mean_Line_Dialog&>(d).Cancel_Click(); });
  Run_Command(t.app, cmd::Mean_Line);
  EXPECT_TRUE(t.st().Current_Filled());
  // The slot keeps its 59 points and no error flag after Cancel.
  EXPECT_EQ(t.st().Foil_Data_Count[0], 59);
  EXPECT_FALSE(t.st().Error_Flag);
}

TEST(Mean_Line_Command, Another_Change_Of_The_Airfoil_Forgets_The_Extraction) {
  Test_App t;
  Generate_Naca_4(t, 0, 0, 12);
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Mean_Line_Dialog&>(d);
    dialog.Design_Lift_Bar_Change(1, 1400);
    dialog.OK_Click();
  });
  Run_Command(t.app, cmd::Mean_Line);
  ASSERT_TRUE(t.st().MeanLine_Base_Kept[0]);
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& generator = dynamic_cast<Naca_4_5_Dialog&>(d);
    generator.Thickness_Bar_Change(150);
    generator.MaxMean_Bar_Change(400);
    generator.MaxMeanPos_Bar_Change(400);
    generator.OK_Click();
  });
  Run_Command(t.app, cmd::Create_Naca_4_5);
  EXPECT_FALSE(t.st().MeanLine_Base_Kept[0]);
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Mean_Line_Dialog&>(d);
    EXPECT_EQ(t.st().MeanLine_Base_Name[0], "NACA 4415");
    EXPECT_EQ(dialog.Design_Lift_Bar(1).Value, 1000);
    dialog.Cancel_Click();
  });
  Run_Command(t.app, cmd::Mean_Line);
}

}  // namespace
}  // namespace corvane
