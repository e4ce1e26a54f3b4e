// The coefficient and surface-value reports, whole, for small sweeps in every mode: each
// produced text is compared byte for byte with a file under tests/data/reports/ whose lines
// were checked against the layouts one by one.
//
// With CORVANE_GOLDEN_OUT set to a folder, every produced text is also written there (for
// reviewing a change of layout before the files are replaced).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/store.h"
#include "report_fixture.h"
#include "reports/coefficient_report.h"
#include "reports/surface_report.h"

namespace corvane {
namespace {

using testing::Fill_Report_Slot;
using testing::Report_Slot;

std::string Read_File(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void Set_Options(Airfoil_Store& st, bool viscous, bool compressibility) {
  st.mnuViscous = viscous;
  st.mnuInviscid = !viscous;
  st.mnuKarmanTsien = compressibility;
}

void Inviscid_Two_Airfoils(Airfoil_Store& st) {
  Fill_Report_Slot(st, 0, {.name = "NACA 2412"});
  Fill_Report_Slot(st, 1, {.name = "Clark Y", .lift_factor = 1.1});
}

// Viscous, with roughness and a lower forced transition, the boundary layer failed at 0 degrees.
void Viscous_Failed_Angle(Airfoil_Store& st) {
  Set_Options(st, true, false);
  st.Roughness = 2.5;
  st.Lower_LaminarTurbulent_Transition = 0.3;
  Fill_Report_Slot(st, 0, {.name = "NACA 2412", .failed_middle_angle = true});
}

// Viscous, two airfoils, both forced transitions, the second airfoil with a failed angle.
void Viscous_Two_Airfoils(Airfoil_Store& st) {
  Set_Options(st, true, false);
  st.Lower_LaminarTurbulent_Transition = 0.25;
  st.Upper_LaminarTurbulent_Transition = 0.4;
  Fill_Report_Slot(st, 0, {.name = "NACA 2412"});
  Fill_Report_Slot(st, 1, {.name = "Clark Y", .lift_factor = 1.1, .failed_middle_angle = true});
}

// Viscous with compressibility at 5,000 ft: the first airfoil passes the critical Mach
// number at the last angle, the second nowhere.
void Compressibility_Two_Airfoils(Airfoil_Store& st) {
  Set_Options(st, true, true);
  st.Altitude = 5000;
  Fill_Report_Slot(st, 0, {.name = "NACA 2412"});
  Fill_Report_Slot(st, 1, {.name = "Clark Y", .lift_factor = 1.1});
  st.No_Compressibility[0][2] = true;
}

// Constant lift, viscous, with compressibility flagged at the last angle and roughness.
void Constant_Lift(Airfoil_Store& st) {
  Set_Options(st, true, true);
  st.mnuReynoldsNumber = false;
  st.mnuConstantLift = true;
  st.Roughness = 1;
  Fill_Report_Slot(st, 0, {.name = "NACA 23015", .chord = 4.5, .per_angle_speeds = true});
  st.No_Compressibility[0][2] = true;
}

// Wing simulation: root, MAC and tip with their twist, compressibility flagged on the tip.
void Wing(Airfoil_Store& st) {
  Set_Options(st, true, true);
  st.mnuReynoldsNumber = false;
  st.mnuWing = true;
  st.Upper_LaminarTurbulent_Transition = 0.6;
  Fill_Report_Slot(st, 0, {.name = "NACA 23015", .chord = 5, .washout_degrees = -1, .per_angle_speeds = true});
  Fill_Report_Slot(st, 1, {.name = "NACA 23012", .chord = 4.25, .washout_degrees = 0.375, .lift_factor = 0.95,
                           .per_angle_speeds = true});
  Fill_Report_Slot(st, 2, {.name = "NACA 0012", .chord = 3, .washout_degrees = 1.5, .lift_factor = 0.9,
                           .per_angle_speeds = true, .failed_middle_angle = true});
  st.No_Compressibility[2][2] = true;
  st.GrossWeight = 1500;
  st.WingSpan = 26.5;
  st.MaxSpeed = 293.3333333333333;
}

struct Golden_Case {
  const char* file;
  std::function<void(Airfoil_Store&)> setup;
  std::function<std::string(const Airfoil_Store&)> text;
  friend void PrintTo(const Golden_Case& c, std::ostream* os) { *os << c.file; }
};

std::string Table_Of(const Airfoil_Store& st) { return Coefficients_Table_Text(st, st.Airfoil); }
std::string Surface_Table_Of(const Airfoil_Store& st) { return Surface_Table_Text(st, st.Airfoil); }

const Golden_Case Golden_Cases[] = {
    {"inviscid_coefficients_table.txt", Inviscid_Two_Airfoils, Table_Of},
    {"inviscid_coefficients_file.txt", Inviscid_Two_Airfoils, Coefficients_File_Text},
    {"viscous_failed_angle_table.txt", Viscous_Failed_Angle, Table_Of},
    {"viscous_failed_angle_file.txt", Viscous_Failed_Angle, Coefficients_File_Text},
    {"viscous_coefficients_table.txt",
     [](Airfoil_Store& st) {
       Viscous_Two_Airfoils(st);
       st.Airfoil = 1;
     },
     Table_Of},
    {"viscous_coefficients_file.txt", Viscous_Two_Airfoils, Coefficients_File_Text},
    {"compressibility_coefficients_table.txt", Compressibility_Two_Airfoils, Table_Of},
    {"compressibility_coefficients_file.txt", Compressibility_Two_Airfoils, Coefficients_File_Text},
    {"constant_lift_coefficients_table.txt", Constant_Lift, Table_Of},
    {"constant_lift_coefficients_file.txt", Constant_Lift, Coefficients_File_Text},
    {"wing_coefficients_table.txt",
     [](Airfoil_Store& st) {
       Wing(st);
       st.Airfoil = 1;
     },
     Table_Of},
    {"wing_coefficients_file.txt", Wing, Coefficients_File_Text},
    {"inviscid_surface_table.txt", Inviscid_Two_Airfoils, Surface_Table_Of},
    {"inviscid_surface_file.txt", Inviscid_Two_Airfoils, Surface_File_Text},
    {"viscous_surface_table.txt",
     [](Airfoil_Store& st) {
       Compressibility_Two_Airfoils(st);
       st.Roughness = 3;
       st.Lower_LaminarTurbulent_Transition = 0.25;
       st.Upper_LaminarTurbulent_Transition = 0.4;
       st.Display_AoA = 2 * st.Deg_To_Rad;  // halfway between the second and the last angle
     },
     Surface_Table_Of},
    {"viscous_surface_file.txt",
     [](Airfoil_Store& st) {
       Compressibility_Two_Airfoils(st);
       st.Roughness = 3;
       st.Lower_LaminarTurbulent_Transition = 0.25;
       st.Upper_LaminarTurbulent_Transition = 0.4;
       st.Num_Airfoil = 1;
     },
     Surface_File_Text},
    {"constant_lift_surface_file.txt", Constant_Lift, Surface_File_Text},
    {"wing_surface_table.txt",
     [](Airfoil_Store& st) {
       Wing(st);
       st.Airfoil = 2;
       st.Display_AoA = -2.5 * st.Deg_To_Rad;
     },
     Surface_Table_Of},
    {"wing_surface_file.txt", Wing, Surface_File_Text},
};

class Report_Golden : public ::testing::TestWithParam<Golden_Case> {};

TEST_P(Report_Golden, MatchesTheReviewedFile) {
  const Golden_Case& c = GetParam();
  auto st = Make_Store();
  c.setup(*st);
  const std::string produced = c.text(*st);
  if (const char* out = std::getenv("CORVANE_GOLDEN_OUT")) {
    std::ofstream(std::filesystem::path(out) / c.file, std::ios::binary) << produced;
  }
  const auto golden = std::filesystem::path(CORVANE_TEST_DATA_DIR) / "reports" / c.file;
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  EXPECT_EQ(produced, Read_File(golden)) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Reports, Report_Golden, ::testing::ValuesIn(Golden_Cases),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// A flagged angle without a boundary layer keeps its critical-Mach marker where the marker of
// every other row stands.
TEST(Coefficient_Reports, A_Failed_Angle_Keeps_Its_Marker_In_The_Marker_Column) {
  auto st = Make_Store();
  Compressibility_Two_Airfoils(*st);
  Fill_Report_Slot(*st, 0, {.name = "NACA 2412", .failed_middle_angle = true});
  st->No_Compressibility[0][1] = true;
  st->No_Compressibility[0][2] = true;
  for (const auto& text : {Coefficients_Table_Text(*st, 0), Coefficients_File_Text(*st)}) {
    const auto flagged = text.find(" 4.00 ");
    const auto failed = text.find(" 0.00 ");
    ASSERT_NE(flagged, std::string::npos);
    ASSERT_NE(failed, std::string::npos);
    const auto row_end = [&](std::size_t at) { return text.find("\r\n", at); };
    EXPECT_EQ(text.substr(row_end(failed) - 2, 2), " *");
    EXPECT_EQ(row_end(failed) - failed, row_end(flagged) - flagged);
    EXPECT_EQ(text.substr(failed, row_end(failed) - failed).find_first_not_of(" 0.*"), std::string::npos);
  }
}

// The window shades the rows of a failed and of a separated angle: the marks name the lines
// of the table text that show those angles.
TEST(Coefficient_Reports, Marks_Name_The_Lines_Of_Failed_And_Separated_Angles) {
  auto st = Make_Store();
  Viscous_Failed_Angle(*st);
  const std::string text = Coefficients_Table_Text(*st, 0);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  const auto marks = Coefficients_Table_Marks(*st, 0);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].Status, Polar_Status::Failed);
  EXPECT_EQ(marks[1].Status, Polar_Status::Separated);
  EXPECT_EQ(marks[1].Line, marks[0].Line + 1);
  ASSERT_LT(static_cast<std::size_t>(marks[1].Line), lines.size());
  EXPECT_EQ(lines[static_cast<std::size_t>(marks[0].Line)].substr(0, 7), "   0.00");
  EXPECT_EQ(lines[static_cast<std::size_t>(marks[1].Line)].substr(0, 7), "   4.00");

  st->mnuViscous = false;  // inviscid: nothing separates, nothing is marked
  st->mnuInviscid = true;
  st->Angle_State[0][1] = Angle_Status::Computed;
  EXPECT_TRUE(Coefficients_Table_Marks(*st, 0).empty());
}

}  // namespace
}  // namespace corvane
