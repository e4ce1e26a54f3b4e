#include "display/probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "commands/main_commands.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/view_geometry.h"
#include "display/main_view.h"
#include "sample_results.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

constexpr double Deg = 3.14159265358979323846 / 180;
constexpr RGB Blue{0, 0, 255};
constexpr RGB Location_Brown{128, 0, 0};

// The 21-point sample (leading edge at point 11, closed trailing edge) with stored results,
// in the given view on a 1000 x 600 picture, shown at the stored angle 7 degrees (index 4).
struct Probed : Test_App {
  static constexpr int N = 21;
  static constexpr int Nose = 11;

  explicit Probed(Command view = cmd::View_Velocity, bool viscous = false) {
    Fill_Slot(0, "Sample", N);
    testing::Store_Sample_Results(st(), 0);
    Max_Display(app);
    st().mnuViscous = viscous || view == cmd::View_Boundary_Layer;
    st().Display_AoA = st().AoA[0][4];
    Run_Command(app, view);
  }

  double Chord() { return st().Chord[0]; }
  // Where point k, or station k, lands in the view now shown.
  Screen_Point Point_At(int k, double angle) {
    return Map_Point(st(), st().Foil_X[0][k], st().Foil_Y[0][k], Chord(), angle);
  }
  Screen_Point Station_At(int k, double angle) {
    return Map_Point(st(), st().Surface_X[0][k], st().Surface_Y[0][k], Chord(), angle);
  }
  std::vector<Drawn> Circles_Of(RGB color) const {
    std::vector<Drawn> out;
    for (const auto& d : picture.Of_Kind(Drawn::Kind::Circle)) {
      if (d.color == color) out.push_back(d);
    }
    return out;
  }
  std::vector<Drawn> Location_Lines() const {
    std::vector<Drawn> out;
    for (const auto& d : picture.Of_Kind(Drawn::Kind::Line)) {
      if (d.color == Location_Brown) out.push_back(d);
    }
    return out;
  }
  std::vector<std::string> Label_Lines() const {
    std::vector<std::string> lines;
    const std::string& text = window.Display_Results_Text;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
  }
  // The label holds its text in the picture's font.
  void Expect_Label_Fits_Its_Text() const {
    double widest = 0;
    for (const auto& line : Label_Lines()) widest = std::max(widest, picture.Text_Width(line));
    EXPECT_GE(window.Display_Results_Width, widest);
    EXPECT_GE(window.Display_Results_Height, static_cast<double>(Label_Lines().size()) * picture.Text_Height("x"));
  }
  // Linear in angle between the stored angles 3 (3.25 degrees) and 4 (7 degrees).
  template <class Table>
  double At_Angle(const Table& table, int k, double degrees) {
    if (degrees == 7) return table[0][4][k];
    const double w = (degrees - 3.25) / 3.75;
    return table[0][3][k] + w * (table[0][4][k] - table[0][3][k]);
  }
};

