#include "reports/result_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"
#include "report_fixture.h"
#include "reports/coefficient_report.h"
#include "reports/polar_csv.h"
#include "reports/printing.h"
#include "reports/results_table.h"
#include "reports/surface_report.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Fill_Report_Slot;
using testing::Test_App;

std::string Read_File(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    auto end = text.find(CRLF, at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end == text.size() ? end : end + CRLF.size();
  }
  return lines;
}

// The two table commands and the two save commands, with what each should produce.
struct Table_Command {
  Command command;
  const char* routine;
  std::string (*text)(const Airfoil_Store&);
};
std::string Coefficients_Of_Current(const Airfoil_Store& st) { return Coefficients_Table_Text(st, st.Airfoil); }
std::string Surface_Of_Current(const Airfoil_Store& st) { return Surface_Table_Text(st, st.Airfoil); }
const Table_Command Table_Commands[] = {
    {cmd::Table_Coefficients, "mnuViewResults_Click", Coefficients_Of_Current},
    {cmd::Table_Surface_Values, "mnuViewvsChord_Click", Surface_Of_Current},
};

struct Save_Command {
  Command command;
  const char* ending;
  std::string (*text)(const Airfoil_Store&);
};
const Save_Command Save_Commands[] = {
    {cmd::Save_Coefficients, " Results.txt", Coefficients_File_Text},
    {cmd::Save_Surface_Values, " Surface Results.txt", Surface_File_Text},
};

class Reports_App : public ::testing::Test {
 protected:
  Reports_App() {
    Fill_Report_Slot(st, 0, {.name = "NACA 2412"});
    Fill_Report_Slot(st, 1, {.name = "Clark Y", .lift_factor = 1.1});
    st.Airfoil = 1;
  }
  Test_App t;
  Airfoil_Store& st = t.st();
};

TEST_F(Reports_App, Commands_Do_Nothing_On_An_Empty_Slot) {
  st.Foil_Data_Count[1] = 0;
  for (const Command c : {cmd::Table_Coefficients, cmd::Table_Surface_Values, cmd::Save_Coefficients,
                          cmd::Save_Surface_Values}) {
    Run_Command(t.app, c);
  }
  EXPECT_TRUE(t.services.shown_dialogs.empty());
  EXPECT_TRUE(t.services.file_requests.empty());
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Reports_App, Tables_Show_The_Current_Slot_In_The_Results_Window) {
  for (const auto& c : Table_Commands) {
    std::string shown;
    double font = 0;
    t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
      auto& table = dynamic_cast<Results_Table_Dialog&>(d);
      shown = table.Text();
      font = table.Font_Size();
    });
    st.Screen_Font_Size = 10;
    Run_Command(t.app, c.command);
    EXPECT_EQ(shown, c.text(st)) << c.routine;
    EXPECT_EQ(font, 10);
    EXPECT_EQ(t.services.printed_pages, 0);
    EXPECT_TRUE(t.services.printer.drawn.empty());
  }
  EXPECT_EQ(t.services.shown_dialogs, (std::vector<std::string>{"Results", "Results"}));
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Reports_App, Print_Prints_The_Table_Line_By_Line_After_The_Window_Closed) {
  for (const auto& c : Table_Commands) {
    t.services.printer.Reset_Recording();
    t.services.printed_pages = 0;
    t.services.printer_landscape = true;
    st.Printer_Font_Size = 12;
    st.Printer_Parameter_Width = 6;
    t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
      auto& table = dynamic_cast<Results_Table_Dialog&>(d);
      table.mnuPrint_Click();
      EXPECT_TRUE(table.Closed());
      EXPECT_TRUE(t.services.printer.drawn.empty());  // nothing is printed while the window is up
    });
    Run_Command(t.app, c.command);
    const auto lines = Split_Lines(c.text(st));
    EXPECT_EQ(t.services.printer.Texts(), lines) << c.routine;
    EXPECT_EQ(t.services.printed_pages, 1);
    EXPECT_FALSE(t.services.printer_landscape);
    EXPECT_EQ(t.services.printer.Draw_Width(), 6);
    const auto texts = t.services.printer.Of_Kind(testing::Drawn::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().font_size, 12);
    EXPECT_EQ(texts.front().y1, 0);
    EXPECT_EQ(texts.front().color, Black);
    EXPECT_FALSE(st.Print_Requested);
  }
}

TEST_F(Reports_App, A_Cancelled_Print_Dialog_Prints_Nothing) {
  t.services.printer_dialog_answers.push_back(false);
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) { dynamic_cast<Results_Table_Dialog&>(d).mnuPrint_Click(); });
  Run_Command(t.app, cmd::Table_Coefficients);
  EXPECT_EQ(t.services.printed_pages, 0);
  EXPECT_TRUE(t.services.printer.drawn.empty());
  EXPECT_GE(t.services.discarded_pages, 1);
  EXPECT_FALSE(st.Print_Requested);
}

