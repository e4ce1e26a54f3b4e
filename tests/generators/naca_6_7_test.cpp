/*
 * Tests for the NACA 6- and 7-series airfoil generator dialog, checked against published
 * ordinates, closed-form mean lines and the state the dialog leaves in the airfoil store. A
 * Generator builds a Test_App, copies the shipped profile tables into its program folder, opens
 * the dialog with Form_Load and then drives it through the same handlers the controls call: family
 * clicks, bar changes, typed values, OK, Cancel and Help. After each change the tests read back
 * the current slot's points through Slot_Points, turned into chord fractions, and pick upper and
 * lower points by station with Upper and Lower. The last tests run the menu command instead, with
 * a scripted dialog, to check what OK and Cancel leave in the slot.
 */
#include "dialogs/naca_6_7.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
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

namespace fs = std::filesystem;

// The options of "Airfoil Designation", in the order shown.
enum Family_Index { F63, F63A, F64, F64A, F65, F65A, F66, F67015, F747A015 };

// Pi from acos(-1), so the closed-form mean lines below use full double precision.
const double Pi = std::acos(-1.0);

// The 26 stations of every table, per cent of chord.
constexpr std::array<double, 26> Stations = {0,  0.5, 0.75, 1.25, 2.5, 5,  7.5, 10, 15, 20, 25, 30, 35,
                                             40, 45,  50,   55,   60,  65, 70,  75, 80, 85, 90, 95, 100};

// Half-thickness ordinates, per cent of chord, at those stations. 65-010 and 64A012 as NACA
// published them (three decimals); 65-012 and 64A010 as the program's tables give them.
using Ordinates = std::array<double, 26>;
// Each table holds 26 values, one for each entry of Stations and in the same order, so index k-1
// of a table belongs to station k.
constexpr Ordinates NACA_65_010 = {0.000, 0.772, 0.932, 1.169, 1.574, 2.177, 2.647, 3.040, 3.666,
                                   4.143, 4.503, 4.760, 4.924, 4.996, 4.963, 4.812, 4.530, 4.146,
                                   3.682, 3.156, 2.584, 1.987, 1.385, 0.810, 0.306, 0.000};
constexpr Ordinates NACA_64A012 = {0.000, 0.961, 1.158, 1.464, 2.018, 2.788, 3.364, 3.839, 4.580,
                                   5.132, 5.534, 5.809, 5.965, 5.993, 5.863, 5.605, 5.244, 4.801,
                                   4.289, 3.721, 3.118, 2.500, 1.882, 1.263, 0.644, 0.025};
constexpr Ordinates NACA_65_012 = {0.0000, 0.9145, 1.1029, 1.3822, 1.8789, 2.6086, 3.1751, 3.6484, 4.4028,
                                   4.9750, 5.4061, 5.7163, 5.9125, 5.9980, 5.9502, 5.7563, 5.4128, 4.9437,
                                   4.3799, 3.7421, 3.0571, 2.3429, 1.6280, 0.9460, 0.3533, 0.0000};
constexpr Ordinates NACA_64A010 = {0.0000, 0.8149, 0.9804, 1.2353, 1.6941, 2.3311, 2.8080, 3.2015, 3.8159,
                                   4.2739, 4.6081, 4.8370, 4.9681, 4.9954, 4.8928, 4.6830, 4.3862, 4.0204,
                                   3.5960, 3.1233, 2.6196, 2.1013, 1.5819, 1.0622, 0.5394, 0.0213};
constexpr Ordinates NACA_67_1_015 = {0.0000, 1.1648, 1.3922, 1.7626, 2.3940, 3.2443, 3.8994, 4.4328, 5.2828,
                                     5.9396, 6.4538, 6.8537, 7.1548, 7.3591, 7.4748, 7.4967, 7.4212, 7.2307,
                                     6.9051, 6.4021, 5.6211, 4.5399, 3.3270, 2.0209, 0.7880, 0.0000};

// A section point as fractions of the chord: x from 0 at the leading edge to 1 at the trailing
// edge, y positive above the chord.
struct Point {
  double x = 0;
  double y = 0;
};

// The current slot's points as chord fractions (index 0 unused).
std::vector<Point> Slot_Points(const Airfoil_Store& st) {
  // Each coordinate is divided by the slot's chord and x is shifted by 0.5 because the store keeps
  // the section in feet about mid-chord. With a chord of 2.5, a stored x of -1.25 becomes 0
  // (leading edge) and 1.25 becomes 1 (trailing edge).
  const int slot = st.Airfoil;
  // One extra element so that the vector's indices match the store's 1-based point numbers.
  std::vector<Point> points(static_cast<std::size_t>(st.Foil_Data_Count[slot]) + 1);
  for (int k = 1; k <= st.Foil_Data_Count[slot]; ++k) {
    points[static_cast<std::size_t>(k)] = {st.Foil_X[slot][k] / st.Chord[slot] + 0.5,
                                           st.Foil_Y[slot][k] / st.Chord[slot]};
  }
  return points;
}

// Points 26 to 51 run along the upper surface from the leading edge to the trailing edge, so
// station 1 (0 per cent) is point 26 and station 26 (100 per cent) is point 51.
Point Upper(const std::vector<Point>& p, int station) { return p[static_cast<std::size_t>(25 + station)]; }
// Points 1 to 26 run along the lower surface from the trailing edge to the leading edge, so
// station 26 is point 1 and station 1 is point 26, the leading-edge point both surfaces share.
Point Lower(const std::vector<Point>& p, int station) { return p[static_cast<std::size_t>(27 - station)]; }

// With the thickness laid off symmetrically about the mean line, the mean line at a station
// is the midpoint of its upper and lower points.
Point Mean_Line_At(const std::vector<Point>& p, int station) {
  // At station 16 (50 per cent) this averages point 41 and point 11.
  return {(Upper(p, station).x + Lower(p, station).x) / 2, (Upper(p, station).y + Lower(p, station).y) / 2};
}

// The shipped profile tables, copied into a program folder.
void Install_Profiles(const fs::path& program_folder) {
  // The copy is recursive and fails if the target folder already exists, so it is called at most
  // once for each program folder.
  fs::copy(fs::path(CORVANE_DATA_DIR) / "NACAProfiles", program_folder / "NACAProfiles", fs::copy_options::recursive);
}

// Replaces one profile table with the given text, creating the NACAProfiles folder when the
// profiles were not installed.
void Write_Profile(const fs::path& program_folder, const char* file, const std::string& text) {
  const fs::path path = program_folder / "NACAProfiles" / file;
  fs::create_directories(path.parent_path());
  fs::remove(path);  // a copied table may be read-only
  std::ofstream(path, std::ios::binary) << text;
  // Binary mode writes the text unchanged, so the file size must equal the text length, which
  // confirms the write succeeded.
  ASSERT_EQ(fs::file_size(path), text.size());
}

