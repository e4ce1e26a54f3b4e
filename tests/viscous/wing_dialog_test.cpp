/*
 * Drives the wing dialog through Wing_Fixture: each case loads one to three airfoil slots with
 * Load, snapshots the store and runs Form_Load through Open, then moves bars, answers prompts from
 * the scripted services and presses OK or Cancel. On opening, the number of loaded slots and their
 * stations decide how slot 1, the MAC section, is made: a copy of the root, the given section,
 * point-by-point interpolation or a spline on the root's stations. Opening also puts the sections
 * in chord units, and OK returns them to feet at the chords shown. The checks pin the bar
 * encodings, the tip-not-above-root rule, the range refusals, the preview drawing and the full
 * restore after Cancel or a failed spline.
 */
#include "dialogs/wing_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/format.h"
#include "core/messages.h"
#include "dialogs/naca_4_5.h"
#include "test_app.h"
#include "viscous/atmosphere.h"
#include "viscous/wing_geometry.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

// A program just started; the tests load one, two or three airfoils and then open the dialog.
struct Wing_Fixture : ::testing::Test {
  // Tests load their slots after this construction and before Open, which runs Form_Load, so the
  // dialog opens on the loaded slots.
  Test_App t;
  Airfoil_Store& st = t.st();
  Wing_Dialog dialog{t.app};
  // Filled by Open. Cancel and the failed spline are compared against it, and X_Before and
  // Y_Before read the pre-opening points from it, because opening rewrites the store's points.
  std::unique_ptr<Airfoil_Store> before;  // the store as it was before opening

  // Fills a slot with the sample section at `chord`, its thickness scaled by `thickness`.
  void Load(int slot, const std::string& name, int points, double chord, double thickness = 1) {
    // Sets Num_Airfoil to slot + 1, so slots must be loaded in rising order. The thickness factor
    // scales only ordinates: 0.5 keeps the stations and halves the section, which the spline case
    // relies on.
    st.Chord[slot] = chord;
    t.Fill_Slot(slot, name, points);
    for (int k = 1; k <= points; ++k) st.Foil_Y[slot][k] *= thickness;
    st.Data_File[slot] = name + ".dat";
    st.Num_Airfoil = static_cast<std::int16_t>(slot + 1);
  }

  void Open() {
    // The snapshot is taken before Form_Load, because opening copies sections, moves the tip to
    // slot 2 and converts points to chord units.
    before = Make_Store();
    *before = st;
    dialog.Form_Load();
  }

  // A stored point of the store before opening, in chord units.
  double X_Before(int slot, int k) const { return before->Foil_X[slot][k] / before->Chord[slot] + 0.5; }
  // Stored x runs from minus half the chord to plus half, so X_Before divides by the chord and
  // adds 0.5 to give x/c from 0 to 1; for example, x = 2 on a 4 ft chord gives 1. Ordinates need
  // only the division.
  double Y_Before(int slot, int k) const { return before->Foil_Y[slot][k] / before->Chord[slot]; }

  double Degrees(double radians) const { return radians / st.Deg_To_Rad; }
};

TEST_F(Wing_Fixture, One_Airfoil_Serves_As_Every_Section) {
  Load(0, "First", 51, 4);
  Open();
  ASSERT_FALSE(dialog.Closed());
  // With one airfoil the root is copied into slots 1 and 2, and Num_Airfoil becomes 3.
  EXPECT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Root_Copy);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "Data is available for only one airfoil\r\n"
            "First is being used for all.");
  EXPECT_EQ(st.Num_Airfoil, 3);
  for (const int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(st.Airfoil_Name[slot], "First");
    EXPECT_EQ(st.Foil_Data_Count[slot], 51);
    EXPECT_EQ(st.Foil_X[slot], st.Foil_X[0]);
    EXPECT_EQ(st.Foil_Y[slot], st.Foil_Y[0]);
  }
  // In chord units.
  EXPECT_DOUBLE_EQ(st.Foil_X[0][1], 1);
  // Opening leaves chord units in the store: point 1 is the trailing edge at x/c 1, and point 26,
  // the middle of 51, is the leading edge at 0.
  EXPECT_DOUBLE_EQ(st.Foil_X[2][26], 0);
  EXPECT_DOUBLE_EQ(st.Foil_Y[1][10], Y_Before(0, 10));
  // Only chords and twist differ: here not even they.
  EXPECT_EQ(st.Chord[0], 4);
  EXPECT_EQ(st.Chord[1], 4);
  EXPECT_EQ(st.Chord[2], 4);
}

