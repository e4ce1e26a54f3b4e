/*
 * Checks the Marlow generator dialog against a separate construction of the same family in real
 * arithmetic. That construction maps a circle through the trailing-edge point twice, samples it
 * every 4 degrees and keeps only the points ahead of the trailing edge. It takes the pressure
 * coefficient from the mapping's derivative. The Generator fixture loads the dialog, moves its six
 * bars in a fixed order, and reads the slot back as chord fractions. The tests cover the reset
 * defaults, point-by-point agreement of contour, Cp, Cl and Cm, label formats and clamping,
 * remembered settings, the preview, Cancel, Help and the menu command that runs the dialog.
 */
#include "dialogs/marlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/format.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;
using P = Marlow_Dialog::Parameter;

// ---- An independent construction of the family, in real arithmetic ----

struct Shape {
  // Circle centre (Xc, Yc), trailing-edge point (Xt, Yt), the pole D and the angle; the defaults
  // equal the dialog's reset values checked in the first test.
  double Xc = -0.065, Yc = 0, Xt = 1.054, Yt = 0, D = 0.26, angle = 0;  // angle in degrees
};

// One contour point with its pressure coefficient; x and y are already divided by the contour's x
// extent.
struct Reference_Point {
  double x = 0, y = 0, cp = 0;
};

// The contour together with the design lift and moment coefficients derived from the same shape.
struct Reference {
  std::vector<Reference_Point> points;  // 1..count, index 0 unused, chord fractions
  double cl = 0, cm = 0;
};

// (a + ib)(c + id) and (a + ib)/(c + id), written out.
void Multiply(double a, double b, double c, double d, double& re, double& im) {
  re = a * c - b * d;
  im = a * d + b * c;
}
void Quotient(double a, double b, double c, double d, double& re, double& im) {
  // The quotient multiplies by the conjugate of the divisor and divides by its squared magnitude
  // n.
  const double n = c * c + d * d;
  re = (a * c + b * d) / n;
  im = (b * c - a * d) / n;
}

