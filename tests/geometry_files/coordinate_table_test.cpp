// The coordinate table of the import dialogs: its rows, typing into cells, the buttons,
// the preview on the main picture and the checks.
#include "dialogs/coordinate_table.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

struct Table_Fixture : ::testing::Test {
  Test_App t;
  Coordinate_Table table{t.app};

  // Puts the points (chord fractions) into the working list and the table.
  void Load(const std::vector<std::pair<double, double>>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      t.st().Edit_X[static_cast<int>(i) + 1] = points[i].first;
      t.st().Edit_Y[static_cast<int>(i) + 1] = points[i].second;
    }
    table.Show_List(static_cast<int>(points.size()));
  }
  // A closed five-point section, lower trailing edge first.
  void Load_Five() { Load({{1, 0}, {0.5, -0.05}, {0, 0}, {0.5, 0.06}, {1, 0}}); }
  void Type(const std::string& keys) {
    for (char c : keys) table.Key_Press(static_cast<unsigned char>(c));
  }
  void Backspaces(int n) {
    for (int i = 0; i < n; ++i) table.Key_Press(Coordinate_Table::Backspace_Key);
  }
  std::vector<Drawn> Lines() const { return t.picture.Of_Kind(Drawn::Kind::Line); }
  std::vector<Drawn> Circles() const { return t.picture.Of_Kind(Drawn::Kind::Circle); }
  // Where a chord-fraction point lands in the preview (the recording picture is 1000 x 600).
  static std::pair<double, double> At(double x, double y) { return {(x - 0.5) * 950 + 500, -y * 950 + 450}; }
};

TEST_F(Table_Fixture, Shows_The_List_With_Ten_Spare_Rows) {
  EXPECT_EQ(table.Rows(), 260);
  EXPECT_EQ(table.Cell(0, 1), "X-Coordinate");
  EXPECT_EQ(table.Cell(0, 2), "Y-Coordinate");
  EXPECT_EQ(table.Row(), 0);
  EXPECT_EQ(table.Col(), 0);
  Load_Five();
  EXPECT_EQ(table.Count(), 5);
  EXPECT_EQ(table.Rows(), 15);
  EXPECT_EQ(table.Cell(2, 0), "2");
  EXPECT_EQ(table.Cell(2, 1), "0.500000");
  EXPECT_EQ(table.Cell(2, 2), "-0.050000");
  for (int r = 6; r < 15; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(table.Blank(r, c)) << r << "," << c;
  }
  EXPECT_EQ(Coordinate_Table::Column_Widths, (std::array<double, 3>{0.095, 0.42, 0.42}));
}

TEST_F(Table_Fixture, Typing_Into_An_Emptied_Cell_Stores_The_Number_When_The_Cell_Is_Left) {
  Load_Five();
  table.Cell_Click(2, 1);
  Backspaces(8);
  EXPECT_TRUE(table.Blank(2, 1));
  table.Key_Press(Coordinate_Table::Backspace_Key);  // nothing left to drop
  Type("-0.5");
  Type("a");  // any other key is ignored
  EXPECT_EQ(table.Cell(2, 1), "-0.5");
  EXPECT_EQ(t.st().Edit_X[2], 0.5) << "taken over only when the cell is left";
  t.picture.Reset_Recording();
  table.Cell_Click(3, 1);
  EXPECT_EQ(t.st().Edit_X[2], -0.5);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);  // the preview was drawn again
  EXPECT_DOUBLE_EQ(lines[0].x2, At(-0.5, -0.05).first);
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Table_Fixture, A_Refused_Key_Says_What_A_Cell_Takes) {
  Load_Five();
  table.Cell_Click(2, 1);
  EXPECT_EQ(table.Typing_Hint(), "");
  for (const char key : {'a', 'E', ',', ' '}) {
    Type(std::string(1, key));
    EXPECT_EQ(table.Typing_Hint(), msg::Cell_Keys) << key;
  }
  EXPECT_EQ(table.Cell(2, 1), "0.500000") << "the cell keeps its text";
  Type("1");
  EXPECT_EQ(table.Typing_Hint(), "") << "a key taken clears it";
  Type("x");
  table.Key_Press(Coordinate_Table::Backspace_Key);
  EXPECT_EQ(table.Typing_Hint(), "");
  Type("x");
  table.Cell_Click(3, 2);
  EXPECT_EQ(table.Typing_Hint(), "") << "so does another cell";
  EXPECT_TRUE(t.services.messages.empty()) << "a hint, not a message box at every key";
}

