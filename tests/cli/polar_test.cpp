#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "core/store.h"
#include "../reports/report_fixture.h"

namespace corvane::cli {
namespace {

using testing::Fill_Report_Slot;

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST(Polar_Csv, One_Row_Per_Airfoil_And_Angle_With_Empty_Cells_Where_There_Is_No_Layer) {
  struct Case {
    bool viscous;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {false,
       {"\"Clark Y, 11.7%\",-2.50,-0.1234,,-0.0525,3200000,0.1344,,,,,ok",
        "\"Clark Y, 11.7%\",0.00,0.2500,,-0.0500,2500000,0.1060,,,,,ok",
        "\"Clark Y, 11.7%\",4.00,0.7125,,-0.0475,1950000,0.0826,,,,,ok"}},
      {true,
       // Angle 0: transition at 0.3 (upper) and a third of the way from x/c 0.5 to 0.3
       // (lower); the middle angle's boundary layer failed; the last one separates on both
       // surfaces.
       {"\"Clark Y, 11.7%\",-2.50,-0.1234,0.01230,-0.0525,3200000,0.1344,0.3000,0.4333,1.0000,1.0000,ok",
        "\"Clark Y, 11.7%\",0.00,,,,2500000,0.1060,,,,,failed",
        "\"Clark Y, 11.7%\",4.00,0.7125,0.01000,-0.0475,1950000,0.0826,0.0750,1.0000,0.8750,0.7500,separated"}},
  };
  for (const auto& c : cases) {
    auto st = Make_Store();
    st->mnuViscous = c.viscous;
    st->mnuInviscid = !c.viscous;
    Fill_Report_Slot(*st, 0,
                     {.name = "Clark Y, 11.7%", .per_angle_speeds = true, .failed_middle_angle = c.viscous});
    auto lines = Lines_Of(Polar_Csv_Text(*st));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "airfoil,alpha_deg,cl,cd,cm,reynolds,mach,xtr_upper,xtr_lower,xsep_upper,xsep_lower,status");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.rows) << (c.viscous ? "viscous" : "inviscid");
  }
}

// Separation ahead of the trailing edge on either surface alone marks the angle.
TEST(Polar_Csv, Separated_Is_Separation_Ahead_Of_Either_Trailing_Edge) {
  auto st = Make_Store();
  st->mnuViscous = true;
  st->mnuInviscid = false;
  Fill_Report_Slot(*st, 0, {.name = "A"});
  const int last = 2 * st->Foil_Data_Count[0] - 1;
  const auto& S = st->Surface_Length[0];
  // Angle 0: neither surface separates; angle 1: the upper one; angle 2: the lower one.
  st->Up_Sep_Len[0][0] = S[last];
  st->Low_Sep_Len[0][0] = 0;
  st->Up_Sep_Len[0][1] = S[11];
  st->Low_Sep_Len[0][1] = 0;
  st->Up_Sep_Len[0][2] = S[last];
  st->Low_Sep_Len[0][2] = S[2];
  const auto lines = Lines_Of(Polar_Csv_Text(*st));
  ASSERT_EQ(lines.size(), 4u);
  const auto status = [](const std::string& row) { return row.substr(row.rfind(',') + 1); };
  EXPECT_EQ(status(lines[1]), "ok");
  EXPECT_EQ(status(lines[2]), "separated");
  EXPECT_EQ(status(lines[3]), "separated");
}

}  // namespace
}  // namespace corvane::cli
