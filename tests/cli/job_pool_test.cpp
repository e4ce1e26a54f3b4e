// The progress line of a batch.
#include "cli/job_pool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "cli/cli_messages.h"

namespace corvane::cli {
namespace {

TEST(Job_Pool, Progress_Line_Tells_Done_Elapsed_And_Estimate_After_A_Second) {
  EXPECT_EQ(msg::Progress(12, 40, 34), "12/40 done, 0:34 elapsed, about 1:19 left");
  EXPECT_EQ(msg::Progress(0, 40, 2), "0/40 done, 0:02 elapsed");
  EXPECT_EQ(msg::Progress(40, 40, 3725), "40/40 done, 62:05 elapsed");

  std::ostringstream shown, quiet;
  Progress_Line line(shown, 4, true), off(quiet, 4, false);
  line.Show(1);
  line.Clear();
  EXPECT_EQ(shown.str(), "");  // within the first second
  std::this_thread::sleep_for(std::chrono::milliseconds(1050));
  line.Show(2);
  off.Show(2);
  // The line replaces the last one, and is taken away before other text.
  const std::string text = shown.str();
  EXPECT_EQ(text.rfind("\r2/4 done, 0:0", 0), 0u) << text;
  EXPECT_TRUE(text.ends_with(" left\x1b[K")) << text;
  line.Clear();
  off.Clear();
  EXPECT_EQ(shown.str(), text + "\r\x1b[K");
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
}  // namespace corvane::cli
