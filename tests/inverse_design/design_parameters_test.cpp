#include "inverse_design/design_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

std::vector<std::string> Split_Lines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = text.find(end, start);
    lines.push_back(text.substr(start, stop - start));
    if (stop == std::string::npos) break;
    start = stop + end.size();
  }
  return lines;
}

// Values equal to 15 significant digits.
void Expect_Same_Value(double a, double b, const std::string& what) {
  EXPECT_LE(std::fabs(a - b), 5e-15 * std::fabs(b)) << what << ": " << a << " vs " << b;
}

void Expect_Same_Design(const Inverse_Design_Parameters& a, const Inverse_Design_Parameters& b) {
  Expect_Same_Value(a.End_V, b.End_V, "End_V");
  Expect_Same_Value(a.End_Slope_Top, b.End_Slope_Top, "End_Slope_Top");
  Expect_Same_Value(a.Top_Pressure_Recovery, b.Top_Pressure_Recovery, "Top_Pressure_Recovery");
  Expect_Same_Value(a.Top_Pressure_Recovery_Slope, b.Top_Pressure_Recovery_Slope, "Top_Pressure_Recovery_Slope");
  Expect_Same_Value(a.End_Slope_Bottom, b.End_Slope_Bottom, "End_Slope_Bottom");
  Expect_Same_Value(a.Bottom_Pressure_Recovery, b.Bottom_Pressure_Recovery, "Bottom_Pressure_Recovery");
  Expect_Same_Value(a.Bottom_Pressure_Recovery_Slope, b.Bottom_Pressure_Recovery_Slope,
                    "Bottom_Pressure_Recovery_Slope");
  Expect_Same_Value(a.Alpha_Zero, b.Alpha_Zero, "Alpha_Zero");
  for (int k = 1; k <= Segment_Count; ++k) {
    Expect_Same_Value(a.Slope[k], b.Slope[k], "Slope " + std::to_string(k));
    EXPECT_EQ(a.Theta_Slope[k], b.Theta_Slope[k]) << "Theta_Slope " << k;
  }
}

// A design whose numbers need every digit and the exponent form.
Inverse_Design_Parameters Awkward_Design() {
  Inverse_Design_Parameters p = Default_Nonsymmetric_Parameters();
  p.End_V = 0.123456789012345;
  p.End_Slope_Top = -1.23456789012345e-5;
  p.Top_Pressure_Recovery = 12345.6789012345;
  p.Top_Pressure_Recovery_Slope = 0;
  p.Alpha_Zero = -3.3e-12;
  p.Slope[3] = 1e-7;
  p.Slope[4] = 2.0 / 3.0;
  p.Slope[5] = 1.7320508075688772;
  return p;
}

TEST(Parameter_File, SymmetricSampleIsWrittenInThePrintForm) {
  const std::string text = Parameter_File_Text("Default Symmetric", Default_Symmetric_Parameters());
  const std::vector<std::string> expected{
      "Default Symmetric",
      " .7612 ",
      " .443 ",
      " 1.22581822820098  1.5 ",
      "-.443 ",
      " 1.22581822820098 -1.5 ",
      " 1E-07 ",
      " .0318309889444078  16 ",
      " .0318309889444078  26 ",
      " .0318309889444078  31 ",
      " .0477464834166116  38 ",
      " .0636619778888155  41 ",
      " .0954929668332233  43 ",
      "-.0954929668332233  49 ",
      "-.0636619778888155  51 ",
      "-.0477464834166116  54 ",
      "-.0318309889444078  61 ",
      "-.0318309889444078  66 ",
      "-.0318309889444078  76 ",
  };
  EXPECT_EQ(Split_Lines(text, "\r\n"), expected);
  EXPECT_TRUE(text.ends_with("\r\n"));
}

TEST(Parameter_File, EveryValueSurvivesTheRoundTrip) {
  const Inverse_Design_Parameters designs[] = {Default_Symmetric_Parameters(), Default_Nonsymmetric_Parameters(),
                                               Awkward_Design()};
  for (const auto& design : designs) {
    const auto read = Read_Parameter_File_Text(Parameter_File_Text("A name, with blanks  ", design));
    EXPECT_EQ(read.Name, "A name, with blanks  ");
    Expect_Same_Design(read.Values, design);
  }
}