// Control positions as the bars report them: thickness in tenths of a per cent (120 is 12.0),
// design lift in thousandths (400 is Cl 0.400) and mean-line designation in hundredths (100 is a =
// 1.00). Element j-1 of each array belongs to mean line j.
struct Settings {
  int family = F63;
  int thickness_bar = 120;
  std::array<int, 3> lift_bars{0, 0, 0};
  std::array<int, 3> line_bars{100, 100, 100};
};

// The dialog opened as the menu command opens it, on a program folder with the profile tables.
struct Generator {
  // Declared before the dialog so that the app exists when the dialog is constructed from t.app.
  Test_App t;
  Naca_6_7_Dialog dialog{t.app};

  // The tables must be installed before Open, because Form_Load generates a section at once.
  // Passing false lets a test write its own files first or leave them missing.
  explicit Generator(bool with_profiles = true) {
    if (with_profiles) Install_Profiles(t.folder.path());
  }
  Generator& Open() {
    // Form_Load reads the remembered settings from the store and generates the first section, as
    // the menu command does when it shows the dialog.
    dialog.Form_Load();
    return *this;
  }
  void Set(const Settings& s) {
    // The family is set first, then the thickness, then the lift and designation of each of the
    // three mean lines. Every handler regenerates the section, so only the final state is checked.
    dialog.Family_Click(s.family);
    dialog.Thickness_Bar_Change(s.thickness_bar);
    for (int j = 1; j <= 3; ++j) {
      dialog.Design_Lift_Bar_Change(j, s.lift_bars[static_cast<std::size_t>(j - 1)]);
      dialog.MeanLine_Bar_Change(j, s.line_bars[static_cast<std::size_t>(j - 1)]);
    }
  }
  // The store shared by the app and the dialog; Name and Points read its current slot.
  Airfoil_Store& st() { return t.st(); }
  const std::string& Name() { return st().Airfoil_Name[st().Airfoil]; }
  std::vector<Point> Points() { return Slot_Points(st()); }
};

// ---- Opening and the remembered settings ----

TEST(Naca_6_7_Generator, Opens_On_The_Defaults_With_A_Symmetric_63_012) {
  // A fresh store opens on a 63-series section 12 per cent thick with three flat mean lines. The
  // thickness bar spans 60 to 210 (6 to 21 per cent), and the lift bars span -1000 to 1000 (Cl -1
  // to 1).
  Generator g;
  g.Open();
  EXPECT_EQ(g.st().NACA_Type, 630);  // the other generator's code 4 is not one of this dialog's
  EXPECT_EQ(g.dialog.Family_Selected(), F63);
  EXPECT_EQ(g.dialog.Thickness(), "12.0");
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 120);
  EXPECT_EQ(g.dialog.Thickness_Bar().Min, 60);
  EXPECT_EQ(g.dialog.Thickness_Bar().Max, 210);
  for (int j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(g.dialog.Design_Lift(j), "0.000");
    EXPECT_EQ(g.dialog.MeanLine(j), "1.00");
    EXPECT_EQ(g.dialog.Design_Lift_Bar(j).Value, 0);
    EXPECT_EQ(g.dialog.Design_Lift_Bar(j).Min, -1000);
    EXPECT_EQ(g.dialog.Design_Lift_Bar(j).Max, 1000);
    EXPECT_EQ(g.dialog.MeanLine_Bar(j).Value, 100);
    EXPECT_EQ(g.dialog.MeanLine_Bar(j).Max, 100);
  }
  EXPECT_EQ(g.Name(), "NACA 63-012");
  EXPECT_EQ(g.dialog.Name_Label(), "NACA 63-012");
  EXPECT_EQ(g.st().Data_File[0], "NACA 63-012.dat");
  // A flat mean line: no ideal lift, no moment, no angle of zero lift.
  EXPECT_EQ(g.dialog.Theoretical_Cl(), "0.000");
  EXPECT_EQ(g.dialog.Theoretical_Cm(), "0.000");
  EXPECT_EQ(g.dialog.Design_Zero_Lift(), "0.000");
  // 26 stations on each surface, sharing the leading-edge point, give 26 + 26 - 1 = 51 points.
  ASSERT_EQ(g.st().Foil_Data_Count[0], 51);
  const auto p = g.Points();
  EXPECT_EQ(p[1].x, 1.0);
  EXPECT_EQ(p[1].y, 0.0);
  EXPECT_EQ(p[26].x, 0.0);
  EXPECT_EQ(p[26].y, 0.0);
  EXPECT_EQ(p[51].x, 1.0);
  // Stations 2 to 25 are compared on both surfaces; the leading and trailing edges are single
  // points on the chord.
  for (int k = 2; k <= 25; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Upper(p, k).x, Lower(p, k).x);
    EXPECT_EQ(Upper(p, k).y, -Lower(p, k).y);
    EXPECT_GT(Upper(p, k).y, 0.0);
  }
  EXPECT_TRUE(g.t.services.messages.empty());
  EXPECT_FALSE(g.st().Error_Flag);
}

// Type 651 selects the 65A family. Bar values are the remembered numbers scaled: 12.5 gives 125,
// -0.1 gives -100, 0.5 gives 50.
TEST(Naca_6_7_Generator, Opens_On_The_Remembered_Settings) {
  {
    Generator g;
    g.st().NACA_Type = 651;
    g.st().NACA_Thickness = 12.5;
    g.st().NACA_Design_Cl[1] = 0.25;
    g.st().NACA_Design_Cl[2] = -0.1;
    g.st().NACA_MeanLine[1] = 0.8;
    g.st().NACA_MeanLine[2] = 0.5;
    g.Open();
    EXPECT_EQ(g.dialog.Family_Selected(), F65A);
    EXPECT_EQ(g.dialog.Thickness(), "12.5");
    EXPECT_EQ(g.dialog.Thickness_Bar().Value, 125);
    EXPECT_EQ(g.dialog.Design_Lift(1), "0.250");
    EXPECT_EQ(g.dialog.Design_Lift(2), "-0.100");
    EXPECT_EQ(g.dialog.Design_Lift(3), "0.000");
    EXPECT_EQ(g.dialog.Design_Lift_Bar(1).Value, 250);
    EXPECT_EQ(g.dialog.Design_Lift_Bar(2).Value, -100);
    EXPECT_EQ(g.dialog.MeanLine(1), "0.80");
    EXPECT_EQ(g.dialog.MeanLine(2), "0.50");
    EXPECT_EQ(g.dialog.MeanLine(3), "1.00");
    EXPECT_EQ(g.dialog.MeanLine_Bar(1).Value, 80);
    EXPECT_EQ(g.dialog.MeanLine_Bar(2).Value, 50);
    // A thickness or lift that does not fit the short designation puts the thickness in
    // parentheses and adds one (Cl= a=) group for each mean line that carries lift.
    EXPECT_EQ(g.Name(), "NACA 65A-0(12.5)(Cl=0.250 a=0.80)(Cl=-0.100 a=0.50)");
    EXPECT_EQ(g.st().NACA_Type, 651);
  }
  {
    // A thickness left by the 4- and 5-digit generator beyond the tables opens at the
    // largest thickness they hold, in the label as on the bar.
    Generator g;
    // 25 per cent is beyond the 21 per cent the tables hold, so the thickness is clamped to 21 and
    // written back to the store.
    g.st().NACA_Thickness = 25;
    g.Open();
    EXPECT_EQ(g.dialog.Thickness(), "21.0");
    EXPECT_EQ(g.dialog.Thickness_Bar().Value, 210);
    EXPECT_EQ(g.Name(), "NACA 63-021");
    EXPECT_EQ(g.st().NACA_Thickness, 21.0);
    EXPECT_DOUBLE_EQ(Upper(g.Points(), 13).y, 0.104928);  // the table's 21 per cent at 35 per cent of chord
  }
}

