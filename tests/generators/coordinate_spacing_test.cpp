/*
 * Checks the Coordinate Spacing dialog and its menu command against NACA 4-digit sections computed
 * here, independently of the program's generator. Naca gives a section's points in slot order and
 * a finely sampled surface. Fill writes chord-fraction points into the current slot. Spaced reads
 * the dialog's proposed points back as chord fractions. Distance_To, judged against Tolerance,
 * checks that each new point lies on its surface. The Spacing fixture fills the slot and calls
 * Form_Load, so each dialog test starts with the dialog open; command tests instead drive the
 * dialog through scripts queued before Run_Command.
 */
#include "dialogs/coordinate_spacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

const double Pi = std::acos(-1.0);

struct Point {
  double x = 0;
  double y = 0;
};

// ---- NACA 4-digit sections from the published definition, independent of the generator ----

struct Naca {
  // Maximum camber, its position and thickness, all as chord fractions. The defaults give a
  // symmetric 12 per cent section.
  double m = 0, p = 0, t = 0.12;

  double Half_Thickness(double x) const {
    // The coefficient of x⁴ leaves the trailing edge open. At x = 1 the bracket is 0.0021, so a 12
    // per cent section ends 0.00126 above and below the camber line.
    return 5 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
  }
  // The surface point at station x (upper or lower).
  Point At(double x, bool upper) const {
    double yc = 0, slope = 0;
    // With no camber, the camber line and slope stay zero. A cambered section needs p > 0, since
    // p² divides.
    if (m > 0) {
      if (x < p) {
        yc = m / (p * p) * (2 * p * x - x * x);
        slope = 2 * m / (p * p) * (p - x);
      } else {
        yc = m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
        slope = 2 * m / ((1 - p) * (1 - p)) * (p - x);
      }
    }
    const double theta = std::atan(slope);
    const double yt = Half_Thickness(x) * (upper ? 1 : -1);
    // The thickness is laid off perpendicular to the camber line, so on cambered sections x shifts
    // from the station.
    return {x - yt * std::sin(theta), yc + yt * std::cos(theta)};
  }
  // The slot's order: lower trailing edge, forwards along the lower surface, the nose, back
  // along the upper surface; `n` odd, cosine-spaced stations. Index 0 unused.
  std::vector<Point> Points(int n) const {
    // For example, n = 51 gives half = 26. Point 1 is j = 25, x = 1 (lower trailing edge). Point
    // 26 is j = 0, the nose. Point 51 is the upper trailing edge.
    const int half = (n + 1) / 2;
    std::vector<Point> points(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
      // The nose, at k = half, is taken from the upper surface; the thickness is zero there, so
      // both surfaces give the same point.
      const bool lower = k < half;
      const int j = lower ? half - k : k - half;
      const double x = 0.5 * (1 - std::cos(Pi * j / (half - 1)));
      points[static_cast<std::size_t>(k)] = At(x, !lower);
    }
    return points;
  }
  // One surface from the nose to the trailing edge, finely sampled, for distances to it.
  std::vector<Point> Surface(bool upper) const {
    std::vector<Point> points;
    // 4000 cosine-spaced intervals crowd the samples at the nose, where the surface curves most.
    constexpr int K = 4000;
    for (int i = 0; i <= K; ++i) points.push_back(At(0.5 * (1 - std::cos(Pi * i / K)), upper));
    return points;
  }
};

// How far a point of the re-spaced contour may lie from the section. A spline of y against
// the contour angle through the points of a cambered section misses its nose by up to some
// 0.0004 of the chord: there the contour curls round x = 0, which the angle cannot follow.
double Tolerance(const Naca& naca, Point q) {
  // Symmetric sections get 2e−5 everywhere. Cambered ones get 6e−4 ahead of x/c 0.05 and 1e−4
  // behind.
  if (naca.m == 0) return 2e-5;
  return q.x < 0.05 ? 6e-4 : 1e-4;
}

double Distance_To(const std::vector<Point>& polyline, Point q) {
  // Stays at the largest double when the polyline has fewer than two points.
  double best = std::numeric_limits<double>::max();
  for (std::size_t i = 1; i < polyline.size(); ++i) {
    const Point a = polyline[i - 1];
    const Point b = polyline[i];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // Projects q onto each segment and clamps u to [0, 1], so the nearest point stays on the
    // segment. A segment of zero length uses its start point.
    double u = length2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / length2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    best = std::min(best, std::hypot(a.x + u * dx - q.x, a.y + u * dy - q.y));
  }
  return best;
}