std::string Lines_Of(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

// ---- vector views ----------------------------------------------------------------------

TEST(Vector_Readout, Shows_The_Value_Of_The_Point_Under_The_Pointer_With_Its_Marks) {
  struct Case {
    Command view;
    int k;           // point (vortex strength) or station
    double degrees;  // the angle shown
  } cases[] = {
      {cmd::View_Gamma, 15, 7},             // upper surface: the label goes above the tip
      {cmd::View_Gamma, 6, 7},              // lower surface: below
      {cmd::View_Gamma, 4, 5},              // between two stored angles
      {cmd::View_Pressure_Surface, 30, 7},  // a station on the upper surface
      {cmd::View_Pressure_Surface, 12, 7},  // a panel midpoint on the lower surface
      {cmd::View_Pressure_Surface, 33, 5},
      {cmd::View_Boundary_Layer, 35, 7},
      {cmd::View_Boundary_Layer, 8, 5},
  };
  int above = 0, below = 0;  // labels placed over and under their marks
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << Menu_Entry(c.view).caption << " k=" << c.k << " at " << c.degrees);
    Probed t(c.view);
    auto& st = t.st();
    // Room round the airfoil for every label where it is placed.
    t.picture.Resize(1000, 1200);
    st.Placement_Surface = st.Placement_Boundary = 0.45;
    st.Display_AoA = c.degrees * Deg;
    Display(t.app);
    const double alpha = st.Display_AoA;
    const double chord = t.Chord();
    const bool gamma = c.view == cmd::View_Gamma;
    // The pointer exactly on the turned point: only undoing the turning finds it again.
    const Screen_Point base = gamma ? t.Point_At(c.k, alpha) : t.Station_At(c.k, alpha);
    const int clears = t.picture.clears;
    Big_Picture_MouseDown(t.app, Left_Button, base.x, base.y);
    EXPECT_EQ(t.picture.clears, clears + 1);  // redrawn first

    const double x = gamma ? st.Foil_X[0][c.k] : st.Surface_X[0][c.k];
    const double y = gamma ? st.Foil_Y[0][c.k] : st.Surface_Y[0][c.k];
    const double normal = st.Surface_Angle[0][gamma ? 2 * c.k - 1 : c.k] + st.Pi / 2;
    std::string value;
    std::vector<Screen_Point> marks;
    if (c.view == cmd::View_Boundary_Layer) {
      const double delta = t.At_Angle(st.BL_Thickness, c.k, c.degrees);
      value = Format(delta / chord, "0.0000000");
      const double offset = delta * st.Boundary_Scale;
      marks = {Map_Point(st, x + std::cos(normal) * offset, y + std::sin(normal) * offset, chord, alpha)};
    } else {
      const double v = gamma ? t.At_Angle(st.Gamma, c.k, c.degrees) : t.At_Angle(st.Surface_Cp, c.k, c.degrees);
      value = Format(v, "0.00000");
      const double length = std::fabs(v) / (gamma ? st.Gamma_Scale : st.Cp_Surface_Scale) * st.View_Scale;
      marks = {base,
               {base.x + length * std::cos(normal - alpha), base.y - length * std::sin(normal - alpha)}};
    }
    EXPECT_EQ(t.window.Display_Results_Text,
              Lines_Of({"x/c: " + Format(x / chord + 0.5, "0.000"), "y/c: " + Format(y / chord, "0.000"), value}));
    EXPECT_TRUE(t.window.Display_Results_Visible);

    const auto circles = t.Circles_Of(Blue);
    ASSERT_EQ(circles.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
      EXPECT_NEAR(circles[i].x1, marks[i].x, 1e-9);
      EXPECT_NEAR(circles[i].y1, marks[i].y, 1e-9);
      EXPECT_EQ(circles[i].radius, st.Screen_Separation_Symbol_Size);
    }

    // Centred on the last mark; above it when the surface lies below it on the screen.
    t.Expect_Label_Fits_Its_Text();
    const Screen_Point last = marks.back();
    const double w = t.window.Display_Results_Width;
    const double h = t.window.Display_Results_Height;
    EXPECT_NEAR(t.window.Display_Results_Left, last.x - w / 2, 1e-9);
    EXPECT_NEAR(t.window.Display_Results_Top, base.y > last.y ? last.y - 1.35 * h : last.y + 0.45 * h, 1e-9);
    (base.y > last.y ? above : below) += 1;
    EXPECT_TRUE(t.services.messages.empty());
  }
  EXPECT_GT(above, 0);
  EXPECT_GT(below, 0);
}

TEST(Vector_Readout, Finds_The_Nearest_Point_Anywhere_And_Drags_With_The_Left_Button) {
  Probed t(cmd::View_Pressure_Surface);
  auto& st = t.st();
  const double alpha = st.Display_AoA;
  // Far outside the picture, beyond the nose: the nose station is the nearest.
  const Screen_Point nose = t.Station_At(2 * Probed::Nose - 1, alpha);
  Big_Picture_MouseDown(t.app, Left_Button, nose.x - 2000, nose.y);
  EXPECT_TRUE(t.window.Display_Results_Visible);
  EXPECT_EQ(t.Label_Lines()[2], Format(st.Surface_Cp[0][4][2 * Probed::Nose - 1], "0.00000"));

  // A drag with the left button follows the pointer; one with the right button does not.
  const Screen_Point s = t.Station_At(27, alpha);
  Big_Picture_MouseMove(t.app, Left_Button | Right_Button, s.x + 1, s.y);
  EXPECT_EQ(t.Label_Lines()[2], Format(st.Surface_Cp[0][4][27], "0.00000"));
  const std::string shown = t.window.Display_Results_Text;
  const int clears = t.picture.clears;
  const Screen_Point other = t.Station_At(31, alpha);
  for (int buttons : {int{Right_Button}, int{Middle_Button}, int{No_Button}}) {
    Big_Picture_MouseMove(t.app, buttons, other.x, other.y);
  }
  EXPECT_EQ(t.window.Display_Results_Text, shown);
  EXPECT_EQ(t.picture.clears, clears);
}

