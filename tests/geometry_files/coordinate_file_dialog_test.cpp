// File > Open: the "Airfoil Data File" dialog from opening to OK or Cancel, run through the
// main window's command with scripted user answers.
#include "dialogs/coordinate_file_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "commands/main_commands.h"
#include "core/format.h"
#include "core/messages.h"
#include "dialogs/naca_4_5.h"
#include "geometry_files/coordinate_file.h"
#include "sample_outline.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Test_App;

// Paths into the test data folder; the tests below expect the Selig file to read as 69 points and
// the mixed one as 121 points, named "NACA 0012 (computed, two blocks)".
const std::string Selig = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";
const std::string Mixed = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_mixed.dat";

// A section (chord fractions, lower trailing edge first) in the layouts people write, as
// pairs of layout and file text.
std::vector<std::pair<std::string, std::string>> Layouts(const std::string& name, const std::vector<Point_3>& points) {
  // Writes one point as an "x y" text line; z is not written.
  auto line = [](const Point_3& p) { return Plain_Text(p.x) + " " + Plain_Text(p.y) + "\n"; };
  // Index of the smallest x, taken as the leading edge; min_element returns the first of equal
  // minima. With points running from the lower trailing edge, points[0..nose] is the lower surface
  // and points[nose..end] the upper one.
  const auto nose = static_cast<std::size_t>(
      std::min_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; }) - points.begin());
  // `spaced` starts with a newline, so the data in that layout begins after an empty line.
  std::string bottom, top, spaced = "\n", repeated, upper, lower;
  for (const auto& p : points) bottom += line(p);
  // `i-- > 0` walks size-1 down to 0 without the unsigned index wrapping, so `top` starts at the
  // upper trailing edge.
  for (std::size_t i = points.size(); i-- > 0;) {
    top += line(points[i]);
    // Adds a whitespace-only line after each point whose index leaves 4 on division by 9, e.g.
    // after indices 22, 13 and 4.
    spaced += line(points[i]) + (i % 9 == 4 ? "   \n" : "");
    // Writes the first emitted point (the upper trailing edge) and the nose twice each.
    repeated += line(points[i]) + (i + 1 == points.size() || i == nose ? line(points[i]) : "");
  }
  // Both blocks start at the leading edge and share the nose point: upper runs nose to the upper
  // trailing edge, lower runs nose back to index 0.
  for (std::size_t i = nose; i < points.size(); ++i) upper += line(points[i]);
  for (std::size_t i = nose + 1; i-- > 0;) lower += line(points[i]);
  // Point counts of the two blocks, upper first. For 61 points with the nose at index 30, both
  // counts are 31, and 31 + 31 - 1 = 61 because the nose is in both.
  const std::string counts = Plain_Text(static_cast<double>(points.size() - nose)) + " " + Plain_Text(static_cast<double>(nose + 1)) + "\n";
  // Eight layouts of the same points. Some also put non-coordinate lines before or after the data:
  // a date and a web address, description lines, or a line of four numbers.
  return {
      {"bottom surface first", name + "\n" + bottom},
      {"top surface first", name + "\n" + top},
      {"blank lines", name + "\n" + spaced + "\n\nDate 12/05/1998\nhttp://example.org/airfoil.dat\n"},
      {"two blocks", name + "\n" + counts + "\n" + upper + "\n" + lower},
      {"two blocks without separators", name + "\n" + counts + upper + lower},
      {"description lines", name + "\nSecond name line\n61 Data Points\nM=2.0% P=40.0% T=12.0%\n" + top},
      {"box line", name + "\n-0.5 1.5 -0.5 0.5\n" + top},
      {"repeated points", name + "\n" + repeated},
  };
}

// Each test gets a fresh Test_App, so queued answers, messages and the store never carry over
// between tests.
struct Dialog_Fixture : ::testing::Test {
  Test_App t;

