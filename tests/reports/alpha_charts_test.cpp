// The alpha plot and the drag polar: ranges, grid lines and their numbers, curves, symbols,
// legend and heading lines, for analysed sections and for chosen results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "chart_fixture.h"
#include "core/format.h"
#include "reports/chart_frame.h"
#include "reports/charts.h"
#include "reports/report_values.h"

namespace corvane {
namespace {

using testing::Analyse_Slots;
using testing::Drawn;
using testing::Has_Text;
using testing::Lines_In;
using testing::Recording_Surface;
using testing::Set_Sweep;
using testing::Test_App;
using testing::Texts_In;

constexpr double W = 600, H = 700;

struct Chart_Test : ::testing::Test {
  Test_App t;
  Recording_Surface chart{Surface_Kind::Chart_Picture, W, H};
  Airfoil_Store& st() { return t.st(); }

  // Numbers under the frame (vertical lines), right of it and left of it.
  std::vector<std::string> Bottom_Numbers() const {
    std::vector<std::string> out;
    for (const auto& d : chart.Of_Kind(Drawn::Kind::Text)) {
      if (std::fabs(d.y1 - 0.95 * H) < 1e-9) out.push_back(d.text);
    }
    return out;
  }
  std::vector<std::string> Right_Numbers() const {
    std::vector<std::string> out;
    for (const auto& d : chart.Of_Kind(Drawn::Kind::Text)) {
      if (d.x1 > 0.9 * W) out.push_back(d.text);
    }
    return out;
  }
  std::vector<std::string> Left_Numbers() const {
    std::vector<std::string> out;
    for (const auto& d : chart.Of_Kind(Drawn::Kind::Text)) {
      if (d.x1 + chart.Text_Width(d.text) < 0.1 * W && d.y1 > 0.1 * H) out.push_back(d.text);
    }
    return out;
  }
  // The heights of the black lines across the whole frame.
  std::set<long> Frame_Line_Heights() const {
    std::set<long> heights;
    for (const auto& d : Lines_In(chart, Black)) {
      if (d.y1 == d.y2 && std::fabs(std::fabs(d.x2 - d.x1) - 0.8 * W) < 1e-9) heights.insert(std::lround(d.y1 * 1000));
    }
    return heights;
  }
  // Sets one result of a slot for every angle.
  static void Set(Per_Slot<Per_Angle<double>>& table, int slot, const std::vector<double>& values) {
    for (std::size_t j = 0; j < values.size(); ++j) table[slot][static_cast<int>(j)] = values[j];
  }
};

TEST_F(Chart_Test, Degree_Range_And_Vertical_Lines_Follow_The_Sweep) {
  struct Case {
    double first, last;
    int count;
    double left, right;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {-2, 10, 7, -4, 12, {"-4", "0", "4", "8", "12"}},
      {-10, 20, 11, -8, 20, {"-8", "-4", "0", "4", "8", "12", "16", "20"}},
      {-4, 12, 9, -4, 12, {"-4", "0", "4", "8", "12"}},
      {0, 16, 9, 0, 16, {"0", "4", "8", "12", "16"}},
      {-8, 22, 9, -8, 24, {"-8", "-4", "0", "4", "8", "12", "16", "20", "24"}},
      {2, 28.5, 9, 0, 32, {"0", "4", "8", "12", "16", "20", "24", "28", "32"}},
  };
  for (const Case& c : cases) {
    Test_App fresh;
    Set_Sweep(fresh.st(), c.first, c.last, c.count);
    Analyse_Slots(fresh, 1);
    Recording_Surface surface{Surface_Kind::Chart_Picture, W, H};
    GraphAlpha(fresh.app, surface);
    EXPECT_EQ(fresh.st().Chart_Left, c.left) << c.first;
    EXPECT_EQ(fresh.st().Chart_Right, c.right) << c.last;
    std::vector<std::string> numbers;
    for (const auto& d : surface.Of_Kind(Drawn::Kind::Text)) {
      if (std::fabs(d.y1 - 0.95 * H) < 1e-9) numbers.push_back(d.text);
    }
    EXPECT_EQ(numbers, c.numbers);
    // Nothing of the lift curve lies left of the frame (the -10 degree points are dropped).
    for (const auto& d : Lines_In(surface, RGB{0, 0, 255})) {
      EXPECT_GE(std::min(d.x1, d.x2), 0.1 * W - 1e-9);
      EXPECT_LE(std::max(d.x1, d.x2), 0.9 * W + 1e-9);
    }
    EXPECT_TRUE(fresh.services.messages.empty());
  }
}

TEST_F(Chart_Test, Pitch_Lift_And_Drag_Ranges_And_Their_Numbers) {
  Set_Sweep(st(), -4, 12, 9);
  Analyse_Slots(t, 1, /*viscous=*/true);
  Set(st().Pitch_Coef, 0, {-0.05, -0.06, -0.08, -0.07, -0.06, -0.05, -0.04, -0.03, -0.02});
  Set(st().Lift_Coef, 0, {-0.3, 0, 0.3, 0.6, 0.9, 1.1, 1.25, 1.37, 1.3});
  Set(st().Drag_Coef, 0, {0.009, 0.008, 0.0075, 0.008, 0.009, 0.011, 0.014, 0.017, 0.02});
  GraphAlpha(t.app, chart);
  EXPECT_EQ(Right_Numbers(), (std::vector<std::string>{
                                 "-0.100", "-0.080", "-0.060", "-0.040", "-0.020", "0.000",  // pitch
                                 "0.000", "0.003", "0.005", "0.008", "0.010", "0.013", "0.015", "0.018", "0.020",
                                 "0.023", "0.025"}));  // drag: exactly 0.02 is not below 0.02
  EXPECT_EQ(Left_Numbers(), (std::vector<std::string>{"-0.75", "1.50", "0.00", "0.75"}));
  EXPECT_EQ(st().Chart_Lower, -0.75);
  EXPECT_EQ(st().Chart_Upper, 1.5);

  // The largest drag sits at 0.02 of the range -0.0125 .. 0.025: 0.0325 / 0.0375 up the frame.
  const auto drag = Lines_In(chart, RGB{0, 255, 0});
  ASSERT_EQ(drag.size(), 8u);
  EXPECT_NEAR(drag.back().y2, (0.95 - 0.8 * 0.0325 / 0.0375) * H, 1e-9);
  // All three share the zero line at a third of the frame height.
  const double zero = (0.95 - 0.8 / 3) * H;
  const auto zero_lines = Lines_In(chart, Black);
  EXPECT_TRUE(std::any_of(zero_lines.begin(), zero_lines.end(), [&](const Drawn& d) {
    return std::fabs(d.y1 - zero) < 1e-9 && d.width == st().Screen_Zero_Line_Width;
  }));
}

TEST_F(Chart_Test, Lift_Range_Steps) {
  struct Case {
    double largest, lower, upper;
  };
  for (const Case& c : {Case{0.95, -0.5, 1}, Case{1.0, -0.6, 1.2}, Case{1.19, -0.6, 1.2}, Case{1.37, -0.75, 1.5},
                        Case{1.99, -1, 2}, Case{2.2, -1.25, 2.5}, Case{2.9, -1.5, 3}, Case{3.4, -1.75, 3.5},
                        Case{3.6, -2, 4}}) {
    Test_App fresh;
    Analyse_Slots(fresh, 1);
    for (int j = 0; j <= fresh.st().Num_Alpha; ++j) fresh.st().Lift_Coef[0][j] = c.largest * j / fresh.st().Num_Alpha;
    Recording_Surface surface{Surface_Kind::Chart_Picture, W, H};
    GraphAlpha(fresh.app, surface);
    EXPECT_EQ(fresh.st().Chart_Lower, c.lower) << c.largest;
    EXPECT_EQ(fresh.st().Chart_Upper, c.upper) << c.largest;
  }
}

TEST_F(Chart_Test, Sixteen_Even_Horizontal_Lines_In_Both_Modes) {
  for (const bool viscous : {false, true}) {
    Test_App fresh;
    Analyse_Slots(fresh, 1, viscous);
    chart.Clear();
    GraphAlpha(fresh.app, chart);
    std::set<long> expected;
    for (int k = 0; k <= 15; ++k) expected.insert(std::lround((0.95 - 0.8 * k / 15.0) * H * 1000));
    EXPECT_EQ(Frame_Line_Heights(), expected) << viscous;
  }
}

TEST_F(Chart_Test, Inviscid_Mode_Leaves_Out_Drag_And_Reynolds_But_Keeps_The_Mach_Line) {
  Analyse_Slots(t, 1);
  st().mnuKarmanTsien = true;
  st().Roughness = 1.5;
  GraphAlpha(t.app, chart);
  EXPECT_TRUE(Lines_In(chart, RGB{0, 255, 0}).empty());
  EXPECT_FALSE(Has_Text(chart, "Drag Coefficient"));
  EXPECT_TRUE(Has_Text(chart, "Coefficient of Lift"));
  EXPECT_TRUE(Has_Text(chart, "Pitch Coefficient"));
  for (const auto& text : chart.Texts()) {
    EXPECT_EQ(text.find("Reynolds"), std::string::npos);
    EXPECT_EQ(text.find("Roughness"), std::string::npos);
  }
  const double a = Report_Speed_Of_Sound(st());
  EXPECT_TRUE(Has_Text(chart, "Mach Number: " + Format(st().Free_Stream_Velocity[0][0] / a, "0.000")));
}

TEST_F(Chart_Test, Viscous_Headings) {
  Analyse_Slots(t, 1, true);
  auto& s = st();
  s.Roughness = 1.5;
  s.Lower_LaminarTurbulent_Transition = 0.3;
  s.Upper_LaminarTurbulent_Transition = 0.4;
  GraphAlpha(t.app, chart);
  EXPECT_TRUE(Has_Text(chart, "Reynolds Number: 3,000,000"));
  EXPECT_TRUE(Has_Text(chart, "Roughness factor:1.5  Lower transition:0.30 x/c  Upper transition:0.40 x/c"));
  EXPECT_TRUE(Has_Text(chart, "Drag Coefficient"));

  chart.Clear();
  s.Roughness = 0;
  s.Lower_LaminarTurbulent_Transition = 1;
  s.mnuReynoldsNumber = false;
  s.mnuConstantLift = true;
  s.mnuKarmanTsien = true;
  s.Reynolds[0][0] = 3.5e6;
  s.Reynolds[0][s.Num_Alpha] = 1.25e6;
  s.Free_Stream_Velocity[0][s.Num_Alpha] = 100;
  GraphAlpha(t.app, chart);
  EXPECT_TRUE(Has_Text(chart, "Constant Lift Reynolds Number: 3.50e06 to 1.25e06"));
  EXPECT_TRUE(Has_Text(chart, "Upper transition:0.40 x/c"));
  const double a = Report_Speed_Of_Sound(s);
  EXPECT_TRUE(Has_Text(chart, "Mach Number Range: " + Format(s.Free_Stream_Velocity[0][0] / a, "0.000") + " to " +
                                  Format(100 / a, "0.000")));
}

TEST_F(Chart_Test, Each_Airfoil_Has_Its_Colours_Symbols_And_Legend_Column) {
  Analyse_Slots(t, 3, true);
  st().mnuWing = true;
  GraphAlpha(t.app, chart);
  for (int i = 0; i < 3; ++i) {
    const int shade = 255 - 80 * i;
    EXPECT_FALSE(Lines_In(chart, RGB{0, 0, shade}).empty()) << i;
    EXPECT_FALSE(Lines_In(chart, RGB{shade, 0, 0}).empty());
    EXPECT_FALSE(Lines_In(chart, RGB{0, shade, 0}).empty());
    // The legend column of airfoil i: its name and the three captions in its colours.
    const double centre = W * (i + 1) / 4;
    for (const auto& [text, color] : std::vector<std::pair<std::string, RGB>>{
             {st().Airfoil_Name[i], Black},
             {"Coefficient of Lift", RGB{0, 0, shade}},
             {"Drag Coefficient", RGB{0, shade, 0}},
             {"Pitch Coefficient", RGB{shade, 0, 0}},
             {"3.00e06 - 3.00e06", Black}}) {
      const auto in_color = Texts_In(chart, color);
      EXPECT_TRUE(std::any_of(in_color.begin(), in_color.end(), [&](const Drawn& d) {
        return d.text == text && std::fabs(d.x1 + chart.Text_Width(text) / 2 - centre) < 1e-9;
      })) << text;
    }
  }
  // One symbol shape per slot: circles for the first, triangles and squares drawn as lines.
  const auto circles = chart.Of_Kind(Drawn::Kind::Circle);
  ASSERT_FALSE(circles.empty());
  for (const auto& c : circles) EXPECT_TRUE(c.color == (RGB{0, 0, 255}) || c.color == (RGB{255, 0, 0}) || c.color == (RGB{0, 255, 0}));
  // Rows one text line apart, the first a tenth of a line from the top.
  const double line = chart.Text_Height("A");
  const auto names = Texts_In(chart, Black);
  const auto first_name = std::find_if(names.begin(), names.end(), [](const Drawn& d) { return d.text == "First"; });
  ASSERT_NE(first_name, names.end());
  EXPECT_DOUBLE_EQ(first_name->y1, 0.1 * line);
  const auto lift_row = Texts_In(chart, RGB{0, 0, 255});
  EXPECT_DOUBLE_EQ(lift_row.at(0).y1, 1.1 * line);
}

TEST_F(Chart_Test, Symbols_Only_With_Display_Symbols) {
  Analyse_Slots(t, 2);
  st().Display_Symbols = false;
  GraphAlpha(t.app, chart);
  EXPECT_TRUE(chart.Of_Kind(Drawn::Kind::Circle).empty());
  const std::size_t segments = static_cast<std::size_t>(st().Num_Alpha);
  // Without symbols a slot draws exactly one line per segment.
  EXPECT_EQ(Lines_In(chart, RGB{0, 0, 175}).size(), segments);
  EXPECT_EQ(Lines_In(chart, RGB{175, 0, 0}).size(), segments);

  chart.Clear();
  st().Display_Symbols = true;
  GraphAlpha(t.app, chart);
  EXPECT_EQ(chart.Of_Kind(Drawn::Kind::Circle).size(), 2 * (segments + 1));  // lift and pitch of slot 1
  EXPECT_EQ(Lines_In(chart, RGB{0, 0, 175}).size(), segments + 3 * (segments + 1));  // plus triangles
}

TEST_F(Chart_Test, Segments_Outside_The_Ranges_Are_Dropped) {
  Analyse_Slots(t, 1);
  st().Display_Symbols = false;
  // Pitch range -0.1 .. 0.2: the value above the top drops the segment that ends there; the
  // one that starts there is drawn (the test looks at the segment's first value against the
  // bottom and its second against the top).
  Set(st().Pitch_Coef, 0, {-0.05, -0.05, -0.05, 0.25, -0.05, -0.05, -0.05, -0.05, -0.05});
  GraphAlpha(t.app, chart);
  const auto pitch = Lines_In(chart, RGB{255, 0, 0});
  EXPECT_EQ(pitch.size(), 7u);
  const double top = 0.15 * H;
  EXPECT_TRUE(std::any_of(pitch.begin(), pitch.end(), [&](const Drawn& d) { return d.y1 < top; }));
  EXPECT_FALSE(std::any_of(pitch.begin(), pitch.end(), [&](const Drawn& d) { return d.y2 < top; }));
}

TEST_F(Chart_Test, A_Chart_Twice_As_Wide_Keeps_Its_Relative_Positions) {
  Analyse_Slots(t, 2, true);
  Recording_Surface narrow{Surface_Kind::Chart_Picture, W, H};
  Recording_Surface wide{Surface_Kind::Chart_Picture, 2 * W, H};
  GraphAlpha(t.app, narrow);
  GraphAlpha(t.app, wide);
  ASSERT_EQ(narrow.drawn.size(), wide.drawn.size());
  for (std::size_t k = 0; k < narrow.drawn.size(); ++k) {
    const Drawn& a = narrow.drawn[k];
    const Drawn& b = wide.drawn[k];
    ASSERT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.width, b.width);
    if (a.kind == Drawn::Kind::Text) {
      EXPECT_EQ(a.text, b.text);
      EXPECT_DOUBLE_EQ(a.y1, b.y1);
      continue;
    }
    if (a.kind == Drawn::Kind::Circle) {
      EXPECT_DOUBLE_EQ(a.x1 / W, b.x1 / (2 * W));
      EXPECT_DOUBLE_EQ(a.y1, b.y1);
      EXPECT_DOUBLE_EQ(a.radius, b.radius);
    }
  }
  // Every line of the frame and the curves keeps its relative place; the symbols' own
  // lines keep their absolute size around their relative centres.
  const auto lines_a = narrow.Of_Kind(Drawn::Kind::Line);
  const auto lines_b = wide.Of_Kind(Drawn::Kind::Line);
  for (std::size_t k = 0; k < lines_a.size(); ++k) {
    EXPECT_NEAR((lines_a[k].x1 + lines_a[k].x2) / 2 / W, (lines_b[k].x1 + lines_b[k].x2) / 2 / (2 * W), 0.02);
    EXPECT_DOUBLE_EQ(lines_a[k].y1, lines_b[k].y1);
  }
}

// ---- Drag polar -----------------------------------------------------------------------

struct Polar_Test : Chart_Test {
  void SetUp() override {
    Set_Sweep(st(), -4, 12, 9);
    Analyse_Slots(t, 1, true);
  }
};

TEST_F(Polar_Test, Ranges_Are_Whole_Steps_Up_To_Maximum_Lift) {
  Set(st().Lift_Coef, 0, {-0.35, -0.1, 0.2, 0.5, 0.8, 1.0, 1.2, 1.3, 1.42});
  // The last angle is never scanned for the drag range, nor drawn beyond it.
  Set(st().Drag_Coef, 0, {0.0065, 0.0061, 0.0063, 0.007, 0.008, 0.0095, 0.012, 0.0183, 0.03});
  GraphPolar(t.app, chart, st().Screen_Symbol_Size);
  EXPECT_DOUBLE_EQ(st().Chart_Lower, -0.4);
  EXPECT_DOUBLE_EQ(st().Chart_Upper, 1.6);
  EXPECT_DOUBLE_EQ(st().Chart_Left, 0.005);
  EXPECT_DOUBLE_EQ(st().Chart_Right, 0.021);
  EXPECT_EQ(Bottom_Numbers(), (std::vector<std::string>{"0.005", "0.009", "0.013", "0.017", "0.021"}));
  EXPECT_EQ(Left_Numbers(), (std::vector<std::string>{"-0.40", "0.00", "0.40", "0.80", "1.20", "1.60"}));
  // Seven segments: the one to the last angle has more drag than the range holds.
  EXPECT_EQ(Lines_In(chart, RGB{0, 1, 0}).size(), 7u);  // each with a circle at both ends
  EXPECT_EQ(chart.Of_Kind(Drawn::Kind::Circle).size(), 14u);
  const auto zero = std::find_if(chart.drawn.begin(), chart.drawn.end(), [&](const Drawn& d) {
    return d.kind == Drawn::Kind::Line && d.color == Black && std::fabs(d.y1 - (0.95 - 0.8 * 0.2) * H) < 1e-9;
  });
  ASSERT_NE(zero, chart.drawn.end());
  EXPECT_EQ(zero->width, st().Screen_Zero_Line_Width);
}

TEST_F(Polar_Test, Starts_Where_Lift_Stops_Falling_And_Ends_At_Maximum_Lift) {
  st().Display_Symbols = false;
  Set(st().Lift_Coef, 0, {0.5, 0.4, 0.3, 0.2, 0.5, 0.9, 1.2, 1.1, 1.0});
  Set(st().Drag_Coef, 0, {0.012, 0.011, 0.01, 0.009, 0.01, 0.012, 0.015, 0.02, 0.03});
  GraphPolar(t.app, chart, 2);
  const auto curve = Lines_In(chart, RGB{0, 1, 0});
  ASSERT_EQ(curve.size(), 3u);  // angles 4 to 7 (1-based): from the fourth to maximum lift
  const Frame_Point start = Chart_Point(st(), 0.009, 0.2, chart);
  EXPECT_NEAR(curve[0].x1, start.X, 1e-9);
  EXPECT_NEAR(curve[0].y1, start.Y, 1e-9);
  const Frame_Point end = Chart_Point(st(), 0.015, 1.2, chart);
  EXPECT_NEAR(curve[2].x2, end.X, 1e-9);
  EXPECT_NEAR(curve[2].y2, end.Y, 1e-9);
}

// An angle whose boundary layer failed keeps zero coefficients in the store; neither chart
// takes them for results.
TEST_F(Polar_Test, An_Angle_Without_Boundary_Layer_Is_Left_Out_Of_Both_Charts) {
  st().Display_Symbols = false;
  Set(st().Lift_Coef, 0, {-0.35, -0.1, 0.2, 0.5, 0, 1.0, 1.2, 1.3, 1.42});
  Set(st().Drag_Coef, 0, {0.0065, 0.0061, 0.0063, 0.007, 0, 0.0095, 0.012, 0.0183, 0.03});
  Set(st().Pitch_Coef, 0, {-0.05, -0.05, -0.05, -0.05, 0, -0.05, -0.05, -0.05, -0.05});
  st().Angle_State[0][4] = Angle_Status::Boundary_Layer_Failed;

  GraphPolar(t.app, chart, 2);
  EXPECT_DOUBLE_EQ(st().Chart_Left, 0.005);  // not pulled to zero by the failed angle
  const auto polar = Lines_In(chart, RGB{0, 1, 0});
  ASSERT_EQ(polar.size(), 6u);  // the failed angle is passed over, not drawn to
  const Frame_Point before = Chart_Point(st(), 0.007, 0.5, chart);
  const Frame_Point after = Chart_Point(st(), 0.0095, 1.0, chart);
  EXPECT_NEAR(polar[3].x1, before.X, 1e-9);
  EXPECT_NEAR(polar[3].y1, before.Y, 1e-9);
  EXPECT_NEAR(polar[3].x2, after.X, 1e-9);
  EXPECT_NEAR(polar[3].y2, after.Y, 1e-9);

  for (const RGB color : {RGB{0, 0, 255}, RGB{255, 0, 0}, RGB{0, 255, 0}}) {
    chart.Clear();
    GraphAlpha(t.app, chart);
    // Eight segments between nine angles, less the two that meet the failed one.
    EXPECT_EQ(Lines_In(chart, color).size(), 6u) << color.Red << color.Green << color.Blue;
  }
}

TEST_F(Polar_Test, Three_Airfoils_In_Their_Greens) {
  Test_App three;
  Set_Sweep(three.st(), -4, 12, 9);
  Analyse_Slots(three, 3, true);
  three.st().Display_Symbols = false;
  three.services.messages.clear();
  GraphPolar(three.app, chart, 2);
  for (int i = 0; i < 3; ++i) {
    const RGB green{0, 85 * i + 1, 0};
    EXPECT_FALSE(Lines_In(chart, green).empty()) << i;
    const auto name = Texts_In(chart, green);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].text, three.st().Airfoil_Name[i]);
    EXPECT_DOUBLE_EQ(name[0].y1, chart.Text_Height("A"));
  }
  EXPECT_TRUE(Has_Text(chart, "Reynolds Number: 3,000,000"));
  EXPECT_TRUE(three.services.messages.empty());
}

}  // namespace
}  // namespace corvane
