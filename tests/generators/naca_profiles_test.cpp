/*
 * Checks the reader of tabulated thickness forms: Parse_Profile turns a stream into a
 * Profile_Table in the multi-thickness or single-thickness layout, or refuses it. Read_Profile
 * does the same for a path, and its outcome tells a missing file from an unreadable one. Test text
 * is built by Multi_Text and Single_Text and passed through Parse, while shipped tables, malformed
 * variants and fuzzing seeds are read in turn. Row 1 holds the thicknesses in columns 2 to 9, and
 * rows 2 to 27 hold the 26 stations, with x in column 1 and the ordinates after it. Expect_Sound
 * gathers what every accepted table must satisfy.
 */
#include "generators/naca_profiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "test_app.h"

namespace corvane {
namespace {

using testing::Temp_Folder;
namespace fs = std::filesystem;

// The trailing slash lets a file name be appended directly.
const std::string Shipped = std::string(CORVANE_DATA_DIR) + "/NACAProfiles/";

// Parses a whole table from an in-memory string, so parsing can be tested without files; an empty
// optional means the text was refused.
std::optional<Profile_Table> Parse(const std::string& text, Profile_Layout layout) {
  std::istringstream in(text);
  return Parse_Profile(in, layout);
}

// A small multi-thickness table: the header, then per station x and eight ordinates that grow
// with the thickness.
std::string Multi_Text(const std::string& header = "6 8 9 10 12 15 18 21", const char* between = " ",
                       const char* line_end = "\n") {
  // The 26 chord stations in per cent; they land in table rows 2 to 27, so station 50 is row 17
  // and station 100 is row 27.
  const double stations[26] = {0, 0.5, 0.75, 1.25, 2.5, 5, 7.5, 10, 15, 20, 25, 30, 35,
                               40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
  std::ostringstream text;
  text << header << line_end;
  for (double x : stations) {
    text << x;
    // Ordinate c is c + x/100, zero at both end stations. At station 1.25 the third ordinate is 3
    // + 0.0125 = 3.0125, which lands in row 5, column 4, so ordinates rise with the thickness
    // columns.
    for (int c = 1; c <= 8; ++c) text << between << (x == 0 || x == 100 ? 0.0 : c + x / 100);
    text << line_end;
  }
  return text.str();
}

// A 15 per cent table in which x runs 0, 4, … 100 for k = 0..25, with a constant 1.5 between zero
// ends; row 10 is k = 8, x = 32.
std::string Single_Text() {
  std::ostringstream text;
  text << "15\n";
  for (int k = 0; k < 26; ++k) text << k * 4 << " " << (k == 0 || k == 25 ? 0.0 : 1.5) << "\n";
  return text.str();
}

TEST(Profile_Files, The_Shipped_Tables_Read_In_Their_Layouts) {
  struct Case {
    const char* file;
    Profile_Layout layout;
    int column;    // of the ordinate checked at 50 per cent of chord
    double value;  // as the file tabulates it
  };
  // Each shipped file is checked at one ordinate of the 50 per cent station, row 17, in the column
  // named by the case.
  const Case cases[] = {
      {"NACA63.npt", Profile_Layout::Multi_Thickness, 5, 4.4956},
      {"NACA63A.npt", Profile_Layout::Multi_Thickness, 5, 4.613},
      {"NACA64.npt", Profile_Layout::Multi_Thickness, 6, 5.480},
      {"NACA64A.npt", Profile_Layout::Multi_Thickness, 6, 5.605},
      {"NACA65.npt", Profile_Layout::Multi_Thickness, 5, 4.812},
      {"NACA65A.npt", Profile_Layout::Multi_Thickness, 5, 4.863},
      {"NACA66.npt", Profile_Layout::Multi_Thickness, 9, 10.434},
      {"NACA67015.npt", Profile_Layout::Single_Thickness, 2, 7.4967},
      {"NACA747.npt", Profile_Layout::Single_Thickness, 2, 6.9996},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Profile_Reading reading = Read_Profile(Shipped + c.file, c.layout);
    ASSERT_EQ(reading.outcome, Profile_Reading::Outcome::Read);
    const Profile_Table& table = reading.table;
    // Rows 2, 3, 17 and 27 hold the first, second, middle and last stations.
    EXPECT_EQ(table[2][1], 0.0);
    EXPECT_EQ(table[3][1], 0.5);
    EXPECT_EQ(table[17][1], 50.0);
    EXPECT_EQ(table[27][1], 100.0);
    EXPECT_DOUBLE_EQ(table[17][c.column], c.value);
    if (c.layout == Profile_Layout::Multi_Thickness) {
      const double thicknesses[8] = {6, 8, 9, 10, 12, 15, 18, 21};
      for (int k = 0; k < 8; ++k) EXPECT_EQ(table[1][k + 2], thicknesses[k]);
    } else {
      EXPECT_EQ(table[17][3], 0.0);  // one column only
    }
  }
}

TEST(Profile_Files, Numbers_May_Be_Separated_By_Commas_Blanks_Tabs_And_Line_Ends) {
  // The space-separated text is the reference that every variant below must reproduce cell for
  // cell.
  const auto plain = Parse(Multi_Text(), Profile_Layout::Multi_Thickness);
  ASSERT_TRUE(plain);
  EXPECT_EQ((*plain)[1][9], 21.0);
  EXPECT_DOUBLE_EQ((*plain)[5][4], 3.0125);
  const std::string variants[] = {
      Multi_Text("6, 8, 9, 10, 12, 15, 18, 21", ", ", "\r\n"),
      Multi_Text("6,8,9,10,12,15,18,21", ",", "\n"),
      Multi_Text("6\t8\t9\t10\t12\t15\t18\t21", "\t", "\r\n"),
      Multi_Text("6 8 9 10 12 15 18 21", "   ", " "),  // all on one line
      Multi_Text() + "Anything after the last record is not read\n",
  };
  for (const auto& text : variants) {
    SCOPED_TRACE(text.substr(0, 40));
    const auto table = Parse(text, Profile_Layout::Multi_Thickness);
    ASSERT_TRUE(table);
    for (int row = 1; row <= 27; ++row) {
      // Rows 1 to 27 and columns 0 to 9 cover the header, every station and all eight ordinate
      // columns.
      for (int c = 0; c <= 9; ++c) EXPECT_EQ((*table)[row][c], (*plain)[row][c]);
    }
  }
  // The single layout fills column 2 only, so column 3 must stay zero.
  const auto single = Parse(Single_Text(), Profile_Layout::Single_Thickness);
  ASSERT_TRUE(single);
  EXPECT_EQ((*single)[27][1], 100.0);
  EXPECT_EQ((*single)[10][2], 1.5);
  EXPECT_EQ((*single)[10][3], 0.0);
}

TEST(Profile_Files, Short_Or_Malformed_Tables_Are_Refused) {
  const std::string good = Multi_Text();
  // Edits the first match of from in the good text; the EXPECT_NE fails the test if the pattern is
  // absent, so no case silently parses unchanged good text.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    Profile_Layout layout = Profile_Layout::Multi_Thickness;
  };
  // Each case breaks a single rule of the good table: the count of numbers, a non-number token, an
  // end station, ascending order, or the sign or size of a value.
  const Case cases[] = {
      {"empty", ""},
      {"only blanks and commas", " , ,\r\n\t"},
      {"one number short", good.substr(0, good.rfind(' '))},
      {"header only", "6 8 9 10 12 15 18 21\n"},
      {"a word among the numbers", replaced("\n50 ", "\n50x ")},
      {"a letter for a number", replaced("\n50 ", "\nfifty ")},
      {"a number too large", replaced("\n50 ", "\n1e999 ")},
      {"a first station other than 0", replaced("0 0 0 0", "0.1 0 0 0")},
      {"a last station other than 100", replaced("\n100 ", "\n99 ")},
      {"stations out of order", replaced("\n55 ", "\n45 ")},
      {"a station repeated", replaced("\n55 ", "\n50 ")},
      {"thicknesses out of order", replaced("6 8 9 10", "6 9 8 10")},
      {"a thickness of 0", replaced("6 8 9 10", "0 8 9 10")},
      {"thicknesses short of 21 per cent", replaced("18 21", "18 20")},
      {"a negative half-thickness", replaced("\n50 1.5", "\n50 -1.5")},
      // A half-thickness beyond half the chord is no thickness form.
      {"a half-thickness beyond half the chord", replaced("\n50 1.5", "\n50 1e300")},
      {"a single-thickness ordinate beyond half the chord", [] {
         std::string text = Single_Text();
         // The row for station 4 (k = 1) is 7 characters long with its line ends; replacing it
         // makes the half-thickness 50.01, just past half the chord.
         return text.replace(text.find("\n4 1.5\n"), 7, "\n4 50.01\n");
       }(),
       Profile_Layout::Single_Thickness},
      {"a single-thickness table read as multi-thickness", Single_Text()},
      {"a single-thickness table cut short", Single_Text().substr(0, 60), Profile_Layout::Single_Thickness},
      {"one endless token", std::string(100000, '1')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A refusal shows up as an empty optional from Parse.
    EXPECT_FALSE(Parse(c.text, c.layout));
  }
}

TEST(Profile_Files, A_Missing_File_Is_Told_Apart_From_One_That_Cannot_Be_Read) {
  Temp_Folder folder;
  const auto path = [&](const char* name) { return (folder.path() / name).string(); };
  // A file absent from an existing folder and a file under a folder that does not exist both count
  // as Missing.
  EXPECT_EQ(Read_Profile(path("NACA63.npt"), Profile_Layout::Multi_Thickness).outcome,
            Profile_Reading::Outcome::Missing);
  EXPECT_EQ(Read_Profile(path("none/NACA63.npt"), Profile_Layout::Multi_Thickness).outcome,
            Profile_Reading::Outcome::Missing);
  // A directory with a table's name exists but cannot be read as a table, so it is Unreadable
  // rather than Missing, as is the too-short file below.
  std::filesystem::create_directory(folder.path() / "folder.npt");
  EXPECT_EQ(Read_Profile(path("folder.npt"), Profile_Layout::Multi_Thickness).outcome,
            Profile_Reading::Outcome::Unreadable);
  std::ofstream(path("short.npt")) << "6 8 9 10 12 15 18 21\n0 0 0 0\n";
  EXPECT_EQ(Read_Profile(path("short.npt"), Profile_Layout::Multi_Thickness).outcome,
            Profile_Reading::Outcome::Unreadable);
}

// What every accepted table promises.
void Expect_Sound(const Profile_Table& table, Profile_Layout layout) {
  const bool multi = layout == Profile_Layout::Multi_Thickness;
  if (multi) {
    // Thicknesses must rise strictly from above zero and reach 21 per cent, within 0.001.
    for (int c = 3; c <= 9; ++c) EXPECT_GT(table[1][c], table[1][c - 1]);
    EXPECT_GT(table[1][2], 0.0);
    EXPECT_GE(table[1][9], 21 - 0.001);
  }
  EXPECT_EQ(table[2][1], 0.0);
  EXPECT_EQ(table[27][1], 100.0);
  // Stations rise strictly from row 2 to row 27, and each ordinate (eight per row for the multi
  // layout, one for the single) is finite and non-negative.
  for (int row = 2; row <= 27; ++row) {
    if (row > 2) {
      EXPECT_GT(table[row][1], table[row - 1][1]);
    }
    for (int c = 2; c <= (multi ? 9 : 2); ++c) {
      EXPECT_TRUE(std::isfinite(table[row][c]));
      EXPECT_GE(table[row][c], 0.0);
    }
  }
}

TEST(Profile_Files, Reads_Every_Fuzzing_Seed_Soundly) {
  // Inputs that once made the fuzzer fail are kept among its seeds.
  const fs::path seeds = fs::path(CORVANE_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus" / "naca_profile";
  int files = 0;
  int accepted = 0;
  for (const auto& entry : fs::directory_iterator(seeds)) {
    SCOPED_TRACE(entry.path().filename().string());
    // Each seed is tried in both layouts; a refusal is allowed, but any accepted table must be
    // sound.
    for (const auto layout : {Profile_Layout::Multi_Thickness, Profile_Layout::Single_Thickness}) {
      // The file is reopened for each layout because the first parse consumes the stream; binary
      // mode keeps the file's own line ends.
      std::ifstream file(entry.path(), std::ios::binary);
      if (const auto table = Parse_Profile(file, layout)) {
        Expect_Sound(*table, layout);
        ++accepted;
      }
    }
    ++files;
  }
  // The lower bounds show that the seed folder was found and that some tables were accepted, so
  // the Expect_Sound checks actually ran.
  EXPECT_GE(files, 4);
  EXPECT_GE(accepted, 3);
}

}  // namespace
}  // namespace corvane
