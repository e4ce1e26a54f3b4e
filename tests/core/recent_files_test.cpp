// File > "Recent Airfoils": the list's rules, and the chooser that takes a waiting file.
#include "core/recent_files.h"

#include <gtest/gtest.h>

#include "core/file_choice.h"
#include "test_app.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TEST(Recent_Files, Newest_First_Once_And_At_Most_Eight) {
  Strings list;
  Add_Recent_File(list, "/a/one.dat");
  Add_Recent_File(list, "/a/two.dat");
  Add_Recent_File(list, "");  // nothing to remember
  EXPECT_EQ(list, (Strings{"/a/two.dat", "/a/one.dat"}));
  Add_Recent_File(list, "/a/one.dat");  // opened again: back to the top, once
  EXPECT_EQ(list, (Strings{"/a/one.dat", "/a/two.dat"}));
  for (int k = 3; k <= 10; ++k) Add_Recent_File(list, "/a/" + std::to_string(k) + ".dat");
  ASSERT_EQ(list.size(), Recent_File_Count);
  EXPECT_EQ(list.front(), "/a/10.dat");
  EXPECT_EQ(list.back(), "/a/3.dat");
  Remove_Recent_File(list, "/a/7.dat");
  Remove_Recent_File(list, "/a/not there.dat");
  EXPECT_EQ(list, (Strings{"/a/10.dat", "/a/9.dat", "/a/8.dat", "/a/6.dat", "/a/5.dat", "/a/4.dat", "/a/3.dat"}));
}

TEST(Recent_Files, Captions_Number_The_File_Names) {
  EXPECT_EQ(Recent_File_Caption(0, "/home/me/foils/clarky.dat"), "&1 clarky.dat");
  EXPECT_EQ(Recent_File_Caption(7, "naca 2412.cor"), "&8 naca 2412.cor");
  EXPECT_EQ(Recent_File_Caption(2, "/f/R&D.dat"), "&3 R&&D.dat");
}

TEST(Recent_Files, An_Open_Chooser_Takes_The_Waiting_File_Without_Showing) {
  testing::Test_App t;
  t.window.Pending_Open_Path = "/data/foils/clarky.dat";
  File_Request save;
  save.Mode = File_Mode::Save;
  save.Proposed_Name = "x.dat";
  Choose_File(t.app, save);  // a save chooser is shown as ever, and leaves the file waiting
  EXPECT_EQ(t.services.file_requests.size(), 1u);
  const File_Choice choice = Choose_File(t.app, File_Request{});
  EXPECT_EQ(choice.Outcome, File_Outcome::Chosen);
  EXPECT_EQ(choice.Path, "/data/foils/clarky.dat");
  EXPECT_EQ(choice.Folder, "/data/foils/");
  EXPECT_EQ(t.services.file_requests.size(), 1u);
  EXPECT_TRUE(t.window.Pending_Open_Path.empty());
  EXPECT_EQ(Choose_File(t.app, File_Request{}).Outcome, File_Outcome::Cancelled) << "the next one asks again";
  EXPECT_EQ(t.services.file_requests.size(), 2u);
}

}  // namespace
}  // namespace corvane