TEST_F(Wing_Fixture, Opens_On_The_Stored_Wing) {
  Load(0, "First", 51, 4);
  Open();
  EXPECT_EQ(dialog.Root_Name(), "Root: First");
  EXPECT_EQ(dialog.Tip_Name(), "Tip: First");
  struct Bar_Case {
    const char* name;
    const Scroll_Bar_State& bar;
    int min, max, value;
  };
  // Bars hold integers. Chords are in hundredths of an inch (4 ft = 48 in = 4800), speed in tenths
  // of a mph and span in hundredths of a foot. Incidence is 1000 minus hundredths of a degree and
  // washout is 1000 plus them. Weight is 4400 minus pounds and altitude is 32000 minus feet, so a
  // full altitude bar means sea level.
  const Bar_Case bars[] = {
      {"root", dialog.Root_Chord_Length_Bar(), 200, 12000, 4800},
      {"tip", dialog.Tip_Chord_Length_Bar(), 200, 12000, 4800},
      {"speed", dialog.Max_Speed_Bar(), 50, 4000, 2000},
      {"span", dialog.Wing_Span_Bar(), 1000, 5000, 2600},
      {"incidence", dialog.Incidence_Bar(), 0, 2000, 1000},
      {"washout", dialog.Washout_Bar(), 0, 2000, 1000},
      {"weight", dialog.Gross_Weight_Bar(), 400, 4000, 2900},
      {"altitude", dialog.Altitude_Bar(), 0, 32000, 32000},
  };
  for (const auto& b : bars) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.bar.Min, b.min);
    EXPECT_EQ(b.bar.Max, b.max);
    EXPECT_EQ(b.bar.Value, b.value);
  }
  EXPECT_EQ(dialog.Root_Inches(), "48.00");
  EXPECT_EQ(dialog.Airfoil_Root_Chord(), "4.00");
  EXPECT_EQ(dialog.Tip_Inches(), "48.00");
  EXPECT_EQ(dialog.Airfoil_Tip_Chord(), "4.00");
  EXPECT_EQ(dialog.Max_Speed_MPH(), "200");
  // Feet per second come from the shown mph: 200 × 5280 / 3600 = 293.3.
  EXPECT_EQ(dialog.Max_Speed_FPS(), "293");
  EXPECT_EQ(dialog.Wing_Span(), "26.00");
  EXPECT_EQ(dialog.Incidence_Degrees(), "0.00");
  EXPECT_EQ(dialog.Washout_Degrees(), "0.00");
  EXPECT_EQ(dialog.Gross_Weight(), "1500");
  EXPECT_EQ(dialog.Altitude(), "0");
  // Area is span times mean chord, 26 × 4 = 104; aspect ratio is span squared over area, 676 / 104
  // = 6.5.
  EXPECT_EQ(dialog.Area_Label(), "Wing Area: 104.0 ft^2");
  EXPECT_EQ(dialog.Aspect_Label(), "Aspect Ratio: 6.5");
  // The preview's place on the main picture (1000 x 600).
  EXPECT_EQ(st.View_Scale, 950);
  EXPECT_EQ(st.View_X0, 500);
  EXPECT_EQ(st.View_Y0, 525);

  // A wing left by an earlier OK opens as it was set.
  dialog.Tip_Chord_Length_Bar_Change(3000);
  dialog.Incidence_Bar_Change(900);
  dialog.Washout_Bar_Change(1200);
  dialog.Wing_Span_Bar_Change(3150);
  dialog.Gross_Weight_Bar_Change(1400);
  dialog.Altitude_Bar_Change(20000);
  dialog.Max_Speed_Bar_Change(1500);
  // OK leaves these settings in the store, where a second dialog finds them; altitude bar 20000
  // reads 12,000 ft and weight bar 1400 reads 3000 lb.
  dialog.UpdateCalcs_Click();
  Wing_Dialog again(t.app);
  again.Form_Load();
  EXPECT_EQ(again.Tip_Chord_Length_Bar().Value, 3000);
  EXPECT_EQ(again.Incidence_Bar().Value, 900);
  EXPECT_EQ(again.Washout_Bar().Value, 1200);
  EXPECT_EQ(again.Wing_Span_Bar().Value, 3150);
  EXPECT_EQ(again.Gross_Weight_Bar().Value, 1400);
  EXPECT_EQ(again.Altitude_Bar().Value, 20000);
  EXPECT_EQ(again.Max_Speed_Bar().Value, 1500);
  EXPECT_EQ(again.Altitude(), "12,000");
  EXPECT_EQ(again.Gross_Weight(), "3000");
  EXPECT_EQ(again.MAC_Source(), Wing_Dialog::Mac_Source::Given);  // three slots now
}

TEST_F(Wing_Fixture, Three_Airfoils_Are_Root_MAC_And_Tip) {
  Load(0, "Root section", 51, 4);
  Load(1, "Middle section", 41, 4, 0.8);
  Load(2, "Tip section", 31, 3, 0.6);
  Open();
  // Three loaded slots are used as root, MAC and tip without being reshaped.
  EXPECT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Given);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "Data is available for three airfoils\r\n"
            "Root section  is being used for the root,\r\n"
            "Middle section  is being used for the MAC, and\r\n"
            "Tip section  is being used for the tip.");
  // The MAC section as loaded; its chord is the wing's.
  EXPECT_EQ(st.Foil_Data_Count[1], 41);
  EXPECT_EQ(st.Airfoil_Name[1], "Middle section");
  for (int k = 1; k <= 41; ++k) EXPECT_NEAR(st.Foil_Y[1][k], Y_Before(1, k), 1e-15);
  // The MAC keeps its own ordinates; only its chord follows the root and tip chords, 4 and 3 ft
  // here, then 4 and 2 once the tip bar moves to 2400.
  EXPECT_DOUBLE_EQ(st.Chord[1], MAC_Chord(4, 3));
  dialog.Tip_Chord_Length_Bar_Change(2400);
  for (int k = 1; k <= 41; ++k) EXPECT_NEAR(st.Foil_Y[1][k], Y_Before(1, k), 1e-15);
  EXPECT_DOUBLE_EQ(st.Chord[1], MAC_Chord(4, 2));
}