  // Binary mode keeps "\n" as written. The temporary stream is closed at the end of the statement,
  // so the file is complete before the path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = t.folder.str() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Queues one answer for the file chooser: the chosen path and its folder with a trailing slash.
  // The first test shows that this folder becomes Airfoil_Folder after OK.
  void Choose(const std::string& path) {
    t.services.file_choices.push_back(
        {File_Outcome::Chosen, path, std::filesystem::path(path).parent_path().string() + "/"});
  }
  // File > Open with `path` chosen at once; `script` then acts in the dialog.
  void Open(const std::string& path, std::function<void(Coordinate_File_Dialog&)> script) {
    // An empty path queues no choice. Opens_On_The_Slot_And_A_Cancelled_Chooser_Keeps_The_Table
    // runs this way and expects the dialog to show the slot as it was.
    if (!path.empty()) Choose(path);
    // The script is queued before the command runs, so it is there when the command shows the
    // dialog. ASSERT_NE inside the lambda only leaves the lambda.
    t.services.dialog_scripts.push_back([script](Modal_Dialog& d) {
      auto* dialog = dynamic_cast<Coordinate_File_Dialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      script(*dialog);
    });
    // The tests check the store right after this call, once the dialog has closed.
    Run_Command(t.app, cmd::Open);
  }
  // Point i of the current slot as chord fractions.
  std::pair<double, double> Stored(int i) const {
    const auto& st = *t.store;
    // Slot 0 holds feet centred on mid-chord, so x/chord + 0.5 gives back the chord fraction. With
    // the first test's numbers, 2.0 / 4 + 0.5 = 1.0. Points are indexed from 1.
    return {st.Foil_X[0][i] / st.Chord[0] + 0.5, st.Foil_Y[0][i] / st.Chord[0]};
  }
};

TEST_F(Dialog_Fixture, Reads_A_File_And_OK_Stores_It_In_The_Slot) {
  // A known starting folder, so the test can check it is passed to the chooser and then replaced
  // by the chosen file's folder.
  t.st().Airfoil_Folder = "/coordinates/";
  t.st().Hinge_X[0] = 0.3;  // the new shape resets the control surface
  Open(Selig, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(d.Data_File_Text(), Selig);
    EXPECT_EQ(d.Name_Text(), "NACA 0012 (computed, 69 points)");
    const Coordinate_Table& table = d.Table();
    EXPECT_EQ(table.Count(), 69);
    // The table has more rows than points; the rows past Count are blank.
    EXPECT_EQ(table.Rows(), 79);
    // Column 1 is x and column 2 is y. Row 1 is the file's first point, the trailing edge.
    EXPECT_EQ(table.Cell(1, 1), "1.000000");
    EXPECT_EQ(table.Cell(1, 2), "-0.001260");
    EXPECT_EQ(table.Row(), 0);
    // 69 points make 68 preview segments, one between each neighbouring pair.
    EXPECT_EQ(t.picture.Of_Kind(Drawn::Kind::Line).size(), 68u);  // the preview
    EXPECT_FALSE(t.st().Slot_Filled(0)) << "the slot is written by OK only";
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Airfoil Data File"});
  ASSERT_EQ(t.services.file_requests.size(), 1u);
  const File_Request& request = t.services.file_requests[0];
  EXPECT_EQ(request.Mode, File_Mode::Open);
  EXPECT_EQ(request.Start_Folder, "/coordinates/");
  EXPECT_EQ(request.Filter, " (*.dat) |*.dat| (*.cor) |*.cor|All Files (*.*)|*.*");
  // Index 1 picks the first filter pair, *.dat.
  EXPECT_EQ(request.Filter_Index, 1);
  EXPECT_TRUE(t.services.messages.empty());

  const auto& st = t.st();
  EXPECT_EQ(st.Airfoil_Folder, std::string(CORVANE_TEST_DATA_DIR) + "/");
  // FileNames.txt in the application folder now records the data folder.
  EXPECT_NE(Read_Text_File(st.App_Folder + "FileNames.txt").value_or("").find(CORVANE_TEST_DATA_DIR),
            std::string::npos);
  EXPECT_EQ(st.Data_File[0], Selig);
  EXPECT_EQ(st.Airfoil_Name[0], "NACA 0012 (computed, 69 points)");
  ASSERT_EQ(st.Foil_Data_Count[0], 69);
  EXPECT_EQ(st.Foil_X[0][1], 2.0);  // feet, centred on mid-chord: (1 - 0.5) * 4
  EXPECT_DOUBLE_EQ(st.Foil_Y[0][1], -0.00126 * 4);
  // Point 35 is the middle of 69, the leading edge: (0 - 0.5) * 4 = -2.0.
  EXPECT_EQ(st.Foil_X[0][35], -2.0);
  EXPECT_EQ(st.Hinge_X[0], 0.7);
  // Dialog_OK being false here is what the test takes as the sign that the analysis ran.
  EXPECT_FALSE(st.Dialog_OK) << "the analysis ran after OK";
  EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty()) << "and the main view shows the airfoil";
}

