/*
 * Tests the NACA four- and five-digit section generator dialog and the menu command that opens it.
 * An independent reference builds each section from the thickness polynomial and a mean-line
 * function. The tests compare that reference point by point with what the dialog writes into the
 * current airfoil slot, after mapping the slot back from feet about mid-chord to chord fractions.
 * Generator writes the remembered NACA settings before Form_Load, so each dialog starts from known
 * values. The tests then drive its bars, type buttons and prompts, and check the name, the stored
 * points, the preview picture and what Cancel and OK leave behind.
 */
#include "dialogs/naca_4_5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

struct Point {
  double x = 0;
  double y = 0;
};

// ---- An independent construction of the sections from the published NACA definitions ----

// Mean line ordinate and slope at x.
using Mean_Line = std::function<std::pair<double, double>(double)>;

// Four-digit mean line with maximum camber m at chord fraction p: one parabola forward of p and
// another aft of it. For m = 0.02 and p = 0.4, both branches give ordinate 0.02 and slope 0 at x =
// 0.4, so the line is smooth at its highest point.
Mean_Line Four_Digit_Line(double m, double p) {
  return [m, p](double x) -> std::pair<double, double> {
    if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    return {m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x), 2 * m / ((1 - p) * (1 - p)) * (p - x)};
  };
}

// Five-digit mean line: a cubic forward of r, then a straight line falling to zero at x = 1. At x
// = r the cubic gives ordinate k1 r^3 (1 - r)/6 and slope -k1 r^3/6, the same values as the
// straight part, so the two pieces join smoothly.
Mean_Line Five_Digit_Line(double r, double k1) {
  return [r, k1](double x) -> std::pair<double, double> {
    if (x < r) {
      return {k1 / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x),
              k1 / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r))};
    }
    return {k1 * r * r * r / 6 * (1 - x), -k1 * r * r * r / 6};
  };
}

// Points 1..51 (index 0 unused): trailing edge, lower surface forwards, nose, upper surface aft.
std::vector<Point> Reference_Section(double t, const Mean_Line& mean_line) {
  const double pi = std::acos(-1.0);
  // 52 entries so the points can be indexed 1..51, like the slot arrays.
  std::vector<Point> points(52);
  // The trailing edge and nose are set, not computed, so they stay exact whatever the camber.
  points[1] = {1, 0};
  points[26] = {0, 0};
  points[51] = {1, 0};
  // Stations are cosine-spaced, x = 0.5(1 - cos(i pi/25)), densest at both ends; i = 1 gives
  // 0.003943. i = 0 and 25 would be the nose and trailing edge set above.
  for (int i = 1; i <= 24; ++i) {
    const double x = 0.5 * (1 - std::cos(i * pi / 25));
    // Half-thickness at x, with t as a chord fraction, e.g. 0.12 for a 12 per cent section.
    const double yt = 5 * t *
                      (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * std::pow(x, 2) + 0.2843 * std::pow(x, 3) -
                       0.1034 * std::pow(x, 4));
    const auto [yc, dyc] = mean_line(x);
    // Thickness is laid off perpendicular to the mean line, so its angle comes from the slope.
    const double theta = std::atan(dyc);
    // Index 26+i walks aft along the upper surface. Index 26-i runs from 25 beside the nose down
    // to 2 beside the trailing edge, so the lower surface is stored trailing edge first.
    points[26 + i] = {x - yt * std::sin(theta), yc + yt * std::cos(theta)};
    points[26 - i] = {x + yt * std::sin(theta), yc - yt * std::cos(theta)};
  }
  return points;
}

// The current slot's points as chord fractions.
std::vector<Point> Slot_Points(const Airfoil_Store& st) {
  // Reads whichever slot Airfoil selects, not always slot 0.
  const int slot = st.Airfoil;
  std::vector<Point> points(static_cast<std::size_t>(st.Foil_Data_Count[slot]) + 1);
  for (int k = 1; k <= st.Foil_Data_Count[slot]; ++k) {
    // The slot holds lengths measured from mid-chord, so dividing by the chord and adding 0.5
    // gives chord fractions. With chord 2.5, X = 1.25 maps to 1.0 and X = -1.25 maps to 0.
    points[static_cast<std::size_t>(k)] = {st.Foil_X[slot][k] / st.Chord[slot] + 0.5,
                                           st.Foil_Y[slot][k] / st.Chord[slot]};
  }
  return points;
}