TEST_F(Wing_Fixture, Two_Airfoils_With_The_Same_Stations_Give_A_MAC_Interpolated_Point_By_Point) {
  Load(0, "Thick", 51, 4);
  Load(1, "Thin", 51, 3, 0.5);
  Open();
  EXPECT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Interpolated);
  // The same x/c, stored at two chords: in chord units they differ by rounding only.
  bool rounding_differs = false;
  // Both slots came from the same x/c at different chords, so dividing back gives x that are not
  // bit-identical. The dialog still picks point-by-point interpolation, so its station comparison
  // accepts differences of rounding size.
  for (int k = 1; k <= 51; ++k) rounding_differs |= st.Foil_X[0][k] != st.Foil_X[2][k];
  EXPECT_TRUE(rounding_differs);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "Data is available for two airfoils\r\n"
            "Thick  is being used for the root and\r\n"
            "Thin  is being used for the tip.\r\n"
            "\r\n"
            "The MAC airfoil is a linear interpolation of the root and tip.");
  // The second airfoil is the tip; the MAC is named after both.
  EXPECT_EQ(st.Airfoil_Name[2], "Thin");
  // The second airfoil moves to slot 2 as the tip, and slot 1 becomes the MAC, named after root
  // and tip joined by '&'.
  EXPECT_EQ(st.Foil_Data_Count[2], 51);
  EXPECT_EQ(st.Chord[2], 3);
  EXPECT_EQ(st.Airfoil_Name[1], "Thick&Thin");
  EXPECT_EQ(st.Foil_Data_Count[1], 51);
  EXPECT_EQ(dialog.Tip_Name(), "Tip: Thin");

  auto expect_mac = [&](double tip_chord) {
    // Each MAC point lies on the line from root point to tip point, at fraction f of the way; f
    // comes from the two chords, and x and y are interpolated alike.
    const double f = MAC_Section_Factor(4, tip_chord);
    for (int k = 1; k <= 51; ++k) {
      const double root_x = X_Before(0, k), tip_x = X_Before(1, k);
      const double root_y = Y_Before(0, k), tip_y = Y_Before(1, k);
      EXPECT_NEAR(st.Foil_X[1][k], root_x - (root_x - tip_x) * f, 1e-12) << k;
      EXPECT_NEAR(st.Foil_Y[1][k], root_y - (root_y - tip_y) * f, 1e-12) << k;
    }
  };
  expect_mac(3);
  // The MAC section follows the chords.
  dialog.Tip_Chord_Length_Bar_Change(1200);
  expect_mac(1);
  EXPECT_NE(MAC_Section_Factor(4, 1), MAC_Section_Factor(4, 3));
}

TEST_F(Wing_Fixture, Two_Airfoils_With_Different_Stations_Give_A_MAC_On_The_Root_Stations_By_Spline) {
  Load(0, "Thick", 51, 4);
  Load(1, "Thin", 41, 2.5, 0.5);
  Open();
  EXPECT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Spline);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "Data is available for two airfoils\r\n"
            "Thick  is being used for the root and\r\n"
            "Thin  is being used for the tip.\r\n"
            "\r\n"
            "The MAC airfoil is a linear interpolation of the root and tip\r\n"
            "using a spline fit due to differences in the coordinate spacing.");
  EXPECT_EQ(st.Foil_Data_Count[1], 51);
  EXPECT_EQ(st.Foil_Data_Count[2], 41);
  // The tip is the same section at half the thickness, so its ordinate at every root station
  // is half the root's, and the MAC's is the root's times (1 - f/2).
  const double f = MAC_Section_Factor(4, 2.5);
  double worst = 0;
  for (int k = 1; k <= 51; ++k) {
    // The spline MAC is placed on the root's stations, so its x equal the root's exactly.
    EXPECT_EQ(st.Foil_X[1][k], st.Foil_X[0][k]);
    const double expected = Y_Before(0, k) * (1 - f / 2);
    worst = std::max(worst, std::fabs(st.Foil_Y[1][k] - expected));
  }
  EXPECT_LT(worst, 2e-5);
  // The trailing-edge points keep the root's ordinates.
  EXPECT_EQ(st.Foil_Y[1][1], st.Foil_Y[0][1]);
  EXPECT_EQ(st.Foil_Y[1][51], st.Foil_Y[0][51]);

  // It follows the chords too.
  dialog.Root_Chord_Length_Bar_Change(6000);
  // 6000 is a 5 ft root, so the factor is recomputed for chords 5 and 2.5; the end points, copied
  // from the root, are left out of this loop.
  const double g = MAC_Section_Factor(5, 2.5);
  for (int k = 2; k <= 50; ++k) EXPECT_NEAR(st.Foil_Y[1][k], Y_Before(0, k) * (1 - g / 2), 2e-5) << k;
}

TEST_F(Wing_Fixture, An_Open_Tip_Trailing_Edge_Past_The_Chord_Closes_The_Spline_With_Its_Lower_Ordinate) {
  Load(0, "Thick", 51, 4);
  Load(1, "Open", 41, 4, 0.5);
  // The lower trailing-edge point lies past x/c = 1 and is left out of the knots; the knot
  // that closes the loop at the lower trailing edge takes its ordinate, not the upper one's.
  st.Foil_X[1][1] = 0.501 * 4;
  st.Foil_Y[1][1] = -0.01 * 4;
  st.Foil_Y[1][41] = 0.01 * 4;
  Open();
  ASSERT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Spline);
  ASSERT_FALSE(dialog.Closed());
  // Near the lower trailing edge the MAC stays below the chord line, as root and tip are.
  EXPECT_LT(st.Foil_Y[0][2], 0);
  EXPECT_LT(st.Foil_Y[1][2], st.Foil_Y[0][2]);
  EXPECT_LT(st.Foil_Y[1][3], 0);
  // Near the upper one it rises towards the tip's upper ordinate.
  EXPECT_GT(st.Foil_Y[1][50], st.Foil_Y[0][50]);
}

