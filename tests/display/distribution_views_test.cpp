#include "display/distribution_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/view_geometry.h"
#include "display/header.h"
#include "sample_results.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Recording_Surface;
using testing::Test_App;

constexpr RGB Blue{0, 0, 255};
constexpr RGB Red{255, 0, 0};
constexpr RGB Grey{128, 128, 128};
constexpr int Row = 2;  // the stored angle shown

// A slot of n points with sample results, shown at stored angle index 2 (-0.5 degrees) on a
// 1000 x 600 picture with the mid-chord at (500, 300) and 500 pixels to the chord.
struct View_Fixture : Test_App {
  Recording_Surface out{Surface_Kind::Main_Picture, 1000, 600};
  int n;
  int last;

  explicit View_Fixture(int points = 11) : n(points), last(2 * points - 1) {
    auto& s = st();
    Fill_Slot(0, "Sample", n);
    testing::Store_Sample_Results(s, 0);
    s.View_Scale = 500;
    s.View_X0 = 500;
    s.View_Y0 = 300;
    s.Display_AoA = s.AoA[0][Row];
    out.Set_Font_Size(8);
  }
  double Chord_Column(int k) { return st().Surface_X[0][k] / 4 * 500 + 500; }
  double Length(int k) { return st().Surface_Length[0][k]; }
  std::vector<Drawn> Lines_Of_Width(int width) const {
    std::vector<Drawn> found;
    for (const auto& d : out.Of_Kind(Drawn::Kind::Line)) {
      if (d.width == width) found.push_back(d);
    }
    return found;
  }
  void Set_Lengths(double low_sep, double low_tran, double up_tran, double up_sep) {
    st().Low_Sep_Len[0][Row] = low_sep;
    st().Low_Tran_Len[0][Row] = low_tran;
    st().Up_Tran_Len[0][Row] = up_tran;
    st().Up_Sep_Len[0][Row] = up_sep;
  }
};

void Expect_Point(double x, double y, Screen_Point p, const std::string& what) {
  EXPECT_NEAR(x, p.x, 1e-9) << what;
  EXPECT_NEAR(y, p.y, 1e-9) << what;
}

TEST(TransitionGraphics, Finds_The_Surface_Point_At_A_Length) {
  View_Fixture t;
  auto& st = t.st();
  std::vector<double> values(static_cast<std::size_t>(t.last) + 1);
  for (int k = 1; k <= t.last; ++k) values[static_cast<std::size_t>(k)] = 10.0 * k;
  struct Case {
    double length;
    int a, b;  // stations, and the share of the way from a to b
    double share;
  } cases[] = {
      {0, 1, 1, 0},
      {t.Length(t.last), t.last, t.last, 0},
      {t.Length(7), 7, 7, 0},
      {(t.Length(5) + t.Length(6)) / 2, 5, 6, 0.5},
      {t.Length(20) + 0.25 * (t.Length(21) - t.Length(20)), 20, 21, 0.25},
  };
  for (const auto& c : cases) {
    const auto at = TransitionGraphics(t.app, 0, c.length, values);
    ASSERT_TRUE(at.has_value());
    auto mix = [&](double a, double b) { return a + c.share * (b - a); };
    EXPECT_NEAR(at->x, mix(st.Surface_X[0][c.a], st.Surface_X[0][c.b]), 1e-12) << c.length;
    EXPECT_NEAR(at->y, mix(st.Surface_Y[0][c.a], st.Surface_Y[0][c.b]), 1e-12) << c.length;
    EXPECT_NEAR(at->value, mix(10.0 * c.a, 10.0 * c.b), 1e-9) << c.length;
  }
}