TEST_F(Dialog_Fixture, OK_After_A_Failed_Open_Shows_The_Kept_Airfoil_But_A_Table_Emptied_By_Hand_Empties_The_Slot) {
  t.Fill_Slot(0, "Kept", 21);
  const auto xs = t.st().Foil_X[0];
  // A header line of two counts with no points after it, so no coordinates are read.
  const std::string broken = Write("broken.dat", "Broken\n10 10\n");  // a mixed layout cut short
  Open(broken, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(d.Table().Count(), 0);
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  // The kept 21 points survive both the failed read and OK.
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
  EXPECT_EQ(t.st().Foil_X[0], xs);
  EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty()) << "the kept airfoil is shown again";

  Open(Selig, [&](Coordinate_File_Dialog& d) {
    // Answers are queued before the click, so the delete confirmation gets Yes.
    t.services.answers = {Answer::Yes};
    d.Delete_All_Click();
    EXPECT_EQ(d.Table().Count(), 0);
    d.OK_Click();
  });
  EXPECT_FALSE(t.st().Slot_Filled(0)) << "OK on a list the user deleted leaves the slot empty";
}

TEST_F(Dialog_Fixture, Reads_The_Mixed_Layout) {
  Open(Mixed, [&](Coordinate_File_Dialog& d) { d.OK_Click(); });
  ASSERT_EQ(t.st().Foil_Data_Count[0], 121);
  // Point 61 is the middle of 121 and is the leading edge at x = 0. Point 2 lies below the chord,
  // so the stored list starts on the lower surface.
  EXPECT_EQ(Stored(61).first, 0.0);
  EXPECT_LT(Stored(2).second, 0.0);
}

TEST_F(Dialog_Fixture, Cancel_Restores_The_Slot_But_Keeps_The_Chosen_File) {
  t.Fill_Slot(0, "Before", 31);
  const auto before = Stored(2);
  Open(Selig, [&](Coordinate_File_Dialog& d) {
    // The slot already carries the file's name while the dialog is open; Cancel is what puts the
    // old one back.
    EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 0012 (computed, 69 points)");
    d.Cancel_Click();
    EXPECT_TRUE(d.Closed());
  });
  const auto& st = t.st();
  EXPECT_EQ(st.Airfoil_Name[0], "Before");
  EXPECT_EQ(st.Foil_Data_Count[0], 31);
  EXPECT_EQ(Stored(2), before);
  // The data file path is not restored: it stays the file chosen in this session.
  EXPECT_EQ(st.Data_File[0], Selig);
  EXPECT_FALSE(st.Dialog_OK);
  EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty()) << "the old airfoil is drawn again";
}

