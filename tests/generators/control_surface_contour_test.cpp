// The deflected contours of the seven hinge types, looked at from outside: which points
// stay, which turn about the hinge and by how much, and whether the outline stays one
// clean closed contour.
#include "generators/control_surface_contour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "commands/menu.h"
#include "control_surface_fixture.h"

namespace corvane {
namespace {

using flap_testing::Dist;
using flap_testing::Flap_Dialog;
using flap_testing::P;
using flap_testing::Turn;
using testing::Test_App;

constexpr double Chord = 4;  // the default chord of every slot
constexpr double Resampling = 5e-4 * Chord;

// The least distance of p from the undeflected outline after turning p back about h by some
// angle between 0 and delta: 0 for a point of the fixed part, delta for the moving part,
// in between for a point of an arc about the hinge.
double Outline_Distance_Turned_Back(P p, P h, double delta, const std::vector<P>& outline, bool arcs_allowed,
                                    double enough) {
  const auto at = [&](double tau) { return flap_testing::Polyline_Distance(Turn(p, h, -tau), outline); };
  double best = std::fmin(at(0), at(delta));
  if (!arcs_allowed || best < enough) return best;
  constexpr int steps = 120;
  for (int i = 1; i < steps; ++i) {
    // Refine around each sample by golden-section search over its neighbourhood.
    double a = delta * (i - 1) / steps;
    double b = delta * (i + 1) / steps;
    for (int j = 0; j < 30; ++j) {
      const double c = b - (b - a) * 0.618;
      const double d = a + (b - a) * 0.618;
      if (at(c) < at(d)) {
        b = d;
      } else {
        a = c;
      }
    }
    best = std::fmin(best, at((a + b) / 2));
  }
  return best;
}

struct Contour_Case {
  const char* what;
  int type;
  double hinge_xc;
  double degrees;
  double hinge_yc = 0;   // types 6 and 7
  double break_xc = 0;   // type 4
  bool arcs = true;      // whether a gap opens on either surface
};

const Contour_Case Contour_Cases[] = {
    {"simple hinge, top, trailing edge up", 1, 0.7, 15, 0, 0, true},
    {"simple hinge, top, trailing edge down", 1, 0.7, -15, 0, 0, false},
    {"simple hinge, top, at the end of the range", 1, 0.9, 30, 0, 0, true},
    {"simple hinge, bottom, trailing edge up", 2, 0.7, 15, 0, 0, false},
    {"simple hinge, bottom, trailing edge down", 2, 0.75, -20, 0, 0, true},
    {"simple hinge, centreline, up", 3, 0.65, 20, 0, 0, true},
    {"simple hinge, centreline, down", 3, 0.65, -20, 0, 0, true},
    {"simple hinge, centreline, forward and down fully", 3, 0.4, -30, 0, 0, true},
    {"Frise, top, up", 4, 0.75, 10, 0, 0.7, true},
    {"Frise, top, down", 4, 0.75, -20, 0, 0.7, false},
    {"Frise, top, break point at the hinge, down", 4, 0.7, -30, 0, 0.7, false},
    {"Frise, bottom, up", 5, 0.7, 15, 0, 0, true},
    {"Frise, bottom, down", 5, 0.7, -15, 0, 0, true},
    {"Frise at a chosen height, up", 6, 0.7, 12, -0.01, 0, true},
    {"Frise at a chosen height, down", 6, 0.8, -25, 0, 0, true},
    {"Frise just above the lower surface, down", 6, 0.7, -20, -0.01, 0, true},
    {"simple flap, down", 7, 0.75, -20, -0.05, 0, true},
    {"simple flap, fully down", 7, 0.8, -60, -0.08, 0, true},
};

struct Airfoil_Case {
  const char* name;
  double camber, position, thickness;
};

const Airfoil_Case Airfoils[] = {{"NACA 0012", 0, 0, 12}, {"NACA 4415", 4, 40, 15}};

// Checks that the slot's contour is the undeflected airfoil with its rear part turned
// exactly by Flap_Angle about the hinge.
void Expect_Deflected_Contour(Flap_Dialog& d, const Contour_Case& c) {
  const Airfoil_Store& st = d.t.st();
  const auto out = flap_testing::Slot_Outline(st);
  const auto und = flap_testing::Undeflected_Outline(st);
  const P h = d.Hinge();
  const double delta = d.Delta();
  ASSERT_NEAR(delta, c.degrees * st.Deg_To_Rad, 1e-12);
  ASSERT_LE(out.size(), 250u);
  ASSERT_GT(out.size(), und.size() / 2);

  // The rear points keep their indices from each trailing edge, turned exactly by delta:
  // their distances to the hinge are kept and their directions from it turn by delta.
  const double front = c.type == 4 ? std::min(c.hinge_xc, c.break_xc) : c.hinge_xc;
  const auto turned_exactly = [&](P moved, P original) {
    return Dist(moved, Turn(original, h, delta)) < 1e-12 * Chord;
  };
  std::size_t prefix = 0;
  while (prefix < und.size() && turned_exactly(out[prefix], und[prefix])) ++prefix;
  std::size_t suffix = 0;
  while (suffix < und.size() && turned_exactly(out[out.size() - 1 - suffix], und[und.size() - 1 - suffix])) ++suffix;
  const auto aft = [&](P p) { return p.x / Chord + 0.5 > c.hinge_xc + 0.12; };
  std::size_t lower_aft = 0;
  while (lower_aft < und.size() && aft(und[lower_aft])) ++lower_aft;
  std::size_t upper_aft = 0;
  while (upper_aft < und.size() && aft(und[und.size() - 1 - upper_aft])) ++upper_aft;
  EXPECT_GE(prefix, std::max<std::size_t>(lower_aft, 1));
  EXPECT_GE(suffix, std::max<std::size_t>(upper_aft, 1));
  for (std::size_t k = 0; k < prefix; ++k) {
    EXPECT_NEAR(Dist(out[k], h), Dist(und[k], h), 1e-12 * Chord);
    const double turn = std::remainder(std::atan2(out[k].y - h.y, out[k].x - h.x) -
                                           std::atan2(und[k].y - h.y, und[k].x - h.x),
                                       2 * std::acos(-1.0));
    EXPECT_NEAR(turn, delta, 1e-9) << "point " << k + 1;
  }
  for (std::size_t j = 0; j < suffix; ++j) {
    EXPECT_NEAR(Dist(out[out.size() - 1 - j], h), Dist(und[und.size() - 1 - j], h), 1e-12 * Chord);
  }

  // The fixed part ahead of the seams is untouched, point for point.
  std::size_t fixed_points = 0;
  std::size_t found = 0;
  for (const P& p : und) {
    if (p.x / Chord + 0.5 >= front - 0.2) continue;
    ++fixed_points;
    if (std::any_of(out.begin(), out.end(), [&](P q) { return q.x == p.x && q.y == p.y; })) ++found;
  }
  EXPECT_GT(fixed_points, 8u);
  EXPECT_EQ(found, fixed_points);

  // Every point is a point of the undeflected outline, unmoved, turned by delta, or (on an
  // arc) turned by part of it.
  for (std::size_t k = 0; k < out.size(); ++k) {
    EXPECT_LT(Outline_Distance_Turned_Back(out[k], h, delta, und, c.arcs, Resampling), Resampling) << "point " << k + 1;
  }

  // One closed contour, in the stored order, without crossings or repeated points.
  EXPECT_EQ(flap_testing::First_Crossing(out), std::make_pair(-1, -1));
  double shortest = INFINITY;
  for (std::size_t k = 0; k + 1 < out.size(); ++k) shortest = std::fmin(shortest, Dist(out[k], out[k + 1]));
  EXPECT_GT(shortest, 2e-4 * Chord);
  EXPECT_GT(flap_testing::Signed_Area(out) * flap_testing::Signed_Area(und), 0);
  EXPECT_EQ(st.Foil_Data_Count[0], static_cast<int>(out.size()));
}

TEST(Control_Surface_Contour, Every_Type_Turns_Only_The_Rear_Part_About_The_Hinge) {
  for (const auto& airfoil : Airfoils) {
    for (const auto& c : Contour_Cases) {
      SCOPED_TRACE(std::string(airfoil.name) + ": " + c.what);
      Test_App t;
      flap_testing::Make_Naca(t, airfoil.camber, airfoil.position, airfoil.thickness);
      Flap_Dialog d(t);
      d.Set(c.type, c.hinge_xc, c.degrees, c.hinge_yc, c.break_xc);
      Expect_Deflected_Contour(d, c);
      EXPECT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
    }
  }
}

TEST(Control_Surface_Contour, No_Deflection_Gives_Back_The_Undeflected_Shape) {
  for (const auto& airfoil : Airfoils) {
    for (int type = 1; type <= 7; ++type) {
      SCOPED_TRACE(std::string(airfoil.name) + ", type " + std::to_string(type));
      Test_App t;
      flap_testing::Make_Naca(t, airfoil.camber, airfoil.position, airfoil.thickness);
      Flap_Dialog d(t);
      d.Set(type, 0.7, 5, -0.02, 0.65);
      d.Deflect(0);
      const auto out = flap_testing::Slot_Outline(t.st());
      const auto und = flap_testing::Undeflected_Outline(t.st());
      ASSERT_EQ(t.st().Flap_Angle[0], 0.0);
      // Fresh points about the seams, on the undeflected outline; no arcs.
      EXPECT_GT(out.size(), und.size());
      EXPECT_LE(out.size(), und.size() + 16);
      for (std::size_t k = 0; k < out.size(); ++k) {
        EXPECT_LT(flap_testing::Polyline_Distance(out[k], und), 2e-4 * Chord) << "point " << k + 1;
      }
      EXPECT_NEAR(flap_testing::Signed_Area(out) / flap_testing::Signed_Area(und), 1, 2e-3);
      EXPECT_EQ(flap_testing::First_Crossing(out), std::make_pair(-1, -1));
      EXPECT_EQ(out.front().x, und.front().x);
      EXPECT_EQ(out.back().y, und.back().y);
    }
  }
}

TEST(Control_Surface_Contour, Every_Deflection_Starts_Again_From_The_Undeflected_Copy) {
  Test_App t;
  flap_testing::Make_Naca(t, 2, 40, 12);
  Flap_Dialog fresh(t);
  fresh.Set(3, 0.65, 10);
  const auto once = flap_testing::Slot_Outline(t.st());

  Test_App u;
  flap_testing::Make_Naca(u, 2, 40, 12);
  Flap_Dialog d(u);
  d.Set(3, 0.65, -20);
  d.Deflect(25);
  d.Deflect(-5);
  d.Deflect(10);
  const auto again = flap_testing::Slot_Outline(u.st());
  ASSERT_EQ(again.size(), once.size());
  for (std::size_t k = 0; k < once.size(); ++k) {
    EXPECT_EQ(again[k].x, once[k].x);
    EXPECT_EQ(again[k].y, once[k].y);
  }
}

// The lower seam's spacing s: a quarter of the undeflected interval at the seam, between
// the first point from the trailing edge at or ahead of it and the point before.
double Lower_Spacing(const std::vector<P>& und, double seam_x) {
  std::size_t k = 0;
  while (und[k].x > seam_x) ++k;
  return (und[k - 1].x - und[k].x) / 4;
}

TEST(Control_Surface_Contour, Simple_Top_Hinge_Bends_The_Upper_Surface_And_Bridges_The_Lower_Gap) {
  Test_App t;
  flap_testing::Make_Naca(t, 0, 0, 12);
  Flap_Dialog d(t);
  d.Set(1, 0.7, 25);
  const auto out = flap_testing::Slot_Outline(t.st());
  const auto und = flap_testing::Undeflected_Outline(t.st());
  const P h = d.Hinge();
  const double delta = d.Delta();
  // The hinge lies on the upper surface and is a point of the contour.
  EXPECT_LT(flap_testing::Polyline_Distance(h, und), Resampling);
  EXPECT_GT(h.y, 0);
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](P p) { return p.x == h.x && p.y == h.y; }));

  // On the lower surface: the turned source, then Int(1.5 D / s) points on the circle about
  // the hinge through the source, then the junction J (the source itself).
  const P S{d->Work().Lower_S.x, d->Work().Lower_S.y};
  const P J{d->Work().Lower_J.x, d->Work().Lower_J.y};
  EXPECT_EQ(J.x, S.x);
  EXPECT_NEAR(S.x, h.x, 0.02 * Chord);  // about straight below the hinge
  EXPECT_LT(S.y, 0);
  const P turned = Turn(S, h, delta);
  const double s = Lower_Spacing(und, J.x);
  const int expected = static_cast<int>(std::floor(1.5 * Dist(J, turned) / s));
  ASSERT_GE(expected, 2);
  const auto at_turned = std::find_if(out.begin(), out.end(), [&](P p) { return Dist(p, turned) < 1e-12; });
  ASSERT_NE(at_turned, out.end());
  const auto index = static_cast<std::size_t>(at_turned - out.begin());
  double previous = delta;
  for (int i = 1; i <= expected; ++i) {
    const P a = out[index + static_cast<std::size_t>(i)];
    EXPECT_NEAR(Dist(a, h), Dist(S, h), 1e-12 * Chord);
    const double angle = std::remainder(std::atan2(a.y - h.y, a.x - h.x) - std::atan2(S.y - h.y, S.x - h.x),
                                        2 * std::acos(-1.0));
    EXPECT_LT(angle, previous);
    EXPECT_GT(angle, 0);
    previous = angle;
  }
  EXPECT_EQ(out[index + static_cast<std::size_t>(expected) + 1].x, J.x);
  EXPECT_EQ(out[index + static_cast<std::size_t>(expected) + 1].y, J.y);
}