// R is the distance from the centre to the trailing-edge point zt = Xt + iYt. A + iB equals (zt -
// D)(zt - 1), so the first map sends zt to zt - (zt - 1) = 1.
Reference Marlow_Reference(const Shape& s) {
  const double pi = std::acos(-1.0);
  const double alpha = s.angle * pi / 180;
  const double R = std::hypot(s.Xt - s.Xc, s.Yt - s.Yc);
  const double A = (s.Xt - s.D) * (s.Xt - 1) - s.Yt * s.Yt;
  const double B = s.Yt * (2 * s.Xt - s.D - 1);
  // Since (Xt - Xc)/R = cos t0 and (Yt - Yc)/R = -sin t0 for the t0 below, gamma equals 2
  // sin(alpha + t0), which makes q in map vanish at the trailing edge.
  const double gamma = 2 * (std::sin(alpha) * (s.Xt - s.Xc) - std::cos(alpha) * (s.Yt - s.Yc)) / R;
  struct Raw {
    double x, y, cp;
    bool defined;
  };
  // b = Yc - R sin t, so the circle is walked clockwise as t grows. The first map is zeta' = zeta
  // - (A + iB)/(zeta - D), the second z = zeta' + 1/zeta'. By the chain rule m is |1 + (A +
  // iB)/(zeta - D)^2|^2 times |1 - 1/zeta'^2|^2, and cp = 1 - q^2/m. Where m is at most 1e-5, cp
  // is left 0 and the point is flagged undefined.
  auto map = [&](double t) {
    const double a = s.Xc + R * std::cos(t);
    const double b = s.Yc - R * std::sin(t);
    double fr, fi;  // (A + iB) / (zeta - D)
    Quotient(A, B, a - s.D, b, fr, fi);
    const double pr = a - fr;
    const double pi_ = b - fi;
    double ir, ii;  // 1 / zeta'
    Quotient(1, 0, pr, pi_, ir, ii);
    double sr, si;  // (zeta - D)^2
    Multiply(a - s.D, b, a - s.D, b, sr, si);
    double gr, gi;
    Quotient(A, B, sr, si, gr, gi);
    double qr, qi;  // zeta'^2
    Multiply(pr, pi_, pr, pi_, qr, qi);
    double hr, hi;
    Quotient(1, 0, qr, qi, hr, hi);
    const double m = ((1 + gr) * (1 + gr) + gi * gi) * ((1 - hr) * (1 - hr) + hi * hi);
    const double q = gamma - 2 * std::sin(t + alpha);
    return Raw{pr + ir, pi_ + ii, m > 0.00001 ? 1 - q * q / m : 0.0, m > 0.00001};
  };
  // The trailing-edge point (Xt, Yt) lies at the angle t0 on the circle.
  const double t0 = std::atan2(s.Yc - s.Yt, s.Xt - s.Xc);
  // After t0 come 89 more angles, 4 to 356 degrees. A sample is kept only if its x lies ahead of
  // the trailing edge's x, so with nothing dropped the list holds 90 points.
  std::vector<Raw> kept{map(t0)};
  for (int degrees = 4; degrees <= 356; degrees += 4) {
    const Raw r = map(t0 + degrees * pi / 180);
    if (r.x < kept[0].x) kept.push_back(r);
  }
  // The trailing edge maps to zeta' = 1, where 1 - 1/zeta'^2 is 0, so m = 0 there. Its cp is taken
  // from the next point, and any later undefined point copies the one before it.
  if (!kept[0].defined) kept[0].cp = kept[1].cp;
  for (std::size_t k = 1; k < kept.size(); ++k) {
    if (!kept[k].defined) kept[k].cp = kept[k - 1].cp;
  }
  // Repeating the trailing edge closes the contour: 91 points when no sample was dropped.
  kept.push_back(kept[0]);
  // Seeding with 1 and 0 only matters when every x lies above 1 or every x below 0.
  double lo = 1, hi = 0;
  for (const Raw& r : kept) {
    lo = std::min(lo, r.x);
    hi = std::max(hi, r.x);
  }
  Reference ref;
  // Index 0 stays unused, so ref.points.size() - 1 is the point count.
  ref.points.resize(kept.size() + 1);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    // x runs from 0 at the foremost point to 1 at the rearmost, and y is divided by the same span,
    // so the proportions are kept.
    ref.points[k + 1] = {(kept[k].x - lo) / (hi - lo), kept[k].y / (hi - lo), kept[k].cp};
  }
  // With gamma = 2 sin(alpha + t0) this is 2 pi R sin(alpha + t0).
  ref.cl = pi * gamma * R;
  // The moment coefficient does not depend on the angle; Yc = 0.05 alone gives -0.070, as a later
  // test expects.
  ref.cm = 2.21 * s.Yt - 1.4 * s.Yc;
  return ref;
}

// The bar positions for a shape, from the dialog's value mappings.
struct Bars {
  // The cases in these tests fit Xc = -bar/10000, Xt = 1 + bar/20000, D = (bar - 800)/1000, Yc =
  // Yt = bar/10000 and angle = (bar - 100)/100 degrees. So these defaults give the Shape defaults.
  int Xc = 650, Xt = 1080, D = 1060, Yc = 0, Yt = 0, Angle = 100;
};

// Owns a test app and a dialog loaded on it, which fills slot 0 at once.
struct Generator {
  Test_App t;
  Marlow_Dialog dialog{t.app};

  Generator() { dialog.Form_Load(); }
  // Each bar goes through its change handler, in this fixed order.
  void Set(const Bars& b) {
    dialog.Xc_Bar_Change(b.Xc);
    dialog.Xt_Bar_Change(b.Xt);
    dialog.D_Bar_Change(b.D);
    dialog.Yc_Bar_Change(b.Yc);
    dialog.Yt_Bar_Change(b.Yt);
    dialog.Angle_Bar_Change(b.Angle);
  }
  Airfoil_Store& st() { return t.st(); }
  int Count() { return st().Foil_Data_Count[st().Airfoil]; }
  // The store keeps points scaled by the chord and centred on mid-chord, so adding 0.5 gives x/c
  // from 0 at the nose to 1 at the trailing edge.
  double X(int k) { return st().Foil_X[st().Airfoil][k] / st().Chord[st().Airfoil] + 0.5; }
  double Y(int k) { return st().Foil_Y[st().Airfoil][k] / st().Chord[st().Airfoil]; }
};

