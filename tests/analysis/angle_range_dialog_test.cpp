#include "dialogs/angle_range_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Recording_Surface;
using testing::Test_App;

constexpr RGB Grey{204, 204, 204};
constexpr double W = 400, H = 300;

// A program just started (sweep -8 .. 22 degrees, 9 angles) with an airfoil in slot 0.
struct Angle_Range_Fixture : ::testing::Test {
  Test_App t;
  Airfoil_Store& st = t.st();
  Angle_Range_Dialog dialog{t.app};
  Recording_Surface box{Surface_Kind::Chart_Picture, W, H};

  void SetUp() override { t.Fill_Slot(0, "First", 41); }

  double Degrees(int slot, int i) const { return st.AoA[slot][i] / st.Deg_To_Rad; }
  std::vector<double> Proposed() const { return dialog.Proposed_Angles(); }
  // The sweep of every slot, evenly spaced from `first` to `last` degrees over `count` angles.
  void Set_Sweep(double first, double last, int count) {
    st.Num_Alpha = static_cast<std::int16_t>(count - 1);
    for (int s = 0; s < Slot_Count; ++s) {
      for (int i = 0; i < count; ++i) st.AoA[s][i] = (first + (last - first) * i / (count - 1)) * st.Deg_To_Rad;
    }
  }
};