// Each family stores its own type code, and with thickness 10 and Cl 0.2 each name reads "-210".
// The two fixed sections are always 15 per cent thick, so they read "-215" whatever the thickness
// bar shows.
TEST(Naca_6_7_Generator, Remembers_The_Family_Code_Thickness_And_Each_Mean_Line) {
  struct Case {
    int family;
    std::int16_t code;
    const char* name;
  };
  const Case cases[] = {
      {F63, 630, "NACA 63-210"},    {F63A, 631, "NACA 63A-210"}, {F64, 640, "NACA 64-210"},
      {F64A, 641, "NACA 64A-210"},  {F65, 650, "NACA 65-210"},   {F65A, 651, "NACA 65A-210"},
      {F66, 66, "NACA 66-210"},     {F67015, 67, "NACA 67-215"}, {F747A015, 747, "NACA 747A-215"},
  };
  Generator g;
  g.Open();
  // Bar 100 is 10 per cent; lift bar 200 is Cl 0.2, the 2 in "210".
  g.dialog.Thickness_Bar_Change(100);
  g.dialog.Design_Lift_Bar_Change(1, 200);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.dialog.Family_Click(c.family);
    EXPECT_EQ(g.dialog.Family_Selected(), c.family);
    EXPECT_EQ(g.st().NACA_Type, c.code);
    EXPECT_EQ(g.Name(), c.name);
  }

  g.dialog.Family_Click(F64A);
  // The stored values are the bar values scaled exactly as the test expects: 137 gives 13.7, -75
  // gives -0.075, 35 gives 0.35.
  g.dialog.Thickness_Bar_Change(137);
  g.dialog.Design_Lift_Bar_Change(1, 150);
  g.dialog.Design_Lift_Bar_Change(2, -75);
  g.dialog.Design_Lift_Bar_Change(3, 1000);
  g.dialog.MeanLine_Bar_Change(1, 50);
  g.dialog.MeanLine_Bar_Change(2, 0);
  g.dialog.MeanLine_Bar_Change(3, 35);
  const Airfoil_Store& st = g.st();
  EXPECT_EQ(st.NACA_Type, 641);
  EXPECT_EQ(st.NACA_Thickness, 13.7);
  EXPECT_EQ(st.NACA_Design_Cl[1], 0.15);
  EXPECT_EQ(st.NACA_Design_Cl[2], -0.075);
  EXPECT_EQ(st.NACA_Design_Cl[3], 1.0);
  EXPECT_EQ(st.NACA_MeanLine[1], 0.5);
  EXPECT_EQ(st.NACA_MeanLine[2], 0.0);
  EXPECT_EQ(st.NACA_MeanLine[3], 0.35);

  // The next opening starts where this one ended, also after Cancel.
  g.dialog.Cancel_Click();
  // A second dialog on the same app shows that the remembered settings live in the store and not
  // in the dialog.
  Naca_6_7_Dialog again(g.t.app);
  again.Form_Load();
  EXPECT_EQ(again.Family_Selected(), F64A);
  EXPECT_EQ(again.Thickness_Bar().Value, 137);
  EXPECT_EQ(again.Design_Lift_Bar(2).Value, -75);
  EXPECT_EQ(again.MeanLine_Bar(3).Value, 35);
  EXPECT_EQ(again.Name_Label(), g.dialog.Name_Label());
}

// ---- Names ----

TEST(Naca_6_7_Generator, Names_The_Section_By_Family_Lift_Thickness_And_Mean_Lines) {
  // The name and the data-file name must agree in every case: the name followed by ".dat".
  struct Case {
    Settings settings;
    const char* name;
  };
  const Case cases[] = {
      {{F63, 120, {0, 0, 0}, {100, 100, 100}}, "NACA 63-012"},
      {{F64, 120, {200, 0, 0}, {100, 100, 100}}, "NACA 64-212"},
      {{F63, 120, {400, 0, 0}, {50, 100, 100}}, "NACA 63-412 a=0.50"},
      {{F65, 125, {250, 0, 0}, {80, 100, 100}}, "NACA 65-(0.250)(12.5) a=0.80"},
      {{F67015, 120, {0, 0, 0}, {100, 100, 100}}, "NACA 67-015"},
      {{F63, 120, {300, -100, 0}, {100, 50, 100}}, "NACA 63-012(Cl=3 a=1.00)(Cl=-0.100 a=0.50)"},
      {{F64, 120, {400, 0, 0}, {100, 100, 100}}, "NACA 64-412"},
      {{F747A015, 60, {0, 0, 0}, {100, 100, 100}}, "NACA 747A-015"},
      {{F64A, 60, {0, 0, 0}, {100, 100, 100}}, "NACA 64A-006"},
      {{F66, 210, {-200, 0, 0}, {100, 100, 100}}, "NACA 66-(-0.200)21"},
      {{F63A, 150, {0, 0, 0}, {30, 100, 100}}, "NACA 63A-015"},  // no lift, no a=
      {{F65, 180, {0, 0, 250}, {100, 100, 60}}, "NACA 65-018(Cl=0.250 a=0.60)"},
      {{F63, 121, {199, 0, 0}, {0, 100, 100}}, "NACA 63-(0.199)(12.1) a=0.00"},
      {{F64, 90, {1000, 0, 0}, {100, 100, 100}}, "NACA 64-1009"},
      {{F65A, 100, {100, 700, 0}, {20, 40, 100}}, "NACA 65A-010(Cl=1 a=0.20)(Cl=7 a=0.40)"},
  };
  // A fresh Generator for each case, so no setting carries over from the previous one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Generator g;
    g.Open();
    g.Set(c.settings);
    EXPECT_EQ(g.Name(), c.name);
    EXPECT_EQ(g.dialog.Name_Label(), c.name);
    EXPECT_EQ(g.st().Data_File[0], std::string(c.name) + ".dat");
  }
}