void Fill(Airfoil_Store& st, const std::vector<Point>& points, const std::string& name) {
  const int slot = st.Airfoil;
  const int n = static_cast<int>(points.size()) - 1;
  for (int k = 1; k <= n; ++k) {
    // Shifts x/c by −0.5 and scales by the slot's chord, so x/c 1 is stored as half a chord. Point
    // 0 is never written.
    st.Foil_X[slot][k] = (points[static_cast<std::size_t>(k)].x - 0.5) * st.Chord[slot];
    st.Foil_Y[slot][k] = points[static_cast<std::size_t>(k)].y * st.Chord[slot];
  }
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(n);
  st.Airfoil_Name[slot] = name;
}

// The new points as chord fractions, 1..Spacing_Count.
std::vector<Point> Spaced(const Airfoil_Store& st) {
  const double chord = st.Chord[st.Airfoil];
  // The inverse of Fill's scaling, read from the dialog's spaced arrays rather than the slot.
  std::vector<Point> points(static_cast<std::size_t>(st.Spacing_Count) + 1);
  for (int k = 1; k <= st.Spacing_Count; ++k) {
    points[static_cast<std::size_t>(k)] = {st.Spaced_X[k] / chord + 0.5, st.Spaced_Y[k] / chord};
  }
  return points;
}

struct Spacing {
  Test_App t;
  // Declared after t because members are built in declaration order, and the dialog is constructed
  // from t.app.
  Coordinate_Spacing_Dialog dialog{t.app};

  explicit Spacing(const std::vector<Point>& points) {
    Fill(t.st(), points, "Original");
    dialog.Form_Load();
  }
  Airfoil_Store& st() { return t.st(); }
};

TEST(Coordinate_Spacing, Chooses_The_Option_Above_The_Point_Count_On_Opening) {
  // Each count maps to the smallest option above it: 50 gives 51, 51 gives 73. At the top, 250
  // still gets 241.
  const std::pair<int, int> cases[] = {{10, 51}, {50, 51},   {51, 73},   {72, 73},   {73, 91},   {90, 91},
                                       {91, 121}, {120, 121}, {121, 181}, {150, 181}, {180, 181}, {181, 241},
                                       {200, 241}, {250, 241}};
  for (const auto& [count, points] : cases) {
    SCOPED_TRACE(count);
    EXPECT_EQ(Coordinate_Spacing_Dialog::Option_Points[static_cast<std::size_t>(
                  Coordinate_Spacing_Dialog::Option_For_Count(count))],
              points);
  }
  Test_App t;
  t.Fill_Slot(0, "Sample", 51);
  Coordinate_Spacing_Dialog dialog(t.app);
  dialog.Form_Load();
  EXPECT_FALSE(dialog.Closed());
  EXPECT_EQ(dialog.NumberOfPoints(), "Initial number of coodinate points: 51");
  // With 51 points the dialog selects option 1, the 73-point choice.
  EXPECT_EQ(dialog.Option_Selected(), 1);
  EXPECT_EQ(t.st().Spacing_Count, 73);
  EXPECT_EQ(t.st().Foil_Data_Count[0], 51);  // the slot is not touched before OK
}