TEST(Vector_Readout, A_Closed_Trailing_Edge_Goes_To_The_Side_Of_The_Pointer) {
  struct Case {
    Command view;
    double side;  // pixels above (+) or below (-) the trailing edge, across the chord
    int k;        // the point or station expected
  } cases[] = {
      {cmd::View_Gamma, 0.5, Probed::N},
      {cmd::View_Gamma, -0.5, 1},
      {cmd::View_Pressure_Surface, 0.5, 2 * Probed::N - 1},
      {cmd::View_Pressure_Surface, -0.5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << Menu_Entry(c.view).caption << " side " << c.side);
    Probed t(c.view);
    auto& st = t.st();
    ASSERT_EQ(st.Foil_Y[0][1], st.Foil_Y[0][Probed::N]);
    const double chord = t.Chord();
    const double across = c.side / st.View_Scale * chord;  // feet
    const Screen_Point p = Map_Point(st, st.Foil_X[0][1], st.Foil_Y[0][1] + across, chord, st.Display_AoA);
    Big_Picture_MouseDown(t.app, Left_Button, p.x, p.y);
    const double value = c.view == cmd::View_Gamma ? st.Gamma[0][4][c.k] : st.Surface_Cp[0][4][c.k];
    EXPECT_EQ(t.Label_Lines()[2], Format(value, "0.00000"));
    // Searching moved nothing.
    EXPECT_EQ(st.Foil_Y[0][1], st.Foil_Y[0][Probed::N]);
    EXPECT_EQ(st.Surface_Y[0][1], st.Surface_Y[0][2 * Probed::N - 1]);
  }
}

// ---- chord views -----------------------------------------------------------------------

// The expected block of one surface: the two stations around xe by a plain walk from the
// nose, values linear in x between them.
std::vector<std::string> Expected_Block(Probed& t, bool upper, double xe, Command view) {
  auto& st = t.st();
  const int nose = 2 * Probed::Nose - 1;
  const int step = upper ? 1 : -1;
  int k = nose + step;
  while (k != (upper ? 2 * Probed::N - 1 : 1) && st.Surface_X[0][k] <= xe) k += step;
  const int a = k - step;
  const double t_x = (xe - st.Surface_X[0][a]) / (st.Surface_X[0][k] - st.Surface_X[0][a]);
  auto at = [&](double va, double vb) { return va + t_x * (vb - va); };
  const double v0 = st.Free_Stream_Velocity[0][4];
  const double y = at(st.Surface_Y[0][a], st.Surface_Y[0][k]);
  const double v = at(std::fabs(st.Surface_Velocity[0][4][a]), std::fabs(st.Surface_Velocity[0][4][k])) / v0;
  const double delta = at(st.BL_Thickness[0][4][a], st.BL_Thickness[0][4][k]);
  const double chord = t.Chord();
  std::vector<std::string> lines{"x/c: " + Format(xe / chord + 0.5, "0.000") + ", y/c: " + Format(y / chord, "0.000")};
  if (view == cmd::View_Velocity) lines.push_back("Surface Velocity: " + Format(v, "0.000"));
  lines.push_back("Pressure Coef: " + Format(1 - v * v, "0.000"));
  if (view == cmd::View_Velocity && st.mnuViscous) lines.push_back("BL Thickness: " + Format(delta / chord, "0.00000"));
  return lines;
}