// Opens the dialog on the given remembered settings, as the menu command does.
struct Generator {
  Test_App t;
  Naca_4_5_Dialog dialog{t.app};

  // The defaults give a symmetric 12 per cent four-digit section. Settings are written before
  // Form_Load because the dialog reads them and generates a section on load.
  explicit Generator(int type = 4, double thickness = 12, double camber = 0, double position = 0) {
    t.st().NACA_Type = static_cast<std::int16_t>(type);
    t.st().NACA_Thickness = thickness;
    t.st().NACA_MaxMean = camber;
    t.st().NACA_MaxMeanPosition = position;
    dialog.Form_Load();
  }
  Airfoil_Store& st() { return t.st(); }
  const std::string& Name() { return st().Airfoil_Name[st().Airfoil]; }
};

// At x = 1 the polynomial's coefficients sum to 0.0002, and 5t times that is 0.001t, so the
// formula leaves a small finite trailing-edge thickness.
TEST(Thickness_Ordinate, Has_Its_Maximum_Near_Thirty_Per_Cent_And_A_Thin_Trailing_Edge) {
  EXPECT_NEAR(Thickness_Ordinate(0.3, 0.12), 0.06, 1e-5);
  EXPECT_NEAR(Thickness_Ordinate(1.0, 0.12), 0.001 * 0.12, 1e-12);
  EXPECT_EQ(Thickness_Ordinate(0.0, 0.12), 0.0);
}

// Thickness and position bars count tenths of a per cent, and the camber bar counts hundredths.
// type_index is the position of the type button clicked.
struct Naming_Case {
  int type_index;
  int thickness_bar, camber_bar, position_bar;
  const char* name;
};