TEST(Coordinate_Spacing, Every_Option_Respaces_The_Contour_Keeping_Both_Trailing_Edges_And_The_Nose) {
  const Naca naca{0.02, 0.4, 0.12};
  const auto original = naca.Points(51);
  const auto lower = naca.Surface(false);
  const auto upper = naca.Surface(true);
  Spacing s(original);
  for (int option = 0; option < Coordinate_Spacing_Dialog::Option_Count; ++option) {
    const int M = Coordinate_Spacing_Dialog::Option_Points[static_cast<std::size_t>(option)];
    SCOPED_TRACE(M);
    s.dialog.Option_Click(option);
    EXPECT_EQ(s.dialog.Option_Selected(), option);
    ASSERT_EQ(s.st().Spacing_Count, M);
    ASSERT_LE(M, Max_Points);
    // The trailing-edge points exactly as they were.
    EXPECT_EQ(s.st().Spaced_X[1], s.st().Foil_X[0][1]);
    EXPECT_EQ(s.st().Spaced_Y[1], s.st().Foil_Y[0][1]);
    EXPECT_EQ(s.st().Spaced_X[M], s.st().Foil_X[0][51]);
    EXPECT_EQ(s.st().Spaced_Y[M], s.st().Foil_Y[0][51]);
    const auto p = Spaced(s.st());
    // The nose, where the original has it.
    const int nose = (M + 1) / 2;
    EXPECT_NEAR(p[static_cast<std::size_t>(nose)].x, 0.0, 1e-15);
    EXPECT_NEAR(p[static_cast<std::size_t>(nose)].y, original[26].y, 1e-12);

    // Over the cosine zone the contour angle falls from 2π at the lower trailing edge to 0 at the
    // upper, with x = (1 + cos angle)/2. For M = 51 the step is 2π/50.
    const double step = 2 * Pi / (M - 1);
    // Walks in from each trailing edge while the inner neighbour is still at or aft of 0.3. Each
    // walk stops at the last point before the cosine zone begins.
    int upper_aft = M, lower_aft = 1;  // the first points of the equal x steps
    while (p[static_cast<std::size_t>(upper_aft - 1)].x >= 0.3) --upper_aft;
    while (p[static_cast<std::size_t>(lower_aft + 1)].x >= 0.3) ++lower_aft;
    for (int k = 2; k <= M - 1; ++k) {
      SCOPED_TRACE(k);
      const Point q = p[static_cast<std::size_t>(k)];
      // Every new point lies on its surface of the section.
      EXPECT_LT(Distance_To(k < nose ? lower : upper, q), Tolerance(naca, q));
      // Lower surface forwards to the nose, upper surface back.
      if (k <= nose) {
        EXPECT_LT(q.x, p[static_cast<std::size_t>(k - 1)].x);
      } else {
        EXPECT_GT(q.x, p[static_cast<std::size_t>(k - 1)].x);
      }
      if (k >= lower_aft && k <= upper_aft) {
        // Cosine spacing ahead of 30 per cent: uniform steps of the contour angle.
        EXPECT_NEAR(q.x, (1 + std::cos((M - k) * step)) / 2, 1e-14);
        // The two boundary points belong to both zones and may lie at or aft of 0.3.
        if (k != lower_aft && k != upper_aft) {
          EXPECT_LT(q.x, 0.3);
        }
      }
    }
    // Aft of it equal x steps on each surface, from the point nearest 30 per cent to the edge.
    ASSERT_GT(upper_aft, nose);
    ASSERT_LT(lower_aft, nose);
    // Aft of the boundary the x steps must be equal: the span to the trailing edge divided by the
    // number of intervals.
    const double upper_step =
        (p[static_cast<std::size_t>(M)].x - p[static_cast<std::size_t>(upper_aft)].x) / (M - upper_aft);
    for (int k = upper_aft + 1; k <= M; ++k) {
      EXPECT_NEAR(p[static_cast<std::size_t>(k)].x - p[static_cast<std::size_t>(k - 1)].x, upper_step, 1e-12) << k;
    }
    const double lower_step = (p[1].x - p[static_cast<std::size_t>(lower_aft)].x) / (lower_aft - 1);
    for (int k = 2; k <= lower_aft; ++k) {
      EXPECT_NEAR(p[static_cast<std::size_t>(k - 1)].x - p[static_cast<std::size_t>(k)].x, lower_step, 1e-12) << k;
    }
    // Each boundary must lie within two steps of x/c 0.3.
    EXPECT_NEAR(p[static_cast<std::size_t>(upper_aft)].x, 0.3, 2 * upper_step);
    EXPECT_NEAR(p[static_cast<std::size_t>(lower_aft)].x, 0.3, 2 * lower_step);
  }
}