TEST(Chord_Readout, Shows_Both_Surfaces_At_The_Chord_Location_Under_The_Pointer) {
  struct Case {
    Command view;
    bool viscous;
    double p;  // percent of chord
  } cases[] = {
      {cmd::View_Velocity, false, 25},   {cmd::View_Velocity, true, 25},
      {cmd::View_Velocity, true, 62.5},  {cmd::View_Pressure_Chord, false, 40},
      {cmd::View_Pressure_Chord, true, 40},  // no thickness line in this view
      {cmd::View_Velocity, false, 0.05},     // near the nose: the upper surface only
      {cmd::View_Pressure_Chord, false, 0.05},
      {cmd::View_Velocity, false, 0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << Menu_Entry(c.view).caption << (c.viscous ? " viscous " : " ") << c.p << "%");
    Probed t(c.view, c.viscous);
    const double px = 25 + c.p / 100 * 950;  // the frame runs from 0.025 W to 0.975 W
    const double py = 300;
    Big_Picture_MouseDown(t.app, Left_Button, px, py);

    const double p = (px - 25) * 100 / 950;
    const double xe = (p / 100 - 0.5) * t.Chord();
    std::vector<std::string> lines{"Chord Location: " + Format(p, "0.000") + "%"};
    for (const auto& line : Expected_Block(t, true, xe, c.view)) lines.push_back(line);
    if (p > 0.1) {
      lines.emplace_back();
      for (const auto& line : Expected_Block(t, false, xe, c.view)) lines.push_back(line);
    }
    EXPECT_EQ(t.window.Display_Results_Text, Lines_Of(lines));
    ASSERT_TRUE(t.window.Display_Results_Visible);

    // The location line over the frame's height, its number centred under it.
    const auto located = t.Location_Lines();
    ASSERT_EQ(located.size(), 1u);
    EXPECT_DOUBLE_EQ(located[0].x1, px);
    EXPECT_DOUBLE_EQ(located[0].x2, px);
    EXPECT_DOUBLE_EQ(located[0].y1, 30);
    EXPECT_DOUBLE_EQ(located[0].y2, 585);
    const Drawn printed = t.picture.Of_Kind(Drawn::Kind::Text).back();
    EXPECT_EQ(printed.text, Format(p, "0.0") + "%");
    EXPECT_DOUBLE_EQ(printed.x1, px - t.picture.Text_Width(Format(p, "0.0")) / 2);
    EXPECT_DOUBLE_EQ(printed.y1, 585);

    // Bottom at the pointer, sliding inward near the ends of the frame.
    t.Expect_Label_Fits_Its_Text();
    const double w = t.window.Display_Results_Width;
    EXPECT_NEAR(t.window.Display_Results_Top + t.window.Display_Results_Height, py, 1e-9);
    EXPECT_NEAR(t.window.Display_Results_Left, px - w / 2 + 0.75 * w * (0.5 - p / 100), 1e-9);
    EXPECT_TRUE(t.services.messages.empty());
  }
}

TEST(Chord_Readout, A_Vertical_Piece_Of_The_Contour_Reads_Its_Outer_Station) {
  // Two stations with the same x around the chord location: a blunt trailing edge (the
  // last two upper points one above the other) read at 100 %, and a flat nose (points 10
  // to 12 one above the other, short of the frame's left end) read just ahead of it. The
  // station farther from the nose is read.
  struct Case {
    const char* what;
    double p;
    int upper_station;
    int lower_station;  // 0: not checked
  } cases[] = {
      {"blunt trailing edge", 100, 41, 1},
      {"flat nose", 0.5, 20, 0},  // the nose station is 19, the first of the flat
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Probed t(cmd::View_Pressure_Chord);
    auto& st = t.st();
    const double chord = t.Chord();
    if (c.p == 100) {
      st.Foil_X[0][Probed::N - 1] = st.Foil_X[0][Probed::N];
      st.Foil_Y[0][Probed::N - 1] = 0.004 * chord;
      st.Foil_Y[0][Probed::N] = 0.002 * chord;
    } else {
      for (int k = Probed::Nose - 1; k <= Probed::Nose + 1; ++k) st.Foil_X[0][k] = -0.49 * chord;
    }
    testing::Store_Sample_Results(st, 0);
    const double px = 25 + c.p / 100 * 950;
    Big_Picture_MouseDown(t.app, Left_Button, px, 300);
    ASSERT_TRUE(t.window.Display_Results_Visible);
    EXPECT_TRUE(t.services.messages.empty());
    const auto lines = t.Label_Lines();
    ASSERT_EQ(lines.size(), 6u);
    const double p = (px - 25) * 100 / 950;
    auto expected = [&](int k) {
      const double v = std::fabs(st.Surface_Velocity[0][4][k]) / st.Free_Stream_Velocity[0][4];
      return std::vector<std::string>{"x/c: " + Format(p / 100, "0.000") + ", y/c: " + Format(st.Surface_Y[0][k] / chord, "0.000"),
                                      "Pressure Coef: " + Format(1 - v * v, "0.000")};
    };
    EXPECT_EQ(lines[1], expected(c.upper_station)[0]);
    EXPECT_EQ(lines[2], expected(c.upper_station)[1]);
    if (c.lower_station > 0) {
      EXPECT_EQ(lines[4], expected(c.lower_station)[0]);
      EXPECT_EQ(lines[5], expected(c.lower_station)[1]);
    }
  }
}