TEST(Parameter_File, ReaderTakesFreeFormatFields) {
  // Commas, tabs and line ends separate the numbers; lines may hold any number of them.
  const std::string text =
      "Hand made\n.7612, .443\n1.22581822820098,1.5\t-.443\n 1.22581822820098 -1.5 1E-07\n"
      ".0318309889444078 16 .0318309889444078 26 .0318309889444078 31\n"
      ".0477464834166116,38\r\n.0636619778888155 41.0\n.0954929668332233 43\n"
      "-.0954929668332233 49\n-.0636619778888155 51\n-.0477464834166116 54\n-.0318309889444078 61\n"
      "-.0318309889444078 66\n-.0318309889444078 76";
  const auto read = Read_Parameter_File_Text(text);
  EXPECT_EQ(read.Name, "Hand made");
  Expect_Same_Design(read.Values, Default_Symmetric_Parameters());
}

TEST(Parameter_File, MalformedFilesAreRefusedWithTheirErrorNumber) {
  const std::string good = Parameter_File_Text("x", Default_Symmetric_Parameters());
  struct Case {
    const char* what;
    std::string text;
    int error;
  };
  const Case cases[] = {
      {"a field that is not a number", "x\r\n.7612\r\nabc\r\n", err::Type_Mismatch},
      {"a file that ends early", good.substr(0, good.size() / 2), err::Input_Past_End},
      {"only a name", "x", err::Input_Past_End},
      {"an empty file", "", err::Input_Past_End},
      {"boundaries out of order",
       Parameter_File_Text("x", [] {
         auto p = Default_Symmetric_Parameters();
         p.Theta_Slope[3] = 26;
         return p;
       }()),
       err::Subscript},
      {"a boundary past the grid",
       Parameter_File_Text("x", [] {
         auto p = Default_Symmetric_Parameters();
         p.Theta_Slope[12] = 95;
         return p;
       }()),
       err::Subscript},
      {"a boundary beyond a whole number", "x\n1 1 1 1 1 1 1 0\n0 99999 0 1 0 2 0 3 0 4 0 5 0 6 0 7 0 8 0 9 0 10 0 11\n",
       err::Overflow},
  };
  for (const Case& c : cases) {
    try {
      Read_Parameter_File_Text(c.text);
      ADD_FAILURE() << c.what << ": read without complaint";
    } catch (const Runtime_Error& e) {
      EXPECT_EQ(e.number, c.error) << c.what;
    }
  }
}

TEST(Parameter_File, EveryFuzzingSeedIsReadSoundly) {
  // Inputs that once made the fuzzer fail are kept among its seeds.
  const std::filesystem::path seeds =
      std::filesystem::path(CORVANE_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus" / "parameter_file";
  int files = 0, accepted = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ++files;
    try {
      const auto read = Read_Parameter_File_Text(text.str());
      EXPECT_TRUE(Boundaries_In_Order(read.Values));
      const std::string written = Parameter_File_Text(read.Name, read.Values);
      EXPECT_EQ(Parameter_File_Text(read.Name, Read_Parameter_File_Text(written).Values), written);
      ++accepted;
    } catch (const Runtime_Error& e) {
      EXPECT_TRUE(e.number == err::Type_Mismatch || e.number == err::Input_Past_End || e.number == err::Subscript ||
                  e.number == err::Overflow)
          << e.number;
    }
  }
  EXPECT_GE(files, 4);
  EXPECT_GE(accepted, 3);
}

// ---- Relations ----------------------------------------------------------------------------