// ---- The thickness forms ----

TEST(Naca_6_7_Generator, Symmetric_Sections_Reproduce_The_Tabulated_Ordinates) {
  // The interpolated families are run at tabulated thicknesses, so the points should equal the
  // table values to within its rounding.
  struct Case {
    const char* what;
    int family;
    int thickness_bar;
    const Ordinates& ordinates;
    double precision;  // half a unit of the table's last decimal, chord fraction
  };
  const Case cases[] = {
      {"65-010", F65, 100, NACA_65_010, 0.0005 / 100},
      {"64A012", F64A, 120, NACA_64A012, 0.0005 / 100},
      {"65-012", F65, 120, NACA_65_012, 0.00005 / 100},
      {"64A010", F64A, 100, NACA_64A010, 0.00005 / 100},
      {"67,1-015", F67015, 120, NACA_67_1_015, 0.00005 / 100},
  };
  // The tolerance is half a unit of the table's last decimal turned into a chord fraction; for
  // three decimals that is 0.0005 / 100 = 5e-6.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Generator g;
    g.Open();
    g.Set({c.family, c.thickness_bar, {0, 0, 0}, {100, 100, 100}});
    const auto p = g.Points();
    for (int k = 2; k <= 25; ++k) {
      SCOPED_TRACE(k);
      // Station k is element k-1 of Stations and of the table, and is divided by 100 to turn per
      // cent into a chord fraction.
      const double x = Stations[static_cast<std::size_t>(k - 1)] / 100;
      const double t = c.ordinates[static_cast<std::size_t>(k - 1)] / 100;
      EXPECT_NEAR(Upper(p, k).x, x, 1e-15);
      EXPECT_NEAR(Upper(p, k).y, t, c.precision);
      EXPECT_NEAR(Lower(p, k).x, x, 1e-15);
      EXPECT_NEAR(Lower(p, k).y, -t, c.precision);
    }
    // The edges are closed whatever the table says there (a 6A-series trailing edge has a
    // small thickness).
    EXPECT_EQ(p[1].y, 0.0);
    EXPECT_EQ(p[51].y, 0.0);
  }
}

// Bar 110 is 11 per cent, halfway between the 10 and 12 per cent columns, so each ordinate should
// be their mean.
TEST(Naca_6_7_Generator, Thicknesses_Between_Tabulated_Ones_Are_Interpolated) {
  Generator g;
  g.Open();
  g.Set({F65, 110, {0, 0, 0}, {100, 100, 100}});
  EXPECT_EQ(g.Name(), "NACA 65-011");
  auto p = g.Points();
  for (int k = 2; k <= 25; ++k) {
    SCOPED_TRACE(k);
    const auto i = static_cast<std::size_t>(k - 1);
    EXPECT_NEAR(Upper(p, k).y, (NACA_65_010[i] + NACA_65_012[i]) / 2 / 100, 1e-15);
  }
  // A quarter of the way from 10 to 12 per cent.
  g.dialog.Thickness_Bar_Change(105);
  // Bar 105 is 10.5 per cent; at station 16 (table index 15, 50 per cent) the expected ordinate is
  // 0.75 of the 10 per cent value plus 0.25 of the 12 per cent value.
  p = g.Points();
  EXPECT_NEAR(Upper(p, 16).y, (0.75 * NACA_65_010[15] + 0.25 * NACA_65_012[15]) / 100, 1e-15);
}

// Every column of the written table is a multiple of the first, so only the scaling of the first
// column is tested. The family stays at the default 63, whose file is the one replaced.
TEST(Naca_6_7_Generator, Below_The_First_Tabulated_Thickness_The_Table_Is_Scaled_Towards_Zero) {
  // A table starting at 8 per cent: 6 per cent is three quarters of its first column.
  std::string text = "8 9 10 12 15 18 21 24\n";
  // Each row holds a station followed by eight ordinates, first times 1 to 8, written by to_string
  // with six decimals.
  for (std::size_t k = 0; k < 26; ++k) {
    const double first = NACA_65_010[k] * 0.8;
    text += std::to_string(Stations[k]);
    for (int c = 0; c < 8; ++c) text += " " + std::to_string(first * (1 + c));
    text += "\n";
  }
  // No shipped tables are installed, so the generated section can only come from the written file.
  Generator g(false);
  Write_Profile(g.t.folder.path(), "NACA63.npt", text);
  g.Open();
  g.dialog.Thickness_Bar_Change(60);
  EXPECT_EQ(g.Name(), "NACA 63-006");
  const auto p = g.Points();
  for (int k = 2; k <= 25; ++k) {
    SCOPED_TRACE(k);
    const auto i = static_cast<std::size_t>(k - 1);
    // The expected value goes through to_string and stod so that it matches the six-decimal number
    // the file holds; bar 60 is 6 per cent, 6 / 8 = 0.75 of the first column.
    EXPECT_NEAR(Upper(p, k).y, 0.75 * std::stod(std::to_string(NACA_65_010[i] * 0.8)) / 100, 1e-15);
  }
}

// For the 67,1-015 and 747A015 families the label shows "15" and the ordinates stay the same as
// the bar moves, while the bar keeps its own value.
TEST(Naca_6_7_Generator, The_Fixed_Sections_Ignore_The_Thickness_Bar) {
  Generator g;
  g.Open();
  g.dialog.Thickness_Bar_Change(90);
  g.dialog.Family_Click(F67015);
  EXPECT_EQ(g.dialog.Thickness(), "15");
  EXPECT_EQ(g.Name(), "NACA 67-015");
  const auto first = g.Points();
  EXPECT_NEAR(Upper(first, 16).y, 0.074967, 1e-12);
  g.dialog.Thickness_Bar_Change(180);
  EXPECT_EQ(g.dialog.Thickness(), "15");
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 180);
  const auto second = g.Points();
  // Every point's y is compared exactly, so no part of the thickness bar may reach the fixed
  // sections.
  for (int k = 1; k <= 51; ++k) EXPECT_EQ(second[static_cast<std::size_t>(k)].y, first[static_cast<std::size_t>(k)].y);

  g.dialog.Family_Click(F747A015);
  EXPECT_EQ(g.dialog.Thickness(), "15");
  EXPECT_EQ(g.Name(), "NACA 747A-015");
  // Choosing a fixed section writes its 15 per cent thickness into the store.
  EXPECT_EQ(g.st().NACA_Thickness, 15.0);
  EXPECT_NEAR(Upper(g.Points(), 16).y, 0.069996, 1e-12);
}