TEST(Velocity_Draw, Reference_Lines_Labelled_Above_Their_Right_Ends) {
  View_Fixture t;
  Velocity_Draw(t.app, t.out);
  const auto texts = t.out.Of_Kind(Drawn::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  const char* labels[] = {"v/V = 1.0", "v/V = 1.5", "v/V = 0.5"};
  const double heights[] = {300, 225, 375};  // M, M - R/2, M + R/2 with R = 600/4
  const auto lines = t.out.Of_Kind(Drawn::Kind::Line);
  for (int i = 0; i < 3; ++i) {
    const auto& line = lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(line.color, (RGB{0, 0, 64}));  // the fore colour
    EXPECT_DOUBLE_EQ(line.x1, 250);           // the leading-edge column
    EXPECT_DOUBLE_EQ(line.x2, 950);
    EXPECT_DOUBLE_EQ(line.y1, heights[i]);
    EXPECT_DOUBLE_EQ(line.y2, heights[i]);
    EXPECT_EQ(texts[static_cast<std::size_t>(i)].text, labels[i]);
    EXPECT_DOUBLE_EQ(texts[static_cast<std::size_t>(i)].x1, 0.99 * (1000 - 0.6 * 8 * 9));
    EXPECT_DOUBLE_EQ(texts[static_cast<std::size_t>(i)].y1, heights[i] - 12);
  }
}

TEST(Velocity_Draw, Curve_Blue_Over_The_Upper_Surface_Red_Over_The_Lower_And_Held_In_The_Picture) {
  View_Fixture t;
  auto& st = t.st();
  st.Velocity_Scale = 2.2;  // R = 330 pixels
  const double v = st.Free_Stream_Velocity[0][Row];
  auto& velocity = st.Surface_Velocity[0][Row];
  velocity[t.last] = 5 * v;         // the first point: not held
  velocity[t.last - 1] = 10 * v;    // far above the top: held at 1
  velocity[t.last - 2] = -0.1 * v;  // the flow turns: red from here on
  velocity[t.last - 3] = 0.5 * v;   // positive again, still red
  velocity[1] = 0;                  // below the bottom: held at H - 1
  Velocity_Draw(t.app, t.out);
  const auto lines = t.out.Of_Kind(Drawn::Kind::Line);
  ASSERT_EQ(lines.size(), 3u + 20u);
  const std::vector<Drawn> curve(lines.begin() + 3, lines.end());
  EXPECT_DOUBLE_EQ(curve[0].x1, t.Chord_Column(t.last));
  EXPECT_DOUBLE_EQ(curve[0].y1, 300 - 4 * 330);
  EXPECT_DOUBLE_EQ(curve[0].y2, 1);
  EXPECT_DOUBLE_EQ(curve[1].y2, 300 + 0.9 * 330);  // the magnitude is plotted
  EXPECT_DOUBLE_EQ(curve.back().y2, 599);
  EXPECT_EQ(curve[0].color, Blue);
  EXPECT_EQ(curve[1].color, Red);
  EXPECT_EQ(curve[2].color, Red);
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const int k = t.last - 1 - static_cast<int>(i);
    EXPECT_DOUBLE_EQ(curve[i].x2, t.Chord_Column(k));
    EXPECT_EQ(curve[i].width, st.Screen_Parameter_Width);
  }
}