// A NACA 2412 of 121 points with the open trailing edge of the plain thickness formula and
// the thickness laid off normal to the mean line: the lower trailing-edge point, point 1, lies
// just ahead of x/c = 1 once the chord runs from the nose to the upper trailing edge.
void Store_Open_Naca_2412(Airfoil_Store& st, int slot) {
  const double pi = 4 * std::atan(1.0);
  const int half = 61;  // stations per surface, the nose shared
  const double m = 0.02, p = 0.4, t = 0.12;
  std::vector<double> xs, ys;
  // k runs over 121 points. For k < 61 the lower surface runs from the trailing edge (k = 1, j =
  // 60, x = 1) to the nose; for k ≥ 61 the upper surface runs from the nose (k = 61, x = 0) to the
  // trailing edge (k = 121).
  for (int k = 1; k <= 2 * half - 1; ++k) {
    const bool lower = k < half;
    // Cosine spacing crowds the stations at the nose and the trailing edge.
    const double x = 0.5 * (1 - std::cos(pi * (lower ? half - k : k - half) / (half - 1)));
    // At x = 1 this thickness is 5·0.12·(0.2969 − 0.126 − 0.3516 + 0.2843 − 0.1015) = 0.00126, not
    // zero, so the trailing edge stays open.
    const double yt = 5 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                               0.1015 * x * x * x * x);
    // Two parabolic arcs, ahead of and behind p = 0.4, meeting at the maximum camber m.
    const double yc = x < p ? m / (p * p) * (2 * p * x - x * x) : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    const double slope = x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
    const double theta = std::atan(slope);
    const double side = lower ? -1 : 1;
    // At x = 1 the mean-line slope 2m(p − 1)/(1 − p)² is negative, so sin θ < 0. The lower point
    // (side −1) lands at 1 + yt·sin θ, just ahead of x = 1, and the upper point lands just behind
    // it.
    xs.push_back(x - side * yt * std::sin(theta));
    ys.push_back(yc + side * yt * std::cos(theta));
  }
  // The upper trailing edge is the largest x, so after this rescaling point 121 sits at x/c = 1
  // exactly. Shifting by 0.5 and scaling by the chord gives the centred feet of a stored section.
  const double x_max = *std::max_element(xs.begin(), xs.end());
  const double x_min = *std::min_element(xs.begin(), xs.end());
  const double c = st.Chord[slot];
  for (std::size_t k = 0; k < xs.size(); ++k) {
    st.Foil_X[slot][static_cast<int>(k) + 1] = ((xs[k] - x_min) / (x_max - x_min) - 0.5) * c;
    // y is divided by the same span of x, so the shape is not stretched.
    st.Foil_Y[slot][static_cast<int>(k) + 1] = ys[k] / (x_max - x_min) * c;
  }
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(xs.size());
  st.Airfoil_Name[slot] = "NACA 2412 open";
}

TEST_F(Wing_Fixture, A_Tip_Of_Other_Spacing_Whose_Lower_Trailing_Edge_Is_Not_At_The_Chord_End_Gives_A_MAC) {
  st.NACA_MaxMean = 2;
  st.NACA_MaxMeanPosition = 40;
  st.NACA_Thickness = 12;
  {
    Naca_4_5_Dialog generator(t.app);
    // The generator is scoped so its dialog is gone before the wing dialog opens; its Form_Load
    // writes a 51-point NACA 2412 into slot 0.
    generator.Form_Load();
  }
  ASSERT_EQ(st.Foil_Data_Count[0], 51);
  // The chord is set first because Store_Open_Naca_2412 scales by it.
  st.Chord[1] = 3;
  Store_Open_Naca_2412(st, 1);
  // Set by hand, since no Load call counted the slots.
  st.Num_Airfoil = 2;
  Open();
  ASSERT_LT(X_Before(1, 1), 1);
  ASSERT_GT(X_Before(1, 1), 0.999);
  ASSERT_EQ(X_Before(1, 121), 1);
  ASSERT_LT(Y_Before(1, 1), Y_Before(1, 121));
  ASSERT_FALSE(dialog.Closed());
  EXPECT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Spline);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_NE(t.services.messages[0].text.find("using a spline fit due to differences in the coordinate spacing."),
            std::string::npos);
  // Root and tip are the same section: the MAC follows the root.
  for (int k = 1; k <= 51; ++k) EXPECT_NEAR(st.Foil_Y[1][k], st.Foil_Y[0][k], 1.5e-3) << k;
}

TEST_F(Wing_Fixture, A_Tip_Whose_Spline_Cannot_Be_Built_Ends_The_Dialog_With_Nothing_Changed) {
  Load(0, "Thick", 51, 4);
  Load(1, "Broken", 41, 3);
  // Two points at one x on the lower surface: the angle round the section runs backwards.
  st.Foil_X[1][6] = st.Foil_X[1][5];
  st.Foil_Y[1][6] = st.Foil_Y[1][5];
  // Preset true so the later check shows that the failure clears it.
  st.Dialog_OK = true;
  Open();
  EXPECT_TRUE(dialog.Closed());
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "There is an error in the calculation of spline coefficients.\r\n"
            "Execution terminating.");
  EXPECT_FALSE(st.Dialog_OK);
  EXPECT_FALSE(st.Error_Flag);
  EXPECT_EQ(st.Num_Airfoil, 2);
  EXPECT_EQ(st.Foil_X, before->Foil_X);
  EXPECT_EQ(st.Foil_Y, before->Foil_Y);
  EXPECT_EQ(st.Foil_Data_Count, before->Foil_Data_Count);
  EXPECT_EQ(st.Airfoil_Name, before->Airfoil_Name);
  EXPECT_EQ(st.Chord, before->Chord);
}

TEST_F(Wing_Fixture, Counts_Only_The_Airfoils_Actually_Loaded) {
  // Slot 1 chosen but left empty: one airfoil, not two.
  Load(0, "First", 51, 4);
  // The count says two, but slot 1 holds no points, so the dialog treats it as one airfoil and
  // copies the root into slot 2.
  st.Num_Airfoil = 2;
  Open();
  EXPECT_EQ(dialog.MAC_Source(), Wing_Dialog::Mac_Source::Root_Copy);
  EXPECT_EQ(st.Foil_Data_Count[2], 51);
}

TEST_F(Wing_Fixture, With_No_Airfoil_The_Dialog_Does_Not_Open) {
  // Preset true; with nothing loaded the dialog closes, clears it, shows no message and leaves the
  // count at 1.
  st.Dialog_OK = true;
  Open();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(st.Dialog_OK);
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_EQ(st.Num_Airfoil, 1);
}

