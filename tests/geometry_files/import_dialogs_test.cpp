// File > Import: the "Import .dxf File" and "Import x,y.z data" dialogs from opening to OK or
// Cancel, run through the main window's commands with scripted user answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/format.h"
#include "core/messages.h"
#include "dialogs/dxf_import_dialog.h"
#include "dialogs/xyz_import_dialog.h"
#include "drawing_text.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/dxf_writer.h"
#include "geometry_files/xyz_file.h"
#include "sample_outline.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawing;
using testing::Drawn;
using testing::Moved;
using testing::Naca_Outline;
using testing::Test_App;
using Strings = std::vector<std::string>;

struct Import_Fixture : ::testing::Test {
  Test_App t;

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = t.folder.str() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  void Choose(const std::string& path) {
    t.services.file_choices.push_back(
        {File_Outcome::Chosen, path, std::filesystem::path(path).parent_path().string() + "/"});
  }
  // Runs the command with `path` chosen at once (none when empty); `script` then acts in the
  // dialog.
  template <class Dialog>
  void Import(Command command, const std::string& path, std::function<void(Dialog&)> script) {
    if (!path.empty()) Choose(path);
    t.services.dialog_scripts.push_back([script](Modal_Dialog& d) {
      auto* dialog = dynamic_cast<Dialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      script(*dialog);
    });
    Run_Command(t.app, command);
  }
  void Dxf(const std::string& path, std::function<void(Dxf_Import_Dialog&)> script) {
    Import<Dxf_Import_Dialog>(cmd::Import_Dxf, path, std::move(script));
  }
  void Xyz(const std::string& path, std::function<void(Xyz_Import_Dialog&)> script) {
    Import<Xyz_Import_Dialog>(cmd::Import_Xyz, path, std::move(script));
  }
  // Point i of slot 0 as chord fractions.
  Point_3 Stored(int i) const {
    const auto& st = *t.store;
    return {st.Foil_X[0][i] / st.Chord[0] + 0.5, st.Foil_Y[0][i] / st.Chord[0], 0};
  }
  void Expect_Slot(const std::vector<Point_3>& want, double tolerance) const {
    ASSERT_EQ(t.store->Foil_Data_Count[0], static_cast<int>(want.size()));
    for (int i = 1; i <= static_cast<int>(want.size()); ++i) {
      EXPECT_NEAR(Stored(i).x, want[static_cast<std::size_t>(i - 1)].x, tolerance) << i;
      EXPECT_NEAR(Stored(i).y, want[static_cast<std::size_t>(i - 1)].y, tolerance) << i;
    }
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> asked;
    for (const auto& m : t.services.messages) {
      if (m.buttons == Buttons::Yes_No) asked.push_back(m.text);
    }
    return asked;
  }
};

// ---- Drawing files ----------------------------------------------------------------------------