TEST(Velocity_Draw, Stagnation_Point_Where_The_Velocity_Changes_Sign) {
  View_Fixture t;
  auto& st = t.st();
  auto& v = st.Surface_Velocity[0][Row];
  for (int k = 1; k <= t.last; ++k) v[k] = k <= 8 ? -10 : 10;
  v[8] = -1;
  v[9] = 3;  // a quarter of the way from station 8 to 9
  Velocity_Draw(t.app, t.out);
  auto circles = t.out.Of_Kind(Drawn::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].color, Grey);
  EXPECT_EQ(circles[0].radius, st.Screen_Symbol_Size);
  const double x = st.Surface_X[0][8] + 0.25 * (st.Surface_X[0][9] - st.Surface_X[0][8]);
  const double y = st.Surface_Y[0][8] + 0.25 * (st.Surface_Y[0][9] - st.Surface_Y[0][8]);
  Expect_Point(circles[0].x1, circles[0].y1, Map_Point(st, x, y, 4, 0), "on the unturned airfoil");

  // No change of sign inside the surface: no marker, and no failure.
  for (const double top : {10.0, -10.0}) {
    for (int k = 1; k <= t.last; ++k) v[k] = k == t.last ? top : 10;
    t.out.Reset_Recording();
    Velocity_Draw(t.app, t.out);
    EXPECT_TRUE(t.out.Of_Kind(Drawn::Kind::Circle).empty());
  }
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Velocity_Draw, Viscous_Markers_On_The_Curve_And_On_The_Airfoil) {
  View_Fixture t;
  auto& st = t.st();
  st.mnuViscous = true;
  const double total = t.Length(t.last);
  t.Set_Lengths(0, t.Length(4), t.Length(16), total);  // no separation
  Velocity_Draw(t.app, t.out);
  auto circles = t.out.Of_Kind(Drawn::Kind::Circle);
  ASSERT_EQ(circles.size(), 5u);  // the stagnation point and two pairs
  const double v = st.Free_Stream_Velocity[0][Row];
  const auto& velocity = st.Surface_Velocity[0][Row];
  struct Expected {
    int station;
    bool lower;
    RGB color;
    int radius;
  } expected[] = {{4, true, Red, 3}, {16, false, Blue, 3}};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& e = expected[i];
    const double ratio = velocity[e.station] / v;
    const auto& on_curve = circles[1 + 2 * i];
    const auto& on_airfoil = circles[2 + 2 * i];
    EXPECT_NEAR(on_curve.x1, t.Chord_Column(e.station), 1e-9);
    EXPECT_NEAR(on_curve.y1, e.lower ? 300 + (1 + ratio) * 150 : 300 + (1 - ratio) * 150, 1e-9);
    EXPECT_NEAR(on_airfoil.x1, t.Chord_Column(e.station), 1e-9);
    EXPECT_NEAR(on_airfoil.y1, -st.Surface_Y[0][e.station] / 4 * 500 + 300, 1e-9);
    for (const auto* c : {&on_curve, &on_airfoil}) {
      EXPECT_EQ(c->color, e.color);
      EXPECT_EQ(c->radius, e.radius);
    }
  }

  // Both separations add their pairs, with the separation size.
  t.Set_Lengths(t.Length(2), t.Length(4), t.Length(16), t.Length(19));
  t.out.Reset_Recording();
  Velocity_Draw(t.app, t.out);
  circles = t.out.Of_Kind(Drawn::Kind::Circle);
  ASSERT_EQ(circles.size(), 9u);
  EXPECT_EQ(circles[1].color, Red);
  EXPECT_EQ(circles[1].radius, 4);
  EXPECT_EQ(circles[7].color, Blue);
  EXPECT_EQ(circles[7].radius, 4);

  // Without "Viscous" only the stagnation point; picking a segment leaves out all marks.
  st.mnuViscous = false;
  t.out.Reset_Recording();
  Velocity_Draw(t.app, t.out);
  EXPECT_EQ(t.out.Of_Kind(Drawn::Kind::Circle).size(), 1u);
  st.mnuViscous = true;
  st.Segment_Select_Mode = true;
  t.out.Reset_Recording();
  Velocity_Draw(t.app, t.out);
  EXPECT_TRUE(t.out.Of_Kind(Drawn::Kind::Circle).empty());
  EXPECT_TRUE(t.out.Texts().empty());
  EXPECT_EQ(t.out.Of_Kind(Drawn::Kind::Line).size(), 20u);
}

TEST(Velocity_Draw, Uses_The_Printer_Settings_Off_The_Main_Picture) {
  View_Fixture t;
  t.st().mnuViscous = true;
  Recording_Surface page(Surface_Kind::Printer, 1000, 600);
  Velocity_Draw(t.app, page);
  for (const auto& d : page.Of_Kind(Drawn::Kind::Line)) EXPECT_EQ(d.width, t.st().Printer_Parameter_Width);
  const auto circles = page.Of_Kind(Drawn::Kind::Circle);
  ASSERT_FALSE(circles.empty());
  EXPECT_EQ(circles[0].radius, t.st().Printer_Symbol_Size);
  EXPECT_EQ(circles[1].radius, t.st().Printer_Transition_Symbol_Size);
}