TEST(Design_Relations, SymmetryIsCopiedFromTheEditedSurface) {
  Inverse_Design_Parameters p = Default_Nonsymmetric_Parameters();
  Make_Symmetric(p, /*upper_edited=*/true);
  EXPECT_EQ(p.Alpha_Zero, 1e-7);
  EXPECT_EQ(p.Bottom_Pressure_Recovery, Default_Nonsymmetric_Parameters().Top_Pressure_Recovery);
  EXPECT_EQ(p.Bottom_Pressure_Recovery_Slope, -0.9369);
  EXPECT_EQ(p.End_Slope_Bottom, -0.223);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(p.Slope[13 - k], -Default_Nonsymmetric_Parameters().Slope[k]);
    EXPECT_EQ(p.Theta_Slope[13 - k], 92 - Default_Nonsymmetric_Parameters().Theta_Slope[k]);
  }
  EXPECT_TRUE(Is_Symmetric_Design(p));

  Inverse_Design_Parameters q = Default_Nonsymmetric_Parameters();
  Make_Symmetric(q, /*upper_edited=*/false);
  EXPECT_EQ(q.Top_Pressure_Recovery, Default_Nonsymmetric_Parameters().Bottom_Pressure_Recovery);
  EXPECT_EQ(q.End_Slope_Top, 0.091);
  EXPECT_EQ(q.Theta_Slope[1], 92 - 75);
  EXPECT_EQ(q.Slope[6], 0.635346539330379);
  EXPECT_TRUE(Is_Symmetric_Design(q));
}

TEST(Design_Relations, OptionsAreDetectedFromTheValues) {
  struct Case {
    const char* what;
    void (*change)(Inverse_Design_Parameters&);
    bool symmetric;
    bool continuous;
  };
  const Case cases[] = {
      {"the symmetric sample", [](Inverse_Design_Parameters&) {}, true, true},
      {"a lower boundary one node off", [](Inverse_Design_Parameters& p) { p.Theta_Slope[10] = 60; }, false, true},
      {"alpha0 of zero", [](Inverse_Design_Parameters& p) { p.Alpha_Zero = 0; }, true, true},
      {"alpha0 past 1e-6", [](Inverse_Design_Parameters& p) { p.Alpha_Zero = 2e-6; }, false, true},
      {"a lower angle off by 1e-9", [](Inverse_Design_Parameters& p) { p.Slope[9] += 1e-9; }, false, true},
      {"a lower angle off by 1e-11", [](Inverse_Design_Parameters& p) { p.Slope[9] += 1e-11; }, true, true},
      {"recovery magnitudes apart", [](Inverse_Design_Parameters& p) { p.Bottom_Pressure_Recovery += 1e-9; }, false,
       true},
      {"trailing-edge slopes apart", [](Inverse_Design_Parameters& p) { p.End_Slope_Bottom = -0.4; }, false, true},
      {"upper angles falling", [](Inverse_Design_Parameters& p) { p.Slope[3] = 0.05; }, false, false},
      {"lower angles falling", [](Inverse_Design_Parameters& p) { p.Slope[11] = -0.05; }, false, false},
  };
  for (const Case& c : cases) {
    Inverse_Design_Parameters p = Default_Symmetric_Parameters();
    c.change(p);
    EXPECT_EQ(Is_Symmetric_Design(p), c.symmetric) << c.what;
    EXPECT_EQ(Has_Continuous_Slope(p), c.continuous) << c.what;
  }
  EXPECT_FALSE(Is_Symmetric_Design(Default_Nonsymmetric_Parameters()));
  EXPECT_TRUE(Has_Continuous_Slope(Default_Nonsymmetric_Parameters()));
}

TEST(Design_Relations, ResetGivesEverySlotAndTheLastGoodCopyTheSymmetricSample) {
  Test_App t;
  t.st().Last_Good_Parameters = Default_Nonsymmetric_Parameters();
  t.st().Design[2].End_V = 0.5;
  Reset(t.app);
  for (int s = 0; s < Slot_Count; ++s) EXPECT_EQ(t.st().Design[s], Default_Symmetric_Parameters()) << s;
  // A restore before any design was made has a design to go back to.
  EXPECT_EQ(t.st().Last_Good_Parameters, Default_Symmetric_Parameters());
}

TEST(Design_Relations, GridPlacesTheNodesRoundTheCircle) {
  EXPECT_EQ(Node_Angle(1), 0);
  EXPECT_NEAR(Node_Angle(46), std::acos(-1.0), 1e-15);
  EXPECT_NEAR(Node_Angle(91), 2 * std::acos(-1.0), 1e-15);
  EXPECT_EQ(Chord_Position(1), 1);
  EXPECT_NEAR(Chord_Position(46), 0, 1e-15);
  EXPECT_NEAR(Chord_Position(16), 0.75, 1e-15);
}

// ---- CreationErrors.txt ---------------------------------------------------------------------