TEST_F(Wing_Fixture, Incidence_And_Washout_Set_The_Twists_In_Either_Order) {
  Load(0, "First", 51, 4);
  Open();
  struct Case {
    const char* what;
    bool washout_first;
  };
  for (const Case c : {Case{"incidence first", false}, Case{"washout first", true}}) {
    SCOPED_TRACE(c.what);
    // Both bars return to the middle first, so each case starts from zero twist and the two cases
    // differ only in the order of the moves.
    dialog.Incidence_Bar_Change(1000);
    dialog.Washout_Bar_Change(1000);
    if (c.washout_first) dialog.Washout_Bar_Change(1200);
    dialog.Incidence_Bar_Change(900);
    if (!c.washout_first) dialog.Washout_Bar_Change(1200);
    EXPECT_EQ(dialog.Incidence_Degrees(), "1.00");
    EXPECT_EQ(dialog.Washout_Degrees(), "2.00");
    // Root twist is minus the incidence and tip twist is washout minus incidence: 1° incidence and
    // 2° washout give −1° and +1°.
    EXPECT_NEAR(Degrees(st.Washout[0]), -1, 1e-12);
    EXPECT_NEAR(Degrees(st.Washout[2]), 1, 1e-12);
    EXPECT_NEAR(Degrees(st.Washout[1]), 0, 1e-12);  // halfway on a rectangular wing
  }
  // Typed, with a taper.
  dialog.Tip_Chord_Length_Bar_Change(2400);
  // With a 2 ft tip, −2.5° washout gives bar 1000 − 250 = 750 and 1.25° incidence gives 1000 − 125
  // = 875. The root twist is then −1.25° and the tip twist −2.5 − 1.25 = −3.75°.
  t.services.prompt_answers = {"-2.5", "1.25"};
  dialog.Washout_Degrees_Click();
  dialog.Incidence_Degrees_Click();
  EXPECT_EQ(t.services.prompts, (std::vector<std::string>{"Washout (degrees)", "Incidence (degrees)"}));
  EXPECT_EQ(dialog.Washout_Bar().Value, 750);
  EXPECT_EQ(dialog.Incidence_Bar().Value, 875);
  EXPECT_NEAR(Degrees(st.Washout[0]), -1.25, 1e-12);
  EXPECT_NEAR(Degrees(st.Washout[2]), -3.75, 1e-12);
  EXPECT_NEAR(Degrees(st.Washout[1]), MAC_Washout(4, 2, -1.25, -3.75), 1e-12);
}

TEST_F(Wing_Fixture, The_Tip_Bar_Never_Stands_Above_The_Root_Bar) {
  Load(0, "First", 51, 4);
  Open();
  struct Case {
    const char* what;
    bool root;  // which bar moves
    int value;
    int root_after, tip_after;
  };
  // The cases run in sequence on one dialog, each from the previous bars. A tip above the root
  // pushes the root up, and a root below the tip pulls the tip down, so the tip never ends above
  // the root.
  const Case cases[] = {
      {"tip down", false, 3000, 4800, 3000},
      {"root down to the tip", true, 3000, 3000, 3000},
      {"root up alone", true, 6000, 6000, 3000},
      {"tip above the root pushes it", false, 7000, 7000, 7000},
      {"root below the tip pulls it", true, 2000, 2000, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.root) {
      dialog.Root_Chord_Length_Bar_Change(c.value);
    } else {
      dialog.Tip_Chord_Length_Bar_Change(c.value);
    }
    EXPECT_EQ(dialog.Root_Chord_Length_Bar().Value, c.root_after);
    EXPECT_EQ(dialog.Tip_Chord_Length_Bar().Value, c.tip_after);
    // The store chord is the bar over 1200, rounded to two decimals: 7000 gives 5.83 ft. The inch
    // labels are the bar over 100.
    EXPECT_EQ(st.Chord[0], *Parse_Number(Format(c.root_after / 1200.0, "0.00")));
    EXPECT_EQ(st.Chord[2], *Parse_Number(Format(c.tip_after / 1200.0, "0.00")));
    EXPECT_EQ(dialog.Root_Inches(), Format(c.root_after / 100.0, "0.00"));
    EXPECT_EQ(dialog.Tip_Inches(), Format(c.tip_after / 100.0, "0.00"));
  }
  // Typed chords obey the same rule.
  t.services.prompt_answers = {"100"};
  // 100 in is bar 10000, which pushes the root bar to 10000 too; 10000 / 1200 shows as 8.33 ft.
  dialog.Tip_Inches_Click();
  EXPECT_EQ(dialog.Root_Chord_Length_Bar().Value, 10000);
  EXPECT_EQ(dialog.Tip_Chord_Length_Bar().Value, 10000);
  EXPECT_EQ(dialog.Airfoil_Root_Chord(), "8.33");
  // Opening with a stored tip longer than the root brings the tip down to the root.
  dialog.Cancel_Click();
  Load(0, "First", 51, 3);
  Load(1, "Second", 41, 5);
  Wing_Dialog longer_tip(t.app);
  longer_tip.Form_Load();
  // A 3 ft root is bar 3600, and the 5 ft tip is brought down to it.
  EXPECT_EQ(longer_tip.Root_Chord_Length_Bar().Value, 3600);
  EXPECT_EQ(longer_tip.Tip_Chord_Length_Bar().Value, 3600);
}