TEST_F(Table_Fixture, A_Second_Decimal_Point_Is_Refused_And_The_Text_Restored) {
  Load_Five();
  table.Cell_Click(4, 2);
  Type(".");
  EXPECT_EQ(table.Cell(4, 2), "0.060000.");
  table.Cell_Click(4, 1);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{"Only numeric data is allowed."});
  EXPECT_EQ(table.Cell(4, 2), "0.060000");
  EXPECT_EQ(t.st().Edit_Y[4], 0.06);
}

TEST_F(Table_Fixture, Typed_Values_Are_Rounded_To_Six_Decimals) {
  Load_Five();
  table.Cell_Click(2, 2);
  Backspaces(9);
  Type("-.1234567");
  table.Key_Press(Coordinate_Table::Enter_Key);
  EXPECT_EQ(t.st().Edit_Y[2], -0.123457);
  EXPECT_EQ(table.Row(), 3);  // Enter moves down one row
  EXPECT_EQ(table.Col(), 2);
}

TEST_F(Table_Fixture, Enter_Moves_Down_And_Keeps_The_Row_In_View) {
  Load_Five();
  table.Set_Visible_Rows(4);
  table.Cell_Click(1, 1);
  for (int i = 0; i < 5; ++i) table.Key_Press(Coordinate_Table::Enter_Key);
  EXPECT_EQ(table.Row(), 6);
  EXPECT_EQ(table.Top_Row(), 3);
  for (int i = 0; i < 20; ++i) table.Key_Press(Coordinate_Table::Enter_Key);
  EXPECT_EQ(table.Row(), 14) << "Enter stops at the last row";
}

TEST_F(Table_Fixture, The_Header_And_Row_Numbers_Take_No_Keys) {
  Load_Five();
  Type("12");
  EXPECT_EQ(table.Cell(0, 0), "");
  table.Select(3, 0);
  Type("7");
  EXPECT_EQ(table.Cell(3, 0), "3");
}

TEST_F(Table_Fixture, Values_Typed_After_The_List_Are_Kept_But_Not_Part_Of_It) {
  Load_Five();
  table.Cell_Click(7, 1);
  Type("0.3");
  table.Cell_Click(8, 1);
  EXPECT_EQ(t.st().Edit_X[7], 0.3);
  EXPECT_EQ(table.Count(), 5);
  EXPECT_EQ(Lines().size(), 4u);
  // On a full list the rows after it reach past the working list; nothing is stored there.
  std::vector<std::pair<double, double>> full;
  for (int i = 0; i < Max_Points; ++i) full.push_back({i / 249.0, 0.001 * i});
  Load(full);
  EXPECT_EQ(table.Rows(), 260);
  table.Cell_Click(259, 2);
  Type("5");
  table.Cell_Click(258, 2);
  EXPECT_EQ(table.Cell(259, 2), "5");
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Table_Fixture, Add_Coordinates_Opens_A_Blank_Point_Before_The_Current_Row) {
  Load_Five();
  table.Cell_Click(3, 1);
  t.picture.Reset_Recording();
  table.Add_Coordinates();
  EXPECT_EQ(table.Count(), 6);
  EXPECT_EQ(table.Rows(), 16);
  EXPECT_TRUE(table.Blank(3, 1));
  EXPECT_TRUE(table.Blank(3, 2));
  EXPECT_EQ(table.Cell(4, 1), "0.000000");  // the old point 3
  EXPECT_EQ(table.Cell(6, 0), "6");
  EXPECT_EQ(table.Cell(6, 1), "1.000000");
  EXPECT_EQ(t.st().Edit_X[6], 1.0);
  EXPECT_EQ(t.st().Edit_X[3], 0.0);
  // The neighbours are marked and joined in red.
  const auto circles = Circles();
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].color, (RGB{255, 128, 128}));
  EXPECT_DOUBLE_EQ(circles[0].x1, At(0.5, -0.05).first);
  EXPECT_DOUBLE_EQ(circles[1].x1, At(0, 0).first);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, (RGB{255, 0, 0}));
  EXPECT_EQ(table.First_Blank_Row(), 3);

  // A blank point moves on as a blank one when another point is added before it.
  table.Cell_Click(1, 1);
  table.Add_Coordinates();
  EXPECT_EQ(table.First_Blank_Row(), 1);
  EXPECT_TRUE(table.Blank(4, 1));
  EXPECT_EQ(table.Cell(2, 1), "1.000000");
}