TEST(Chord_Readout, A_Contour_Without_A_Turn_Reads_No_Further_Than_Its_Last_Station) {
  // Five points running straight from the trailing edge to the nose, over what a longer
  // outline left behind: the nose is the last station, and the upper surface is that one.
  Probed t(cmd::View_Pressure_Chord);
  auto& st = t.st();
  const double chord = t.Chord();
  for (int k = 1; k <= 5; ++k) {
    st.Foil_X[0][k] = (0.5 - 0.25 * (k - 1)) * chord;
    st.Foil_Y[0][k] = -0.01 * (k - 1) * chord;
  }
  st.Foil_Data_Count[0] = 5;
  testing::Store_Sample_Results(st, 0);
  Max_Display(t.app);
  Big_Picture_MouseDown(t.app, Left_Button, 500, 300);  // 50 %
  ASSERT_TRUE(t.window.Display_Results_Visible);
  const auto lines = t.Label_Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "x/c: 0.500, y/c: -0.040");
  EXPECT_EQ(lines[4], "x/c: 0.500, y/c: -0.020");
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Chord_Readout, Outside_The_Plot_Frame_Nothing_Happens) {
  const std::pair<double, double> places[] = {
      {24, 300}, {976, 300}, {500, 29}, {500, 586},       // just outside the frame
      {-40, 300}, {1300, 300}, {500, -10}, {500, 900},   // outside the picture
  };
  for (Command view : {cmd::View_Velocity, cmd::View_Pressure_Chord}) {
    for (const auto& [x, y] : places) {
      SCOPED_TRACE(::testing::Message() << Menu_Entry(view).caption << " at " << x << "," << y);
      Probed t(view);
      t.picture.Reset_Recording();
      const int clears = t.picture.clears;
      Big_Picture_MouseDown(t.app, Left_Button, x, y);
      Big_Picture_MouseMove(t.app, Left_Button, x, y);
      EXPECT_EQ(t.picture.clears, clears);
      EXPECT_TRUE(t.picture.drawn.empty());
      EXPECT_FALSE(t.window.Display_Results_Visible);
    }
  }
}

TEST(Chord_Readout, A_Drag_Moves_The_Line_And_The_Release_Hides_The_Label) {
  Probed t(cmd::View_Velocity);
  Big_Picture_MouseDown(t.app, Left_Button, 262.5, 300);
  Big_Picture_MouseMove(t.app, Left_Button, 500, 250);
  ASSERT_EQ(t.Location_Lines().size(), 1u);  // the picture was redrawn under the new line
  EXPECT_DOUBLE_EQ(t.Location_Lines()[0].x1, 500);
  EXPECT_EQ(t.Label_Lines()[0], "Chord Location: 50.000%");
  EXPECT_DOUBLE_EQ(t.window.Display_Results_Top + t.window.Display_Results_Height, 250);

  // Releasing another button leaves it; releasing the left one hides it and redraws.
  Big_Picture_MouseUp(t.app, Right_Button, 500, 250);
  EXPECT_TRUE(t.window.Display_Results_Visible);
  const int clears = t.picture.clears;
  Big_Picture_MouseUp(t.app, Left_Button, 500, 250);
  EXPECT_FALSE(t.window.Display_Results_Visible);
  EXPECT_EQ(t.picture.clears, clears + 1);
  EXPECT_TRUE(t.Location_Lines().empty());
}

TEST(Probe, The_Label_Stays_Inside_The_Picture) {
  // Near the top of a chord view the label would rise above the picture.
  Probed chord(cmd::View_Velocity);
  Big_Picture_MouseDown(chord.app, Left_Button, 500, 31);
  ASSERT_TRUE(chord.window.Display_Results_Visible);
  EXPECT_EQ(chord.window.Display_Results_Top, 0);
  EXPECT_NEAR(chord.window.Display_Results_Left, 500 - chord.window.Display_Results_Width / 2, 1e-9);

  // With the airfoil placed low, the label under a lower-surface vector would fall below it.
  Probed vector(cmd::View_Pressure_Surface);
  vector.st().Placement_Surface = 0.95;
  Display(vector.app);
  const Screen_Point p = vector.Station_At(16, vector.st().Display_AoA);
  Big_Picture_MouseDown(vector.app, Left_Button, p.x, p.y);
  ASSERT_TRUE(vector.window.Display_Results_Visible);
  EXPECT_DOUBLE_EQ(vector.window.Display_Results_Top + vector.window.Display_Results_Height, 600);
  // Still centred on the tip of the vector, the last mark.
  const Drawn tip = vector.Circles_Of(Blue).back();
  EXPECT_NEAR(vector.window.Display_Results_Left + vector.window.Display_Results_Width / 2, tip.x1, 1e-9);
  EXPECT_GT(tip.y1 + 0.45 * vector.window.Display_Results_Height, 600 - vector.window.Display_Results_Height);

  // A label wider than the picture starts at its left edge.
  Probed narrow(cmd::View_Velocity);
  narrow.picture.Resize(100, 600);
  Big_Picture_MouseDown(narrow.app, Left_Button, 50, 300);
  ASSERT_TRUE(narrow.window.Display_Results_Visible);
  ASSERT_GT(narrow.window.Display_Results_Width, 100);
  EXPECT_EQ(narrow.window.Display_Results_Left, 0);
}