TEST(Control_Surface_Contour, Simple_Top_Hinge_Down_Closes_The_Lower_Surface_Where_Both_Parts_Meet) {
  Test_App t;
  flap_testing::Make_Naca(t, 0, 0, 12);
  Flap_Dialog d(t);
  d.Set(1, 0.7, -10);
  const auto und = flap_testing::Undeflected_Outline(t.st());
  const P h = d.Hinge();
  const P J{d->Work().Lower_J.x, d->Work().Lower_J.y};
  const P S{d->Work().Lower_S.x, d->Work().Lower_S.y};
  // J is the turned source and lies on the fixed lower surface: the seam is closed.
  EXPECT_LT(Dist(J, Turn(S, h, d.Delta())), 1e-12 * Chord);
  EXPECT_LT(flap_testing::Polyline_Distance(J, und), 2e-4 * Chord);
  EXPECT_LT(flap_testing::Polyline_Distance(S, und), 2e-4 * Chord);
  EXPECT_LT(J.x, S.x);  // the turned lower surface moves forward into the fixed one
}

TEST(Control_Surface_Contour, A_Fine_Airfoil_Keeps_Its_Arcs_Within_The_Point_Capacity) {
  // 149 points, close together at the hinge: the two arcs of a fully lowered flap hinged far
  // below would need more points than the store holds, and get fewer.
  Test_App t;
  t.Fill_Slot(0, "Fine", 149);
  Flap_Dialog d(t);
  d.Set(7, 0.6, -60, -0.2);
  const auto out = flap_testing::Slot_Outline(t.st());
  const auto und = flap_testing::Undeflected_Outline(t.st());
  EXPECT_EQ(out.size(), 250u);
  EXPECT_TRUE(t.services.messages.empty());
  const P h = d.Hinge();
  for (const bool upper : {false, true}) {
    const P S = upper ? P{d->Work().Upper_S.x, d->Work().Upper_S.y} : P{d->Work().Lower_S.x, d->Work().Lower_S.y};
    const auto on_circle = std::count_if(out.begin(), out.end(), [&](P p) {
      return std::fabs(Dist(p, h) - Dist(S, h)) < 1e-9 * Chord;
    });
    EXPECT_GT(on_circle, 20) << (upper ? "upper" : "lower");
  }
  Contour_Case c{"fine flap", 7, 0.6, -60, -0.2, 0, true};
  Expect_Deflected_Contour(d, c);
}