TEST(Naca_4_5_Generator, Names_The_Section_By_Its_Digits) {
  // A whole-number value gives its digit; any other value is bracketed with the bar's decimals, so
  // thickness 125 shows as (12.5) and camber 201 as (2.01). Five-digit types ignore the camber
  // bars: the last case still yields 25006 with camber 300.
  const Naming_Case cases[] = {
      {0, 120, 200, 400, "NACA 2412"},
      {0, 60, 0, 0, "NACA 0006"},
      {0, 125, 250, 400, "NACA (2.50)4(12.5)"},
      {3, 150, 0, 0, "NACA 23015"},
      {0, 120, 0, 0, "NACA 0012"},
      {0, 120, 200, 450, "NACA 2(4.50)12"},
      {0, 250, 800, 700, "NACA 8725"},
      {0, 120, 201, 400, "NACA (2.01)412"},
      {1, 125, 0, 0, "NACA 210(12.5)"},
      {5, 60, 300, 400, "NACA 25006"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dialog per case, so no setting carries over from the previous case.
    Generator g;
    g.dialog.Type_Click(c.type_index);
    g.dialog.Thickness_Bar_Change(c.thickness_bar);
    g.dialog.MaxMean_Bar_Change(c.camber_bar);
    g.dialog.MaxMeanPos_Bar_Change(c.position_bar);
    EXPECT_EQ(g.Name(), c.name);
    EXPECT_EQ(g.dialog.Name_Label(), c.name);
    EXPECT_EQ(g.st().Data_File[0], std::string(c.name) + ".dat");
  }
}

// type is the stored NACA code; thickness, camber and position are in per cent; t is the same
// thickness as a chord fraction.
struct Section_Case {
  const char* what;
  int type;
  double thickness, camber, position;
  double t;
  Mean_Line mean_line;
};

TEST(Naca_4_5_Generator, Builds_The_Published_Sections_Point_By_Point) {
  // The last case writes out the four-digit aft parabola for p = 0, ordinate 0.02(1 - x^2) and
  // slope -0.04x, since with the position at zero no station lies forward of it.
  const Section_Case cases[] = {
      {"2412", 4, 12, 2, 40, 0.12, Four_Digit_Line(0.02, 0.4)},
      {"23012", 230, 12, 0, 0, 0.12, Five_Digit_Line(0.2025, 15.957)},
      {"21018", 210, 18, 0, 0, 0.18, Five_Digit_Line(0.058, 361.4)},
      {"camber 2 at position 0", 4, 12, 2, 0, 0.12, [](double x) {
         return std::pair{0.02 * (1 - x * x), -0.04 * x};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Generator g(c.type, c.thickness, c.camber, c.position);
    // Two trailing-edge points, the nose and 24 stations on each surface.
    ASSERT_EQ(g.st().Foil_Data_Count[0], 51);
    const auto expected = Reference_Section(c.t, c.mean_line);
    // No point lies aft of the trailing edge, so the section is not normalised.
    ASSERT_EQ(std::max_element(expected.begin() + 1, expected.end(),
                               [](const Point& a, const Point& b) { return a.x < b.x; })->x,
              1.0);
    const auto points = Slot_Points(g.st());
    for (int k = 1; k <= 51; ++k) {
      SCOPED_TRACE(k);
      // The tolerance allows only rounding noise, after the dialog's scaling to feet and this
      // file's scaling back.
      EXPECT_NEAR(points[static_cast<std::size_t>(k)].x, expected[static_cast<std::size_t>(k)].x, 1e-9);
      EXPECT_NEAR(points[static_cast<std::size_t>(k)].y, expected[static_cast<std::size_t>(k)].y, 1e-9);
    }
  }
}

// With no camber the slope angle is zero, so both surfaces share each x and their ordinates differ
// only in sign.
TEST(Naca_4_5_Generator, A_Symmetric_Section_Mirrors_About_The_Chord) {
  Generator g(4, 12, 0, 0);
  EXPECT_EQ(g.Name(), "NACA 0012");
  const auto p = Slot_Points(g.st());
  EXPECT_DOUBLE_EQ(p[26].x, 0.0);
  EXPECT_DOUBLE_EQ(p[26].y, 0.0);
  EXPECT_DOUBLE_EQ(p[1].x, 1.0);
  EXPECT_DOUBLE_EQ(p[51].x, 1.0);
  for (int i = 1; i <= 24; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(p[static_cast<std::size_t>(26 + i)].x, p[static_cast<std::size_t>(26 - i)].x);
    EXPECT_DOUBLE_EQ(p[static_cast<std::size_t>(26 + i)].y, -p[static_cast<std::size_t>(26 - i)].y);
    EXPECT_GT(p[static_cast<std::size_t>(26 + i)].y, 0.0);
  }
  // The stations are the cosine-spaced ones, unchanged by any normalisation.
  EXPECT_NEAR(p[27].x, 0.003943, 5e-7);
  // p[38] is station i = 12, and p[50] is i = 24, the last before the trailing edge.
  EXPECT_NEAR(p[38].x, 0.468605, 5e-7);
  EXPECT_NEAR(p[50].x, 0.996057, 5e-7);
}

TEST(Naca_4_5_Generator, A_Nose_Ahead_Of_The_Chord_Alone_Is_Not_Normalised) {
  // Camber 6 at 10 per cent slopes steeply near the nose, so x - yt sin(theta) pushes
  // upper-surface points there to slightly negative x, about -0.0043 at the lowest. The trailing
  // edge still ends at exactly 1.
  Generator g(4, 12, 6, 10);
  EXPECT_EQ(g.Name(), "NACA 6112");
  const auto p = Slot_Points(g.st());
  double smallest = 1;
  double largest = 0;
  for (int k = 1; k <= 51; ++k) {
    smallest = std::min(smallest, p[static_cast<std::size_t>(k)].x);
    largest = std::max(largest, p[static_cast<std::size_t>(k)].x);
  }
  EXPECT_NEAR(smallest, -0.0043, 5e-5);
  EXPECT_EQ(largest, 1.0);
  // Normalising would have moved the nose point off (0, 0).
  EXPECT_EQ(p[26].x, 0.0);
  EXPECT_EQ(p[26].y, 0.0);
  // p[30] is upper-surface station i = 4, close to the nose where the shift is largest.
  const auto expected = Reference_Section(0.12, Four_Digit_Line(0.06, 0.1));
  EXPECT_NEAR(p[30].x, expected[30].x, 1e-9);
  EXPECT_NEAR(p[30].y, expected[30].y, 1e-9);
}

TEST(Naca_4_5_Generator, Stores_The_Section_In_Feet_About_Mid_Chord_Of_The_Current_Slot) {
  Test_App t;
  // Slot 0 is filled first to show that generation writes only the current slot.
  t.Fill_Slot(0, "First");
  t.st().Airfoil = 1;
  t.st().Chord[1] = 2.5;
  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
  EXPECT_EQ(t.st().Airfoil_Name[0], "First");
  EXPECT_EQ(t.st().Airfoil_Name[1], "NACA 0012");
  EXPECT_EQ(t.st().Foil_Data_Count[1], 51);
  // The trailing edge at chord fraction 1 is stored as (1 - 0.5) * 2.5 = 1.25 ft, and the nose as
  // -1.25.
  EXPECT_DOUBLE_EQ(t.st().Foil_X[1][1], 1.25);
  EXPECT_DOUBLE_EQ(t.st().Foil_X[1][26], -1.25);
  // With no camber the upper ordinate is just the thickness ordinate, taken at the x recovered
  // from the stored value.
  EXPECT_DOUBLE_EQ(t.st().Foil_Y[1][27], 2.5 * Thickness_Ordinate(t.st().Foil_X[1][27] / 2.5 + 0.5, 0.12));
}

TEST(Naca_4_5_Generator, Previews_The_Outline_And_The_Mean_Line_Up_To_The_Last_Station) {
  Generator g(4, 12, 2, 40);
  const auto& st = g.st();
  // The preview maps x to (x - 0.5) * 950 + 500 and y to -y * 950 + 450, as the checks below use.
  EXPECT_DOUBLE_EQ(st.View_Scale, 950.0);
  EXPECT_DOUBLE_EQ(st.View_X0, 500.0);
  EXPECT_DOUBLE_EQ(st.View_Y0, 450.0);
  const auto lines = g.t.picture.Of_Kind(Drawn::Kind::Line);
  // 50 segments join the 51 outline points. 24 mean-line segments run from the nose through
  // stations 1..24, stopping short of the trailing edge.
  ASSERT_EQ(lines.size(), 50u + 24u);
  // The outline first, from the lower trailing edge round the nose.
  EXPECT_DOUBLE_EQ(lines[0].x1, 975.0);
  EXPECT_DOUBLE_EQ(lines[0].y1, 450.0);
  EXPECT_EQ(lines[0].color, Black);
  // Then the mean line from the nose to station 24, in the picture's foreground colour.
  const Drawn& first = lines[50];
  // The nose at x = 0 maps to 25.
  EXPECT_DOUBLE_EQ(first.x1, 25.0);
  EXPECT_DOUBLE_EQ(first.y1, 450.0);
  EXPECT_EQ(first.color, g.t.picture.Fore_Color());
  const double pi = std::acos(-1.0);
  const double x24 = 0.5 * (1 - std::cos(24 * pi / 25));
  const double yc24 = Four_Digit_Line(0.02, 0.4)(x24).first;
  EXPECT_NEAR(lines.back().x2, (x24 - 0.5) * 950 + 500, 1e-9);
  EXPECT_NEAR(lines.back().y2, -yc24 * 950 + 450, 1e-9);
  EXPECT_TRUE(g.t.picture.Of_Kind(Drawn::Kind::Circle).empty());

  // Every change clears the picture and draws it anew; with the points shown the mean
  // line's stations are marked as well as the outline's points.
  const int clears = g.t.picture.clears;
  // Turning the points on only shows after a change forces a redraw, which the bar change
  // provides.
  g.st().mnuShowAirfoilPoints = true;
  g.dialog.Thickness_Bar_Change(130);
  EXPECT_EQ(g.t.picture.clears, clears + 1);
  EXPECT_EQ(g.t.picture.Of_Kind(Drawn::Kind::Line).size(), 74u);
  // Circles mark the 51 outline points plus the 24 mean-line stations; the nose is not marked a
  // second time.
  EXPECT_EQ(g.t.picture.Of_Kind(Drawn::Kind::Circle).size(), 51u + 24u);
}

TEST(Naca_4_5_Generator, Camber_Bar_Keeps_Camber_And_Position_Consistent) {
  Generator g;
  // Camber 1.00 with position 0 lifts the position bar to 100, i.e. 10 per cent, so the name
  // becomes 1112.
  g.dialog.MaxMean_Bar_Change(100);
  EXPECT_EQ(g.dialog.MaxMean(), "1.00");
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 100);
  EXPECT_EQ(g.dialog.MaxMeanPosition(), "10.0");
  EXPECT_EQ(g.st().NACA_MaxMeanPosition, 10.0);
  EXPECT_EQ(g.Name(), "NACA 1112");

  // A position chosen afterwards stays while the camber moves.
  g.dialog.MaxMeanPos_Bar_Change(400);
  g.dialog.MaxMean_Bar_Change(250);
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 400);
  EXPECT_EQ(g.Name(), "NACA (2.50)412");

  // A position below 10 per cent is moved up again when the camber moves.
  g.dialog.MaxMeanPos_Bar_Change(50);
  EXPECT_EQ(g.dialog.MaxMeanPosition(), "5.0");
  g.dialog.MaxMean_Bar_Change(300);
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 100);

  // No camber, no position.
  g.dialog.MaxMean_Bar_Change(0);
  EXPECT_EQ(g.dialog.MaxMean(), "0.00");
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 0);
  EXPECT_EQ(g.dialog.MaxMeanPosition(), "0.0");
  EXPECT_EQ(g.Name(), "NACA 0012");
}