TEST(Chord_Readout, A_Failure_Leaves_The_Label_As_It_Was) {
  Probed t(cmd::View_Pressure_Chord);
  Big_Picture_MouseDown(t.app, Left_Button, 262.5, 300);
  const std::string shown = t.window.Display_Results_Text;
  const double top = t.window.Display_Results_Top;
  // No free-stream speed to divide by: the speed ratio cannot be formed.
  for (int i = 0; i <= t.st().Num_Alpha; ++i) t.st().Free_Stream_Velocity[0][i] = 0;
  Big_Picture_MouseMove(t.app, Left_Button, 500, 200);
  EXPECT_TRUE(t.window.Display_Results_Visible);
  EXPECT_EQ(t.window.Display_Results_Text, shown);
  EXPECT_EQ(t.window.Display_Results_Top, top);
  EXPECT_TRUE(t.services.messages.empty());
}

// ---- what does nothing -----------------------------------------------------------------

TEST(Probe, The_Right_And_Middle_Buttons_Do_Nothing) {
  for (Command view : {cmd::View_Velocity, cmd::View_Pressure_Chord, cmd::View_Boundary_Layer,
                       cmd::View_Pressure_Surface, cmd::View_Gamma}) {
    SCOPED_TRACE(Menu_Entry(view).caption);
    Probed t(view);
    t.picture.Reset_Recording();
    const int clears = t.picture.clears;
    for (int button : {int{Right_Button}, int{Middle_Button}}) {
      Big_Picture_MouseDown(t.app, button, 500, 300);
      Big_Picture_MouseMove(t.app, button, 520, 310);
      Big_Picture_MouseUp(t.app, button, 520, 310);
    }
    EXPECT_EQ(t.picture.clears, clears);
    EXPECT_TRUE(t.picture.drawn.empty());
    EXPECT_FALSE(t.window.Display_Results_Visible);
  }
}

TEST(Probe, An_Empty_Slot_Gives_Nothing_In_Any_Mode) {
  for (bool segments : {false, true}) {
    for (Command view : {cmd::View_Velocity, cmd::View_Pressure_Chord, cmd::View_Boundary_Layer,
                         cmd::View_Pressure_Surface, cmd::View_Gamma}) {
      SCOPED_TRACE(::testing::Message() << Menu_Entry(view).caption << (segments ? " picking" : ""));
      Test_App t;
      t.st().mnuViscous = true;
      Run_Command(t.app, view);
      t.st().Segment_Select_Mode = segments;
      for (int button : {int{Left_Button}, int{Right_Button}}) {
        Big_Picture_MouseMove(t.app, No_Button, 500, 300);
        Big_Picture_MouseDown(t.app, button, 500, 300);
        Big_Picture_MouseMove(t.app, button, 510, 300);
        Big_Picture_MouseUp(t.app, button, 510, 300);
      }
      EXPECT_EQ(t.picture.clears, 0);
      EXPECT_TRUE(t.picture.drawn.empty());
      EXPECT_FALSE(t.window.Display_Results_Visible);
      EXPECT_FALSE(t.window.Picture_Crosshair);
      EXPECT_EQ(t.st().Segment_Start, 0);
      EXPECT_TRUE(t.services.messages.empty());
    }
  }
}

// ---- segment picking -------------------------------------------------------------------