TEST_F(Dialog_Fixture, Opens_On_The_Slot_And_A_Cancelled_Chooser_Keeps_The_Table) {
  t.Fill_Slot(0, "Held", 21);
  t.st().Data_File[0] = "held.dat";
  Open("", [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(d.Name_Text(), "Held");
    EXPECT_EQ(d.Data_File_Text(), "");
    // Opening without a file clears the slot's data file path as well as the box.
    EXPECT_EQ(t.st().Data_File[0], "");
    EXPECT_EQ(d.Table().Count(), 21);
    // Row 11 is the middle of 21 points, the leading edge.
    EXPECT_EQ(d.Table().Cell(11, 1), "0.000000");  // the leading edge as a chord fraction
    EXPECT_EQ(d.Table().Row(), 0);
    EXPECT_EQ(t.st().Edit_X[1], 1.0);
    d.OK_Click();
  });
  // The chooser was asked once only; the dialog did not ask again.
  EXPECT_EQ(t.services.file_requests.size(), 1u);
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
  EXPECT_EQ(t.st().Airfoil_Name[0], "Held");
}

TEST_F(Dialog_Fixture, A_File_That_Fails_Empties_The_Table) {
  t.Fill_Slot(0, "Before", 21);
  const std::string path = Write("words.dat", "Words\nNACA 0012 section\nno coordinates\n");
  Open(path, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Line_2_Not_Numeric()});
    EXPECT_EQ(d.Table().Count(), 0);
    // The emptied table still has blank rows (260 here); it does not shrink to none.
    EXPECT_EQ(d.Table().Rows(), 260);
    EXPECT_TRUE(d.Table().Blank(1, 1));
    EXPECT_EQ(d.Data_File_Text(), path);
    EXPECT_EQ(d.Name_Text(), "Before") << "the name box is not filled from a failed file";
    // A failed read draws nothing and leaves Error_Flag unset.
    EXPECT_TRUE(t.picture.drawn.empty());
    EXPECT_FALSE(t.st().Error_Flag);
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  // Nothing was read: OK leaves the slot as it was, as Cancel would.
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
  EXPECT_EQ(t.st().Airfoil_Name[0], "Before");
  EXPECT_FALSE(t.st().Dialog_OK);
}

TEST_F(Dialog_Fixture, A_File_Over_250_Points_Is_Re_Spaced_On_Yes_And_Refused_On_No) {
  t.Fill_Slot(0, "Before", 21);
  // A thin oval of 300 points, upper trailing edge first, after a line of text.
  std::string text = "Long\nOval of 300 points\n";
  // theta runs from 0 to 2π, so the first and last points are both (1, 0) and sin is positive just
  // after the start, on the upper surface. No k gives theta = π exactly, so the smallest x is
  // about 2.8e-5, not 0. The test shows Not_Normalized reported for this file.
  for (int k = 0; k < 300; ++k) {
    const double theta = 2 * 3.141592653589793 * k / 299;
    text += Plain_Text(0.5 * (1 + std::cos(theta))) + " " + Plain_Text(0.05 * std::sin(theta)) + "\n";
  }
  const std::string path = Write("long.dat", text);
  // The two OKs answer the information messages and No answers the re-spacing question; the
  // refusal then adds Too_Many_File_Points.
  t.services.answers = {Answer::OK, Answer::OK, Answer::No};
  Open(path, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), (std::vector<std::string>{msg::Line_Ignored(2), msg::Not_Normalized(),
                                                                    msg::Respace_Question(300),
                                                                    msg::Too_Many_File_Points()}));
    EXPECT_EQ(t.services.messages[2].buttons, Buttons::Yes_No);
    EXPECT_EQ(t.services.messages[2].icon, Icon::Question);
    // After a refusal the dialog keeps the slot's 21 points, an empty file box and the old name.
    EXPECT_EQ(d.Table().Count(), 21);
    EXPECT_EQ(d.Data_File_Text(), "");
    EXPECT_EQ(d.Name_Text(), "Before");
    EXPECT_EQ(t.st().Airfoil_Name[0], "Before");

    // Second attempt in the same dialog: Yes to the same question re-spaces 300 points to 241.
    t.services.messages.clear();
    t.services.answers = {Answer::OK, Answer::OK, Answer::Yes};
    Choose(path);
    d.Open_Click();
    EXPECT_EQ(t.services.Message_Texts(), (std::vector<std::string>{msg::Line_Ignored(2), msg::Not_Normalized(),
                                                                    msg::Respace_Question(300)}));
    EXPECT_EQ(d.Table().Count(), 241);
    EXPECT_EQ(d.Data_File_Text(), path);
    EXPECT_EQ(d.Name_Text(), "Long");
    d.OK_Click();
  });
  const auto& st = t.st();
  ASSERT_EQ(st.Foil_Data_Count[0], 241);
  EXPECT_FALSE(st.Error_Flag);
  // The trailing-edge points are the file's, turned to start on the lower surface; the others
  // lie on the oval, cosine-spaced ahead of 30 per cent of the chord.
  EXPECT_EQ(Stored(1).first, 1.0);
  EXPECT_EQ(Stored(241).first, 1.0);
  EXPECT_NEAR(Stored(121).first, 0.0, 1e-12);
  for (int i = 2; i <= 240; ++i) {
    const auto [x, y] = Stored(i);
    // hypot(2x - 1, y / 0.05) = 1 is the oval's equation in chord fractions. For example x = 0.5 +
    // 0.5 cos θ and y = 0.05 sin θ give cos²θ + sin²θ = 1.
    EXPECT_NEAR(std::hypot(2 * x - 1, y / 0.05), 1.0, 1e-3) << i;
    if (i != 121) {
      // Points before 121 lie below the chord and points after it above, although the file started
      // on the upper surface.
      EXPECT_EQ(y < 0, i < 121) << i;
    }
  }
}