TEST_F(Wing_Fixture, Geometry_Labels_Follow_Chords_And_Span) {
  Load(0, "First", 51, 4);
  Open();
  dialog.Tip_Chord_Length_Bar_Change(2400);  // 2 ft
  // Tip 2 ft: area 26 × (4 + 2) / 2 = 78 and aspect 676 / 78 = 8.67. The MAC chord 28/9 equals two
  // thirds of (4 + 2 − 4·2/6).
  EXPECT_EQ(dialog.Area_Label(), "Wing Area: 78.0 ft^2");
  EXPECT_EQ(dialog.Aspect_Label(), "Aspect Ratio: 8.7");
  EXPECT_DOUBLE_EQ(st.Chord[1], 28.0 / 9);
  dialog.Wing_Span_Bar_Change(4000);
  EXPECT_EQ(dialog.Wing_Span(), "40.00");
  EXPECT_EQ(dialog.Area_Label(), "Wing Area: 120.0 ft^2");
  // Span 40: area 40 × 3 = 120, aspect 1600 / 120 = 13.3.
  EXPECT_EQ(dialog.Aspect_Label(), "Aspect Ratio: 13.3");
  dialog.Max_Speed_Bar_Change(1234);
  EXPECT_EQ(dialog.Max_Speed_MPH(), "123");
  // Bar 1234 shows 123 mph; feet per second come from the shown 123 (180.4), not from 123.4, which
  // would give 181.
  EXPECT_EQ(dialog.Max_Speed_FPS(), "180");
  dialog.Gross_Weight_Bar_Change(4000);
  // 4400 − 4000 = 400 lb.
  EXPECT_EQ(dialog.Gross_Weight(), "400");
  dialog.Altitude_Bar_Change(0);
  EXPECT_EQ(dialog.Altitude(), "32,000");
  // Moving the altitude bar updates the store's density and viscosity at once.
  EXPECT_EQ(st.Density, Atmosphere_Density(32000));
  EXPECT_EQ(st.Viscosity, Atmosphere_Viscosity(32000));
}

TEST_F(Wing_Fixture, Typed_Entries_Move_Their_Bars) {
  struct Case {
    void (Wing_Dialog::*click)();
    const char* prompt;
    const char* typed;
    const Scroll_Bar_State& (Wing_Dialog::*bar)() const;
    int position;
  };
  using D = Wing_Dialog;
  // Run in order on one dialog, with tips kept below roots so no bar is pushed. 4.5 ft × 1200 =
  // 5400, and 250 ft/s is 170.45 mph, bar 1705. Incidence 1.5° gives 1000 − 150 = 850, washout
  // −2.25° gives 1000 − 225 = 775, 2345 lb gives 4400 − 2345 = 2055, and 10000 ft gives 32000 −
  // 10000 = 22000.
  const Case cases[] = {
      {&D::Root_Inches_Click, "Root Chord (inches)", "60", &D::Root_Chord_Length_Bar, 6000},
      {&D::Tip_Inches_Click, "Tip Chord (inches)", "30", &D::Tip_Chord_Length_Bar, 3000},
      {&D::Airfoil_Root_Chord_Click, "Root Chord (feet)", "4.5", &D::Root_Chord_Length_Bar, 5400},
      {&D::Airfoil_Tip_Chord_Click, "Tip Chord (feet)", "2.25", &D::Tip_Chord_Length_Bar, 2700},
      {&D::Max_Speed_MPH_Click, "Maximum Velocity (miles per hour)", "180.4", &D::Max_Speed_Bar, 1804},
      {&D::Max_Speed_FPS_Click, "Maximum Velocity (ft/sec)", "250", &D::Max_Speed_Bar, 1705},
      {&D::Wing_Span_Click, "Wing Span (feet)", "33.33", &D::Wing_Span_Bar, 3333},
      {&D::Incidence_Degrees_Click, "Incidence (degrees)", "1.5", &D::Incidence_Bar, 850},
      {&D::Washout_Degrees_Click, "Washout (degrees)", "-2.25", &D::Washout_Bar, 775},
      {&D::Gross_Weight_Click, "Gross weight (pounds)", "2345", &D::Gross_Weight_Bar, 2055},
      {&D::Altitude_Click, "Altitude (feet)", "10000", &D::Altitude_Bar, 22000},
  };
  Load(0, "First", 51, 4);
  Open();
  // Drops the one-airfoil notice from opening, so the final check sees only messages caused by
  // typed entries.
  t.services.messages.clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    t.services.prompt_answers = {c.typed};
    (dialog.*c.click)();
    EXPECT_EQ(t.services.prompts.back(), c.prompt);
    EXPECT_EQ((dialog.*c.bar)().Value, c.position);
  }
  EXPECT_EQ(dialog.Airfoil_Tip_Chord(), "2.25");
  EXPECT_EQ(dialog.Max_Speed_MPH(), "171");  // 170.5 rounds up
  // Feet per second again come from the shown 171 mph: 250.8, shown as 251.
  EXPECT_EQ(dialog.Max_Speed_FPS(), "251");
  EXPECT_EQ(dialog.Wing_Span(), "33.33");
  EXPECT_EQ(dialog.Gross_Weight(), "2345");
  EXPECT_EQ(dialog.Altitude(), "10,000");
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Wing_Fixture, Entries_Out_Of_Range_Are_Refused_With_The_Range) {
  struct Case {
    void (Wing_Dialog::*click)();
    const char* typed;
    const char* range;
  };
  using D = Wing_Dialog;
  const Case cases[] = {
      {&D::Root_Inches_Click, "121", " 2 inches and 120 inches."},
      {&D::Tip_Inches_Click, "1.5", " 2 inches and 120 inches."},
      {&D::Airfoil_Root_Chord_Click, "0.16", "0.167 feet and 10 feet."},
      {&D::Airfoil_Tip_Chord_Click, "10.5", "0.167 feet and 10 feet."},
      {&D::Altitude_Click, "-5", "0 feet and 32000 feet."},
      {&D::Wing_Span_Click, "9.9", "10 feet and 50 feet."},
      {&D::Gross_Weight_Click, "4001", "400 and 4000 pounds."},
      {&D::Max_Speed_MPH_Click, "4.9", "5 miles per hour and 400 miles per hour."},
      {&D::Max_Speed_FPS_Click, "588", "7 ft/sec and 587 ft/sec."},
      {&D::Washout_Degrees_Click, "10.5", "-10 and 10 degrees."},
      {&D::Incidence_Degrees_Click, "-10.1", "-10 and 10 degrees."},
  };
  Load(0, "First", 51, 4);
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    t.services.messages.clear();
    // Three clicks per case receive the out-of-range value, an empty answer and a non-number; only
    // the first gives a message.
    t.services.prompt_answers = {c.typed, "", "long"};
    (dialog.*c.click)();
    (dialog.*c.click)();  // cancelled
    (dialog.*c.click)();  // not a number
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, msg::Allowable_Range(c.range));
  }
  // Every bar is still where opening put it, so no refused entry moved one.
  EXPECT_EQ(dialog.Root_Chord_Length_Bar().Value, 4800);
  EXPECT_EQ(dialog.Tip_Chord_Length_Bar().Value, 4800);
  EXPECT_EQ(dialog.Altitude_Bar().Value, 32000);
  EXPECT_EQ(dialog.Wing_Span_Bar().Value, 2600);
  EXPECT_EQ(dialog.Gross_Weight_Bar().Value, 2900);
  EXPECT_EQ(dialog.Max_Speed_Bar().Value, 2000);
  EXPECT_EQ(dialog.Washout_Bar().Value, 1000);
  EXPECT_EQ(dialog.Incidence_Bar().Value, 1000);
}