TEST(pressure_Draw2, Suction_Upward_From_A_Fixed_Base_With_Markers_Found_Along_The_Surface) {
  View_Fixture t;
  auto& st = t.st();
  pressure_Draw2(t.app, t.out);
  const double base = 0.825 * 600;
  const double range = 0.5 * 600 / 4;
  const auto lines = t.out.Of_Kind(Drawn::Kind::Line);
  ASSERT_EQ(lines.size(), 3u + 20u);
  EXPECT_DOUBLE_EQ(lines[0].y1, base);
  EXPECT_DOUBLE_EQ(lines[0].x2, 975);
  EXPECT_DOUBLE_EQ(lines[1].y1, base - 1.5 * range);
  EXPECT_DOUBLE_EQ(lines[1].x2, 950);
  EXPECT_DOUBLE_EQ(lines[2].y1, base + range);
  EXPECT_EQ(t.out.Texts(), (std::vector<std::string>{"Cp = -1.5", "Cp = 1.0"}));

  const auto& cp = st.Surface_Cp[0][Row];
  const auto& velocity = st.Surface_Velocity[0][Row];
  bool red = false;
  for (int k = t.last - 1; k >= 1; --k) {
    const auto& segment = lines[static_cast<std::size_t>(3 + t.last - 1 - k)];
    red = red || velocity[k] < 0;
    EXPECT_DOUBLE_EQ(segment.x2, t.Chord_Column(k));
    EXPECT_DOUBLE_EQ(segment.y2, std::min(599.0, std::max(1.0, cp[k] * range + base)));
    EXPECT_EQ(segment.color, red ? Red : Blue) << k;
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(t.out.Of_Kind(Drawn::Kind::Circle).empty()) << "no markers without Viscous";

  st.mnuViscous = true;
  t.Set_Lengths(t.Length(2), t.Length(4), t.Length(16), t.Length(19));
  t.out.Reset_Recording();
  pressure_Draw2(t.app, t.out);
  const auto circles = t.out.Of_Kind(Drawn::Kind::Circle);
  struct Expected {
    int station;
    RGB color;
    int radius;
  } expected[] = {{2, Red, 4}, {4, Red, 3}, {16, Blue, 3}, {19, Blue, 4}};
  ASSERT_EQ(circles.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(circles[i].x1, t.Chord_Column(expected[i].station), 1e-9);
    EXPECT_NEAR(circles[i].y1, cp[expected[i].station] * range + base, 1e-9);
    EXPECT_EQ(circles[i].color, expected[i].color);
    EXPECT_EQ(circles[i].radius, expected[i].radius);
  }
}

// The recorded vectors of a vector view and the line through their tips.
struct Vector_Drawing {
  std::vector<Drawn> vectors;   // parameter pen, tip to surface
  std::vector<Drawn> envelope;  // heavy pen
};

Vector_Drawing Split(const View_Fixture& t) {
  return {t.Lines_Of_Width(t.store->Screen_Parameter_Width), t.Lines_Of_Width(t.store->Screen_Zero_Line_Width)};
}

// An envelope step between two named places: 'P' a surface point k, 'T' the tip of k.
struct Step {
  char from_kind;
  int from;
  char to_kind;
  int to;
};

void Expect_Envelope(const std::vector<Drawn>& envelope, const std::vector<Step>& steps,
                     const std::vector<Screen_Point>& surface, const std::vector<Screen_Point>& tips) {
  ASSERT_EQ(envelope.size(), steps.size());
  auto place = [&](char kind, int k) { return kind == 'P' ? surface[static_cast<std::size_t>(k)] : tips[static_cast<std::size_t>(k)]; };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& s = steps[i];
    const std::string what = std::string(1, s.from_kind) + std::to_string(s.from) + " to " + s.to_kind + std::to_string(s.to);
    Expect_Point(envelope[i].x1, envelope[i].y1, place(s.from_kind, s.from), what);
    Expect_Point(envelope[i].x2, envelope[i].y2, place(s.to_kind, s.to), what);
  }
}