TEST_F(Reports_App, A_Long_Text_Goes_On_Over_Several_Pages) {
  // Text lines are 1.5 x 10 = 15 units high: a 100-unit page holds six of them.
  t.services.printer.Resize(800, 100);
  st.Printer_Font_Size = 10;
  std::string text;
  for (int k = 1; k <= 14; ++k) text += "line " + std::to_string(k) + std::string(CRLF);
  Print_Text(t.app, text);
  EXPECT_EQ(t.services.page_breaks, (std::vector<std::size_t>{6, 12}));
  const auto printed = t.services.printer.Of_Kind(testing::Drawn::Kind::Text);
  ASSERT_EQ(printed.size(), 14u);
  for (std::size_t k = 0; k < printed.size(); ++k) {
    EXPECT_EQ(printed[k].text, "line " + std::to_string(k + 1));
    EXPECT_EQ(printed[k].y1, 15.0 * static_cast<double>(k % 6)) << k;
    EXPECT_EQ(printed[k].x1, 0);
  }
  EXPECT_EQ(t.services.printed_pages, 1);
}

TEST_F(Reports_App, A_Table_That_Cannot_Be_Built_Reports_Its_Command) {
  st.Deg_To_Rad = 0;  // angles cannot be shown in degrees
  for (const auto& c : Table_Commands) {
    t.services.messages.clear();
    Run_Command(t.app, c.command);
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Standard_Error(11, c.routine)});
  }
  EXPECT_TRUE(t.services.shown_dialogs.empty());
}

TEST_F(Reports_App, Polar_Csv_Holds_The_Airfoils_Asked_For) {
  const int both[] = {0, 1};
  const int second[] = {1};
  EXPECT_EQ(Polar_Csv_Text(st), Polar_Csv_Text_For(st, both));
  const std::string one = Polar_Csv_Text_For(st, second);
  EXPECT_EQ(one.find("NACA 2412"), std::string::npos);
  EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), st.Num_Alpha + 2) << "a header and a row per angle";
  EXPECT_EQ(one.substr(0, one.find('\n') + 1), Polar_Csv_Text(st).substr(0, one.find('\n') + 1));
  EXPECT_EQ(Polar_Csv_File_Name(st), "NACA 2412 & Clark Y Polar.csv");
}

TEST_F(Reports_App, Save_Polar_Csv_Writes_Every_Loaded_Airfoil) {
  const auto path = (t.folder.path() / "polar.csv").string();
  t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str()});
  Run_Command(t.app, cmd::Save_Polar_Csv);
  ASSERT_EQ(t.services.file_requests.size(), 1u);
  const File_Request& request = t.services.file_requests[0];
  EXPECT_EQ(request.Mode, File_Mode::Save);
  EXPECT_EQ(request.Filter, "All Files (*.*)|*.*|CSV Files(*.csv)|*.csv|");
  EXPECT_EQ(request.Filter_Index, 2);
  EXPECT_EQ(request.Proposed_Name, "NACA 2412 & Clark Y Polar.csv");
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{path});
  EXPECT_EQ(Read_File(path), Polar_Csv_Text(st));
  EXPECT_EQ(st.Results_Folder, t.folder.str());

  st.Foil_Data_Count[1] = 0;  // an empty current slot: nothing
  Run_Command(t.app, cmd::Save_Polar_Csv);
  EXPECT_EQ(t.services.file_requests.size(), 1u);
}

TEST_F(Reports_App, The_Results_Window_Saves_Its_Airfoils_Polar_And_Copies_Its_Text) {
  const auto path = (t.folder.path() / "one.csv").string();
  bool csv_offered = false;
  std::string copied_all, copied_part;
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    auto& table = dynamic_cast<Results_Table_Dialog&>(d);
    csv_offered = table.Csv_Enabled();
    t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str()});
    table.mnuSaveCsv_Click();
    copied_all = table.Copy_Text("");
    copied_part = table.Copy_Text("Lift");
    table.mnuAccuracy_Click();
  });
  Run_Command(t.app, cmd::Table_Coefficients);
  EXPECT_TRUE(csv_offered);
  ASSERT_EQ(t.services.file_requests.size(), 1u);
  EXPECT_EQ(t.services.file_requests[0].Proposed_Name, "Clark Y Polar.csv");
  EXPECT_EQ(t.services.file_requests[0].Filter, "All Files (*.*)|*.*|CSV Files(*.csv)|*.csv|");
  const int current[] = {1};
  EXPECT_EQ(Read_File(path), Polar_Csv_Text_For(st, current));
  std::string table_lines = Coefficients_Table_Text(st, 1);
  for (auto at = table_lines.find(CRLF); at != std::string::npos; at = table_lines.find(CRLF, at)) {
    table_lines.erase(at, 1);
  }
  EXPECT_EQ(copied_all, table_lines) << "the whole table, lines ending in LF";
  EXPECT_EQ(copied_part, "Lift");
  EXPECT_EQ(t.services.opened_documents, std::vector<std::string>{st.App_Folder + "Help/HelpAccuracy.htm"});

  // The surface table has no polar to save.
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    auto& table = dynamic_cast<Results_Table_Dialog&>(d);
    csv_offered = table.Csv_Enabled();
    table.mnuSaveCsv_Click();
  });
  Run_Command(t.app, cmd::Table_Surface_Values);
  EXPECT_FALSE(csv_offered);
  EXPECT_EQ(t.services.file_requests.size(), 1u);
}

