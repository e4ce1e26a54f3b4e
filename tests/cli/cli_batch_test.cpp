// corvane-cli --batch: each airfoil on its own, over several threads, with the outputs of the
// run one by one; an airfoil that fails does not stop the others.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli_run.h"
#include "core/format.h"
#include "core/whole_file.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Cli_Run;
using testing::Csv_Rows;
using testing::Read_File;
using testing::Run_Cli;
using testing::Temp_Folder;

// A symmetric 4-digit thickness form of `thickness` (chord fractions) with its maximum at
// `position`, 31 points a surface, trailing edge to trailing edge over the upper surface.
std::string Section_File(const std::string& name, double thickness, double stretch) {
  std::string text = name + "\n";
  constexpr int n = 30;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i <= n; ++i) {
      if (side == 1 && i == 0) continue;  // the leading edge once
      const int k = side == 0 ? n - i : i;
      const double x = std::pow(0.5 * (1 - std::cos(M_PI * k / n)), stretch);
      const double y = 5 * thickness *
                       (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
      text += Format(x, "0.000000") + " " + Format(side == 0 ? y : -y, "0.000000") + "\n";
    }
  }
  return text;
}

// Twenty coordinate files of different thickness and spacing.
std::vector<std::string> Twenty_Files(const Temp_Folder& folder) {
  std::vector<std::string> names;
  for (int k = 0; k < 20; ++k) {
    const std::string name = "section" + std::to_string(k + 1) + ".dat";
    EXPECT_TRUE(Write_Whole_File((folder.path() / name).string(),
                                 Section_File("Section " + std::to_string(k + 1), 0.08 + 0.004 * k, 1 + 0.01 * k)));
    names.push_back(name);
  }
  return names;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += " " + w;
  return text;
}

TEST(Cli_Batch, Twenty_Files_On_Two_Threads_Give_The_Sequential_Outputs) {
  Temp_Folder folder;
  const auto files = Twenty_Files(folder);
  const std::string options = " --viscous --alpha 0:8:3 --reynolds 1e6,2e6";
  const Cli_Run two = Run_Cli("--batch --jobs 2" + options + " --polar p2.csv --coefficients c2.txt" + Joined(files), folder);
  ASSERT_EQ(two.status, 0) << two.err;
  const Cli_Run one = Run_Cli("--batch --jobs 1" + options + " --polar p1.csv --coefficients c1.txt" + Joined(files), folder);
  ASSERT_EQ(one.status, 0) << one.err;
  const std::string polar = Read_File(folder.path() / "p1.csv");
  EXPECT_EQ(Read_File(folder.path() / "p2.csv"), polar);
  EXPECT_EQ(Read_File(folder.path() / "c2.txt"), Read_File(folder.path() / "c1.txt"));
  EXPECT_EQ(two.err, one.err);
  // A header, then 20 airfoils x 2 Reynolds numbers x 3 angles, in the order given.
  const auto rows = Csv_Rows(polar);
  ASSERT_EQ(rows.size(), 1u + 20 * 2 * 3);
  for (int k = 0; k < 20; ++k) {
    for (int r = 0; r < 6; ++r) {
      const auto& row = rows[static_cast<std::size_t>(1 + 6 * k + r)];
      EXPECT_EQ(row[0], "Section " + std::to_string(k + 1));
      EXPECT_EQ(row[5], r < 3 ? "1000000" : "2000000");
      EXPECT_NE(row[11], "failed");
    }
  }
  // The same rows as the airfoils run one by one.
  for (const int k : {0, 19}) {
    const Cli_Run alone = Run_Cli(options + " --polar -" + " " + files[static_cast<std::size_t>(k)], folder);
    ASSERT_EQ(alone.status, 0) << alone.err;
    const auto alone_rows = Csv_Rows(alone.out);
    ASSERT_EQ(alone_rows.size(), 7u);
    for (std::size_t r = 1; r < 7; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(6 * k) + r], alone_rows[r]);
  }
}

TEST(Cli_Batch, An_Unreadable_File_Fails_Alone_With_Exit_Status_3) {
  Temp_Folder folder;
  ASSERT_TRUE(Write_Whole_File((folder.path() / "good.dat").string(), Section_File("Good", 0.12, 1)));
  ASSERT_TRUE(Write_Whole_File((folder.path() / "blank.dat").string(), "Blank\n\n\n"));
  const Cli_Run run = Run_Cli("--batch --jobs 2 --viscous --alpha 0:4:2 --polar p.csv --info "
                              "good.dat missing.dat naca0012 blank.dat",
                              folder);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("corvane-cli: missing.dat could not be read\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("corvane-cli: blank.dat could not be read\n"), std::string::npos) << run.err;
  const auto rows = Csv_Rows(Read_File(folder.path() / "p.csv"));
  ASSERT_EQ(rows.size(), 9u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Good", "ok"}, {"missing.dat", "failed"}, {"NACA 0012", "ok"}, {"blank.dat", "failed"}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    for (std::size_t r = 1; r <= 2; ++r) {
      const auto& row = rows[2 * k + r];
      EXPECT_EQ(row[0], expected[k].first);
      EXPECT_EQ(row[11], expected[k].second);
      EXPECT_EQ(row[2].empty(), expected[k].second == "failed");
    }
  }
  EXPECT_EQ(run.out,
            "good.dat: Good, 61 points\nmissing.dat: failed\nnaca0012: NACA 0012, 51 points\nblank.dat: failed\n");
  // Without --batch the same airfoil stops the run and nothing is written.
  const Cli_Run alone = Run_Cli("good.dat missing.dat --polar q.csv", folder);
  EXPECT_EQ(alone.status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "q.csv"));
}

}  // namespace
}  // namespace corvane