// ---- The mean lines ----

// The a = 1 mean line (uniform load over the whole chord) and the a = 0 line (load falling
// linearly from the leading edge), in closed form.
double Uniform_Load_Mean_Line(double x, double cl) {
  // At x = 0 or x = 1 a log of zero appears, so the callers use only stations 2 to 25.
  return -cl / (4 * Pi) * ((1 - x) * std::log(1 - x) + x * std::log(x));
}
// The load-falling-linearly mean line; like the one above, it is evaluated only strictly inside
// the chord.
double Linear_Load_Mean_Line(double x, double cl) {
  return -cl / (4 * Pi) * ((1 - x) * (1 - x) * std::log(1 - x) - x * x * std::log(x) + 2 * x * std::log(x));
}

// The mean line is read as the midpoint of upper and lower points, so it is checked with a 12 per
// cent thickness form in place.
TEST(Naca_6_7_Generator, The_End_Mean_Lines_Follow_Their_Closed_Forms) {
  struct Case {
    const char* what;
    int family;
    int lift_bar;
    int line_bar;
    double (*mean_line)(double, double);
  };
  const Case cases[] = {
      {"a=1.0, 64-412", F64, 400, 100, Uniform_Load_Mean_Line},
      {"a=1.0, negative lift on 65A-", F65A, -300, 100, Uniform_Load_Mean_Line},
      {"a=0, 63-", F63, 500, 0, Linear_Load_Mean_Line},
      {"a=0 on the 747A015 form", F747A015, 250, 0, Linear_Load_Mean_Line},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Generator g;
    g.Open();
    g.Set({c.family, 120, {c.lift_bar, 0, 0}, {c.line_bar, 100, 100}});
    // The lift bar is in thousandths: 400 gives Cl 0.4.
    const double cl = c.lift_bar / 1000.0;
    const auto p = g.Points();
    for (int k = 2; k <= 25; ++k) {
      SCOPED_TRACE(k);
      const Point m = Mean_Line_At(p, k);
      const double x = Stations[static_cast<std::size_t>(k - 1)] / 100;
      EXPECT_NEAR(m.x, x, 1e-15);
      // Within the precision of the published ordinates (three decimals in per cent of chord):
      // the a = 1 line is computed at a = 1 - 1e-12, which costs up to about 2e-6 of the chord.
      EXPECT_NEAR(m.y, c.mean_line(x, cl), 0.0005 / 100);
    }
  }
}

// The mean lines add: the section with all three lines equals the sum of the three run one at a
// time, and a line with zero lift changes nothing whatever its designation.
TEST(Naca_6_7_Generator, Mean_Lines_Superpose_And_A_Line_Without_Lift_Adds_Nothing) {
  auto mean_line = [](const Settings& s) {
    Generator g;
    g.Open();
    g.Set(s);
    std::vector<double> yc;
    const auto p = g.Points();
    for (int k = 2; k <= 25; ++k) yc.push_back(Mean_Line_At(p, k).y);
    return yc;
  };
  // Each call builds its own Generator, so the four sections are generated independently.
  const auto first = mean_line({F64, 120, {300, 0, 0}, {100, 100, 100}});
  const auto second = mean_line({F64, 120, {0, -100, 0}, {100, 50, 100}});
  const auto third = mean_line({F64, 120, {0, 0, 450}, {100, 100, 80}});
  const auto all = mean_line({F64, 120, {300, -100, 450}, {100, 50, 80}});
  const auto with_idle_lines = mean_line({F64, 120, {300, 0, 0}, {100, 20, 0}});
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(all[i], first[i] + second[i] + third[i], 1e-15);
    // Exact equality, because a line with no lift must add nothing at all, not merely a rounding
    // error.
    EXPECT_EQ(with_idle_lines[i], first[i]);
  }
  // The a = 0.5 line carries its load ahead of mid-chord: its highest point lies forward of
  // the uniform line's, which is at mid-chord.
  const auto peak = [](const std::vector<double>& yc, double sign) {
    // The index of the largest value of sign times yc; with sign -1 it finds the lowest point of
    // the negative-lift line.
    std::size_t best = 0;
    for (std::size_t i = 0; i < yc.size(); ++i) {
      if (sign * yc[i] > sign * yc[best]) best = i;
    }
    return best;
  };
  // yc[0] belongs to station 2, that is Stations[1], so the peak index is shifted by one.
  EXPECT_EQ(Stations[peak(first, 1) + 1], 50.0);
  EXPECT_LT(Stations[peak(second, -1) + 1], 50.0);
}

// The label values follow the mean lines alone. Negating the lift negates all three values, and
// two a = 1 lines of 0.2 give the same values as one of 0.4.
TEST(Naca_6_7_Generator, Shows_The_Thin_Airfoil_Values_Of_The_Mean_Line) {
  struct Case {
    Settings settings;
    const char* cl;
    const char* cm;
    const char* zero_lift;
  };
  const Case cases[] = {
      {{F64, 120, {0, 0, 0}, {100, 100, 100}}, "0.000", "0.000", "0.000"},
      {{F64, 120, {400, 0, 0}, {100, 100, 100}}, "0.344", "-0.094", "-3.404"},
      {{F64, 120, {-400, 0, 0}, {100, 100, 100}}, "-0.344", "0.094", "3.404"},
      // The values depend on the mean line alone, not on the thickness form.
      {{F66, 180, {400, 0, 0}, {100, 100, 100}}, "0.344", "-0.094", "-3.404"},
      {{F64, 120, {200, 200, 0}, {100, 100, 100}}, "0.344", "-0.094", "-3.404"},
      {{F64, 120, {400, 0, 0}, {50, 100, 100}}, "0.349", "-0.061", "-2.574"},
      {{F63, 120, {300, -100, 0}, {100, 50, 100}}, "0.171", "-0.055", "-1.909"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cl);
    Generator g;
    g.Open();
    g.Set(c.settings);
    EXPECT_EQ(g.dialog.Theoretical_Cl(), c.cl);
    EXPECT_EQ(g.dialog.Theoretical_Cm(), c.cm);
    EXPECT_EQ(g.dialog.Design_Zero_Lift(), c.zero_lift);
  }
}

// Cl of 1 and -1 on lines with a = 0 and a = 1 at the thickest table must still give only finite
// coordinates and no message.
TEST(Naca_6_7_Generator, Mean_Lines_At_a_0_And_a_1_Give_Finite_Sections) {
  Generator g;
  g.Open();
  g.Set({F63A, 210, {1000, -1000, 1000}, {0, 100, 0}});
  const auto p = g.Points();
  for (int k = 1; k <= 51; ++k) {
    EXPECT_TRUE(std::isfinite(p[static_cast<std::size_t>(k)].x));
    EXPECT_TRUE(std::isfinite(p[static_cast<std::size_t>(k)].y));
  }
  EXPECT_NE(g.dialog.Theoretical_Cl(), "");
  EXPECT_TRUE(g.t.services.messages.empty());
}