TEST(Naca_4_5_Generator, Five_Digit_Types_Disable_But_Keep_The_Camber_Bars) {
  Generator g(4, 12, 2, 40);
  const auto four_digit = Slot_Points(g.st());
  EXPECT_TRUE(g.dialog.MaxMean_Bar_Enabled());

  // Button 3 stores code 230 and disables both camber bars, but leaves their values alone, so
  // going back to four-digit restores 2412.
  g.dialog.Type_Click(3);
  EXPECT_EQ(g.st().NACA_Type, 230);
  EXPECT_EQ(g.dialog.Type_Selected(), 3);
  EXPECT_FALSE(g.dialog.MaxMean_Bar_Enabled());
  EXPECT_FALSE(g.dialog.MaxMeanPos_Bar_Enabled());
  EXPECT_EQ(g.dialog.MaxMean_Bar().Value, 200);
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 400);
  EXPECT_EQ(g.dialog.MaxMean(), "2.00");
  EXPECT_EQ(g.Name(), "NACA 23012");
  const auto five_digit = Reference_Section(0.12, Five_Digit_Line(0.2025, 15.957));
  EXPECT_NEAR(Slot_Points(g.st())[30].y, five_digit[30].y, 1e-9);

  // Every mean line has its own shape.
  g.dialog.Type_Click(5);
  EXPECT_EQ(g.st().NACA_Type, 250);
  EXPECT_EQ(g.Name(), "NACA 25012");
  EXPECT_NEAR(Slot_Points(g.st())[30].y, Reference_Section(0.12, Five_Digit_Line(0.391, 3.23))[30].y, 1e-9);

  g.dialog.Type_Click(0);
  EXPECT_EQ(g.st().NACA_Type, 4);
  EXPECT_TRUE(g.dialog.MaxMean_Bar_Enabled());
  EXPECT_EQ(g.Name(), "NACA 2412");
  const auto back = Slot_Points(g.st());
  // Exact equality: regenerating from the same kept settings reproduces identical points.
  for (int k = 1; k <= 51; ++k) {
    EXPECT_EQ(back[static_cast<std::size_t>(k)].x, four_digit[static_cast<std::size_t>(k)].x);
    EXPECT_EQ(back[static_cast<std::size_t>(k)].y, four_digit[static_cast<std::size_t>(k)].y);
  }
}