void Expect_Angles(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

// ---- Opening ---------------------------------------------------------------------

TEST_F(Angle_Range_Fixture, Opens_On_The_Sweep_Of_Airfoil_0_With_Minimum_Selected) {
  Set_Sweep(-4, 16, 11);
  st.AoA[1][0] = -6 * st.Deg_To_Rad;  // other slots do not count
  st.Dialog_OK = true;
  dialog.Form_Load();
  Expect_Angles(Proposed(), {-4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16});
  EXPECT_TRUE(dialog.Minimum());
  EXPECT_TRUE(dialog.Options_Enabled());
  EXPECT_TRUE(dialog.Angle_Bar_Enabled());
  EXPECT_EQ(dialog.Angle_Bar().Min, 0);
  EXPECT_EQ(dialog.Angle_Bar().Max, 4000);
  EXPECT_EQ(dialog.Angle_Bar().Large_Change, 25);
  EXPECT_EQ(dialog.Angle_Bar().Value, 400);
  EXPECT_EQ(dialog.Angle_Label(), "-4.00");
  EXPECT_EQ(dialog.Number_Bar().Min, 8);
  EXPECT_EQ(dialog.Number_Bar().Max, 30);
  EXPECT_EQ(dialog.Number_Bar().Large_Change, 2);
  EXPECT_EQ(dialog.Number_Bar().Value, 10);
  EXPECT_EQ(dialog.Number_Label(), "11");
  EXPECT_FALSE(st.Dialog_OK);
  EXPECT_EQ(dialog.Caption(), "Angle Of Attack");

  dialog.Maximum_Click();
  EXPECT_EQ(dialog.Angle_Bar().Value, 2400);
  EXPECT_EQ(dialog.Angle_Label(), "16.00");
  dialog.Minimum_Click();
  EXPECT_EQ(dialog.Angle_Label(), "-4.00");
  EXPECT_FALSE(st.Dialog_OK);  // choosing an end changes nothing
}

TEST_F(Angle_Range_Fixture, In_The_Flight_Modes_Spreads_The_Angles_Of_Every_Slot_In_Use_And_Fixes_The_Ends) {
  for (const bool wing : {false, true}) {
    SCOPED_TRACE(wing ? "wing" : "constant lift");
    t.services.prompts.clear();
    st.mnuReynoldsNumber = false;
    st.mnuConstantLift = !wing;
    st.mnuWing = wing;
    t.Fill_Slot(2, "Third", 41);
    Set_Sweep(-3, 14, 9);
    // Each section has its own angles; slot 1 is empty and does not count.
    st.AoA[2][0] = -5 * st.Deg_To_Rad;
    st.AoA[2][8] = 12 * st.Deg_To_Rad;
    st.AoA[1][0] = -7.5 * st.Deg_To_Rad;
    st.AoA[1][8] = 25 * st.Deg_To_Rad;
    dialog.Form_Load();
    Expect_Angles(Proposed(), {-5, -2.625, -0.25, 2.125, 4.5, 6.875, 9.25, 11.625, 14});
    EXPECT_FALSE(dialog.Options_Enabled());
    EXPECT_FALSE(dialog.Angle_Bar_Enabled());
    EXPECT_EQ(dialog.Angle_Label(), "-5.00");

    // The angle cannot be typed either; the number of angles can.
    t.services.prompt_answers = {"12"};
    dialog.Angle_Label_Click();
    EXPECT_TRUE(t.services.prompts.empty());
    dialog.Number_Label_Click();
    EXPECT_EQ(dialog.Number_Label(), "12");
  }
}

TEST_F(Angle_Range_Fixture, An_End_Beyond_The_Angle_Bar_Leaves_The_Bar_At_Its_Limit) {
  st.mnuReynoldsNumber = false;
  st.mnuConstantLift = true;
  Set_Sweep(-9.5, 14, 9);
  dialog.Form_Load();
  EXPECT_EQ(dialog.Angle_Label(), "-9.50");
  EXPECT_EQ(dialog.Angle_Bar().Value, 0);
}

// ---- The ends of the sweep -------------------------------------------------------

TEST_F(Angle_Range_Fixture, The_Ends_Stay_At_Least_4_Degrees_Apart) {
  struct Case {
    bool maximum;
    int position;
    double first, last;
    int bar;
    const char* label;
  };
  // From the sweep -8 .. 22 degrees.
  const Case cases[] = {
      {false, 2800, 18, 22, 2600, "18.00"},   // 20 degrees held at 22 - 4
      {false, 2600, 18, 22, 2600, "18.00"},   // exactly 4 apart
      {false, 1155, 3.55, 22, 1155, "3.55"},
      {false, 0, -8, 22, 0, "-8.00"},
      {true, 0, -8, -4, 400, "-4.00"},        // -8 degrees held at -8 + 4
      {true, 3999, -8, 31.99, 3999, "31.99"},
      {true, 4000, -8, 32, 4000, "32.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    dialog.Form_Load();
    if (c.maximum) dialog.Maximum_Click();
    dialog.Angle_Bar_Change(c.position);
    EXPECT_NEAR(dialog.Alpha_List(0), c.first, 1e-12);
    EXPECT_NEAR(dialog.Alpha_List(8), c.last, 1e-12);
    EXPECT_EQ(dialog.Angle_Bar().Value, c.bar);
    EXPECT_EQ(dialog.Angle_Label(), c.label);
    EXPECT_EQ(dialog.Maximum(), c.maximum);
    // The inner angles are evenly spaced between the ends.
    for (int i = 1; i <= 8; ++i) {
      EXPECT_NEAR(dialog.Alpha_List(i) - dialog.Alpha_List(i - 1), (c.last - c.first) / 8, 1e-9) << i;
    }
    EXPECT_TRUE(st.Dialog_OK);
  }
}

TEST_F(Angle_Range_Fixture, Reset_Puts_Back_Minus_8_To_22_And_Selects_Minimum) {
  Set_Sweep(0, 10, 9);
  dialog.Form_Load();
  dialog.Maximum_Click();
  dialog.Reset_Click();
  Expect_Angles(Proposed(), {-8, -4.25, -0.5, 3.25, 7, 10.75, 14.5, 18.25, 22});
  EXPECT_TRUE(dialog.Minimum());
  EXPECT_EQ(dialog.Angle_Label(), "-8.00");
  EXPECT_EQ(dialog.Angle_Bar().Value, 0);
  EXPECT_TRUE(st.Dialog_OK);

  // With another number of angles the number is kept.
  dialog.Number_Bar_Change(12);
  dialog.Angle_Bar_Change(1000);
  dialog.Reset_Click();
  ASSERT_EQ(dialog.Last_Index(), 12);
  EXPECT_EQ(dialog.Alpha_List(0), -8);
  EXPECT_NEAR(dialog.Alpha_List(6), 7, 1e-12);
  EXPECT_EQ(dialog.Alpha_List(12), 22);
}

// ---- The number of angles --------------------------------------------------------

TEST_F(Angle_Range_Fixture, The_Number_Bar_Sets_The_Number_Of_Angles_Between_The_Same_Ends) {
  struct Case {
    int position;
    const char* label;
  };
  for (const Case c : {Case{8, "9"}, Case{30, "31"}, Case{15, "16"}}) {
    SCOPED_TRACE(c.position);
    dialog.Form_Load();
    dialog.Maximum_Click();
    dialog.Angle_Bar_Change(2400);  // -8 .. 16
    dialog.Number_Bar_Change(c.position);
    EXPECT_EQ(dialog.Last_Index(), c.position);
    EXPECT_EQ(Proposed().size(), static_cast<std::size_t>(c.position + 1));
    EXPECT_EQ(dialog.Number_Label(), c.label);
    EXPECT_EQ(dialog.Number_Bar().Value, c.position);
    EXPECT_EQ(dialog.Alpha_List(0), -8);
    EXPECT_EQ(dialog.Alpha_List(c.position), 16);
    EXPECT_NEAR(dialog.Alpha_List(1), -8 + 24.0 / c.position, 1e-12);
    // The selected end keeps its angle at its new index.
    EXPECT_EQ(dialog.Angle_Label(), "16.00");
  }
}

TEST_F(Angle_Range_Fixture, The_Number_Bar_Respaces_Reynolds_Numbers_And_Speeds_Of_Every_Slot_At_Once) {
  // Airfoil 0 from 1,000,000 at 100 ft/s to 2,000,000 at 50 ft/s; the others differ.
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= 30; ++i) {
      st.Reynolds[s][i] = 7e6 + s;
      st.Free_Stream_Velocity[s][i] = 300 + s;
    }
  }
  st.Reynolds[0][0] = 1e6;
  st.Reynolds[0][8] = 2e6;
  st.Free_Stream_Velocity[0][0] = 100;
  st.Free_Stream_Velocity[0][8] = 50;
  dialog.Form_Load();
  dialog.Number_Bar_Change(10);
  for (int s = 0; s < Slot_Count; ++s) {
    for (int i = 0; i <= 10; ++i) {
      EXPECT_NEAR(st.Reynolds[s][i], 1e6 + 1e5 * i, 1e-6) << s << ' ' << i;
      EXPECT_NEAR(st.Free_Stream_Velocity[s][i], 100 - 5 * i, 1e-9) << s << ' ' << i;
    }
    EXPECT_EQ(st.Reynolds[s][0], 1e6);
    EXPECT_EQ(st.Reynolds[s][10], 2e6);
    EXPECT_EQ(st.Free_Stream_Velocity[s][10], 50);
    EXPECT_EQ(st.Reynolds[s][11], 7e6 + s);  // beyond the sweep: untouched
  }
  EXPECT_EQ(st.Num_Alpha, 8);  // the sweep itself waits for OK
  EXPECT_TRUE(st.Dialog_OK);

  // The next change spreads from the ends at the new last index.
  dialog.Number_Bar_Change(8);
  EXPECT_NEAR(st.Reynolds[2][4], 1.5e6, 1e-6);
  EXPECT_EQ(st.Free_Stream_Velocity[1][8], 50);
}