TEST(Coordinate_Spacing, Marks_The_New_Points_Over_The_Outline) {
  Test_App t;
  t.Fill_Slot(0, "Sample", 51);
  Coordinate_Spacing_Dialog dialog(t.app);
  dialog.Form_Load();
  const int clears = t.picture.clears;
  // Option 2 is the 91-point choice. The picture is cleared once before the new points are drawn.
  dialog.Option_Click(2);
  EXPECT_EQ(t.picture.clears, clears + 1);
  const auto& st = t.st();
  EXPECT_DOUBLE_EQ(st.View_Scale, 950.0);
  EXPECT_DOUBLE_EQ(st.View_X0, 500.0);
  // The view's y origin is 495, 0.825 of a picture 600 high.
  EXPECT_DOUBLE_EQ(st.View_Y0, 0.825 * 600);
  // 51 outline points give 50 segments.
  EXPECT_EQ(t.picture.Of_Kind(Drawn::Kind::Line).size(), 50u);  // the present outline
  const auto circles = t.picture.Of_Kind(Drawn::Kind::Circle);
  ASSERT_EQ(circles.size(), 91u);
  const auto p = Spaced(st);
  for (int k = 1; k <= 91; ++k) {
    const Drawn& c = circles[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(c.radius, 1.0);
    EXPECT_EQ(c.color, (RGB{255, 0, 0}));
    // The screen position is (x/c − 0.5) · 950 + 500 across, and −y/c · 950 + 495 down.
    EXPECT_NEAR(c.x1, (p[static_cast<std::size_t>(k)].x - 0.5) * 950 + 500, 1e-9);
    EXPECT_NEAR(c.y1, -p[static_cast<std::size_t>(k)].y * 950 + 495, 1e-9);
  }
}

TEST(Coordinate_Spacing, Doubling_Keeps_Every_Point_And_Puts_New_Ones_Half_Way_On_The_Contour) {
  struct Case {
    const char* what;
    Naca naca;
    int n;
  };
  const Case cases[] = {
      {"2412, 51 points", {0.02, 0.4, 0.12}, 51},
      {"0012, 125 points", {0, 0, 0.12}, 125},
      {"4415, 101 points", {0.04, 0.4, 0.15}, 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto original = c.naca.Points(c.n);
    const auto lower = c.naca.Surface(false);
    const auto upper = c.naca.Surface(true);
    Spacing s(original);
    s.t.picture.Reset_Recording();
    s.dialog.DoubleSurface_Click();
    // For example, 51 points become 101: every original point and one new point between each pair.
    const int M = 2 * c.n - 1;
    ASSERT_EQ(s.st().Spacing_Count, M);
    ASSERT_LE(M, Max_Points);
    // Doubling clears the option selection.
    EXPECT_EQ(s.dialog.Option_Selected(), -1);
    EXPECT_EQ(s.t.picture.Of_Kind(Drawn::Kind::Circle).size(), static_cast<std::size_t>(M));
    for (int n = 1; n <= c.n; ++n) {
      // Original point n reappears unchanged at 2n − 1.
      EXPECT_EQ(s.st().Spaced_X[2 * n - 1], s.st().Foil_X[0][n]) << n;
      EXPECT_EQ(s.st().Spaced_Y[2 * n - 1], s.st().Foil_Y[0][n]) << n;
    }
    const auto p = Spaced(s.st());
    for (int n = 1; n < c.n; ++n) {
      SCOPED_TRACE(n);
      const Point q = p[static_cast<std::size_t>(2 * n)];
      // Each new point takes the mean x of its neighbours.
      const double mean = (p[static_cast<std::size_t>(2 * n - 1)].x + p[static_cast<std::size_t>(2 * n + 1)].x) / 2;
      EXPECT_NEAR(q.x, mean, 1e-15);
      // On the surface of the neighbours it lies between.
      EXPECT_LT(Distance_To(2 * n > c.n ? upper : lower, q), Tolerance(c.naca, q));
    }
  }
}

TEST(Coordinate_Spacing, Doubling_More_Than_125_Points_Changes_Nothing) {
  Test_App t;
  // Doubling 127 points would give 253, beyond 250. The opening choice is option 4 (181 points),
  // and it stays.
  t.Fill_Slot(0, "Sample", 127);
  Coordinate_Spacing_Dialog dialog(t.app);
  dialog.Form_Load();
  ASSERT_EQ(t.st().Spacing_Count, 181);
  const auto spaced_x = t.st().Spaced_X;
  const auto spaced_y = t.st().Spaced_Y;
  const auto drawn = t.picture.drawn.size();
  const int clears = t.picture.clears;
  dialog.DoubleSurface_Click();
  EXPECT_EQ(t.st().Spacing_Count, 181);
  EXPECT_EQ(dialog.Option_Selected(), 4);
  EXPECT_EQ(t.st().Spaced_X, spaced_x);
  EXPECT_EQ(t.st().Spaced_Y, spaced_y);
  // Nothing is cleared or drawn either.
  EXPECT_EQ(t.picture.clears, clears);
  EXPECT_EQ(t.picture.drawn.size(), drawn);

  // 125 points are doubled to 249, inside the store's 250.
  Test_App u;
  u.Fill_Slot(0, "Sample", 125);
  Coordinate_Spacing_Dialog at_limit(u.app);
  at_limit.Form_Load();
  at_limit.DoubleSurface_Click();
  EXPECT_EQ(u.st().Spacing_Count, 249);
  at_limit.OK_Click();
  EXPECT_EQ(u.st().Foil_Data_Count[0], 249);
}

TEST(Coordinate_Spacing, A_Nose_Ahead_Of_The_Chord_And_An_Open_Trailing_Edge_Give_Finite_Points) {
  // NACA 6112: the upper surface reaches ahead of x = 0 near the nose.
  const Naca forward_nose{0.06, 0.1, 0.12};
  auto points = forward_nose.Points(51);
  // Point 27, the first upper point after the nose at 26, lies ahead of x = 0.
  ASSERT_LT(points[27].x, 0.0);
  // An open trailing edge a little ahead of x/c 1 on the lower surface.
  points[1].x = 0.999;
  points[1].y = -0.0015;
  const auto lower = forward_nose.Surface(false);
  const auto upper = forward_nose.Surface(true);
  Spacing s(points);
  ASSERT_FALSE(s.dialog.Closed());
  EXPECT_TRUE(s.t.services.messages.empty());
  // Options 0 and 5 are the smallest and largest choices, 51 and 241 points.
  for (int option : {0, 5}) {
    s.dialog.Option_Click(option);
    const auto p = Spaced(s.st());
    EXPECT_EQ(p[1].x, s.st().Foil_X[0][1] / s.st().Chord[0] + 0.5);
    for (std::size_t k = 1; k < p.size(); ++k) {
      ASSERT_TRUE(std::isfinite(p[k].x) && std::isfinite(p[k].y)) << k;
    }
    // Away from the nose, whose points ahead of x = 0 are no nodes, the points still lie on
    // their surfaces.
    const std::size_t nose = p.size() / 2;
    for (std::size_t k = 1; k < p.size(); ++k) {
      if (p[k].x > 0.15 && p[k].x < 0.99) {
        EXPECT_LT(Distance_To(k < nose ? lower : upper, p[k]), 1e-4) << k;
      }
    }
  }
  // Doubling 51 points gives 101.
  s.dialog.DoubleSurface_Click();
  ASSERT_EQ(s.st().Spacing_Count, 101);
  for (int k = 1; k <= 101; ++k) {
    ASSERT_TRUE(std::isfinite(s.st().Spaced_X[k]) && std::isfinite(s.st().Spaced_Y[k])) << k;
  }
}

TEST(Coordinate_Spacing, Ok_Replaces_The_Points_And_Cancel_Leaves_Them) {
  {
    Test_App t;
    t.Fill_Slot(0, "Sample", 61);
    Coordinate_Spacing_Dialog dialog(t.app);
    dialog.Form_Load();
    dialog.Option_Click(5);
    // The last option chosen, 121 points, is the one OK stores.
    dialog.Option_Click(3);
    const auto spaced_x = t.st().Spaced_X;
    const auto spaced_y = t.st().Spaced_Y;
    dialog.OK_Click();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_TRUE(t.st().Dialog_OK);
    ASSERT_EQ(t.st().Foil_Data_Count[0], 121);
    for (int k = 1; k <= 121; ++k) {
      EXPECT_EQ(t.st().Foil_X[0][k], spaced_x[k]);
      EXPECT_EQ(t.st().Foil_Y[0][k], spaced_y[k]);
    }
    EXPECT_EQ(t.st().Airfoil_Name[0], "Sample");
  }
  {
    Test_App t;
    t.Fill_Slot(0, "Sample", 61);
    const auto xs = t.st().Foil_X[0];
    const auto ys = t.st().Foil_Y[0];
    Coordinate_Spacing_Dialog dialog(t.app);
    dialog.Form_Load();
    dialog.Option_Click(5);
    dialog.DoubleSurface_Click();
    // Cancel after both an option and doubling leaves the slot's points untouched.
    dialog.Cancel_Click();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_FALSE(t.st().Dialog_OK);
    EXPECT_EQ(t.st().Foil_Data_Count[0], 61);
    EXPECT_EQ(t.st().Foil_X[0], xs);
    EXPECT_EQ(t.st().Foil_Y[0], ys);
  }
}

TEST(Coordinate_Spacing, Help_Opens_Its_Page) {
  Test_App t;
  t.Fill_Slot(0, "Sample");
  Coordinate_Spacing_Dialog dialog(t.app);
  dialog.Form_Load();
  dialog.mnuHelp_Click();
  ASSERT_EQ(t.services.opened_documents.size(), 1u);
  // The help page is expected at Help/HelpSpacing.htm under the application folder.
  EXPECT_EQ(t.services.opened_documents[0], t.st().App_Folder + "Help/HelpSpacing.htm");
}

// ---- The menu command ----

TEST(Coordinate_Spacing_Command, Ok_Respaces_The_Slot_And_Analyses_It) {
  Test_App t;
  Fill(t.st(), Naca{0.02, 0.4, 0.12}.Points(51), "NACA 2412");
  // A non-zero deflection, so the check below shows that OK resets it to 0.
  t.st().Flap_Angle[0] = 0.2;
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    // dynamic_cast throws std::bad_cast if the command shows any other dialog.
    auto& dialog = dynamic_cast<Coordinate_Spacing_Dialog&>(d);
    EXPECT_EQ(dialog.Option_Selected(), 1);
    // Option 4 is the 181-point choice.
    dialog.Option_Click(4);
    dialog.OK_Click();
  });
  Run_Command(t.app, cmd::Coordinate_Spacing);
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Coordinate Spacing"});
  EXPECT_EQ(t.st().Foil_Data_Count[0], 181);
  EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 2412");
  EXPECT_EQ(t.st().Flap_Angle[0], 0.0);
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_GT(t.st().Lift_Coef[0][3], 0.3);  // analysed: 3.25 degrees
}