// ---- Typed values ----

TEST(Naca_6_7_Generator, Typed_Values_In_Range_Move_The_Bars_And_Others_Change_Nothing) {
  // Answers are taken from prompt_answers in order, one for each click. The empty answer is the
  // fourth thickness prompt and counts as Cancel, so nine prompts give eight messages: thickness
  // for "22", "5.9" and "abc", lift for "1.5" and "-1.01", and mean line for "1.01", "-0.1" and
  // "x".
  Generator g;
  g.Open();
  g.t.services.prompt_answers = {"22", "5.9", "abc", "", "1.5", "-1.01", "1.01", "-0.1", "x"};
  g.dialog.Thickness_Click();
  g.dialog.Thickness_Click();
  g.dialog.Thickness_Click();
  g.dialog.Thickness_Click();
  g.dialog.Design_Lift_Click(1);
  g.dialog.Design_Lift_Click(2);
  g.dialog.MeanLine_Click(3);
  g.dialog.MeanLine_Click(1);
  g.dialog.MeanLine_Click(2);
  EXPECT_EQ(g.t.services.prompts,
            (std::vector<std::string>{"Thickness", "Thickness", "Thickness", "Thickness", "Design Lift Coefficient",
                                      "Design Lift Coefficient", "Mean Line Designation", "Mean Line Designation",
                                      "Mean Line Designation"}));
  // Every refused answer but Cancel is told the range the box takes.
  const auto thickness = msg::Allowable_Range("6 and 21.");
  const auto lift = msg::Allowable_Range("-1 and 1.");
  const auto mean_line = msg::Allowable_Range("0 and 1.");
  EXPECT_EQ(g.t.services.Message_Texts(),
            (std::vector<std::string>{thickness, thickness, thickness, lift, lift, mean_line, mean_line, mean_line}));
  g.t.services.messages.clear();
  // After the refused answers every control keeps its default.
  EXPECT_EQ(g.dialog.Thickness(), "12.0");
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 120);
  EXPECT_EQ(g.dialog.Design_Lift(1), "0.000");
  EXPECT_EQ(g.dialog.Design_Lift_Bar(2).Value, 0);
  EXPECT_EQ(g.dialog.MeanLine(3), "1.00");
  EXPECT_EQ(g.dialog.MeanLine_Bar(1).Value, 100);
  EXPECT_EQ(g.Name(), "NACA 63-012");

  // Accepted answers are rounded to the bar's step: "12.34" gives bar 123 (12.3), "-0.2345" gives
  // -235 and "0.555" gives 56. The limits 21, 6, 1 and 0 are accepted too.
  g.t.services.prompt_answers = {"12.34", "-0.2345", "0.555", "21", "6", "1", "0", "0.3"};
  g.dialog.Thickness_Click();
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 123);
  EXPECT_EQ(g.dialog.Thickness(), "12.3");
  g.dialog.Design_Lift_Click(2);
  EXPECT_EQ(g.dialog.Design_Lift_Bar(2).Value, -235);
  EXPECT_EQ(g.dialog.Design_Lift(2), "-0.235");
  g.dialog.MeanLine_Click(2);
  EXPECT_EQ(g.dialog.MeanLine_Bar(2).Value, 56);
  EXPECT_EQ(g.dialog.MeanLine(2), "0.56");
  EXPECT_EQ(g.Name(), "NACA 63-0(12.3)(Cl=-0.235 a=0.56)");
  g.dialog.Thickness_Click();
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 210);
  g.dialog.Thickness_Click();
  EXPECT_EQ(g.dialog.Thickness_Bar().Value, 60);
  g.dialog.Design_Lift_Click(3);
  EXPECT_EQ(g.dialog.Design_Lift_Bar(3).Value, 1000);
  g.dialog.MeanLine_Click(3);
  EXPECT_EQ(g.dialog.MeanLine_Bar(3).Value, 0);
  g.dialog.Design_Lift_Click(1);
  EXPECT_EQ(g.dialog.Design_Lift_Bar(1).Value, 300);
  EXPECT_EQ(g.Name(), "NACA 63-006(Cl=3 a=1.00)(Cl=-0.235 a=0.56)(Cl=10 a=0.00)");
  EXPECT_TRUE(g.t.services.messages.empty());
}

// ---- The slot and the preview ----

TEST(Naca_6_7_Generator, Stores_The_Section_In_Feet_About_Mid_Chord_Of_The_Current_Slot) {
  // The section goes into slot 1 with its chord of 2.5, while slot 0 keeps its airfoil.
  Generator g;
  g.t.Fill_Slot(0, "First");
  g.st().Airfoil = 1;
  g.st().Chord[1] = 2.5;
  g.Open();
  g.dialog.Thickness_Bar_Change(100);
  g.dialog.Family_Click(F65);
  EXPECT_EQ(g.st().Airfoil_Name[0], "First");
  EXPECT_EQ(g.st().Airfoil_Name[1], "NACA 65-010");
  EXPECT_EQ(g.st().Foil_Data_Count[1], 51);
  // Point 1 is the trailing edge: (1 - 0.5) × 2.5 = 1.25 feet; point 26, the leading edge, is
  // -1.25.
  EXPECT_DOUBLE_EQ(g.st().Foil_X[1][1], 1.25);
  EXPECT_DOUBLE_EQ(g.st().Foil_X[1][26], -1.25);
  EXPECT_DOUBLE_EQ(g.st().Foil_X[1][51], 1.25);
  // Point 41 is station 16 (50 per cent), so x = 0 and y = 2.5 × 4.812 / 100 from the 65-010
  // table; point 11 is the same station on the lower surface.
  EXPECT_DOUBLE_EQ(g.st().Foil_X[1][41], 0.0);  // 50 per cent of the chord
  EXPECT_DOUBLE_EQ(g.st().Foil_Y[1][41], 2.5 * 0.04812);
  EXPECT_DOUBLE_EQ(g.st().Foil_Y[1][11], -2.5 * 0.04812);
}