// A coarse airfoil whose points lie on round chord fractions, so that a hinge can sit
// exactly on a point or in the last interval before the trailing edge.
void Fill_Coarse(Airfoil_Store& st) {
  const double xs[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.0};
  const int per_surface = static_cast<int>(std::size(xs));
  int k = 0;
  const auto half = [](double x) {
    return 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
  };
  for (int i = 0; i < per_surface; ++i) {
    ++k;
    st.Foil_X[0][k] = (xs[i] - 0.5) * Chord;
    st.Foil_Y[0][k] = -half(xs[i]) * Chord;
  }
  for (int i = per_surface - 2; i >= 0; --i) {
    ++k;
    st.Foil_X[0][k] = (xs[i] - 0.5) * Chord;
    st.Foil_Y[0][k] = half(xs[i]) * Chord;
  }
  st.Foil_Y[0][1] = 0;
  st.Foil_Y[0][k] = 0;
  st.Foil_Data_Count[0] = static_cast<std::int16_t>(k);
  st.Airfoil_Name[0] = "Coarse";
}

TEST(Control_Surface_Contour, A_Hinge_On_A_Point_Or_Next_To_The_Trailing_Edge_Gives_A_Clean_Contour) {
  for (const double hinge : {0.7, 0.9, 0.85, 0.4}) {
    for (const auto& c : Contour_Cases) {
      SCOPED_TRACE(std::string(c.what) + " at x/c " + std::to_string(hinge));
      Test_App t;
      Fill_Coarse(t.st());
      Flap_Dialog d(t);
      Contour_Case at{c.what, c.type, hinge, c.degrees, c.hinge_yc, std::min(c.break_xc, hinge), c.arcs};
      d.Set(at.type, at.hinge_xc, at.degrees, at.hinge_yc, at.break_xc);
      EXPECT_TRUE(t.services.messages.empty());
      const auto out = flap_testing::Slot_Outline(t.st());
      const auto und = flap_testing::Undeflected_Outline(t.st());
      ASSERT_LE(out.size(), 250u);
      // Nothing reaches past the turned trailing edges, which stay the contour's ends.
      EXPECT_LT(Dist(out.front(), Turn(und.front(), d.Hinge(), d.Delta())), 1e-12);
      EXPECT_LT(Dist(out.back(), Turn(und.back(), d.Hinge(), d.Delta())), 1e-12);
      double shortest = INFINITY;
      for (std::size_t k = 0; k + 1 < out.size(); ++k) shortest = std::fmin(shortest, Dist(out[k], out[k + 1]));
      EXPECT_GT(shortest, 1e-4 * Chord);
      for (std::size_t k = 0; k < out.size(); ++k) {
        EXPECT_LT(Outline_Distance_Turned_Back(out[k], d.Hinge(), d.Delta(), und, c.arcs, 0.01 * Chord), 0.01 * Chord)
            << "point " << k + 1;
      }
    }
  }
}