TEST(Pressure_Draw, Vectors_Normal_To_The_Surface_And_An_Envelope_That_Returns_At_Each_Sign_Change) {
  View_Fixture t(5);  // 9 stations
  auto& st = t.st();
  const double cps[] = {0, -0.5, -0.5, 0.5, 0.5, 0, -1, -1, -1, -1};
  for (int k = 1; k <= 9; ++k) st.Surface_Cp[0][Row][k] = cps[k];
  st.Cp_Max = 1;
  st.Cp_Min = -1;
  st.Cp_Surface_Scale = 1;  // a coefficient of -1 draws a vector one chord long
  Pressure_Draw(t.app, t.out);
  const auto drawing = Split(t);
  ASSERT_EQ(drawing.vectors.size(), 9u);

  const double alpha = st.Display_AoA;
  std::vector<Screen_Point> surface(10), tips(10);
  for (int k = 1; k <= 9; ++k) {
    surface[k] = Map_Point(st, st.Surface_X[0][k], st.Surface_Y[0][k], 4, alpha);
    const auto& v = drawing.vectors[static_cast<std::size_t>(k - 1)];
    tips[k] = {v.x1, v.y1};
    Expect_Point(v.x2, v.y2, surface[k], "vector " + std::to_string(k) + " ends on the surface");
    EXPECT_NEAR(std::hypot(v.x1 - v.x2, v.y1 - v.y2), std::fabs(cps[k]) * 500, 1e-9);
    if (cps[k] != 0) {  // outward along the turned normal, whatever the sign
      const double normal = st.Surface_Angle[0][k] - alpha + st.Pi / 2;
      EXPECT_NEAR((v.x1 - v.x2) / (std::fabs(cps[k]) * 500), std::cos(normal), 1e-9);
      EXPECT_NEAR((v.y2 - v.y1) / (std::fabs(cps[k]) * 500), std::sin(normal), 1e-9);
    }
    EXPECT_EQ(v.color, RGBColorCode(cps[k], 1, 0, -1));
  }
  Expect_Envelope(drawing.envelope,
                  {{'P', 1, 'T', 1}, {'T', 1, 'T', 2}, {'T', 2, 'P', 3}, {'P', 3, 'T', 3}, {'T', 3, 'T', 4},
                   {'T', 4, 'P', 5}, {'P', 5, 'T', 5}, {'T', 5, 'P', 6}, {'P', 6, 'T', 6}, {'T', 6, 'T', 7},
                   {'T', 7, 'T', 8}, {'T', 8, 'T', 9}, {'T', 9, 'P', 9}},
                  surface, tips);
  // A return to the surface has the colour of the station before it.
  EXPECT_EQ(drawing.envelope[2].color, RGBColorCode(-0.5, 1, 0, -1));
  EXPECT_EQ(drawing.envelope[5].color, RGBColorCode(0.5, 1, 0, -1));
  EXPECT_EQ(drawing.envelope[7].color, (RGB{0, 255, 0}));

  // One sign all round: one continuous envelope, closed at the trailing edge only.
  for (int k = 1; k <= 9; ++k) st.Surface_Cp[0][Row][k] = -0.5;
  t.out.Reset_Recording();
  Pressure_Draw(t.app, t.out);
  const auto plain = Split(t);
  std::vector<Step> steps{{'P', 1, 'T', 1}};
  for (int k = 2; k <= 9; ++k) steps.push_back({'T', k - 1, 'T', k});
  steps.push_back({'T', 9, 'P', 9});
  for (int k = 1; k <= 9; ++k) tips[k] = {plain.vectors[static_cast<std::size_t>(k - 1)].x1, plain.vectors[static_cast<std::size_t>(k - 1)].y1};
  Expect_Envelope(plain.envelope, steps, surface, tips);
}

TEST(Gamma_Draw, Passes_Over_A_Zero_Strength_And_Draws_The_Next_Point_In_Its_Place) {
  struct Case {
    std::vector<double> gamma;  // points 1..5
    std::vector<int> drawn;     // points that get a vector
    std::vector<Step> envelope;
  } cases[] = {
      {{1, 2, 0, 2, 1},
       {1, 2, 4, 5},
       {{'P', 1, 'T', 1}, {'T', 1, 'T', 2}, {'T', 2, 'P', 3}, {'P', 3, 'T', 4}, {'T', 4, 'T', 5}, {'T', 5, 'P', 5}}},
      {{0, 1, -1, -1, -2},
       {2, 3, 4, 5},
       {{'P', 1, 'T', 2}, {'T', 2, 'P', 3}, {'P', 3, 'T', 3}, {'T', 3, 'T', 4}, {'T', 4, 'T', 5}, {'T', 5, 'P', 5}}},
  };
  for (const auto& c : cases) {
    View_Fixture t(5);
    auto& st = t.st();
    for (int k = 1; k <= 5; ++k) st.Gamma[0][Row][k] = c.gamma[static_cast<std::size_t>(k - 1)];
    st.Gamma_Max = 2;
    st.Gamma_Min = -2;
    st.Gamma_Scale = 4;  // a strength of 2 draws half a chord
    Gamma_Draw(t.app, t.out);
    const auto drawing = Split(t);
    ASSERT_EQ(drawing.vectors.size(), c.drawn.size());
    const double alpha = st.Display_AoA;
    std::vector<Screen_Point> surface(6), tips(6);
    for (int k = 1; k <= 5; ++k) surface[k] = Map_Point(st, st.Foil_X[0][k], st.Foil_Y[0][k], 4, alpha);
    for (std::size_t i = 0; i < c.drawn.size(); ++i) {
      const int k = c.drawn[i];
      const auto& v = drawing.vectors[i];
      const double g = c.gamma[static_cast<std::size_t>(k - 1)];
      Expect_Point(v.x2, v.y2, surface[k], "vector of point " + std::to_string(k));
      const double normal = st.Surface_Angle[0][2 * k - 1] - alpha + st.Pi / 2;
      EXPECT_NEAR(v.x1 - v.x2, std::fabs(g) / 4 * 500 * std::cos(normal), 1e-9);
      EXPECT_NEAR(v.y2 - v.y1, std::fabs(g) / 4 * 500 * std::sin(normal), 1e-9);
      EXPECT_EQ(v.color, RGBColorCode(g, 2, 0, -2));
      tips[k] = {v.x1, v.y1};
    }
    Expect_Envelope(drawing.envelope, c.envelope, surface, tips);
  }
}