TEST(Naca_6_7_Generator, Previews_The_Outline_And_The_Mean_Line_To_The_Trailing_Edge) {
  Generator g;
  g.Open();
  g.Set({F64, 120, {400, 0, 0}, {100, 100, 100}});
  const auto& st = g.st();
  // Chord fractions map to the picture by x = View_X0 + (x - 0.5) × View_Scale and y = View_Y0 - y
  // × View_Scale, so the leading edge is at 25 and the trailing edge at 975.
  EXPECT_DOUBLE_EQ(st.View_Scale, 950.0);
  EXPECT_DOUBLE_EQ(st.View_X0, 500.0);
  EXPECT_DOUBLE_EQ(st.View_Y0, 450.0);
  const auto lines = g.t.picture.Of_Kind(Drawn::Kind::Line);
  // 51 outline points give 50 segments and 26 mean-line stations give 25 more; the outline is
  // drawn first.
  ASSERT_EQ(lines.size(), 50u + 25u);
  EXPECT_DOUBLE_EQ(lines[0].x1, 975.0);
  EXPECT_DOUBLE_EQ(lines[0].y1, 450.0);
  // The mean line from the leading edge through every station to the trailing edge.
  EXPECT_DOUBLE_EQ(lines[50].x1, 25.0);
  EXPECT_DOUBLE_EQ(lines[50].y1, 450.0);
  EXPECT_NEAR(lines[64].x2, 500.0, 1e-9);  // 50 per cent
  EXPECT_NEAR(lines[64].y2, 450 - 950 * Uniform_Load_Mean_Line(0.5, 0.4), 1e-3);
  EXPECT_DOUBLE_EQ(lines.back().x2, 975.0);
  EXPECT_DOUBLE_EQ(lines.back().y2, 450.0);
  EXPECT_EQ(lines.back().color, g.t.picture.Fore_Color());
  EXPECT_TRUE(g.t.picture.Of_Kind(Drawn::Kind::Circle).empty());

  // With point display on, one bar change clears the picture once and redraws the same lines plus
  // a circle for each point.
  const int clears = g.t.picture.clears;
  g.st().mnuShowAirfoilPoints = true;
  g.dialog.MeanLine_Bar_Change(1, 70);
  EXPECT_EQ(g.t.picture.clears, clears + 1);
  EXPECT_EQ(g.t.picture.Of_Kind(Drawn::Kind::Line).size(), 75u);
  EXPECT_EQ(g.t.picture.Of_Kind(Drawn::Kind::Circle).size(), 51u + 25u);
}

// Cancel must bring back the kept slot entirely, including a value beyond its 37 points, although
// generating wrote 51.
TEST(Naca_6_7_Generator, Cancel_Restores_The_Slot_Exactly) {
  Generator g;
  g.t.Fill_Slot(0, "Kept section", 37);
  // Point 40 lies beyond the kept count of 37 but within the 51 generated points, so only a copy
  // of the whole array restores it.
  g.st().Foil_Y[0][40] = 123.0;  // beyond the point count, and longer than a generated section
  const auto name = g.st().Airfoil_Name[0];
  const auto count = g.st().Foil_Data_Count[0];
  const auto xs = g.st().Foil_X[0];
  const auto ys = g.st().Foil_Y[0];

  g.Open();
  g.Set({F66, 170, {300, 100, -50}, {40, 100, 0}});
  g.dialog.Family_Click(F747A015);
  ASSERT_EQ(g.st().Foil_Data_Count[0], 51);
  const int clears = g.t.picture.clears;
  g.dialog.Cancel_Click();

  EXPECT_TRUE(g.dialog.Closed());
  EXPECT_FALSE(g.st().Dialog_OK);
  EXPECT_EQ(g.st().Airfoil_Name[0], name);
  EXPECT_EQ(g.st().Foil_Data_Count[0], count);
  EXPECT_EQ(g.st().Foil_X[0], xs);
  EXPECT_EQ(g.st().Foil_Y[0], ys);
  // Cancel clears the preview once and draws nothing.
  EXPECT_EQ(g.t.picture.clears, clears + 1);
  EXPECT_TRUE(g.t.picture.drawn.empty());
  // The settings of the last generation are remembered all the same.
  EXPECT_EQ(g.st().NACA_Type, 747);
  EXPECT_EQ(g.st().NACA_Design_Cl[1], 0.3);
  EXPECT_EQ(g.st().NACA_MeanLine[1], 0.4);
}

// Help opens a page inside the application folder held in the store.
TEST(Naca_6_7_Generator, Help_Opens_Its_Page) {
  Generator g;
  g.Open();
  g.dialog.mnuHelp_Click();
  ASSERT_EQ(g.t.services.opened_documents.size(), 1u);
  EXPECT_EQ(g.t.services.opened_documents[0], g.st().App_Folder + "Help/HelpNaca6.htm");
}

// ---- Profile files that cannot be read ----

TEST(Naca_6_7_Generator, A_Missing_Profile_File_Is_Reported_And_Stops_The_Generation) {
  // With no tables at all, Form_Load cannot generate the default 63 section and reports every
  // required file in a single message.
  Generator g(false);
  g.t.Fill_Slot(0, "Kept section");
  g.Open();
  ASSERT_EQ(g.t.services.messages.size(), 1u);
  const auto& message = g.t.services.messages[0];
  EXPECT_EQ(message.text,
            "The requested file is missing.\r\nThe following files are required:\r\nNACAProfiles/NACA63.npt\r\n"
            "NACAProfiles/NACA63A.npt\r\nNACAProfiles/NACA64.npt\r\nNACAProfiles/NACA64A.npt\r\n"
            "NACAProfiles/NACA65.npt\r\nNACAProfiles/NACA65A.npt\r\nNACAProfiles/NACA66.npt\r\n"
            "NACAProfiles/NACA67015.npt\r\nNACAProfiles/NACA747.npt");
  EXPECT_EQ(message.buttons, Buttons::OK);
  // Every family's file is among those named.
  for (const auto& family : Naca_6_7_Dialog::Families) {
    EXPECT_NE(message.text.find(std::string(family.File)), std::string::npos) << family.File;
  }
  EXPECT_TRUE(g.st().Error_Flag);
  EXPECT_EQ(g.Name(), "");
  EXPECT_EQ(g.dialog.Name_Label(), "");
  EXPECT_EQ(g.dialog.Theoretical_Cl(), "");
  EXPECT_TRUE(g.t.picture.drawn.empty());

  // Bars change nothing meanwhile and read no file.
  g.dialog.Design_Lift_Bar_Change(1, 300);
  EXPECT_EQ(g.t.services.messages.size(), 1u);
  EXPECT_EQ(g.Name(), "");
  EXPECT_TRUE(g.t.picture.drawn.empty());

  // A family whose file is there generates again; one whose file is missing stops again.
  Install_Profiles(g.t.folder.path());
  // Only the 64 table is missing, so the 65 and 67 families generate and the 64 family stops again
  // with a second message.
  fs::remove(g.t.folder.path() / "NACAProfiles" / "NACA64.npt");
  g.dialog.Family_Click(F65);
  EXPECT_FALSE(g.st().Error_Flag);
  EXPECT_EQ(g.Name(), "NACA 65-312");
  EXPECT_FALSE(g.t.picture.drawn.empty());
  g.dialog.Family_Click(F64);
  EXPECT_EQ(g.t.services.messages.size(), 2u);
  EXPECT_TRUE(g.st().Error_Flag);
  EXPECT_EQ(g.Name(), "");
  EXPECT_TRUE(g.t.picture.drawn.empty());
  g.dialog.Family_Click(F67015);
  EXPECT_FALSE(g.st().Error_Flag);
  EXPECT_EQ(g.Name(), "NACA 67-315");
}