TEST_F(Import_Fixture, Dxf_Offers_The_Airfoil_And_OK_Stores_It) {
  t.st().Airfoil_Folder = "/drawings/";
  const auto naca = Naca_Outline(51, 0.12, 0.04, 0.4);
  const std::string path = Write("one.dxf", Drawing().Polyline(Moved(naca, 10, 30, {3, 4, 5})).Text());
  Dxf(path, [&](Dxf_Import_Dialog& d) {
    EXPECT_EQ(d.Data_File_Text(), path);
    EXPECT_EQ(d.Name_Text(), "") << "a drawing has no name";
    EXPECT_EQ(d.Table().Count(), 51);
    EXPECT_EQ(d.Table().Rows(), 61);
    EXPECT_EQ(d.Table().Cell(26, 1), "0.000000");
    EXPECT_EQ(d.Table().Cell(51, 1), "1.000000");
    EXPECT_EQ(d.Table().Cell(52, 1), "");
    EXPECT_EQ(t.picture.Of_Kind(Drawn::Kind::Line).size(), 50u) << "the preview";
    d.Name_Change("NACA 4412");
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  EXPECT_EQ(t.services.shown_dialogs, Strings{"Import .dxf File"});
  ASSERT_EQ(t.services.file_requests.size(), 1u);
  const File_Request& request = t.services.file_requests[0];
  EXPECT_EQ(request.Mode, File_Mode::Open);
  EXPECT_EQ(request.Start_Folder, "/drawings/");
  EXPECT_EQ(request.Filter, "All Files (*.*)|*.*|Drawing Files(*.dxf)|*.dxf");
  EXPECT_EQ(request.Filter_Index, 2);
  ASSERT_EQ(t.services.messages.size(), 2u);
  EXPECT_EQ(t.services.messages[0].text, "There is only 1 valid airfoil in the file.");
  EXPECT_EQ(t.services.messages[1].text, "Is this the correct airfoil?");
  EXPECT_EQ(t.services.messages[1].buttons, Buttons::Yes_No);
  EXPECT_EQ(t.services.messages[1].icon, Icon::Question);
  EXPECT_EQ(t.st().Airfoil_Folder, t.folder.str() + "/");
  EXPECT_NE(Read_Text_File(t.st().App_Folder + "FileNames.txt").value_or("").find(t.folder.str()), std::string::npos);
  EXPECT_EQ(t.st().Data_File[0], path);
  EXPECT_EQ(t.st().Airfoil_Name[0], "NACA 4412");
  Expect_Slot(naca, 1e-12);
  EXPECT_FALSE(t.st().Dialog_OK) << "the analysis ran after OK";
}

TEST_F(Import_Fixture, Dxf_Offers_Two_Outlines_In_Order) {
  const auto first = Naca_Outline(41, 0.10, 0.0, 0.4);
  const auto second = Naca_Outline(45, 0.15, 0.05, 0.3);
  const std::string path = Write("two.dxf", Drawing().Polyline(first).Lines(second).Text());
  t.services.answers = {Answer::OK, Answer::No, Answer::Yes};
  Dxf(path, [&](Dxf_Import_Dialog& d) {
    EXPECT_EQ(d.Table().Count(), 45);
    d.Name_Change("Second");
    d.OK_Click();
  });
  EXPECT_EQ(t.services.Message_Texts(), (Strings{"There are 2 valid airfoils in the file.",
                                                  "Is this the correct airfoil?", "Is this the correct airfoil?"}));
  Expect_Slot(second, 1e-12);
}

TEST_F(Import_Fixture, Dxf_Answering_No_To_Every_Outline_Imports_Nothing) {
  t.Fill_Slot(0, "Before", 21);
  const std::string path =
      Write("two.dxf", Drawing().Polyline(Naca_Outline(41)).Polyline(Naca_Outline(35)).Text());
  t.services.answers = {Answer::OK, Answer::No, Answer::No};
  Dxf(path, [&](Dxf_Import_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts().back(),
              "All available data has been sampled\r\nand no airfoil has been imported.\r\n\r\nTerminating.");
    EXPECT_EQ(d.Table().Count(), 0);
    EXPECT_EQ(d.Table().Rows(), 260);
    EXPECT_TRUE(t.picture.drawn.empty());
    EXPECT_FALSE(t.st().Error_Flag);
    d.Cancel_Click();
  });
  EXPECT_EQ(Questions().size(), 2u);
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21) << "Cancel restores the slot";
  EXPECT_EQ(t.st().Airfoil_Name[0], "Before");
}

TEST_F(Import_Fixture, Dxf_A_Refused_File_Leaves_An_Empty_Table) {
  t.Fill_Slot(0, "Before", 21);
  const std::string path = Write("short.dxf", Drawing().Polyline(Naca_Outline(20)).Text());
  Dxf(path, [&](Dxf_Import_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), (Strings{msg::Dxf_Too_Few_Points(), msg::Dxf_No_Valid_Airfoil()}));
    EXPECT_EQ(d.Table().Count(), 0);
    // "&Open" again with a file the scan refuses.
    Choose(Write("empty.dxf", "  0\nEOF\n"));
    d.Open_Click();
    EXPECT_EQ(t.services.Message_Texts().back(), msg::Dxf_No_Entity());
    EXPECT_EQ(d.Table().Count(), 0);
    d.OK_Click();  // nothing was read: OK leaves the slot as it was
  });
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
  EXPECT_EQ(t.st().Airfoil_Name[0], "Before");
}