TEST(Coordinate_Spacing_Command, Cancel_Leaves_The_Slot_And_Redraws) {
  Test_App t;
  t.Fill_Slot(0, "Sample", 51);
  const auto xs = t.st().Foil_X[0];
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Coordinate_Spacing_Dialog&>(d);
    dialog.Option_Click(5);
    dialog.Cancel_Click();
  });
  Run_Command(t.app, cmd::Coordinate_Spacing);
  EXPECT_EQ(t.st().Foil_Data_Count[0], 51);
  EXPECT_EQ(t.st().Foil_X[0], xs);
  // No spacing marks remain, only the slot's outline.
  EXPECT_TRUE(t.picture.Of_Kind(Drawn::Kind::Circle).empty());  // the view shows the slot again
  EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty());
}

TEST(Coordinate_Spacing_Command, An_Empty_Slot_Has_Nothing_To_Modify) {
  Test_App t;
  Run_Command(t.app, cmd::Coordinate_Spacing);
  EXPECT_TRUE(t.services.shown_dialogs.empty());
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{"No airfoil data is available to modify."});
}

TEST(Coordinate_Spacing_Command, A_Contour_That_Cannot_Be_Fitted_Is_Reported_And_The_Slot_Emptied) {
  Test_App t;
  auto points = Naca{0, 0, 0.12}.Points(51);
  // Swapping points 40 and 44 breaks the x order of the upper surface, so the fit fails during
  // Form_Load.
  std::swap(points[40], points[44]);  // upper-surface points out of order
  Fill(t.st(), points, "Tangled");
  bool script_ran = false;
  t.services.dialog_scripts.push_back([&](Modal_Dialog&) { script_ran = true; });
  Run_Command(t.app, cmd::Coordinate_Spacing);
  EXPECT_FALSE(script_ran);  // closed while opening
  EXPECT_EQ(t.services.Message_Texts(),
            std::vector<std::string>{"There is an error in the calculation of spline coefficients.\r\n"
                                     "Execution terminating."});
  // Unlike the control-surface command, this failure leaves the slot empty.
  EXPECT_EQ(t.st().Foil_Data_Count[0], 0);
  EXPECT_FALSE(t.st().Error_Flag);
}

}  // namespace
}  // namespace corvane