TEST_F(Dialog_Fixture, A_File_That_Cannot_Be_Read_Is_Reported) {
  const std::string missing = t.folder.str() + "/missing.dat";
  Open(missing, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Data_File_Unreadable(missing)});
    EXPECT_EQ(d.Table().Count(), 0);
    // A folder is no file either.
    Choose(t.folder.str());
    d.Open_Click();
    // A folder as the choice gives a second message on top of the first.
    EXPECT_EQ(t.services.messages.size(), 2u);
    d.Cancel_Click();
  });
  EXPECT_FALSE(t.st().Slot_Filled(0));
}

TEST_F(Dialog_Fixture, Normalises_A_File_In_Percent_Of_Chord) {
  // Values up to 100 are percent of chord; the reader reports Not_Normalized and divides them
  // down.
  const std::string path = Write(
      "percent.dat", "Percent\n100 0\n75 -4\n50 -6\n25 -6\n10 -4\n0 0\n10 5\n25 7\n50 6\n75 4\n100 0\n");
  Open(path, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Not_Normalized()});
    // Row 3 is the file's third point, (50, -6), so the file order is kept.
    EXPECT_EQ(d.Table().Cell(3, 1), "0.500000");
    EXPECT_EQ(d.Table().Cell(3, 2), "-0.060000");
    d.OK_Click();
  });
  EXPECT_EQ(Stored(3), (std::pair<double, double>{0.5, -0.06}));
}

TEST_F(Dialog_Fixture, Checks_Warn_But_OK_Stores_A_Zero_Length_Panel) {
  // A repeated point of a file is dropped on reading; one in the slot is warned about.
  t.Fill_Slot(0, "Twice", 21);
  // Copying point 1 into point 2 gives the slot a panel of zero length between them.
  t.st().Foil_X[0][2] = t.st().Foil_X[0][1];
  t.st().Foil_Y[0][2] = t.st().Foil_Y[0][1];
  Open("", [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Zero_Length_Panel(1)});
    // The warning scrolls the table to the panel's first point.
    EXPECT_EQ(d.Table().Top_Row(), 1);
    d.OK_Click();
  });
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
}