std::string Read_File(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Creation_Errors, FileHoldsTheOptionsAndTheDesignLineForLine) {
  Test_App t;
  Airfoil_Store& st = t.st();
  st.Num_Airfoil = 2;
  st.Airfoil = 1;
  st.ContinuousSlope_Option = false;
  st.Design[1] = Default_Symmetric_Parameters();
  st.Design[0].End_V = 99;  // not the selected slot
  Save_Creation_Errors(t.app, "Equation_14", 11);
  const std::vector<std::string> expected{
      "Error in subroutine Equation_14",
      "Error Number: 11",
      "",
      "Num_Airfoil = 2",
      "Airfoil = 1",
      "",
      "Symmetric_Create_Option = True",
      "ContinuousSlope_Option = False",
      "TrailingEdgeAdjust_Option = True",
      "ContinuousDisplay_Option = True",
      "",
      "End_V =0.7612",
      "End_Slope_Top = 0.443",
      "Top_Pressure_Recovery = 1.22581822820098",
      "Top_Pressure_Recovery_Slope =1.5",
      "End_Slope_Bottom =-0.443",
      "Bottom_Pressure_Recovery=1.22581822820098",
      "Bottom_Pressure_Recovery_Slope =-1.5",
      "Alpha_Zero =1E-07",
      "Slope 1 =0.0318309889444078",
      "Theta_Slope 1 =16",
      "Slope 2 =0.0318309889444078",
      "Theta_Slope 2 =26",
      "Slope 3 =0.0318309889444078",
      "Theta_Slope 3 =31",
      "Slope 4 =0.0477464834166116",
      "Theta_Slope 4 =38",
      "Slope 5 =0.0636619778888155",
      "Theta_Slope 5 =41",
      "Slope 6 =0.0954929668332233",
      "Theta_Slope 6 =43",
      "Slope 7 =-0.0954929668332233",
      "Theta_Slope 7 =49",
      "Slope 8 =-0.0636619778888155",
      "Theta_Slope 8 =51",
      "Slope 9 =-0.0477464834166116",
      "Theta_Slope 9 =54",
      "Slope 10 =-0.0318309889444078",
      "Theta_Slope 10 =61",
      "Slope 11 =-0.0318309889444078",
      "Theta_Slope 11 =66",
      "Slope 12 =-0.0318309889444078",
      "Theta_Slope 12 =76",
  };
  const std::filesystem::path path = t.folder.path() / "CreationErrors.txt";
  std::vector<std::string> lines = Split_Lines(Read_File(path));
  EXPECT_EQ(lines, expected);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text, msg::Dump_Written("Equation_14", path.string(), true));
  EXPECT_TRUE(t.services.messages[0].text.starts_with(
      Lines({"An unexpected error occured in the Equation_14 subroutine.",
             "A file containing all of the applicable data and setting", "has been create.  It is:"})));

  // A second report replaces the first.
  Save_Creation_Errors(t.app, "Velocity_Draw", 6);
  lines = Split_Lines(Read_File(path));
  EXPECT_EQ(lines.front(), "Error in subroutine Velocity_Draw");
  EXPECT_EQ(lines.size(), expected.size());
}

TEST(Creation_Errors, AFileThatCannotBeWrittenIsReported) {
  Test_App t;
  t.st().App_Folder = (t.folder.path() / "missing" / "").string();
  Save_Creation_Errors(t.app, "Spline_Integration", 11);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_NE(t.services.messages[0].text.find("but an additional error occured while attempting to save data"),
            std::string::npos);
}

TEST(Creation_Errors, GuardReportsOnceAndEndsTheOperation) {
  Test_App t;
  EXPECT_EQ(Creation_Guarded(t.app, "Equation_13", [] { return 4; }), 4);
  EXPECT_TRUE(t.services.messages.empty());
  bool ended = false;
  try {
    Creation_Guarded(t.app, "Inviscid_Lift_Pitch", [] { return Divide(1, 0); });
  } catch (const Reported_Failure&) {
    ended = true;
  }
  EXPECT_TRUE(ended);
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(t.folder.path() / "CreationErrors.txt"));
  EXPECT_EQ(Split_Lines(Read_File(t.folder.path() / "CreationErrors.txt"))[1], "Error Number: 11");
}

}  // namespace
}  // namespace corvane
