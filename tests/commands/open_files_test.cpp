// Files opened without the chooser: dropped on the main window, or from Recent Airfoils.
#include "commands/open_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commands/main_commands.h"
#include "core/dialog.h"
#include "core/messages.h"
#include "dialogs/coordinate_file_dialog.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;
using Strings = std::vector<std::string>;

const std::string Selig = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";

std::string Write(const Test_App& t, const std::string& name, const std::string& text) {
  const std::string path = t.folder.str() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Presses OK in whatever import dialog shows.
void Press_OK(Test_App& t) {
  t.services.dialog_scripts.push_back(
      [](Modal_Dialog& d) { dynamic_cast<Coordinate_Import_Dialog&>(d).OK_Click(); });
}

TEST(Dropped_Files, The_Extension_Chooses_The_File_Command) {
  const std::pair<const char*, Command> cases[] = {
      {"/f/wing rib.dxf", cmd::Import_Dxf}, {"/f/RIB.DXF", cmd::Import_Dxf}, {"/f/rib.xyz", cmd::Import_Xyz},
      {"/f/rib.PTS", cmd::Import_Xyz},      {"/f/rib.asc", cmd::Import_Xyz}, {"/f/clarky.dat", cmd::Open},
      {"/f/clarky.cor", cmd::Open},         {"/f/clarky.txt", cmd::Open},    {"/f.dxf/clarky", cmd::Open},
  };
  for (const auto& [path, command] : cases) EXPECT_EQ(Dropped_File_Command(path), command) << path;
}

TEST(Dropped_Files, Open_As_The_File_Command_Would_With_The_File_Chosen) {
  struct Case {
    std::string name;
    std::string text;
    const char* caption;
  };
  const Case cases[] = {
      {"clarky.dat", "", "Airfoil Data File"},
      {"broken.dat", "Broken\nx y\n", "Airfoil Data File"},
      {"rib.dxf", "  0\nEOF\n", "Import .dxf File"},
      {"rib.xyz", "1 2 3\n4 5 6\n", "Import x,y.z data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Through the File command and its chooser ...
    Test_App chosen;
    const std::string path = c.text.empty() ? Selig : Write(chosen, c.name, c.text);
    chosen.services.file_choices.push_back({File_Outcome::Chosen, path, chosen.folder.str() + "/"});
    Press_OK(chosen);
    Run_Command(chosen.app, Dropped_File_Command(path));
    // ... and dropped.
    Test_App dropped;
    Press_OK(dropped);
    Open_Dropped_File(dropped.app, path);

    EXPECT_TRUE(dropped.services.file_requests.empty()) << "no chooser";
    EXPECT_EQ(dropped.services.shown_dialogs, Strings{c.caption});
    EXPECT_EQ(dropped.services.shown_dialogs, chosen.services.shown_dialogs);
    EXPECT_EQ(dropped.services.Message_Texts(), chosen.services.Message_Texts());
    EXPECT_EQ(dropped.st().Foil_Data_Count[0], chosen.st().Foil_Data_Count[0]);
    EXPECT_EQ(dropped.st().Airfoil_Name[0], chosen.st().Airfoil_Name[0]);
    EXPECT_EQ(dropped.st().Data_File[0], path);
    EXPECT_TRUE(dropped.window.Pending_Open_Path.empty());
  }
}

TEST(Dropped_Files, Nothing_Opens_While_The_Command_Is_Closed) {
  Test_App t;
  t.Fill_Slot(0, "Held");
  t.st().Segment_Select_Mode = true;  // smoothing holds the slot
  Open_Dropped_File(t.app, Selig);
  EXPECT_TRUE(t.services.shown_dialogs.empty());
  EXPECT_TRUE(t.window.Pending_Open_Path.empty()) << "nothing left waiting for a later chooser";
}

TEST(Recent_Airfoils, Opening_A_Coordinate_File_Puts_It_On_Top) {
  Test_App t;
  t.window.Recent_Files = {"/old/one.dat"};
  t.services.file_choices.push_back({File_Outcome::Chosen, Selig, std::string(CORVANE_TEST_DATA_DIR) + "/"});
  Press_OK(t);
  Run_Command(t.app, cmd::Open);
  EXPECT_EQ(t.window.Recent_Files, (Strings{Selig, "/old/one.dat"}));

  // Cancelled, or read from another kind of file: the list stays.
  t.services.file_choices.push_back({File_Outcome::Chosen, "/old/one.dat", "/old/"});
  t.services.dialog_scripts.push_back([](Modal_Dialog& d) { dynamic_cast<Coordinate_Import_Dialog&>(d).Cancel_Click(); });
  Run_Command(t.app, cmd::Open);
  Press_OK(t);
  Open_Dropped_File(t.app, Write(t, "rib.xyz", "0 0 0\n"));
  EXPECT_EQ(t.window.Recent_Files, (Strings{Selig, "/old/one.dat"}));
}

TEST(Recent_Airfoils, An_Entry_Opens_Its_File_And_A_Missing_One_Goes) {
  Test_App t;
  const std::string gone = t.folder.str() + "/gone.dat";
  t.window.Recent_Files = {gone, Selig};
  Open_Recent_File(t.app, 0);
  EXPECT_EQ(t.services.Message_Texts(), Strings{msg::Recent_File_Missing(gone)});
  EXPECT_EQ(t.window.Recent_Files, Strings{Selig});
  EXPECT_TRUE(t.services.shown_dialogs.empty());

  t.services.messages.clear();
  Press_OK(t);
  Open_Recent_File(t.app, 0);
  EXPECT_EQ(t.services.shown_dialogs, Strings{"Airfoil Data File"});
  EXPECT_TRUE(t.services.file_requests.empty());
  EXPECT_EQ(t.st().Foil_Data_Count[0], 69);
  EXPECT_EQ(t.window.Recent_Files, Strings{Selig});
  Open_Recent_File(t.app, 5);  // no such entry
  EXPECT_EQ(t.services.shown_dialogs.size(), 1u);
}

}  // namespace
}  // namespace corvane