TEST_F(Dialog_Fixture, Repeats_Blank_Lines_And_Text_In_A_File_Never_Reach_The_Analysis) {
  // The leading edge written twice with a note and a blank line between, the trailing edge
  // twice, a trailing note: read, told about once each, and analysed.
  std::string text = "Untidy\n\n";
  for (const char* line : {"1 0.00126", "1 0.00126", "0.75 0.043", "0.5 0.0529", "0.25 0.0588", "0.1 0.0468",
                           "0.025 0.0262", "0 0", "lower surface", "", "0 0", "0.025 -0.0262", "0.1 -0.0468",
                           "0.25 -0.0588", "0.5 -0.0529", "0.75 -0.043", "1 -0.00126", "", "from the web"}) {
    text += line + std::string("\n");
  }
  const std::string path = Write("untidy.dat", text);
  Open(path, [&](Coordinate_File_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(),
              (std::vector<std::string>{msg::Line_Ignored(11), msg::Line_Ignored(21), msg::Repeated_Points_Dropped(4, 2)}));
    EXPECT_EQ(d.Table().Count(), 13);
    d.OK_Click();
  });
  const auto& st = t.st();
  ASSERT_EQ(st.Foil_Data_Count[0], 13);
  // OK adds no message to the three from reading.
  EXPECT_EQ(t.services.messages.size(), 3u) << t.services.Message_Texts().back();
  for (int j = 0; j <= st.Num_Alpha; ++j) {
    // Thin-airfoil theory gives a lift coefficient near 2π sin(α) for this symmetric section; each
    // angle is allowed 0.25 from it.
    EXPECT_NEAR(st.Lift_Coef[0][j], 2 * 3.14159 * std::sin(st.AoA[0][j]), 0.25) << j;
  }
}

TEST_F(Dialog_Fixture, Every_Layout_Of_A_Section_Reads_And_Analyses_Alike_And_Plausibly) {
  // Makes a NACA section with the given parameters through the 4/5-digit dialog, then reads slot 0
  // back as chord fractions, lower trailing edge first.
  auto generated = [&](int type, double thickness, double camber, double position) {
    Airfoil_Store& st = t.st();
    st.NACA_Type = static_cast<std::int16_t>(type);
    st.NACA_Thickness = thickness;
    st.NACA_MaxMean = camber;
    st.NACA_MaxMeanPosition = position;
    t.services.dialog_scripts.push_back([](Modal_Dialog& d) { dynamic_cast<Naca_4_5_Dialog&>(d).OK_Click(); });
    Run_Command(t.app, cmd::Create_Naca_4_5);
    std::vector<Point_3> points;
    for (int i = 1; i <= st.Foil_Data_Count[0]; ++i) points.push_back({Stored(i).first, Stored(i).second, 0});
    return points;
  };
  const std::pair<std::string, std::vector<Point_3>> sections[] = {
      {"NACA 2412", generated(4, 12, 2, 40)},
      {"NACA 23012", generated(230, 12, 0, 0)},
      {"Aft loaded", testing::Aft_Loaded_Outline()},
      {"NACA 2412 of 301 points", testing::Naca_Outline(301)},
  };
  const auto& st = t.st();
  for (const auto& [name, points] : sections) {
    std::vector<double> first;  // lift coefficients of the first layout
    for (const auto& [layout, text] : Layouts(name, points)) {
      SCOPED_TRACE(name + ", " + layout);
      t.services.messages.clear();
      Open(Write("layout.dat", text), [](Coordinate_File_Dialog& d) { d.OK_Click(); });
      // Sections of more than 250 points are expected to be stored as 241, as in the oval test.
      ASSERT_EQ(st.Foil_Data_Count[0], points.size() > 250 ? 241 : static_cast<int>(points.size()));
      // Information messages may appear, but none may be a failure report.
      for (const auto& m : t.services.Message_Texts()) EXPECT_FALSE(msg::Is_Failure_Report(m)) << m;
      std::vector<double> cl(st.Lift_Coef[0].begin(), st.Lift_Coef[0].begin() + st.Num_Alpha + 1);
      for (const double c : cl) EXPECT_LT(std::fabs(c), 5);
      // The lift slope per degree between the two angles nearest zero lift.
      std::size_t k = 0;
      // Picks the neighbouring pair of angles whose lift coefficients most nearly cancel, i.e. the
      // pair around zero lift. For example, -0.2 and 0.3 sum to 0.1 and beat 0.3 and 0.8.
      for (std::size_t j = 1; j + 1 < cl.size(); ++j) {
        if (std::fabs(cl[j] + cl[j + 1]) < std::fabs(cl[k] + cl[k + 1])) k = j;
      }
      // AoA is in radians; dividing the step by Deg_To_Rad gives the slope per degree. 2π per
      // radian is about 0.11 per degree, inside the 0.05 to 0.15 bounds.
      const double slope = (cl[k + 1] - cl[k]) / ((st.AoA[0][k + 1] - st.AoA[0][k]) / st.Deg_To_Rad);
      EXPECT_GT(slope, 0.05);
      EXPECT_LT(slope, 0.15);
      // The first layout of each section is the reference; `first` is reset for every section. The
      // first layout is compared with itself.
      if (first.empty()) first = cl;
      for (std::size_t j = 0; j < cl.size(); ++j) EXPECT_NEAR(cl[j], first[j], 1e-9) << j;
    }
  }
}