TEST_F(Wing_Fixture, Preview_Draws_The_Sections_Scaled_And_Twisted) {
  Load(0, "First", 51, 4);
  Open();
  dialog.Tip_Chord_Length_Bar_Change(2400);  // half the root
  dialog.Incidence_Bar_Change(900);          // 1 degree
  dialog.Washout_Bar_Change(1200);           // 2 degrees: the tip at -1 degree
  const auto lines = t.picture.Of_Kind(Drawn::Kind::Line);
  // Each 51-point section draws 50 segments, root, MAC and tip in that order. Two joint lines
  // follow, one from the root's trailing edge to the MAC's and one from the MAC's to the tip's.
  ASSERT_EQ(lines.size(), 3u * 50 + 2);
  const auto grey = std::count_if(lines.begin(), lines.end(), [](const Drawn& d) { return d.color == RGB{128, 128, 128}; });
  EXPECT_EQ(grey, 50);
  for (const auto& d : lines) EXPECT_EQ(d.width, st.Screen_Airfoil_Width);
  // Root first (black), then the MAC (grey), then the tip (black).
  EXPECT_EQ(lines[0].color, Black);
  EXPECT_EQ(lines[50].color, (RGB{128, 128, 128}));
  EXPECT_EQ(lines[100].color, Black);
  // The trailing edges, half a chord behind the centre, turned by each section's angle
  // (nose up is positive, so a positive angle puts the trailing edge lower on the picture).
  const double deg = st.Deg_To_Rad;
  // The root chord spans 950 pixels, so a section of chord c spans 950·c/4; the root's half is 475
  // and the 2 ft tip's is 237.5.
  const double mac_half = 0.5 * 950 * MAC_Chord(4, 2) / 4;
  // Stored twists are negated for drawing, so the root's stored −1° is drawn at +1°, which puts
  // its trailing edge lower on the picture.
  const double mac_angle = -MAC_Washout(4, 2, -1 * deg, 1 * deg);
  const Drawn& joint_1 = lines[150];
  const Drawn& joint_2 = lines[151];
  EXPECT_EQ(joint_1.color, Black);
  EXPECT_EQ(joint_2.color, Black);
  EXPECT_NEAR(joint_1.x1, 500 + 475 * std::cos(deg), 1e-9);
  EXPECT_NEAR(joint_1.y1, 525 + 475 * std::sin(deg), 1e-9);
  EXPECT_NEAR(joint_1.x2, 500 + mac_half * std::cos(mac_angle), 1e-9);
  EXPECT_NEAR(joint_1.y2, 525 + mac_half * std::sin(mac_angle), 1e-9);
  EXPECT_EQ(joint_2.x1, joint_1.x2);
  EXPECT_NEAR(joint_2.x2, 500 + 237.5 * std::cos(deg), 1e-9);
  // The tip, at −1°, has its trailing edge above the centre: y = 525 − 237.5·sin 1°.
  EXPECT_NEAR(joint_2.y2, 525 - 237.5 * std::sin(deg), 1e-9);
  // The root's first line starts at its trailing edge as well.
  EXPECT_EQ(lines[0].x1, joint_1.x1);
  // Each redraw starts on a cleared picture.
  const int clears = t.picture.clears;
  dialog.Root_Chord_Length_Bar_Change(5000);
  // One clear per redraw, and the redraw holds the same 152 lines rather than adding to the old
  // ones.
  EXPECT_EQ(t.picture.clears, clears + 1);
  EXPECT_EQ(t.picture.Of_Kind(Drawn::Kind::Line).size(), 152u);
  // Settings that do not change the shape leave the preview alone.
  dialog.Gross_Weight_Bar_Change(1000);
  dialog.Altitude_Bar_Change(1000);
  dialog.Max_Speed_Bar_Change(1000);
  EXPECT_EQ(t.picture.clears, clears + 1);
}