// ---- Typed entries -----------------------------------------------------------------

TEST_F(Angle_Range_Fixture, Typed_Entries_Move_The_Bars_Within_Their_Ranges) {
  struct Case {
    bool maximum;
    bool number;
    const char* typed;
    const char* prompt;
    const char* range;  // message shown, or nothing
    const char* label;  // afterwards
  };
  const Case cases[] = {
      {false, false, "18", "Minimum Angle of Attack", nullptr, "18.00"},
      {false, false, "-8", "Minimum Angle of Attack", nullptr, "-8.00"},
      {false, false, "2.345", "Minimum Angle of Attack", nullptr, "2.35"},
      {false, false, "18.01", "Minimum Angle of Attack", "-8 and 18.", "-8.00"},
      {false, false, "-8.5", "Minimum Angle of Attack", "-8 and 18.", "-8.00"},
      {false, false, "abc", "Minimum Angle of Attack", nullptr, "-8.00"},
      {false, false, "", "Minimum Angle of Attack", nullptr, "-8.00"},
      {true, false, "32", "Maximum Angle of Attack", nullptr, "32.00"},
      {true, false, "-4", "Maximum Angle of Attack", nullptr, "-4.00"},
      {true, false, "-4.5", "Maximum Angle of Attack", "-4 and 32.", "22.00"},
      {true, false, "33", "Maximum Angle of Attack", "-4 and 32.", "22.00"},
      {false, true, "31", "Number of Calculations", nullptr, "31"},
      {false, true, "9", "Number of Calculations", nullptr, "9"},
      {false, true, "12", "Number of Calculations", nullptr, "12"},
      {false, true, "8", "Number of Calculations", "9 and 31.", "9"},
      {false, true, "32", "Number of Calculations", "9 and 31.", "9"},
      {false, true, "x", "Number of Calculations", nullptr, "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + " " + c.typed);
    t.services.prompts.clear();
    t.services.messages.clear();
    t.services.prompt_answers = {c.typed};
    dialog.Form_Load();
    if (c.maximum) dialog.Maximum_Click();
    if (c.number) {
      dialog.Number_Label_Click();
      EXPECT_EQ(dialog.Number_Label(), c.label);
    } else {
      dialog.Angle_Label_Click();
      EXPECT_EQ(dialog.Angle_Label(), c.label);
    }
    ASSERT_EQ(t.services.prompts.size(), 1u);
    EXPECT_EQ(t.services.prompts[0], c.prompt);
    if (c.range != nullptr) {
      ASSERT_EQ(t.services.messages.size(), 1u);
      EXPECT_EQ(t.services.messages[0].text, msg::Allowable_Range(c.range));
    } else {
      EXPECT_TRUE(t.services.messages.empty());
    }
  }
}

TEST_F(Angle_Range_Fixture, A_Typed_Number_Of_31_Puts_The_Bar_At_30) {
  t.services.prompt_answers = {"31"};
  dialog.Form_Load();
  dialog.Number_Label_Click();
  EXPECT_EQ(dialog.Number_Bar().Value, 30);
  EXPECT_EQ(Proposed().size(), 31u);
  EXPECT_EQ(dialog.Alpha_List(30), 22);
}

// ---- OK --------------------------------------------------------------------------

TEST_F(Angle_Range_Fixture, Ok_Stores_The_Sweep_For_All_Slots_And_Keeps_The_Shown_Angle_Inside) {
  struct Case {
    double shown, expected;  // degrees
  };
  for (const Case c : {Case{-8, -2}, Case{5, 5}, Case{22, 14}, Case{-2, -2}}) {
    SCOPED_TRACE(c.shown);
    st.Display_AoA = c.shown * st.Deg_To_Rad;
    dialog.Form_Load();
    dialog.Angle_Bar_Change(600);  // -2
    dialog.Maximum_Click();
    dialog.Angle_Bar_Change(2200);  // 14
    dialog.Number_Bar_Change(12);
    dialog.OK_Click();
    EXPECT_TRUE(dialog.Closed());
    ASSERT_EQ(st.Num_Alpha, 12);
    for (int s = 0; s < Slot_Count; ++s) {
      for (int i = 0; i <= 12; ++i) EXPECT_NEAR(Degrees(s, i), -2 + 16.0 / 12 * i, 1e-9) << s << ' ' << i;
    }
    EXPECT_NEAR(st.Display_AoA / st.Deg_To_Rad, c.expected, 1e-9);
    EXPECT_TRUE(st.Dialog_OK);
  }
}

TEST_F(Angle_Range_Fixture, Ok_Without_A_Change_Leaves_Each_Airfoils_Own_Angles) {
  struct Case {
    double shown, expected;  // degrees
  };
  // Airfoil 0 flies -3 .. 14 degrees, airfoil 1 -6 .. 12: the shown angle stays inside both.
  for (const Case c : {Case{-5, -5}, Case{-7, -6}, Case{20, 14}, Case{13, 13}}) {
    SCOPED_TRACE(c.shown);
    st.mnuReynoldsNumber = false;
    st.mnuConstantLift = true;
    t.Fill_Slot(1, "Second", 41);
    Set_Sweep(-3, 14, 9);
    st.AoA[1][0] = -6 * st.Deg_To_Rad;
    st.AoA[1][8] = 12 * st.Deg_To_Rad;
    const auto angles = st.AoA;
    st.Display_AoA = c.shown * st.Deg_To_Rad;
    dialog.Form_Load();
    dialog.OK_Click();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(st.AoA, angles);
    EXPECT_EQ(st.Num_Alpha, 8);
    EXPECT_FALSE(st.Dialog_OK);
    EXPECT_NEAR(st.Display_AoA / st.Deg_To_Rad, c.expected, 1e-9);
  }
}

TEST_F(Angle_Range_Fixture, The_Loaded_Sweep_Runs_From_The_Lowest_First_To_The_Highest_Last_Angle) {
  struct Case {
    bool second, third;            // loaded besides the first
    double first, last;            // degrees
  };
  const Case cases[] = {
      {false, false, -3, 14},
      {true, false, -6, 14},
      {false, true, -3, 20},
      {true, true, -6, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.second << c.third);
    Test_App fresh;
    Airfoil_Store& s = fresh.st();
    fresh.Fill_Slot(0, "First", 41);
    if (c.second) fresh.Fill_Slot(1, "Second", 41);
    if (c.third) fresh.Fill_Slot(2, "Third", 41);
    const double d = s.Deg_To_Rad;
    s.AoA[0][0] = -3 * d, s.AoA[0][8] = 14 * d;
    s.AoA[1][0] = -6 * d, s.AoA[1][8] = 12 * d;
    s.AoA[2][0] = 1 * d, s.AoA[2][8] = 20 * d;
    const Sweep_Ends ends = Loaded_Sweep_Ends(s);
    EXPECT_NEAR(ends.first / d, c.first, 1e-12);
    EXPECT_NEAR(ends.last / d, c.last, 1e-12);
  }
  // With nothing loaded, airfoil 0's.
  Test_App empty;
  const Sweep_Ends ends = Loaded_Sweep_Ends(empty.st());
  EXPECT_EQ(ends.first, empty.st().AoA[0][0]);
  EXPECT_EQ(ends.last, empty.st().AoA[0][empty.st().Num_Alpha]);
}

TEST_F(Angle_Range_Fixture, Closing_Otherwise_Stores_No_Angles) {
  dialog.Form_Load();
  dialog.Chart_Box_Resize(box);
  dialog.Reset_Click();
  dialog.Number_Bar_Change(10);
  dialog.Form_Unload();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(st.Num_Alpha, 8);
  EXPECT_NEAR(Degrees(0, 8), 22, 1e-9);
  // The chart box went with the window: nothing is drawn any more.
  box.Reset_Recording();
  dialog.Number_Bar_Change(12);
  EXPECT_TRUE(box.drawn.empty());
}

TEST_F(Angle_Range_Fixture, Help_Opens_Its_Page) {
  dialog.Form_Load();
  dialog.mnuHelp_Click();
  ASSERT_EQ(t.services.opened_documents.size(), 1u);
  EXPECT_EQ(t.services.opened_documents[0], st.App_Folder + "Help/HelpAoARange.htm");
}

// ---- The chart -------------------------------------------------------------------

struct Angle_Range_Chart : Angle_Range_Fixture {
  // The proposed-angle lines drawn: their angles, from their horizontal place.
  std::vector<double> Grey_Angles() const {
    std::vector<double> angles;
    for (const auto& d : box.Of_Kind(Drawn::Kind::Line)) {
      if (d.color == Grey) angles.push_back(st.Chart_Left + (d.x1 / W - 0.1) / 0.8 * (st.Chart_Right - st.Chart_Left));
    }
    return angles;
  }
  std::vector<Drawn> Grey_Lines() const {
    std::vector<Drawn> lines;
    for (const auto& d : box.Of_Kind(Drawn::Kind::Line)) {
      if (d.color == Grey) lines.push_back(d);
    }
    return lines;
  }
  // The black lines across the whole frame.
  int Frame_Lines() const {
    int count = 0;
    for (const auto& d : box.Of_Kind(Drawn::Kind::Line)) {
      if (d.color == Black && d.y1 == d.y2 && std::fabs(std::fabs(d.x2 - d.x1) - 0.8 * W) < 1e-9) ++count;
    }
    return count;
  }
  std::vector<std::string> Bottom_Numbers() const {
    std::vector<std::string> out;
    for (const auto& d : box.Of_Kind(Drawn::Kind::Text)) {
      if (std::fabs(d.y1 - 0.95 * H) < 1e-9) out.push_back(d.text);
    }
    return out;
  }
  std::vector<std::string> Left_Numbers() const {
    std::vector<std::string> out;
    for (const auto& d : box.Of_Kind(Drawn::Kind::Text)) {
      if (d.x1 + box.Text_Width(d.text) < 0.1 * W) out.push_back(d.text);
    }
    return out;
  }
  void Set_All(Per_Slot<Per_Angle<double>>& table, int slot, double value) {
    for (int i = 0; i <= 30; ++i) table[slot][i] = value;
  }
};

TEST_F(Angle_Range_Chart, Shows_The_Proposed_Angles_And_Follows_Every_Change) {
  dialog.Form_Load();
  EXPECT_EQ(box.clears, 0);  // no box yet
  dialog.Chart_Box_Resize(box);
  EXPECT_EQ(box.clears, 1);
  auto angles = Grey_Angles();
  ASSERT_EQ(angles.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(angles[static_cast<std::size_t>(i)], -8 + 3.75 * i, 1e-9);
  // From the lift's zero line (a third up the frame) to 8/5 of its lower bound above it.
  for (const auto& d : Grey_Lines()) {
    EXPECT_NEAR(d.y1, (0.95 - 0.8 / 3) * H, 1e-9);
    EXPECT_NEAR(d.y2, (0.95 - 0.8 * 2.6 / 3) * H, 1e-9);
    EXPECT_EQ(d.width, st.Screen_Parameter_Width);
  }

  dialog.Angle_Bar_Change(400);
  EXPECT_EQ(box.clears, 2);
  EXPECT_NEAR(Grey_Angles().front(), -4, 1e-9);
  dialog.Number_Bar_Change(12);
  EXPECT_EQ(Grey_Lines().size(), 13u);
  dialog.Reset_Click();
  EXPECT_EQ(box.clears, 4);
  EXPECT_NEAR(Grey_Angles().front(), -8, 1e-9);
}

TEST_F(Angle_Range_Chart, The_Degree_Range_Follows_The_Proposed_Ends) {
  struct Case {
    int first, last;  // bar positions
    double left, right;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {0, 3000, -8, 24, {"-8", "-4", "0", "4", "8", "12", "16", "20", "24"}},
      {400, 1600, -4, 12, {"-4", "0", "4", "8", "12"}},
      {799, 2000, -4, 12, {"-4", "0", "4", "8", "12"}},
      {800, 2001, 0, 16, {"0", "4", "8", "12", "16"}},
      {399, 2800, -8, 20, {"-8", "-4", "0", "4", "8", "12", "16", "20"}},
      {1000, 3601, 0, 32, {"0", "4", "8", "12", "16", "20", "24", "28", "32"}},
      {1000, 3600, 0, 28, {"0", "4", "8", "12", "16", "20", "24", "28"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    dialog.Form_Load();
    dialog.Chart_Box_Resize(box);
    dialog.Maximum_Click();
    dialog.Angle_Bar_Change(c.last);
    dialog.Minimum_Click();
    dialog.Angle_Bar_Change(c.first);
    EXPECT_EQ(st.Chart_Left, c.left);
    EXPECT_EQ(st.Chart_Right, c.right);
    EXPECT_EQ(Bottom_Numbers(), c.numbers);
  }
}

TEST_F(Angle_Range_Chart, Ranges_And_Lines_Follow_The_Results) {
  struct Case {
    bool viscous;
    double pitch, drag, lift;  // smallest pitch, largest drag and lift
    double lift_lower, lift_upper;
    int frame_lines;
    std::vector<std::string> lift_numbers;
  };
  const Case cases[] = {
      // Lift labels at the lower bound, the upper bound, 0 and half the upper bound.
      {false, -0.08, 0.01, 1.37, -0.75, 1.5, 6 + 4, {"-0.75", "1.50", "0.00", "0.75"}},
      {true, -0.08, 0.02, 1.37, -0.75, 1.5, 6 + 11 + 4, {"-0.75", "1.50", "0.00", "0.75"}},
      {true, -0.3, 0.15, 0.5, -0.5, 1, 6 + 11 + 4, {"-0.50", "1.00", "0.00", "0.50"}},
      {false, -0.6, 0, 3.6, -2, 4, 6 + 4, {"-2.00", "4.00", "0.00", "2.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lift);
    st.mnuViscous = c.viscous;
    st.mnuInviscid = !c.viscous;
    Set_All(st.Pitch_Coef, 0, c.pitch);
    Set_All(st.Drag_Coef, 0, c.drag);
    Set_All(st.Lift_Coef, 0, c.lift);
    dialog.Form_Load();
    dialog.Chart_Box_Resize(box);
    EXPECT_EQ(st.Chart_Lower, c.lift_lower);
    EXPECT_EQ(st.Chart_Upper, c.lift_upper);
    EXPECT_EQ(Frame_Lines(), c.frame_lines);
    EXPECT_EQ(Left_Numbers(), c.lift_numbers);
    // Only the lift and the degrees carry numbers.
    EXPECT_EQ(box.Of_Kind(Drawn::Kind::Text).size(), c.lift_numbers.size() + Bottom_Numbers().size());
  }
}

TEST_F(Angle_Range_Chart, The_Numbers_Take_A_Font_That_Fits_The_Margins_Of_The_Box) {
  struct Case {
    int font;  // the chart font chosen in the graphic options
    double width, height;
    double expected;
    bool inside;  // every number lies inside the box
  };
  const Case cases[] = {
      {8, 400, 300, 8, true},
      {12, 400, 300, 8, true},    // the lift numbers too wide for the left margin
      {12, 800, 600, 12, true},
      {10, 400, 200, 6, true},    // the degree numbers too high for the bottom margin
      {8, 200, 300, 6, false},    // 6 points at the smallest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.font << ' ' << c.width << 'x' << c.height);
    st.Screen_Font_Size = c.font;
    Recording_Surface small{Surface_Kind::Chart_Picture, c.width, c.height};
    dialog.Form_Load();
    dialog.Chart_Box_Resize(small);
    const auto texts = small.Of_Kind(Drawn::Kind::Text);
    ASSERT_FALSE(texts.empty());
    for (const auto& d : texts) {
      EXPECT_EQ(d.font_size, c.expected) << d.text;
      if (!c.inside) continue;
      EXPECT_GE(d.x1, 0) << d.text;
      EXPECT_LE(d.x1 + small.Text_Width(d.text), c.width) << d.text;
      EXPECT_LE(d.y1 + 1.5 * d.font_size, c.height) << d.text;
    }
    dialog.Form_Unload();
  }
}

TEST_F(Angle_Range_Chart, Draws_The_Curves_Of_Every_Loaded_Airfoil_In_Their_Colours) {
  t.Fill_Slot(1, "Second", 41);
  st.Num_Airfoil = 2;
  st.mnuViscous = true;
  st.mnuInviscid = false;
  for (int s = 0; s < 2; ++s) {
    for (int i = 0; i <= 8; ++i) {
      st.Lift_Coef[s][i] = 0.1 * i;
      st.Pitch_Coef[s][i] = -0.05;
      st.Drag_Coef[s][i] = 0.01;
    }
  }
  dialog.Form_Load();
  dialog.Chart_Box_Resize(box);
  std::set<std::tuple<int, int, int>> colours;
  for (const auto& d : box.Of_Kind(Drawn::Kind::Line)) colours.insert({d.color.Red, d.color.Green, d.color.Blue});
  for (const RGB c : {RGB{0, 0, 255}, RGB{0, 0, 175}, RGB{255, 0, 0}, RGB{175, 0, 0}, RGB{0, 255, 0}, RGB{0, 175, 0}}) {
    EXPECT_TRUE(colours.count({c.Red, c.Green, c.Blue})) << c.Red << ' ' << c.Green << ' ' << c.Blue;
  }
  // Symbols at the data points: circles for the first airfoil.
  EXPECT_FALSE(box.Of_Kind(Drawn::Kind::Circle).empty());
}

}  // namespace
}  // namespace corvane