TEST(Boundary_Draw, Draws_The_Turbulent_Layer_Blue_Where_Attached_And_Red_Where_Separated) {
  View_Fixture t;
  auto& st = t.st();
  st.Boundary_Scale = 2;
  const double total = t.Length(t.last);
  // No separation on either surface: every drawn piece is blue; the laminar stretch round
  // the nose (stations 6..14) is left blank.
  t.Set_Lengths(0, t.Length(6), t.Length(14), total);
  Boundary_Draw(t.app, t.out);
  auto lines = t.out.Of_Kind(Drawn::Kind::Line);
  const std::vector<int> turbulent{2, 3, 4, 5, 15, 16, 17, 18, 19, 20, 21};
  ASSERT_EQ(lines.size(), turbulent.size());
  const double alpha = st.Display_AoA;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int k = turbulent[i];
    EXPECT_EQ(lines[i].color, Blue) << k;
    EXPECT_EQ(lines[i].width, st.Screen_Parameter_Width);
    // The offset point lies delta * scale outward of the station.
    const auto station = Map_Point(st, st.Surface_X[0][k], st.Surface_Y[0][k], 4, alpha);
    const double delta = st.BL_Thickness[0][Row][k] * 2 / 4 * 500;
    EXPECT_NEAR(std::hypot(lines[i].x2 - station.x, lines[i].y2 - station.y), delta, 1e-9);
    const double normal = st.Surface_Angle[0][k] - alpha + st.Pi / 2;
    EXPECT_NEAR(lines[i].x2 - station.x, delta * std::cos(normal), 1e-9);
  }

  // Separated from the lower trailing edge to station 3 and beyond station 18.
  t.Set_Lengths(t.Length(3), t.Length(6), t.Length(14), t.Length(18));
  t.out.Reset_Recording();
  Boundary_Draw(t.app, t.out);
  lines = t.out.Of_Kind(Drawn::Kind::Line);
  ASSERT_EQ(lines.size(), turbulent.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int k = turbulent[i];
    EXPECT_EQ(lines[i].color, k <= 3 || k > 18 ? Red : Blue) << k;
  }
}

TEST(Distribution_Views, Nothing_Fails_On_An_Empty_Slot) {
  Test_App t;
  Recording_Surface out;
  for (auto draw : {Velocity_Draw, pressure_Draw2, Pressure_Draw, Gamma_Draw, Boundary_Draw}) draw(t.app, out);
  EXPECT_TRUE(out.drawn.empty());
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Distribution_Views, A_Failure_Names_The_View_And_Keeps_What_Was_Drawn) {
  View_Fixture t;
  t.st().Cp_Surface_Scale = 0;
  t.st().Free_Stream_Velocity[0][Row] = 0;
  Pressure_Draw(t.app, t.out);
  Velocity_Draw(t.app, t.out);
  ASSERT_EQ(t.services.messages.size(), 2u);
  EXPECT_TRUE(t.services.messages[0].text.starts_with("Error number 11 has occured in the Pressure_Draw subroutine."));
  EXPECT_TRUE(t.services.messages[1].text.starts_with("Error number 11 has occured in the Velocity_Draw subroutine."));
  EXPECT_EQ(t.out.Texts().size(), 3u) << "the reference lines stay";
}

}  // namespace
}  // namespace corvane