TEST(Generic_Print, Prints_On_Confirmation_And_Discards_Otherwise) {
  struct Case {
    bool confirmed;
    int printed;
    int discarded;
  };
  for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    Test_App t;
    t.services.printer_dialog_answers.push_back(c.confirmed);
    GenericPrint(t.app);
    EXPECT_EQ(t.services.printed_pages, c.printed);
    EXPECT_EQ(t.services.discarded_pages, c.discarded);
    EXPECT_TRUE(t.services.messages.empty());
  }
}

TEST_F(Reports_App, Save_Writes_Every_Loaded_Airfoil_And_Remembers_The_Folder) {
  for (const auto& c : Save_Commands) {
    const auto folder = t.folder.path() / "results";
    std::filesystem::create_directories(folder);
    const auto path = (folder / "out.txt").string();
    st.Results_Folder = "/start/here";
    t.services.messages.clear();
    t.services.file_requests.clear();
    t.services.file_choices.push_back({File_Outcome::Chosen, path, folder.string()});
    Run_Command(t.app, c.command);

    ASSERT_EQ(t.services.file_requests.size(), 1u);
    const File_Request& request = t.services.file_requests.front();
    EXPECT_EQ(request.Mode, File_Mode::Save);
    EXPECT_EQ(request.Start_Folder, "/start/here");
    EXPECT_EQ(request.Filter, "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|");
    EXPECT_EQ(request.Filter_Index, 2);
    EXPECT_EQ(request.Proposed_Name, std::string("NACA 2412 & Clark Y") + c.ending);
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, path);
    EXPECT_EQ(t.services.messages[0].icon, Icon::Information);
    EXPECT_EQ(Read_File(path), c.text(st));
    EXPECT_EQ(st.Results_Folder, folder.string());
    EXPECT_NE(Read_File(t.folder.path() / "FileNames.txt").find(folder.string()), std::string::npos);
  }
}

TEST_F(Reports_App, Save_Writes_A_Whole_File_Past_An_Angle_Without_Drag) {
  st.mnuViscous = true;
  st.mnuInviscid = false;
  Fill_Report_Slot(st, 1, {.name = "Clark Y", .failed_middle_angle = true});
  const auto path = (t.folder.path() / "viscous.txt").string();
  t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str()});
  Run_Command(t.app, cmd::Save_Coefficients);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{path});
  const std::string file = Read_File(path);
  EXPECT_EQ(file, Coefficients_File_Text(st));
  EXPECT_NE(file.find("Clark Y"), std::string::npos);
  // The angle without a boundary layer has empty cells, and the file goes on after it.
  EXPECT_NE(file.find("\r\n 0.00\r\n 4.00 "), std::string::npos);
}

TEST_F(Reports_App, Save_Cancelled_Changes_Nothing) {
  for (const auto& c : Save_Commands) {
    st.Results_Folder = "/start/here";
    Run_Command(t.app, c.command);  // the chooser's queue is empty: cancelled
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_EQ(st.Results_Folder, "/start/here");
  }
  EXPECT_EQ(t.services.file_requests.size(), 2u);
}

TEST_F(Reports_App, Save_Failures_Blame_The_Proposed_File_Name) {
  // A name that cannot be a file name: the chooser is not even shown.
  st.Airfoil_Name[0] = "NACA 24/12";
  for (const auto& c : Save_Commands) {
    t.services.messages.clear();
    Run_Command(t.app, c.command);
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Invalid_File_Name()});
  }
  EXPECT_TRUE(t.services.file_requests.empty());

  // A file that cannot be written.
  st.Airfoil_Name[0] = "NACA 2412";
  const std::string path = (t.folder.path() / "no such folder" / "out.txt").string();
  for (const auto& c : Save_Commands) {
    t.services.messages.clear();
    t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str()});
    Run_Command(t.app, c.command);
    EXPECT_EQ(t.services.Message_Texts(), (std::vector<std::string>{path, msg::Invalid_File_Name()}));
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(Results_Table_Window, Text_Box_Fills_Its_Share_Of_The_Window) {
  Test_App t;
  Results_Table_Dialog table(t.app, "text");
  table.Form_Resize(1000, 500, false);
  EXPECT_EQ(table.Text_Box(), (Results_Table_Dialog::Box{10, 10, 980, 480}));
  table.Form_Resize(301, 199, false);
  EXPECT_EQ(table.Text_Box(), (Results_Table_Dialog::Box{3, 4, 295, 191}));
  table.Form_Resize(0, 0, true);  // minimised: the box keeps its place
  EXPECT_EQ(table.Text_Box(), (Results_Table_Dialog::Box{3, 4, 295, 191}));
  t.st().Print_Requested = true;
  table.Form_Load();
  EXPECT_FALSE(t.st().Print_Requested);
  EXPECT_EQ(table.Caption(), "Results");
}

}  // namespace
}  // namespace corvane