TEST(Naca_4_5_Generator, Opens_On_The_Remembered_Settings) {
  {
    // Code 240 selects button 4, and thickness 12.5 is stored unchanged.
    Generator g(240, 12.5, 2.5, 45);
    EXPECT_EQ(g.dialog.Thickness(), "12.5");
    EXPECT_EQ(g.dialog.MaxMean(), "2.50");
    EXPECT_EQ(g.dialog.MaxMeanPosition(), "45.0");
    EXPECT_EQ(g.dialog.Thickness_Bar().Value, 125);
    EXPECT_EQ(g.dialog.MaxMean_Bar().Value, 250);
    EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 450);
    EXPECT_EQ(g.dialog.Type_Selected(), 4);
    EXPECT_FALSE(g.dialog.MaxMean_Bar_Enabled());
    // Generated at once, with the remembered thickness as it was and not rounded.
    EXPECT_EQ(g.Name(), "NACA 240(12.5)");
    EXPECT_EQ(g.st().NACA_Thickness, 12.5);
  }
  {
    // A code of the other generator leaves "4 Digit" selected and is not overwritten.
    Generator g(630, 15, 0, 0);
    // An unknown code selects button 0, and the name is built as a four-digit section from the
    // bars.
    EXPECT_EQ(g.dialog.Type_Selected(), 0);
    EXPECT_TRUE(g.dialog.MaxMean_Bar_Enabled());
    EXPECT_EQ(g.Name(), "NACA 0015");
    EXPECT_EQ(g.st().NACA_Type, 630);
  }
  {
    // Reset's defaults.
    Test_App t;
    Naca_4_5_Dialog dialog(t.app);
    dialog.Form_Load();
    EXPECT_EQ(dialog.Thickness_Bar().Value, 120);
    EXPECT_EQ(dialog.Type_Selected(), 0);
    EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 0012");
  }
}