TEST(Marlow_Generator, Opens_On_Reset_Defaults_With_A_Symmetric_Section_Of_91_Points) {
  Generator g;
  const auto& st = g.st();
  EXPECT_EQ(st.Mar_Xc, -0.065);
  EXPECT_EQ(st.Mar_Yc, 0.0);
  EXPECT_EQ(st.Mar_Xt, 1.054);
  EXPECT_EQ(st.Mar_Yt, 0.0);
  EXPECT_EQ(st.Mar_Angle, 0.0);
  EXPECT_EQ(st.Mar_D, 0.26);
  // Xc, Yc, Xt and Yt are shown with four decimals, D with three and the angle with one.
  EXPECT_EQ(g.dialog.Label(P::Xc), "-0.0650");
  EXPECT_EQ(g.dialog.Label(P::Yc), "0.0000");
  EXPECT_EQ(g.dialog.Label(P::Xt), "1.0540");
  EXPECT_EQ(g.dialog.Label(P::Yt), "0.0000");
  EXPECT_EQ(g.dialog.Label(P::D), "0.260");
  EXPECT_EQ(g.dialog.Label(P::Angle), "0.0");
  const Bars defaults;
  EXPECT_EQ(g.dialog.Bar(P::Xc).Value, defaults.Xc);
  EXPECT_EQ(g.dialog.Bar(P::Xt).Value, defaults.Xt);
  EXPECT_EQ(g.dialog.Bar(P::D).Value, defaults.D);
  EXPECT_EQ(g.dialog.Bar(P::Yc).Value, 0);
  EXPECT_EQ(g.dialog.Bar(P::Yt).Value, 0);
  EXPECT_EQ(g.dialog.Bar(P::Angle).Value, defaults.Angle);

  // The name holds five parameters but not the angle; the data file name appends .dat to it.
  const std::string name = "Marlow (Xc=-0.0650)(Yc=0.0000)(Xt=1.0540)(Yt=0.0000)(D=0.260)";
  EXPECT_EQ(g.dialog.Name_Label(), name);
  EXPECT_EQ(st.Airfoil_Name[0], name);
  EXPECT_EQ(st.Data_File[0], name + ".dat");
  // A circle centred on the axis at zero angle gives Cl and Cm of zero.
  EXPECT_EQ(g.dialog.Design_Cl(), "0.000");
  EXPECT_EQ(g.dialog.Design_Cm(), "0.000");

  ASSERT_EQ(g.Count(), 91);
  // One trailing-edge point at both ends, the nose at x/c 0, mirror images about the chord.
  EXPECT_EQ(g.X(1), 1.0);
  EXPECT_EQ(g.X(91), g.X(1));
  EXPECT_EQ(g.Y(91), g.Y(1));
  EXPECT_NEAR(g.X(46), 0.0, 1e-12);
  double thickness = 0;
  for (int k = 2; k <= 45; ++k) {
    SCOPED_TRACE(k);
    // Point k mirrors point 92 - k, which makes 46 the nose and 2..45 the lower surface.
    EXPECT_NEAR(g.X(k), g.X(92 - k), 1e-12);
    EXPECT_NEAR(g.Y(k), -g.Y(92 - k), 1e-12);
    EXPECT_LT(g.Y(k), 0.0);  // the lower surface comes first
    // The thickness is the largest gap between each lower point and its mirrored upper point.
    thickness = std::max(thickness, g.Y(92 - k) - g.Y(k));
  }
  EXPECT_NEAR(thickness, 0.145, 0.0015);
}