TEST_F(Import_Fixture, Dxf_A_Cancelled_Chooser_Shows_The_Slot_Points_Again) {
  t.Fill_Slot(0, "Held", 21);
  Dxf("", [&](Dxf_Import_Dialog& d) {
    EXPECT_EQ(d.Table().Count(), 21);
    EXPECT_EQ(d.Name_Text(), "Held");
    EXPECT_EQ(d.Data_File_Text(), "");
    EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty());
    // An outline read, then another "&Open" cancelled: the outline stays.
    Choose(Write("one.dxf", Drawing().Polyline(Naca_Outline(41)).Text()));
    d.Open_Click();
    EXPECT_EQ(d.Table().Count(), 41);
    d.Open_Click();
    EXPECT_EQ(d.Table().Count(), 41);
    EXPECT_EQ(t.picture.Of_Kind(Drawn::Kind::Line).size(), 40u);
    d.Name_Change("New");
    d.OK_Click();
  });
  EXPECT_EQ(t.st().Foil_Data_Count[0], 41);
  EXPECT_EQ(t.st().Data_File[0], "") << "the last chooser was cancelled";
}

TEST_F(Import_Fixture, Dxf_Reads_Back_What_The_Writer_Wrote) {
  const auto naca = Naca_Outline(51, 0.12, 0.04, 0.4);
  testing::Fill_Slot_From(t.st(), 1, "Written", naca);
  t.st().Airfoil = 1;
  t.services.dialog_scripts.push_back([&](Modal_Dialog& d) {
    auto& dialog = dynamic_cast<Dxf_Save_Dialog&>(d);
    dialog.Chord_Length_Change("2");
    dialog.X_Coordinate_Change("10");
    dialog.Y_Coordinate_Change("5");
    dialog.Z_Coordinate_Change("1");
    dialog.Form_Click(Dxf_Form::Polyline_2d);
    Choose(t.folder.str() + "/written.dxf");
    dialog.AirfoilSaveDXF();
    dialog.Form_Unload();
  });
  Run_Command(t.app, cmd::Save_Dxf);
  t.st().Airfoil = 0;
  Dxf(t.folder.str() + "/written.dxf", [&](Dxf_Import_Dialog& d) {
    d.Name_Change("Read");
    d.OK_Click();
  });
  Expect_Slot(naca, 5e-8);
}

TEST_F(Import_Fixture, Dxf_Help_Opens_Its_Topic) {
  Dxf("", [&](Dxf_Import_Dialog& d) {
    d.Help_Click();
    d.Cancel_Click();
  });
  EXPECT_EQ(t.services.opened_documents, Strings{t.st().App_Folder + "Help/HelpImportdxf.htm"});
}

// ---- x, y, z files ----------------------------------------------------------------------------

std::string Point_Lines(const std::vector<Point_3>& points) {
  std::string text;
  for (const Point_3& p : points) text += Plain_Text(p.x) + " " + Plain_Text(p.y) + " " + Plain_Text(p.z) + "\n";
  return text;
}