TEST(Naca_4_5_Generator, Typed_Values_In_Range_Move_The_Bars_And_Others_Change_Nothing) {
  Generator g;
  // Answers are taken in order, one per prompt. The empty answer acts as Cancel and is refused
  // without a message, so six prompts give five messages.
  g.t.services.prompt_answers = {"30", "9", "abc", "", "-1", "71"};
  g.dialog.Thickness_Click();
  g.dialog.MaxMean_Click();
  g.dialog.Thickness_Click();
  g.dialog.MaxMeanPosition_Click();
  g.dialog.MaxMean_Click();
  g.dialog.MaxMeanPosition_Click();
  EXPECT_EQ(g.t.services.prompts, (std::vector<std::string>{"Thickness", "Displacement", "Thickness",
                                                             "Chord Position", "Displacement", "Chord Position"}));
  // Every refused answer but Cancel is told the range the box takes.
  EXPECT_EQ(g.t.services.Message_Texts(),
            (std::vector<std::string>{msg::Allowable_Range("6 and 25."), msg::Allowable_Range("0 and 8."),
                                      msg::Allowable_Range("6 and 25."), msg::Allowable_Range("0 and 8."),
                                      msg::Allowable_Range("0 and 70.")}));
  g.t.services.messages.clear();
  // None of the refused answers changed a bar or the section.
  EXPECT_EQ(g.dialog.Thickness(), "12.0");
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 120);
  EXPECT_EQ(g.dialog.MaxMean_Bar().Value, 0);
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 0);
  EXPECT_EQ(g.Name(), "NACA 0012");

  // Accepted values keep one decimal and then show in the bar's format.
  g.t.services.prompt_answers = {"12.34", "2.25", "35", "25", "6"};
  g.dialog.Thickness_Click();
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 123);
  EXPECT_EQ(g.dialog.Thickness(), "12.3");
  EXPECT_EQ(g.Name(), "NACA 00(12.3)");
  g.dialog.MaxMean_Click();
  EXPECT_EQ(g.dialog.MaxMean_Bar().Value, 230);
  EXPECT_EQ(g.dialog.MaxMean(), "2.30");
  EXPECT_EQ(g.dialog.MaxMeanPosition(), "10.0");  // the camber brought the position along
  g.dialog.MaxMeanPosition_Click();
  EXPECT_EQ(g.dialog.MaxMeanPos_Bar().Value, 350);
  EXPECT_EQ(g.Name(), "NACA (2.30)(3.50)(12.3)");
  g.dialog.Thickness_Click();
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 250);
  g.dialog.Thickness_Click();
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 60);
  EXPECT_EQ(g.Name(), "NACA (2.30)(3.50)06");
  EXPECT_TRUE(g.t.services.messages.empty());
}