TEST_F(Table_Fixture, Add_And_Delete_Do_Nothing_Outside_The_List) {
  Load_Five();
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{{0, 0}, {6, 1}, {12, 2}}) {
    table.Select(row, col);
    table.Add_Coordinates();
    table.Delete_Coordinates();
    EXPECT_EQ(table.Count(), 5);
  }
  table.Clear_List();
  table.Select(1, 1);
  table.Add_Coordinates();
  EXPECT_EQ(table.Count(), 0) << "an empty table cannot be filled by hand";
}

TEST_F(Table_Fixture, Add_Coordinates_Refuses_A_251st_Point) {
  std::vector<std::pair<double, double>> full;
  for (int i = 0; i < Max_Points; ++i) full.push_back({std::abs(1 - i / 125.0), 0.001 * i});
  Load(full);
  table.Select(100, 1);
  table.Add_Coordinates();
  EXPECT_EQ(table.Count(), 250);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Coordinate_List_Full()});
  EXPECT_FALSE(table.Blank(100, 1));
  EXPECT_EQ(t.st().Edit_X[100], full[99].first);
}

TEST_F(Table_Fixture, Delete_Coordinates_Closes_The_Gap_And_Checks_The_List) {
  Load_Five();
  table.Cell_Click(5, 1);
  table.Delete_Coordinates();  // the last point: nothing moves
  EXPECT_EQ(table.Count(), 4);
  EXPECT_EQ(table.Rows(), 14);
  EXPECT_EQ(table.Cell(4, 2), "0.060000");
  EXPECT_TRUE(table.Blank(5, 0));
  EXPECT_TRUE(table.Blank(5, 1));

  table.Cell_Click(2, 2);
  t.picture.Reset_Recording();
  table.Delete_Coordinates();
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.Cell(2, 0), "2");
  EXPECT_EQ(table.Cell(2, 1), "0.000000");
  EXPECT_EQ(table.Cell(3, 2), "0.060000");
  EXPECT_EQ(t.st().Edit_X[3], 0.5);
  EXPECT_EQ(Lines().size(), 2u);  // the preview of the shorter list
}

TEST_F(Table_Fixture, Delete_All_Asks_First) {
  Load_Five();
  t.services.answers = {Answer::No, Answer::Yes};
  EXPECT_FALSE(table.Delete_All());
  EXPECT_EQ(table.Count(), 5);
  EXPECT_TRUE(table.Delete_All());
  ASSERT_EQ(t.services.messages.size(), 2u);
  EXPECT_EQ(t.services.messages[0].text, "Are you sure you want to delete all?");
  EXPECT_EQ(t.services.messages[0].buttons, Buttons::Yes_No);
  EXPECT_EQ(t.services.messages[0].icon, Icon::None);
  EXPECT_EQ(t.services.messages[0].title, "");
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Rows(), 260);
  EXPECT_EQ(table.Top_Row(), 1);
  for (int r = 1; r < 260; ++r) EXPECT_TRUE(table.Blank(r, 0) && table.Blank(r, 1) && table.Blank(r, 2));
  EXPECT_TRUE(t.picture.drawn.empty());
}

TEST_F(Table_Fixture, Preview_Joins_The_Points_And_Passes_Over_Blank_Rows) {
  Load_Five();
  table.Draw_Preview();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) EXPECT_EQ(l.color, Black);
  EXPECT_DOUBLE_EQ(lines[0].x1, At(1, 0).first);
  EXPECT_DOUBLE_EQ(lines[0].y1, At(1, 0).second);
  EXPECT_DOUBLE_EQ(lines[1].x2, At(0, 0).first);
  EXPECT_DOUBLE_EQ(lines[2].y2, At(0.5, 0.06).second);
  EXPECT_EQ(t.st().View_Scale, 950);
  EXPECT_EQ(t.st().View_X0, 500);
  EXPECT_EQ(t.st().View_Y0, 450);

  table.Cell_Click(3, 2);
  Backspaces(8);
  table.Cell_Click(3, 1);  // a blank cell is not taken over
  EXPECT_EQ(t.st().Edit_Y[3], 0.0);
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_DOUBLE_EQ(lines[1].x1, At(0.5, -0.05).first);  // from point 2 straight to point 4
  EXPECT_DOUBLE_EQ(lines[1].x2, At(0.5, 0.06).first);
  EXPECT_DOUBLE_EQ(lines[1].y2, At(0.5, 0.06).second);
  EXPECT_TRUE(Circles().empty()) << "a row with a blank cell has no mark";
}