TEST_F(Wing_Fixture, OK_Stores_The_Shown_Values_And_Returns_All_Three_Sections_To_Feet) {
  Load(0, "Thick", 51, 4);
  Load(1, "Thin", 41, 3, 0.5);
  // The second airfoil had been deflected: its copy does not belong to the MAC section.
  st.Has_Undeflected[1] = true;
  st.Undeflected_Count[1] = 41;
  st.Undeflected_X[1] = st.Foil_X[1];
  st.Undeflected_Y[1] = st.Foil_Y[1];
  st.Flap_Angle[1] = 0.1;
  st.Dialog_OK = false;
  Open();
  // 5000 / 1200 = 4.167 is stored as 4.17, and 2000 / 1200 = 1.667 as 1.67.
  dialog.Root_Chord_Length_Bar_Change(5000);  // 50 in, 4.17 ft
  dialog.Tip_Chord_Length_Bar_Change(2000);   // 20 in, 1.67 ft
  dialog.Wing_Span_Bar_Change(3333);
  dialog.Gross_Weight_Bar_Change(2055);
  dialog.Max_Speed_Bar_Change(1804);  // 180 mph shown
  dialog.Altitude_Bar_Change(22000);
  dialog.Incidence_Bar_Change(950);
  // The MAC's x in chord units, copied before OK converts them back to feet; indices 0 to 51 let k
  // index it directly.
  const std::vector<double> mac_x(st.Foil_X[1].begin(), st.Foil_X[1].begin() + 52);
  dialog.UpdateCalcs_Click();
  ASSERT_TRUE(dialog.Closed());
  EXPECT_TRUE(st.Dialog_OK);
  // Bar 22000 is 10000 ft, weight bar 2055 is 2345 lb, and incidence bar 950 is 0.5°, stored as
  // root twist −0.5°.
  EXPECT_EQ(st.Altitude, 10000);
  EXPECT_EQ(st.Density, Atmosphere_Density(10000));
  EXPECT_EQ(st.Chord[0], 4.17);
  EXPECT_EQ(st.Chord[2], 1.67);
  EXPECT_DOUBLE_EQ(st.Chord[1], MAC_Chord(4.17, 1.67));
  EXPECT_EQ(st.WingSpan, 33.33);
  EXPECT_EQ(st.GrossWeight, 2345);
  // Stored in ft/s from the shown 180 mph, which is 264, not from the bar's 180.4.
  EXPECT_DOUBLE_EQ(st.MaxSpeed, 180 * 5280.0 / 3600);
  EXPECT_NEAR(st.Washout[0] / st.Deg_To_Rad, -0.5, 1e-12);
  EXPECT_EQ(st.Num_Airfoil, 3);
  // Every section in feet with its own chord.
  for (int k = 1; k <= 51; ++k) {
    EXPECT_NEAR(st.Foil_X[0][k], (X_Before(0, k) - 0.5) * 4.17, 1e-12);
    EXPECT_NEAR(st.Foil_Y[0][k], Y_Before(0, k) * 4.17, 1e-12);
    EXPECT_NEAR(st.Foil_X[1][k], (mac_x[static_cast<std::size_t>(k)] - 0.5) * st.Chord[1], 1e-12);
  }
  // The tip, loaded in slot 1, now sits in slot 2, scaled by its new 1.67 ft chord.
  for (int k = 1; k <= 41; ++k) EXPECT_NEAR(st.Foil_Y[2][k], Y_Before(1, k) * 1.67, 1e-12);
  // The sections the dialog made start without control-surface history; the tip keeps its
  // file name, the MAC has none.
  EXPECT_FALSE(st.Has_Undeflected[1]);
  EXPECT_FALSE(st.Has_Undeflected[2]);
  EXPECT_EQ(st.Flap_Angle[1], 0);
  EXPECT_EQ(st.Data_File[2], "Thin.dat");
  EXPECT_EQ(st.Data_File[1], "");
  EXPECT_EQ(st.Data_File[0], "Thick.dat");
}

TEST_F(Wing_Fixture, Cancel_Restores_Everything_And_Clears_The_Preview) {
  Load(0, "Thick", 51, 4);
  Load(1, "Thin", 41, 3, 0.5);
  Load(2, "Old", 31, 2);
  // Opening writes the tip into slot 2, so Cancel must put Old back there and return the count to
  // 2.
  st.Num_Airfoil = 2;  // slot 2 holds points but is not in use
  st.Washout[0] = -0.01;
  st.Washout[2] = 0.02;
  st.Dialog_OK = true;
  Open();
  dialog.Tip_Chord_Length_Bar_Change(1000);
  dialog.Incidence_Bar_Change(700);
  dialog.Washout_Bar_Change(1500);
  dialog.Altitude_Bar_Change(100);
  dialog.Wing_Span_Bar_Change(1000);
  dialog.Cancel_Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(st.Dialog_OK);
  // Cancel also leaves the preview picture empty.
  EXPECT_TRUE(t.picture.drawn.empty());
  EXPECT_EQ(st.Num_Airfoil, 2);
  EXPECT_EQ(st.Altitude, before->Altitude);
  EXPECT_EQ(st.Density, before->Density);
  EXPECT_EQ(st.Viscosity, before->Viscosity);
  EXPECT_EQ(st.WingSpan, before->WingSpan);
  EXPECT_EQ(st.GrossWeight, before->GrossWeight);
  EXPECT_EQ(st.MaxSpeed, before->MaxSpeed);
  EXPECT_EQ(st.Washout, before->Washout);
  EXPECT_EQ(st.Chord, before->Chord);
  EXPECT_EQ(st.Airfoil_Name, before->Airfoil_Name);
  EXPECT_EQ(st.Foil_Data_Count, before->Foil_Data_Count);
  EXPECT_EQ(st.Foil_X, before->Foil_X);
  EXPECT_EQ(st.Foil_Y, before->Foil_Y);
  EXPECT_EQ(st.Data_File, before->Data_File);
}

TEST_F(Wing_Fixture, Help_Opens_Its_Page) {
  Load(0, "First", 51, 4);
  Open();
  dialog.mnuHelp_Click();
  // Exactly one document is opened, and the dialog stays open afterwards.
  EXPECT_EQ(t.services.opened_documents, std::vector<std::string>{st.App_Folder + "Help/HelpWing.htm"});
  EXPECT_FALSE(dialog.Closed());
}

}  // namespace
}  // namespace corvane