TEST(Naca_4_5_Generator, Cancel_Restores_The_Slot_Exactly) {
  Test_App t;
  // 37 points, fewer than a generated section. The value set beyond the count means the
  // whole-array comparisons also check entries past the count.
  t.Fill_Slot(0, "Kept section", 37);
  t.st().Foil_Y[0][40] = 123.0;  // beyond the point count, and longer than a generated section
  const auto name = t.st().Airfoil_Name[0];
  const auto count = t.st().Foil_Data_Count[0];
  const auto xs = t.st().Foil_X[0];
  const auto ys = t.st().Foil_Y[0];

  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
  // Camber 4.00 drags the position to 10 per cent. Type 2 then type 0 leaves the stored code at 4.
  dialog.MaxMean_Bar_Change(400);
  dialog.Type_Click(2);
  dialog.Thickness_Bar_Change(210);
  dialog.Type_Click(0);
  ASSERT_EQ(t.st().Foil_Data_Count[0], 51);
  const int clears = t.picture.clears;
  // Cancel clears the picture once and draws nothing, leaving the main view empty.
  dialog.Cancel_Click();

  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(t.st().Dialog_OK);
  EXPECT_EQ(t.st().Airfoil_Name[0], name);
  EXPECT_EQ(t.st().Foil_Data_Count[0], count);
  EXPECT_EQ(t.st().Foil_X[0], xs);
  EXPECT_EQ(t.st().Foil_Y[0], ys);
  EXPECT_EQ(t.picture.clears, clears + 1);
  EXPECT_TRUE(t.picture.drawn.empty());
  // The settings of the last generation are remembered all the same.
  EXPECT_EQ(t.st().NACA_Thickness, 21.0);
  EXPECT_EQ(t.st().NACA_MaxMean, 4.0);
  EXPECT_EQ(t.st().NACA_MaxMeanPosition, 10.0);
  EXPECT_EQ(t.st().NACA_Type, 4);
}

TEST(Naca_4_5_Generator, Help_Opens_Its_Page) {
  Generator g;
  g.dialog.mnuHelp_Click();
  ASSERT_EQ(g.t.services.opened_documents.size(), 1u);
  EXPECT_EQ(g.t.services.opened_documents[0], g.st().App_Folder + "Help/HelpNaca4.htm");
}

// ---- The menu command ----

TEST(Create_Naca_4_5_Command, Ok_Puts_The_Section_Into_The_Slot_And_Analyses_It) {
  Test_App t;
  // A nonzero flap angle stands for state left by an earlier section; finding it reset to 0 shows
  // the new-airfoil sequence ran.
  t.st().Flap_Angle[0] = 0.2;  // state of an earlier section in this slot
  // A drawn line makes the command's clearing of the main view observable.
  t.picture.Line(0, 0, 10, 10);
  const int clears = t.picture.clears;
  int clears_before_dialog = -1;
  // The script runs when the command shows the dialog, with that dialog passed as d.
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    clears_before_dialog = t.picture.clears;
    auto& dialog = dynamic_cast<Naca_4_5_Dialog&>(d);
    dialog.MaxMean_Bar_Change(200);
    dialog.MaxMeanPos_Bar_Change(400);
    dialog.Thickness_Bar_Change(150);
    dialog.OK_Click();
  });
  Run_Command(t.app, cmd::Create_Naca_4_5);
  // The dialog is identified by its caption.
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"NACA Airfoil Generator"});
  // The main view was cleared before the dialog showed (and again by its first preview).
  EXPECT_EQ(clears_before_dialog, clears + 2);
  EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 2415");
  EXPECT_EQ(t.st().Data_File[0], "NACA 2415.dat");
  EXPECT_EQ(t.st().Foil_Data_Count[0], 51);
  EXPECT_EQ(t.st().Flap_Angle[0], 0.0);  // the new-airfoil sequence ran
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Create_Naca_4_5_Command, Cancel_On_An_Empty_Slot_Leaves_It_Empty) {
  Test_App t;
  // This value must survive, because Cancel must not run the new-airfoil sequence.
  t.st().Flap_Angle[0] = 0.2;
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Naca_4_5_Dialog&>(d);
    dialog.Thickness_Bar_Change(180);
    dialog.Cancel_Click();
  });
  Run_Command(t.app, cmd::Create_Naca_4_5);
  EXPECT_FALSE(t.st().Current_Filled());
  EXPECT_EQ(t.st().Airfoil_Name[0], "");
  EXPECT_EQ(t.st().Flap_Angle[0], 0.2);
  EXPECT_TRUE(t.picture.drawn.empty());
  // Thickness bar 180 is remembered as 18.0 even though the section was discarded.
  EXPECT_EQ(t.st().NACA_Thickness, 18.0);
}

}  // namespace
}  // namespace corvane