// Segment-selection mode over the velocity view, as the smoothing tool sets it up.
struct Picking : Probed {
  Picking() {
    st().Segment_Select_Mode = true;
    st().mnuShowAirfoilPoints = true;
    Display(app);
  }
  Screen_Point At(int k) { return Point_At(k, 0); }
  void Press(int button, int k) {
    const Screen_Point p = At(k);
    Big_Picture_MouseMove(app, No_Button, p.x + 2, p.y - 2);
    Big_Picture_MouseDown(app, button, p.x + 2, p.y - 2);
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
  std::set<int> Flagged() {
    std::set<int> out;
    for (int k = 0; k < Point_Dim; ++k) {
      if (st().Point_Selected[k]) out.insert(k);
    }
    return out;
  }
};

TEST(Segment_Picking, The_Pointer_Is_A_Crosshair_Within_Five_Pixels_Of_A_Point) {
  Picking t;
  const Screen_Point p = t.At(5);
  struct Case {
    double dx, dy;
    bool crosshair;
  } cases[] = {{0, 0, true}, {5, -5, true}, {-4.5, 3, true}, {5.5, 0, false}, {0, -6, false}, {40, 40, false}};
  for (const auto& c : cases) {
    Big_Picture_MouseMove(t.app, No_Button, p.x + c.dx, p.y + c.dy);
    EXPECT_EQ(t.window.Picture_Crosshair, c.crosshair) << c.dx << "," << c.dy;
  }
  // With a button held the pointer keeps its shape.
  Big_Picture_MouseMove(t.app, No_Button, p.x, p.y);
  Big_Picture_MouseMove(t.app, Left_Button, 500, 100);
  EXPECT_TRUE(t.window.Picture_Crosshair);
  // Out of segment-selection mode it is always the arrow, and the probe works again.
  t.st().Segment_Select_Mode = false;
  Big_Picture_MouseMove(t.app, No_Button, p.x, p.y);
  EXPECT_FALSE(t.window.Picture_Crosshair);
}

TEST(Segment_Picking, A_Left_Press_Starts_A_Segment_At_The_Point) {
  Picking t;
  t.Pick(3, 8);
  ASSERT_TRUE(t.window.Option_Button_Enabled[0]);
  const int clears = t.picture.clears;
  t.Press(Left_Button, 14);
  EXPECT_EQ(t.st().Segment_Start, 14);
  EXPECT_EQ(t.st().Segment_End, 0);
  EXPECT_EQ(t.Flagged(), (std::set<int>{14}));
  EXPECT_FALSE(t.window.Option_Button_Enabled[0]);  // nothing to smooth until the segment ends
  EXPECT_EQ(t.picture.clears, clears + 1);
  const auto marks = t.Circles_Of(Blue);
  ASSERT_EQ(marks.size(), 1u);  // the old segment is gone, the new start is marked
  EXPECT_NEAR(marks[0].x1, t.At(14).x, 1e-9);
  EXPECT_NEAR(marks[0].y1, t.At(14).y, 1e-9);
  EXPECT_EQ(marks[0].radius, t.st().Screen_Separation_Symbol_Size);
  EXPECT_FALSE(t.window.Display_Results_Visible);
}

TEST(Segment_Picking, A_Left_Release_Ends_The_Segment) {
  struct Case {
    int press, release;
    int start, end;
    std::set<int> flagged;
    bool long_enough;
  } cases[] = {
      {14, 8, 8, 14, {8, 11, 14}, true},  // swapped; the nose inside is kept
      {3, 6, 3, 6, {3, 6}, true},
      {11, 15, 11, 15, {11, 15}, true},   // the nose as an end
      {12, 11, 11, 12, {11, 12}, false},  // two neighbours
      {7, 7, 7, 7, {7}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.press << " to " << c.release);
    Picking t;
    t.Pick(c.press, c.release);
    EXPECT_EQ(t.st().Segment_Start, c.start);
    EXPECT_EQ(t.st().Segment_End, c.end);
    EXPECT_EQ(t.Flagged(), c.flagged);
    EXPECT_EQ(t.window.Option_Button_Enabled[0], c.long_enough);
    if (c.long_enough) {
      EXPECT_TRUE(t.services.messages.empty());
    } else {
      ASSERT_EQ(t.services.messages.size(), 1u);
      EXPECT_EQ(t.services.messages[0].text,
                "The selected segment is too short.\r\nIt must contain at least three sets of coordinates.");
    }
    // Redrawn with the kept points and the segment's curve, whose ends are marked.
    const auto marks = t.Circles_Of(Blue);
    ASSERT_EQ(marks.size(), c.flagged.size() + 2);
    EXPECT_FALSE(t.window.Display_Results_Visible);
  }
}

TEST(Segment_Picking, A_Right_Press_Toggles_A_Point_Inside_The_Segment_Except_The_Nose) {
  Picking t;
  t.Pick(8, 14);
  struct Step {
    int k;
    std::set<int> flagged;
  } steps[] = {
      {10, {8, 10, 11, 14}}, {13, {8, 10, 11, 13, 14}}, {10, {8, 11, 13, 14}},
      {11, {8, 11, 13, 14}},  // the nose stays
      {8, {8, 11, 13, 14}},   // the ends stay
      {14, {8, 11, 13, 14}},  {16, {8, 11, 13, 14}},  // outside
  };
  for (const auto& s : steps) {
    const int clears = t.picture.clears;
    const bool toggles = s.k == 10 || s.k == 13;
    t.Press(Right_Button, s.k);
    EXPECT_EQ(t.Flagged(), s.flagged) << s.k;
    EXPECT_EQ(t.picture.clears, clears + (toggles ? 1 : 0)) << s.k;
    Big_Picture_MouseUp(t.app, Right_Button, t.At(s.k).x, t.At(s.k).y);
  }
  EXPECT_EQ(t.st().Segment_Start, 8);
  EXPECT_EQ(t.st().Segment_End, 14);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST(Segment_Picking, Buttons_Act_Only_Over_A_Point) {
  Picking t;
  t.Pick(8, 14);
  const int clears = t.picture.clears;
  // Away from every point: neither a press, a drag nor the release changes the segment.
  Big_Picture_MouseMove(t.app, No_Button, 500, 60);
  ASSERT_FALSE(t.window.Picture_Crosshair);
  Big_Picture_MouseDown(t.app, Left_Button, 500, 60);
  Big_Picture_MouseMove(t.app, Left_Button, t.At(3).x, t.At(3).y);
  Big_Picture_MouseUp(t.app, Left_Button, t.At(3).x, t.At(3).y);
  Big_Picture_MouseDown(t.app, Right_Button, 500, 60);
  EXPECT_EQ(t.st().Segment_Start, 8);
  EXPECT_EQ(t.st().Segment_End, 14);
  EXPECT_EQ(t.Flagged(), (std::set<int>{8, 11, 14}));
  EXPECT_EQ(t.picture.clears, clears);
  EXPECT_TRUE(t.services.messages.empty());

  // A release over a point with no segment started picks nothing.
  Picking fresh;
  Big_Picture_MouseMove(fresh.app, No_Button, fresh.At(5).x, fresh.At(5).y);
  ASSERT_TRUE(fresh.window.Picture_Crosshair);
  Big_Picture_MouseUp(fresh.app, Left_Button, fresh.At(5).x, fresh.At(5).y);
  EXPECT_EQ(fresh.st().Segment_Start, 0);
  EXPECT_EQ(fresh.st().Segment_End, 0);
  EXPECT_TRUE(fresh.services.messages.empty());
}

TEST(Segment_Picking, A_Drag_Ends_The_Segment_At_The_Point_Nearest_The_Release) {
  Picking t;
  t.Press(Left_Button, 4);
  // Released a little off point 9: the crosshair shown at the press still counts.
  Big_Picture_MouseMove(t.app, Left_Button, t.At(9).x + 7, t.At(9).y + 7);
  Big_Picture_MouseUp(t.app, Left_Button, t.At(9).x + 7, t.At(9).y + 7);
  EXPECT_EQ(t.st().Segment_Start, 4);
  EXPECT_EQ(t.st().Segment_End, 9);
}

TEST(Nearest_Coordinate_Point, Closed_Trailing_Edge_Follows_The_Side_Of_The_Pointer) {
  Probed t(cmd::View_Velocity);
  const Screen_Point te = t.Point_At(1, 0);
  EXPECT_EQ(Nearest_Coordinate_Point(t.st(), te.x, te.y - 0.5), Probed::N);
  EXPECT_EQ(Nearest_Coordinate_Point(t.st(), te.x, te.y + 0.5), 1);
  // Exactly on it, or beyond it on the chord line: equally near, the first found from the last down.
  EXPECT_EQ(Nearest_Coordinate_Point(t.st(), te.x, te.y), Probed::N);
  EXPECT_EQ(Nearest_Coordinate_Point(t.st(), te.x + 30, te.y), Probed::N);
  EXPECT_EQ(Nearest_Coordinate_Point(t.st(), t.Point_At(7, 0).x, t.Point_At(7, 0).y), 7);
}

}  // namespace
}  // namespace corvane