TEST(Control_Surface_Contour, A_Flap_Lowered_On_A_Naca_0012_Raises_Its_Lift) {
  // Analysed through the menu commands, as the user would: created, then deflected with OK.
  Test_App t;
  t.services.dialog_scripts.push_back([](Modal_Dialog& dialog) { static_cast<Naca_4_5_Dialog&>(dialog).OK_Click(); });
  Run_Command(t.app, cmd::Create_Naca_4_5);
  ASSERT_EQ(t.st().Airfoil_Name[0], "NACA 0012");
  const int angles = t.st().Num_Alpha;
  std::vector<double> clean(static_cast<std::size_t>(angles) + 1);
  for (int i = 0; i <= angles; ++i) clean[static_cast<std::size_t>(i)] = t.st().Lift_Coef[0][i];
  ASSERT_NE(clean.back(), 0);

  for (const double degrees : {-10.0, 10.0}) {
    SCOPED_TRACE(degrees);
    for (const int type : {1, 3, 5}) {
      SCOPED_TRACE(type);
      t.services.dialog_scripts.push_back([&](Modal_Dialog& dialog) {
        auto& flap = static_cast<Control_Surface_Dialog&>(dialog);
        flap.Type_Click(type);
        flap.Hinge_X_Bar_Change(750);
        flap.Rotation_Angle_Bar_Change(static_cast<int>(std::lround(300 - degrees * 10)));
        flap.OK_Click();
      });
      Run_Command(t.app, cmd::Control_Surface);
      ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
      ASSERT_TRUE(t.st().Has_Undeflected[0]);
      EXPECT_GT(t.st().Foil_Data_Count[0], 51);
      for (int i = 0; i <= angles; ++i) {
        const double change = t.st().Lift_Coef[0][i] - clean[static_cast<std::size_t>(i)];
        // Thin-airfoil theory gives about 0.055 per degree for a quarter-chord flap; a
        // trailing edge lowered (negative angle) raises the lift at every angle.
        EXPECT_GT(-change / degrees, 0.02) << "angle index " << i;
        EXPECT_LT(-change / degrees, 0.09) << "angle index " << i;
      }
      EXPECT_GT(t.st().Zero_Lift_Angle[0] * degrees, 0);
    }
  }
}

}  // namespace
}  // namespace corvane