TEST_F(Import_Fixture, Xyz_Reads_A_Point_File_And_OK_Stores_It) {
  t.Fill_Slot(0, "Before", 21);
  t.st().Airfoil_Folder = "/points/";
  const auto naca = Naca_Outline(61, 0.12, 0.02, 0.4);
  const std::string path = Write("rib.txt", Point_Lines(Moved(naca, 200, 250, {100, -20, 35})));
  Xyz(path, [&](Xyz_Import_Dialog& d) {
    EXPECT_EQ(d.Data_File_Text(), path);
    EXPECT_EQ(d.Name_Text(), "") << "the name box is emptied for a new file";
    EXPECT_EQ(d.Table().Count(), 61);
    EXPECT_EQ(d.Table().Cell(1, 1), "1.000000");
    EXPECT_FALSE(d.Doubtful_Data());
    t.services.answers = {Answer::Yes};
    d.OK_Click();
    EXPECT_FALSE(d.Closed()) << "Yes returns to name the airfoil";
    d.Name_Change("Rib 7");
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  EXPECT_EQ(t.services.shown_dialogs, Strings{"Import x,y.z data"});
  const File_Request& request = t.services.file_requests.at(0);
  EXPECT_EQ(request.Start_Folder, "/points/");
  EXPECT_EQ(request.Filter, "All Files (*.*)|*.*");
  EXPECT_EQ(request.Filter_Index, 1);
  EXPECT_EQ(t.services.Message_Texts(), Strings{msg::No_Airfoil_Name()});
  EXPECT_EQ(t.st().Airfoil_Name[0], "Rib 7");
  EXPECT_EQ(t.st().Data_File[0], path);
  Expect_Slot(naca, 1e-12);
}

TEST_F(Import_Fixture, Xyz_Doubtful_Data_Is_Confirmed_Before_OK) {
  const std::string path = Write("doubt.txt", Point_Lines(Naca_Outline(41)) + "end\n");
  Xyz(path, [&](Xyz_Import_Dialog& d) {
    EXPECT_TRUE(d.Doubtful_Data());
    d.Name_Change("Doubtful");
    t.services.answers = {Answer::No};
    d.OK_Click();
    EXPECT_FALSE(d.Closed());
    EXPECT_EQ(t.services.messages.back().text, msg::Xyz_Doubtful_Data());
    EXPECT_EQ(t.services.messages.back().buttons, Buttons::Yes_No);
    d.OK_Click();  // Yes
    EXPECT_TRUE(d.Closed());
  });
  EXPECT_EQ(t.services.Message_Texts(),
            (Strings{msg::Xyz_Line_Not_Numeric(42), msg::Xyz_Doubtful_Data(), msg::Xyz_Doubtful_Data()}));
  EXPECT_EQ(t.st().Foil_Data_Count[0], 41);

  // After "Delete All" there is nothing doubtful left to confirm.
  Xyz(path, [&](Xyz_Import_Dialog& d) {
    t.services.messages.clear();
    d.Delete_All_Click();
    d.OK_Click();
    EXPECT_TRUE(d.Closed());
  });
  EXPECT_EQ(t.services.Message_Texts(), Strings{"Are you sure you want to delete all?"});
  EXPECT_FALSE(t.st().Slot_Filled(0));
}

TEST_F(Import_Fixture, Xyz_A_Counts_Line_Answered_No_Empties_The_Table) {
  t.Fill_Slot(0, "Before", 21);
  const std::string path = Write("counts.dat", "61 61 0\n" + Point_Lines(Naca_Outline(41)));
  t.services.answers = {Answer::No};
  Xyz(path, [&](Xyz_Import_Dialog& d) {
    EXPECT_EQ(t.services.Message_Texts(), Strings{msg::Xyz_Counts_Line()});
    EXPECT_EQ(d.Table().Count(), 0);
    EXPECT_TRUE(t.picture.drawn.empty());
    EXPECT_FALSE(d.Doubtful_Data());
    d.Cancel_Click();
  });
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
}

TEST_F(Import_Fixture, Xyz_Refuses_What_Is_No_Airfoil) {
  auto bent = Naca_Outline(41);
  bent[10].z = 1e-6;
  const std::pair<std::string, std::string> cases[] = {
      {Point_Lines(bent), msg::Xyz_Not_An_Airfoil()},
      {Point_Lines(Naca_Outline(251)), msg::Too_Many_File_Points()},
  };
  for (const auto& [text, message] : cases) {
    t.services.messages.clear();
    Xyz(Write("bad.txt", text), [&](Xyz_Import_Dialog& d) {
      EXPECT_EQ(t.services.Message_Texts(), Strings{message});
      EXPECT_EQ(d.Table().Count(), 0);
      d.Cancel_Click();
    });
  }
  EXPECT_EQ(msg::Xyz_Not_An_Airfoil(), "The data does not form a valid airfoil\r\nin the expected x, y, z form.");
}

TEST_F(Import_Fixture, Xyz_Opens_On_The_Slot_And_A_Cancelled_Chooser_Keeps_It) {
  t.Fill_Slot(0, "Held", 21);
  Xyz("", [&](Xyz_Import_Dialog& d) {
    EXPECT_EQ(d.Table().Count(), 21);
    EXPECT_EQ(d.Name_Text(), "Held");
    EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty()) << "the preview is drawn again";
    d.Help_Click();
    d.OK_Click();
  });
  EXPECT_EQ(t.st().Foil_Data_Count[0], 21);
  EXPECT_EQ(t.services.opened_documents, Strings{t.st().App_Folder + "Help/HelpImportxyz.htm"});
}

}  // namespace
}  // namespace corvane
