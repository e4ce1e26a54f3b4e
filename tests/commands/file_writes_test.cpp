// Every file the program writes is replaced whole or not at all: when the disk fills up
// half-way, the file that was there before is kept and no temporary file is left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "commands/main_commands.h"
#include "core/errors.h"
#include "core/lifecycle.h"
#include "dialogs/inverse_design_dialog.h"
#include "failing_writes.h"
#include "geometry_files/dxf_writer.h"
#include "inverse_design/design_parameters.h"
#include "recording_surface.h"
#include "test_app.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::Test_App;

struct Writer {
  const char* what;
  const char* file;  // in the folder of the test's target
  // Writes `path` (the chooser answers with it where the command asks for a file).
  std::function<void(Test_App&, const std::string& path)> write;
};

void Choose(Test_App& t, const std::string& path) {
  t.services.file_choices.push_back({File_Outcome::Chosen, path, fs::path(path).parent_path().string() + "/"});
}

void Save_With(Command command, Test_App& t, const std::string& path) {
  Choose(t, path);
  Run_Command(t.app, command);
}

const Writer Writers[] = {
    {"coordinate file", "a.dat", [](Test_App& t, const std::string& p) { Save_With(cmd::Save_Mixed, t, p); }},
    {"coefficients file", "c.txt",
     [](Test_App& t, const std::string& p) { Save_With(cmd::Save_Coefficients, t, p); }},
    {"surface file", "s.txt", [](Test_App& t, const std::string& p) { Save_With(cmd::Save_Surface_Values, t, p); }},
    {"drawing file", "a.dxf",
     [](Test_App& t, const std::string& p) {
       Choose(t, p);
       t.services.dialog_scripts.push_back([](Modal_Dialog& d) {
         auto& dialog = dynamic_cast<Dxf_Save_Dialog&>(d);
         dialog.AirfoilSaveDXF();
         dialog.Form_Unload();
       });
       Run_Command(t.app, cmd::Save_Dxf);
     }},
    {"inverse design parameters", "d.idp",
     [](Test_App& t, const std::string& p) {
       testing::Recording_Surface picture{Surface_Kind::Chart_Picture, Inverse_Design_Dialog::Picture_Width,
                                 Inverse_Design_Dialog::Picture_Height};
       Choose(t, p);
       t.services.dialog_scripts.push_back([&picture](Modal_Dialog& d) {
         auto& dialog = dynamic_cast<Inverse_Design_Dialog&>(d);
         dialog.Picture_Resize(picture);
         dialog.Airfoil_Name_Change("Design");
         dialog.mnuFileSave_Click();
         dialog.Cancel_Click();
       });
       Run_Command(t.app, cmd::Inverse_Design);
     }},
    {"folder settings", "FileNames.txt",
     [](Test_App& t, const std::string& p) {
       t.st().App_Folder = fs::path(p).parent_path().string() + "/";
       SaveDirectoryInformation(t.app);
     }},
    {"state dump", "Errors.txt",
     [](Test_App& t, const std::string& p) {
       t.st().App_Folder = fs::path(p).parent_path().string() + "/";
       SaveAllParametersOnError(t.app, "Viscous", 6);
     }},
    {"inverse design dump", "CreationErrors.txt",
     [](Test_App& t, const std::string& p) {
       t.st().App_Folder = fs::path(p).parent_path().string() + "/";
       Save_Creation_Errors(t.app, "Create_Airfoil", 6);
     }},
};

TEST(File_Writes, A_Write_That_Fails_Half_Way_Keeps_The_File_And_Leaves_No_Temporary) {
  for (const Writer& writer : Writers) {
    SCOPED_TRACE(writer.what);
    Test_App t;
    t.Fill_Slot(0, "Sample", 61);
    t.st().Design_Folder = std::string(300, 'd');  // a folder file longer than the limit below
    const fs::path folder = t.folder.path() / "out";
    fs::create_directory(folder);
    const fs::path target = folder / writer.file;

    // Written in full, and larger than the limit below.
    writer.write(t, target.string());
    ASSERT_GT(fs::file_size(target), 256u);
    EXPECT_EQ(testing::Folder_Entries(folder), std::vector<std::string>{writer.file});

    testing::Write_Whole(target, "the earlier file");
    {
      testing::File_Size_Limit limit(256);
      writer.write(t, target.string());
    }
    EXPECT_EQ(testing::Read_Whole(target), "the earlier file");
    EXPECT_EQ(testing::Folder_Entries(folder), std::vector<std::string>{writer.file});
  }
}

}  // namespace
}  // namespace corvane