TEST(Marlow_Generator, Builds_The_Mapped_Contour_And_Its_Pressure_Point_By_Point) {
  struct Case {
    const char* what;
    Bars bars;
    Shape shape;
  };
  // In the second case bar 1500 gives Xc -0.15, 1600 gives Xt 1.08, 1200 gives D 0.4, 500 gives Yc
  // 0.05, 200 gives Yt 0.02 and 500 gives 4 degrees.
  const Case cases[] = {
      {"defaults", {}, {}},
      {"thick, cambered, reflexed, at 4 degrees", {1500, 1600, 1200, 500, 200, 500},
       {-0.15, 0.05, 1.08, 0.02, 0.4, 4}},
      {"thin, pole forward, negative angle", {100, 200, 300, 0, 0, 0}, {-0.01, 0, 1.01, 0, -0.5, -1}},
      {"camber and reflex equal", {800, 1000, 800, 300, 300, 900}, {-0.08, 0.03, 1.05, 0.03, 0, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Generator g;
    g.Set(c.bars);
    const Reference ref = Marlow_Reference(c.shape);
    // The reference's own point count must match, so dropped samples agree too.
    const int count = static_cast<int>(ref.points.size()) - 1;
    ASSERT_EQ(g.Count(), count);
    for (int k = 1; k <= count; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(g.X(k), ref.points[static_cast<std::size_t>(k)].x, 1e-12);
      EXPECT_NEAR(g.Y(k), ref.points[static_cast<std::size_t>(k)].y, 1e-12);
      // Cp gets a looser tolerance than the coordinates.
      EXPECT_NEAR(g.dialog.Cp(k), ref.points[static_cast<std::size_t>(k)].cp, 1e-9);
    }
    // Cl and Cm are compared as the dialog's formatted text.
    EXPECT_EQ(g.dialog.Design_Cl(), Format(ref.cl, "#0.000"));
    EXPECT_EQ(g.dialog.Design_Cm(), Format(ref.cm, "#0.000"));
  }
}

TEST(Marlow_Generator, Every_Section_Runs_From_The_Trailing_Edge_Round_To_It_In_91_Points) {
  // Camber and reflex that differ turn the circle point of the trailing edge away from 0
  // degrees; the contour starts there all the same and keeps all its points.
  struct Case {
    const char* what;
    Bars bars;
  };
  std::vector<Case> cases = {
      {"camber 0.20, no reflex, 2.5 degrees", {650, 1080, 1060, 2000, 0, 350}},
      {"camber 0.15", {650, 1080, 1060, 1500, 0, 100}},
      {"reflex without camber", {650, 1080, 1060, 0, 500, 100}},
  };
  // And every corner of the parameter ranges.
  for (int xc : {0, 2000}) {
    for (int xt : {0, 2000}) {
      for (int d : {0, 800, 1600}) {
        for (int yc : {0, 2000}) {
          // 2 × 2 × 3 × 2 × 2 = 48 corners, all at angle bar 100 (zero degrees), added after the
          // three named cases.
          for (int yt : {0, 500}) cases.push_back({"a corner", {xc, xt, d, yc, yt, 100}});
        }
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.what << " " << c.bars.Xc << " " << c.bars.Xt << " " << c.bars.D << " "
                                    << c.bars.Yc << " " << c.bars.Yt);
    Generator g;
    g.Set(c.bars);
    ASSERT_EQ(g.Count(), 91);
    // Both ends lie at x/c 1 on the chord line, and every point in between lies strictly ahead of
    // it.
    for (const int k : {1, 91}) {
      EXPECT_EQ(g.X(k), 1.0) << k;
      EXPECT_NEAR(g.Y(k), 0.0, 1e-12) << k;
    }
    for (int k = 2; k <= 90; ++k) EXPECT_LT(g.X(k), 1.0) << k;
  }
}

TEST(Marlow_Generator, Design_Values_Follow_Camber_And_Reflex) {
  struct Case {
    int yc_bar, yt_bar, angle_bar;
    const char* cl;
    const char* cm;
  };
  const Case cases[] = {
      {500, 0, 100, "0.314", "-0.070"},  // Yc = 0.05 at zero angle: 2 pi x 0.05
      {0, 300, 100, "-0.188", "0.066"},  // reflex alone
      {0, 0, 600, "0.613", "0.000"},     // 5 degrees on the symmetric section
  };
  // Cm -0.070 is -1.4 × 0.05 and 0.066 is 2.21 × 0.03, from the reference's formula.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cl);
    Generator g;
    g.dialog.Yc_Bar_Change(c.yc_bar);
    g.dialog.Yt_Bar_Change(c.yt_bar);
    g.dialog.Angle_Bar_Change(c.angle_bar);
    EXPECT_EQ(g.dialog.Design_Cl(), c.cl);
    EXPECT_EQ(g.dialog.Design_Cm(), c.cm);
  }
}

TEST(Marlow_Generator, Bars_Show_Their_Values_And_Each_Parameter_Has_The_Shown_Precision) {
  struct Case {
    P parameter;
    int value;
    const char* label;
    double remembered;
    const char* name_part;
  };
  // Each case gives a bar value, the label shown, the value stored and part of the name. The angle
  // is not in the name, so only ")" is checked for it.
  const Case cases[] = {
      {P::Xc, 2000, "-0.2000", -0.2, "(Xc=-0.2000)"},
      {P::Xc, 0, "0.0000", 0, "(Xc=0.0000)"},
      {P::Xt, 2000, "1.1000", 1.1, "(Xt=1.1000)"},
      {P::Xt, 1081, "1.0541", 1.0541, "(Xt=1.0541)"},  // 1.05405 shown to four places
      {P::D, 0, "-0.800", -0.8, "(D=-0.800)"},
      {P::D, 1600, "0.800", 0.8, "(D=0.800)"},
      {P::Yc, 2000, "0.2000", 0.2, "(Yc=0.2000)"},
      {P::Yt, 500, "0.0500", 0.05, "(Yt=0.0500)"},
      {P::Angle, 0, "-1.0", -1, ")"},
      {P::Angle, 900, "8.0", 8, ")"},
      {P::Angle, 95, "-0.1", -0.1, ")"},  // -0.05 rounds away from zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Generator g;
    g.dialog.Bar_Change(c.parameter, c.value);
    EXPECT_EQ(g.dialog.Bar(c.parameter).Value, c.value);
    EXPECT_EQ(g.dialog.Label(c.parameter), c.label);
    const auto& st = g.st();
    // The array follows the order by which static_cast<int>(Parameter) indexes it.
    const double remembered[] = {st.Mar_Xc, st.Mar_Xt, st.Mar_D, st.Mar_Yc, st.Mar_Yt, st.Mar_Angle};
    EXPECT_EQ(remembered[static_cast<int>(c.parameter)], c.remembered);
    EXPECT_NE(g.dialog.Name_Label().find(c.name_part), std::string::npos) << g.dialog.Name_Label();
  }
}

// 2500 stops at 2000 (Xc -0.2), -20 at 0 and 1000 at 900 (8 degrees). The point count then matches
// a reference built from the clamped values.
TEST(Marlow_Generator, Bar_Values_Outside_Their_Range_Stop_At_The_Ends) {
  Generator g;
  g.dialog.Xc_Bar_Change(2500);
  EXPECT_EQ(g.dialog.Bar(P::Xc).Value, 2000);
  EXPECT_EQ(g.dialog.Label(P::Xc), "-0.2000");
  g.dialog.Yt_Bar_Change(-20);
  EXPECT_EQ(g.dialog.Bar(P::Yt).Value, 0);
  EXPECT_EQ(g.dialog.Label(P::Yt), "0.0000");
  g.dialog.Angle_Bar_Change(1000);
  EXPECT_EQ(g.dialog.Label(P::Angle), "8.0");
  EXPECT_EQ(g.st().Mar_Angle, 8.0);
  EXPECT_EQ(g.Count(), static_cast<int>(Marlow_Reference({-0.2, 0, 1.054, 0, 0.26, 8}).points.size()) - 1);
}

// Stored values between bar steps are shown and kept as they are, while the bars take the nearest
// step. Xt 1.0713 gives 0.0713 × 20000 = 1426, D -0.125 gives 675 and 3.5 degrees gives 450.
TEST(Marlow_Generator, Opens_On_The_Remembered_Settings_Without_Rounding_Them_Away) {
  Test_App t;
  t.st().Mar_Xc = -0.1234;
  t.st().Mar_Yc = 0.0421;
  t.st().Mar_Xt = 1.0713;
  t.st().Mar_Yt = 0.0125;
  t.st().Mar_Angle = 3.5;
  t.st().Mar_D = -0.125;
  Marlow_Dialog dialog(t.app);
  dialog.Form_Load();
  EXPECT_EQ(dialog.Label(P::Xc), "-0.1234");
  EXPECT_EQ(dialog.Label(P::Yc), "0.0421");
  EXPECT_EQ(dialog.Label(P::Xt), "1.0713");
  EXPECT_EQ(dialog.Label(P::Yt), "0.0125");
  EXPECT_EQ(dialog.Label(P::Angle), "3.5");
  EXPECT_EQ(dialog.Label(P::D), "-0.125");
  EXPECT_EQ(dialog.Bar(P::Xc).Value, 1234);
  EXPECT_EQ(dialog.Bar(P::Yc).Value, 421);
  EXPECT_EQ(dialog.Bar(P::Xt).Value, 1426);
  EXPECT_EQ(dialog.Bar(P::Yt).Value, 125);
  EXPECT_EQ(dialog.Bar(P::Angle).Value, 450);
  EXPECT_EQ(dialog.Bar(P::D).Value, 675);
  EXPECT_EQ(t.st().Airfoil_Name[0], "Marlow (Xc=-0.1234)(Yc=0.0421)(Xt=1.0713)(Yt=0.0125)(D=-0.125)");
  EXPECT_EQ(t.st().Mar_Xt, 1.0713);
  EXPECT_EQ(t.st().Mar_D, -0.125);
}

// In the reference the angle enters only gamma and q, so the points and the name stay while Cl and
// Cp change.
TEST(Marlow_Generator, The_Angle_Changes_The_Pressure_But_Not_The_Airfoil) {
  Generator g;
  g.dialog.Yc_Bar_Change(400);
  const auto name = g.st().Airfoil_Name[0];
  const auto xs = g.st().Foil_X[0];
  const auto ys = g.st().Foil_Y[0];
  const auto cl = g.dialog.Design_Cl();
  const double cp_10 = g.dialog.Cp(10);
  g.dialog.Angle_Bar_Change(600);
  EXPECT_EQ(g.st().Airfoil_Name[0], name);
  EXPECT_EQ(g.st().Foil_X[0], xs);
  EXPECT_EQ(g.st().Foil_Y[0], ys);
  EXPECT_NE(g.dialog.Design_Cl(), cl);
  EXPECT_NE(g.dialog.Cp(10), cp_10);
}

TEST(Marlow_Generator, Previews_The_Outline_And_The_Pressure_Red_Below_And_Blue_Above) {
  Generator g;
  g.dialog.Angle_Bar_Change(500);  // 4 degrees: a suction peak on the upper surface
  const auto& st = g.st();
  EXPECT_DOUBLE_EQ(st.View_Scale, 950.0);
  EXPECT_DOUBLE_EQ(st.View_X0, 500.0);
  EXPECT_DOUBLE_EQ(st.View_Y0, 450.0);
  const auto lines = g.t.picture.Of_Kind(Drawn::Kind::Line);
  // 90 outline segments join the 91 points, then 90 pressure segments follow.
  ASSERT_EQ(lines.size(), 90u + 90u);
  EXPECT_EQ(lines[0].color, Black);  // the outline first

  const RGB red{255, 0, 0};
  const RGB blue{0, 0, 255};
  const Reference ref = Marlow_Reference({-0.065, 0, 1.054, 0, 0.26, 4});
  // Segment k runs from point k to point k + 1; the first 45 reach the nose (point 46).
  for (int k = 1; k <= 90; ++k) {
    SCOPED_TRACE(k);
    // Pressure segments occupy lines[90..179].
    const Drawn& line = lines[static_cast<std::size_t>(89 + k)];
    EXPECT_EQ(line.color, k <= 45 ? red : blue);
    const auto& to = ref.points[static_cast<std::size_t>(k + 1)];
    EXPECT_NEAR(line.x2, (to.x - 0.5) * 950 + 500, 1e-9);
    // Cp is plotted as (cp - 1)/7 of the scale below 1.4 × Y0 and clamped to 1..599. So cp = 1
    // lands at 630 and is drawn at 599, and cp = -1 lands near 358.6, above the chord line.
    const double y = std::clamp((to.cp - 1) / 7 * 950 + 1.4 * 450, 1.0, 599.0);
    EXPECT_NEAR(line.y2, y, 1e-9);
  }
  // The first pressure segment starts at point 1, the trailing edge.
  EXPECT_NEAR(lines[90].y1, std::clamp((ref.points[1].cp - 1) / 7 * 950 + 1.4 * 450, 1.0, 599.0), 1e-9);
  // Near the stagnation point the curve lies below the picture and is drawn at its edge.
  EXPECT_TRUE(std::any_of(lines.begin() + 90, lines.end(), [](const Drawn& l) { return l.y2 == 599.0; }));
  const double highest = std::min_element(lines.begin() + 90, lines.end(), [](const Drawn& a, const Drawn& b) {
                           return a.y2 < b.y2;
                         })->y2;
  EXPECT_LT(highest, 450.0);  // suction above the chord line
}

TEST(Marlow_Generator, Cancel_Restores_The_Slot_Exactly_And_Keeps_The_Settings) {
  Test_App t;
  // The slot holds a 123-point section. Bar 700 gives Yc 0.07, 100 gives D -0.7 and 300 gives 2
  // degrees; these settings survive Cancel while the slot is put back.
  t.Fill_Slot(0, "Kept section", 123);
  t.st().Data_File[0] = "kept.dat";
  const auto count = t.st().Foil_Data_Count[0];
  const auto xs = t.st().Foil_X[0];
  const auto ys = t.st().Foil_Y[0];

  Marlow_Dialog dialog(t.app);
  dialog.Form_Load();
  dialog.Yc_Bar_Change(700);
  dialog.D_Bar_Change(100);
  dialog.Angle_Bar_Change(300);
  ASSERT_NE(t.st().Airfoil_Name[0], "Kept section");
  ASSERT_NE(t.st().Foil_Data_Count[0], count);
  const int clears = t.picture.clears;
  dialog.Cancel_Click();

  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(t.st().Dialog_OK);
  EXPECT_EQ(t.st().Airfoil_Name[0], "Kept section");
  EXPECT_EQ(t.st().Foil_Data_Count[0], count);
  EXPECT_EQ(t.st().Foil_X[0], xs);
  EXPECT_EQ(t.st().Foil_Y[0], ys);
  // Cancel clears the preview exactly once and draws nothing after.
  EXPECT_EQ(t.picture.clears, clears + 1);
  EXPECT_TRUE(t.picture.drawn.empty());
  EXPECT_EQ(t.st().Mar_Yc, 0.07);
  EXPECT_EQ(t.st().Mar_D, -0.7);
  EXPECT_EQ(t.st().Mar_Angle, 2.0);
}

TEST(Marlow_Generator, Help_Opens_Its_Page) {
  Generator g;
  g.dialog.mnuHelp_Click();
  ASSERT_EQ(g.t.services.opened_documents.size(), 1u);
  EXPECT_EQ(g.t.services.opened_documents[0], g.st().App_Folder + "Help/HelpMarlow.htm");
}

// ---- The menu command ----

TEST(Create_Marlow_Command, Ok_Puts_The_Airfoil_Into_The_Slot_And_Analyses_It) {
  Test_App t;
  t.st().Flap_Angle[0] = 0.2;
  // The script runs on the dialog when the command shows it.
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Marlow_Dialog&>(d);
    dialog.Yc_Bar_Change(300);
    dialog.OK_Click();
  });
  Run_Command(t.app, cmd::Create_Marlow);
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Marlow Airfoil Generator"});
  EXPECT_EQ(t.st().Airfoil_Name[0], "Marlow (Xc=-0.0650)(Yc=0.0300)(Xt=1.0540)(Yt=0.0000)(D=0.260)");
  EXPECT_EQ(t.st().Flap_Angle[0], 0.0);  // the new-airfoil sequence ran
  EXPECT_TRUE(t.services.messages.empty());
  // Analysed: a cambered section lifts below zero angle (angle index 2 is -0.5 degrees).
  EXPECT_GT(t.st().Lift_Coef[0][2], 0.0);
  EXPECT_LT(t.st().Zero_Lift_Angle[0], 0.0);
}

TEST(Create_Marlow_Command, Cancel_Leaves_A_Filled_Slot_As_It_Was_And_Redraws_It) {
  Test_App t;
  t.Fill_Slot(0, "Kept");
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Marlow_Dialog&>(d);
    dialog.Xc_Bar_Change(1800);
    dialog.Cancel_Click();
  });
  Run_Command(t.app, cmd::Create_Marlow);
  EXPECT_EQ(t.st().Airfoil_Name[0], "Kept");
  // The slot keeps the 51 points Fill_Slot left there.
  EXPECT_EQ(t.st().Foil_Data_Count[0], 51);
  EXPECT_FALSE(t.picture.drawn.empty());  // redrawn
  // Bar 1800 gives Xc -0.18, remembered even though Cancel was pressed.
  EXPECT_EQ(t.st().Mar_Xc, -0.18);
}

}  // namespace
}  // namespace corvane
