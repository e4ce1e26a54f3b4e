#include "core/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/format.h"
#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

std::vector<std::string> Read_Lines(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(f, line)) lines.push_back(line);
  return lines;
}

TEST(Standard_Error, Names_The_Number_And_The_Routine_And_Asks_For_A_Report) {
  Test_App t;
  EXPECT_FALSE(Guarded(t.app, "mnuHelp_Click", [] { Raise(err::Division_By_Zero); }));
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            "Error number 11 has occured in the mnuHelp_Click subroutine.\r\n" + msg::Report_Request());
  EXPECT_EQ(t.services.messages[0].buttons, Buttons::OK);
}

TEST(Checked_Array, Raises_The_Subscript_Error_Outside_Its_Capacity) {
  Test_App t;
  try {
    t.st().Foil_X[0][251] = 1;
    FAIL() << "no error";
  } catch (const Runtime_Error& e) {
    EXPECT_EQ(e.number, err::Subscript);
  }
  EXPECT_THROW(t.st().Foil_X[-1], Runtime_Error);
  EXPECT_NO_THROW(t.st().Surface_Cp[2][30][501] = 1);
  EXPECT_NO_THROW(t.st().Coef_Matrix[252][252] = 1);
}

TEST(State_Dump, Writes_Every_Line_For_An_Empty_Slot) {
  Test_App t;
  t.st().Free_Stream_Velocity[0][0] = 200;
  t.st().Mach = 5;
  SaveAllParametersOnError(t.app, "Calculate", 11);
  const auto lines = Read_Lines(t.folder.str() + "/Errors.txt");
  std::vector<std::string> expected = {
      "Error in subroutine Calculate", "Error numer: 11", "", "Num_Airfoil = 1", "Airfoil = 0",
      "AoA(0) = -8.00", "AoA(Num_Alpha) = 22.00", "",
      // slot 0
      "Foil_Data_Count = 0  Data_File = ", "", "", "",
      "Lift_Coef  Drag_Coef  Reynolds  Up_Sep_Len  Low_Sep_Len  Up_Tran_Len  Low_Tran_Len"};
  for (int i = 0; i <= 8; ++i) {
    expected.push_back("0.000  0.000  3,000,000  0.000  0.000  0.000  0.000");
  }
  const std::vector<std::string> tail = {
      "", "Hinge_X =0.7", "BreakPoint_X =0.7", "Hinge_Y =0", "Flap_Angle =0", "Flap_Type =1", "", "",
      "mnuInviscid.Checked = True", "mnuViscous.Checked = False", "mnuReynoldsNumber.Checked = True",
      "mnuConstantLift.Checked = False", "mnuWing.Checked = False", "mnuKarmanTsien.Checked = False", "",
      "mnuAirfoil_1.Checked = True", "", "Chord = 4  Washout = 0", "Chord = 4  Washout = 0",
      "Chord = 4  Washout = 0", "Mach = " + Plain_Text(200 / std::sqrt(1246450.5744480002)), "",
      "Lower_LaminarTurbulent_Transition =1", "Upper_LaminarTurbulent_Transition =1", "Roughness =0", "",
      "Mar_Xc =-0.065", "Mar_Yc =0", "Mar_Xt =1.054", "Mar_Yt =0", "Mar_Angle =0", "Mar_D =0.26", "",
      "NACA_Thickness =12", "NACA_Type =4", "NACA_MaxMean =0", "NACA_MaxMeanPosition =0",
      "NACA_Design_Cl =0", "NACA_MeanLine =1", "NACA_Design_Cl =0", "NACA_MeanLine =1", "NACA_Design_Cl =0",
      "NACA_MeanLine =1", "", "GrossWeight =1500", "MaxSpeed =293.333333333333", "WingSpan =26"};
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(t.st().Mach, 5);  // shown recomputed, stored as it was
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text,
            msg::Dump_Written("Calculate", t.folder.str() + "/Errors.txt", /*complete=*/true));
  EXPECT_NE(t.services.messages[0].text.find("has been create.  It is:\r\n" + t.folder.str() + "/Errors.txt"),
            std::string::npos);
}

TEST(State_Dump, Lists_The_Points_As_Chord_Fractions_And_Keeps_Only_The_Last_Dump) {
  Test_App t;
  t.Fill_Slot(0, "Section", 5);
  t.st().Data_File[0] = "section.dat";
  SaveAllParametersOnError(t.app, "Viscous", 6);
  SaveAllParametersOnError(t.app, "Inviscid", 9);
  const auto lines = Read_Lines(t.folder.str() + "/Errors.txt");
  EXPECT_EQ(lines[0], "Error in subroutine Inviscid");
  EXPECT_EQ(lines[1], "Error numer: 9");
  EXPECT_EQ(lines[8], "Foil_Data_Count = 5  Data_File = section.dat");
  EXPECT_EQ(lines[10], "Section");
  EXPECT_EQ(lines[11], "1  0");       // lower trailing edge
  EXPECT_EQ(lines[13], "0  0");       // leading edge
  EXPECT_EQ(lines[16], "");
}

TEST(State_Dump, Leaves_The_Store_As_It_Was) {
  Test_App t;
  t.Fill_Slot(0, "Section", 5);
  t.st().Free_Stream_Velocity[0][0] = 150;
  t.st().Mach = 0.3;
  t.st().Lift_Coef[0][2] = 0.4;
  const auto before = Make_Store();
  *before = t.st();
  SaveAllParametersOnError(t.app, "Inviscid", 11);
  EXPECT_TRUE(t.st() == *before);
  EXPECT_EQ(t.st().Mach, 0.3);
}

TEST(State_Dump, Reports_An_Additional_Error_When_The_File_Cannot_Be_Written) {
  Test_App t;
  t.st().App_Folder = t.folder.str() + "/missing/";
  SaveAllParametersOnError(t.app, "Matrix_Setup", 11);
  ASSERT_EQ(t.services.messages.size(), 1u);
  const auto& text = t.services.messages[0].text;
  EXPECT_EQ(text, msg::Dump_Written("Matrix_Setup", t.folder.str() + "/missing/Errors.txt", false));
  EXPECT_EQ(text.rfind("An unexpected error occured in the Matrix_Setup subroutine.\r\n"
                       "but an additional error occured while attempting to save data\r\n"
                       "for error evaluation.  It was not possible to save all data.\r\n",
                       0),
            0u);
}

TEST(State_Dump, Goes_To_The_Dump_Folder_When_One_Is_Set) {
  Test_App t;
  testing::Temp_Folder elsewhere;
  t.st().Dump_Folder = elsewhere.str() + "/";
  SaveAllParametersOnError(t.app, "Viscous", 6);
  EXPECT_EQ(Read_Lines(elsewhere.str() + "/Errors.txt")[0], "Error in subroutine Viscous");
  EXPECT_FALSE(std::filesystem::exists(t.folder.str() + "/Errors.txt"));
  EXPECT_EQ(t.services.Message_Texts(),
            std::vector<std::string>{msg::Dump_Written("Viscous", elsewhere.str() + "/Errors.txt", true)});
}

TEST(State_Dump, Dumping_Runs_It_For_A_Failed_Calculation) {
  Test_App t;
  EXPECT_FALSE(Dumping(t.app, "Spline_Fit", [] { Raise(err::Division_By_Zero); }));
  EXPECT_TRUE(std::filesystem::exists(t.folder.str() + "/Errors.txt"));
}

}  // namespace
}  // namespace corvane