TEST_F(Table_Fixture, Clicking_Scrolling_And_Leaving_Redraw_And_Mark_The_Current_Row) {
  Load_Five();
  table.Cell_Click(4, 1);
  auto circles = Circles();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].radius, 4);
  EXPECT_EQ(circles[0].color, (RGB{255, 128, 128}));
  EXPECT_DOUBLE_EQ(circles[0].x1, At(0.5, 0.06).first);
  EXPECT_DOUBLE_EQ(circles[0].y1, At(0.5, 0.06).second);
  const int clears = t.picture.clears;
  table.Scroll(3);
  EXPECT_EQ(table.Top_Row(), 3);
  EXPECT_EQ(Circles().size(), 1u);
  table.Lost_Focus();
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(Lines().size(), 4u);
  EXPECT_EQ(t.picture.clears, clears + 2);
  table.Cell_Click(8, 1);  // after the list: no mark
  EXPECT_TRUE(Circles().empty());
}

TEST_F(Table_Fixture, Take_Over_Entry_Counts_A_Pending_Entry_Only) {
  Load({{1, 0}, {0.1234567, -0.05}, {0, 0}, {0.5, 0.06}, {1, 0}});
  table.Cell_Click(2, 1);
  EXPECT_TRUE(table.Take_Over_Entry());
  EXPECT_EQ(t.st().Edit_X[2], 0.1234567) << "an untouched cell keeps its full value";
  Type("9");
  EXPECT_TRUE(table.Take_Over_Entry());
  EXPECT_EQ(t.st().Edit_X[2], 0.123458);
  Type("..");
  EXPECT_FALSE(table.Take_Over_Entry());
  EXPECT_EQ(table.Cell(2, 1), "0.1234579");
}

struct Check_Case {
  const char* what;
  std::vector<std::pair<double, double>> points;
  std::string message;  // empty: no warning
  int top, row;
};

TEST_F(Table_Fixture, Checks_Point_Out_The_First_Fault) {
  auto section = [](std::vector<double> upper_x) {
    std::vector<std::pair<double, double>> p = {{1, 0}, {0.75, -0.03}, {0.5, -0.05}, {0.25, -0.05}, {0.1, -0.03}, {0, 0}};
    for (double x : upper_x) p.push_back({x, 0.04});
    return p;
  };
  const Check_Case cases[] = {
      {"sound", section({0.1, 0.25, 0.5, 0.75, 1}), "", 0, 0},
      {"x back on the upper surface", section({0.1, 0.25, 0.2, 0.75, 1}), msg::X_Not_Increasing(9), 6, 8},
      {"x standing on the upper surface", section({0.1, 0.25, 0.25, 0.75, 1}), msg::X_Not_Increasing(9), 6, 8},
      {"x back just after the leading edge", {{1, 0}, {0.5, -0.05}, {0, 0}, {0, 0.01}, {1, 0}}, msg::X_Not_Increasing(4), 1, 3},
      {"the last point is not checked", section({0.1, 0.25, 0.5, 0.75, 0.7}), "", 0, 0},
      {"the first two points coincide", {{1, 0}, {1, 0}, {0.5, -0.05}, {0, 0}, {0.5, 0.06}, {1, 0}}, msg::Zero_Length_Panel(1), 1, 1},
      // On the lower surface a repeated point already stops x from falling.
      {"a point repeated on the lower surface", {{1, 0}, {0.5, -0.05}, {0.5, -0.05}, {0, 0}, {0.5, 0.06}, {1, 0}}, msg::X_Not_Increasing(3), 1, 2},
      {"two points coincide further on", section({0.1, 0.25, 0.5, 1, 1}), msg::Zero_Length_Panel(10), 8, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.services.messages.clear();
    Load(c.points);
    table.Select(0, 0);
    table.Scroll(1);
    EXPECT_EQ(table.Run_Checks(), c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(t.services.messages.empty());
      continue;
    }
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(table.Top_Row(), c.top);
    EXPECT_EQ(table.Row(), c.row);
    EXPECT_EQ(table.Col(), 1);
  }
  EXPECT_EQ(msg::X_Not_Increasing(9),
            "There is an error in the data at coordinate pair 9\r\n"
            "The x coordinate is less than or equal to the coordinates at 8");
  EXPECT_EQ(msg::Zero_Length_Panel(10),
            "There is an error in the data at coordinate pairs 10 and 11\r\nwhich resulted in a zero length panel");
}

TEST_F(Table_Fixture, Checks_Of_A_Full_List_Falling_To_Its_End) {
  std::vector<std::pair<double, double>> falling;
  for (int i = 0; i < Max_Points; ++i) falling.push_back({1 - i / 249.0, 0.001 * i});
  Load(falling);
  EXPECT_TRUE(table.Run_Checks());
}

}  // namespace
}  // namespace corvane