// Each text is too short, non-numeric or a single column; it replaces both the 64 and 747 tables.
TEST(Naca_6_7_Generator, A_Short_Or_Malformed_Profile_File_Stops_The_Generation_Silently) {
  const char* const texts[] = {
      "",
      "6 8 9 10 12 15 18 21\n0 0 0 0 0 0 0 0 0\n0.5 1 2 3\n",
      "6 8 9 10 12 15 18 21\nx y z\n",
      "15\n0 0\n0.5 1.1\n",
  };
  // The default 63 table is untouched, so opening succeeds before the broken families are chosen.
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Generator g;
    Write_Profile(g.t.folder.path(), "NACA64.npt", text);
    Write_Profile(g.t.folder.path(), "NACA747.npt", text);
    g.Open();
    ASSERT_FALSE(g.st().Error_Flag);
    g.dialog.Family_Click(F64);
    EXPECT_TRUE(g.st().Error_Flag);
    EXPECT_EQ(g.Name(), "");
    EXPECT_TRUE(g.t.picture.drawn.empty());
    g.dialog.Family_Click(F747A015);
    EXPECT_TRUE(g.st().Error_Flag);
    // Unlike a missing file, an unreadable one shows no message and writes no error file.
    EXPECT_TRUE(g.t.services.messages.empty());
    EXPECT_FALSE(fs::exists(g.t.folder.path() / "Errors.txt"));
    // A family whose table is intact clears the error flag and generates again.
    g.dialog.Family_Click(F65);
    EXPECT_FALSE(g.st().Error_Flag);
    EXPECT_EQ(g.Name(), "NACA 65-012");
  }
}

// ---- The menu command ----

TEST(Create_Naca_6_7_Command, Ok_Puts_The_Section_Into_The_Slot_And_Analyses_It) {
  // The dialog script runs when the command shows the dialog; it picks the 64 family with Cl 0.4
  // and accepts.
  Test_App t;
  Install_Profiles(t.folder.path());
  // A nonzero flap angle in the slot shows whether the new-airfoil sequence reset the slot's
  // state.
  t.st().Flap_Angle[0] = 0.2;  // state of an earlier section in this slot
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Naca_6_7_Dialog&>(d);
    dialog.Family_Click(F64);
    dialog.Design_Lift_Bar_Change(1, 400);
    dialog.OK_Click();
  });
  Run_Command(t.app, cmd::Create_Naca_6_7);
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"NACA Airfoil Generator"});
  EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 64-412");
  EXPECT_EQ(t.st().Data_File[0], "NACA 64-412.dat");
  EXPECT_EQ(t.st().Foil_Data_Count[0], 51);
  EXPECT_EQ(t.st().Flap_Angle[0], 0.0);  // the new-airfoil sequence ran
  EXPECT_NE(t.st().Lift_Coef[0][0], 0.0);  // and the analysis
  EXPECT_TRUE(t.services.messages.empty());
}

// In every case the missing 63 or 64 table leaves generation stopped, so the command must not put
// anything into the slot whichever button closes the dialog.
TEST(Create_Naca_6_7_Command, After_A_Missing_Profile_File_Ok_And_Cancel_Keep_The_Slot) {
  struct Case {
    const char* what;
    bool filled;            // the slot held an airfoil
    bool generated_first;   // a family whose file is there was generated before
    bool ok;                // the dialog is left with OK, else with Cancel
  };
  const Case cases[] = {
      {"filled, Cancel", true, false, false},
      {"filled, OK", true, false, true},
      {"empty, Cancel", false, false, false},
      {"empty, OK", false, false, true},
      {"filled, a section generated first, OK", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Test_App t;
    // A filled slot holds 41 points; its x values are saved to compare afterwards.
    if (c.filled) t.Fill_Slot(0, "Kept section", 41);
    const auto xs = t.st().Foil_X[0];
    // Only the 64 table is left out, so the opening 63 section generates and the message comes
    // from the later click.
    if (c.generated_first) {
      Install_Profiles(t.folder.path());
      fs::remove(t.folder.path() / "NACAProfiles" / "NACA64.npt");
    }
    t.services.dialog_scripts.push_back([&c](Modal_Dialog& d) {
      auto& dialog = dynamic_cast<Naca_6_7_Dialog&>(d);
      if (c.generated_first) dialog.Family_Click(F64);  // "63-" was generated on opening
      if (c.ok) {
        dialog.OK_Click();
      } else {
        dialog.Cancel_Click();
      }
      EXPECT_TRUE(dialog.Closed());
    });
    Run_Command(t.app, cmd::Create_Naca_6_7);
    // One message each time: the missing table, reported once, whether on opening or on the click.
    EXPECT_EQ(t.services.messages.size(), 1u);
    EXPECT_FALSE(t.st().Error_Flag);
    EXPECT_FALSE(t.st().Dialog_OK);
    if (c.filled) {
      EXPECT_EQ(t.st().Airfoil_Name[0], "Kept section");
      EXPECT_EQ(t.st().Foil_Data_Count[0], 41);
      EXPECT_EQ(t.st().Foil_X[0], xs);
    } else {
      EXPECT_FALSE(t.st().Current_Filled());
      EXPECT_EQ(t.st().Airfoil_Name[0], "");
    }
  }
}

// Cancel on an empty slot leaves it empty and the picture blank, but the thickness set before
// Cancel is remembered, along with the default 63 family's type code.
TEST(Create_Naca_6_7_Command, Cancel_On_An_Empty_Slot_Leaves_It_Empty) {
  Test_App t;
  Install_Profiles(t.folder.path());
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Naca_6_7_Dialog&>(d);
    dialog.Thickness_Bar_Change(180);
    dialog.Cancel_Click();
  });
  Run_Command(t.app, cmd::Create_Naca_6_7);
  EXPECT_FALSE(t.st().Current_Filled());
  EXPECT_EQ(t.st().Airfoil_Name[0], "");
  EXPECT_TRUE(t.picture.drawn.empty());
  EXPECT_EQ(t.st().NACA_Thickness, 18.0);
  EXPECT_EQ(t.st().NACA_Type, 630);
}

}  // namespace
}  // namespace corvane