TEST_F(Dialog_Fixture, Asks_For_A_Missing_Name) {
  Open(Selig, [&](Coordinate_File_Dialog& d) {
    // Clears the name box before OK, so OK must ask about the missing name.
    d.Name_Change("");
    t.services.answers = {Answer::Yes};
    d.OK_Click();
    EXPECT_FALSE(d.Closed()) << "Yes returns to the dialog";
    ASSERT_EQ(t.services.messages.size(), 1u);
    // The message text uses a CRLF line break.
    EXPECT_EQ(t.services.messages[0].text, "There is no airfoil name.  Do you\r\nwant to name it before continuing?");
    EXPECT_EQ(t.services.messages[0].buttons, Buttons::Yes_No);
    EXPECT_EQ(t.services.messages[0].icon, Icon::Question);
    EXPECT_FALSE(t.st().Slot_Filled(0));
    d.Name_Change("Renamed");
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  EXPECT_EQ(t.st().Airfoil_Name[0], "Renamed");

  Open(Selig, [&](Coordinate_File_Dialog& d) {
    d.Name_Change("");
    t.services.answers = {Answer::No};
    d.OK_Click();
    // With No, OK stores the airfoil under an empty name.
    EXPECT_TRUE(d.Closed()) << "No goes on without a name";
  });
  EXPECT_EQ(t.st().Airfoil_Name[0], "");
  EXPECT_EQ(t.st().Foil_Data_Count[0], 69);
}

TEST_F(Dialog_Fixture, OK_Finds_Blank_Cells) {
  Open(Selig, [&](Coordinate_File_Dialog& d) {
    Coordinate_Table& table = d.Table();
    // Selecting row 40 and clicking Add inserts a blank row there, giving 70 points.
    table.Cell_Click(40, 2);
    d.Add_Click();
    EXPECT_EQ(table.Count(), 70);
    // Scrolls away first, so the test can check that OK scrolls back to the blank row.
    table.Scroll(1);
    t.services.messages.clear();
    d.OK_Click();
    EXPECT_FALSE(d.Closed());
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{"There is blank data in the file at line 40"});
    // The blank row is shown with the top row two above it and made the current row.
    EXPECT_EQ(table.Top_Row(), 38);
    EXPECT_EQ(table.Row(), 40);
    // Filled in, OK goes through.
    table.Cell_Click(40, 1);
    for (char c : std::string("0.03")) table.Key_Press(c);
    table.Cell_Click(40, 2);
    for (char c : std::string("-0.02")) table.Key_Press(c);
    // "-0.02" is still being typed in the current cell, yet OK reads it.
    d.OK_Click();  // the entry still in the current cell counts
    EXPECT_TRUE(d.Closed());
  });
  ASSERT_EQ(t.st().Foil_Data_Count[0], 70);
  EXPECT_NEAR(Stored(40).first, 0.03, 1e-12);
  EXPECT_NEAR(Stored(40).second, -0.02, 1e-12);
}

TEST_F(Dialog_Fixture, Adding_At_Row_1_Leaves_Blank_Data_At_Line_1) {
  Open(Selig, [&](Coordinate_File_Dialog& d) {
    d.Table().Cell_Click(1, 1);
    d.Add_Click();
    d.OK_Click();
    EXPECT_FALSE(d.Closed());
    EXPECT_EQ(t.services.Message_Texts().back(), msg::Blank_Data(1));
    // A blank first row scrolls the top row to 1.
    EXPECT_EQ(d.Table().Top_Row(), 1);
    d.Cancel_Click();
  });
  EXPECT_FALSE(t.st().Slot_Filled(0));
}

TEST_F(Dialog_Fixture, Delete_All_Empties_The_Boxes_And_The_List) {
  Open(Selig, [&](Coordinate_File_Dialog& d) {
    t.services.answers = {Answer::Yes};
    // With Yes the name box, the file box and the list are all emptied.
    d.Delete_All_Click();
    EXPECT_EQ(d.Name_Text(), "");
    EXPECT_EQ(d.Data_File_Text(), "");
    EXPECT_EQ(d.Table().Count(), 0);
    // "&Open" again reads another file into the emptied table.
    Choose(Mixed);
    d.Open_Click();
    EXPECT_EQ(d.Table().Count(), 121);
    EXPECT_EQ(d.Name_Text(), "NACA 0012 (computed, two blocks)");
    d.OK_Click();
  });
  EXPECT_EQ(t.st().Foil_Data_Count[0], 121);
}

TEST_F(Dialog_Fixture, Help_Opens_The_Data_File_Topic) {
  Open("", [&](Coordinate_File_Dialog& d) {
    d.Help_Click();
    d.Cancel_Click();
  });
  // Help opens a page under the application folder, not a web address.
  EXPECT_EQ(t.services.opened_documents, std::vector<std::string>{t.st().App_Folder + "Help/HelpDataFiles.htm"});
}

TEST_F(Dialog_Fixture, Saved_Files_Open_To_The_Same_Points) {
  t.Fill_Slot(0, "Saved", 41);
  const auto& st = t.st();
  const std::pair<Command, std::string> layouts[] = {{cmd::Save_Top_First, "top.dat"},
                                                     {cmd::Save_Bottom_First, "bottom.dat"},
                                                     {cmd::Save_Mixed, "mixed.dat"}};
  for (const auto& [command, name] : layouts) {
    SCOPED_TRACE(name);
    // Airfoil selects the slot the commands work on: 0 is saved from, and 1 is opened into, so
    // each file can be checked against slot 0.
    t.st().Airfoil = 0;
    Choose(t.folder.str() + "/" + name);
    Run_Command(t.app, command);
    t.st().Airfoil = 1;
    Open(t.folder.str() + "/" + name, [&](Coordinate_File_Dialog& d) { d.OK_Click(); });
    ASSERT_EQ(st.Foil_Data_Count[1], 41);
    EXPECT_EQ(st.Airfoil_Name[1], "Saved");
    for (int i = 1; i <= 41; ++i) {
      // The bound is 5e-8 scaled by 4, the factor between chord fractions and stored feet in the
      // first test.
      EXPECT_NEAR(st.Foil_X[1][i], st.Foil_X[0][i], 4 * 5e-8);
      EXPECT_NEAR(st.Foil_Y[1][i], st.Foil_Y[0][i], 4 * 5e-8);
    }
  }
}

}  // namespace
}  // namespace corvane
