// The runs of a batch over threads, finished in the order given, and the progress line.
#include "cli/job_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "cli/cli_messages.h"

namespace corvane::cli {
namespace {

TEST(Job_Pool, Finishes_In_The_Order_Given_Whatever_Order_The_Works_End_In) {
  for (const int threads : {1, 2, 5}) {
    SCOPED_TRACE(threads);
    constexpr int count = 12;
    std::mutex mutex;
    std::vector<int> returned, done;
    std::atomic<int> running{0}, most_running{0};
    Run_In_Order(
        count, threads,
        [&](int k) {
          const int now = ++running;
          for (int seen = most_running; now > seen && !most_running.compare_exchange_weak(seen, now);) {
          }
          // The early works take longest, so later ones return first.
          std::this_thread::sleep_for(std::chrono::milliseconds(2 * (count - k)));
          --running;
          const std::lock_guard lock(mutex);
          returned.push_back(k);
        },
        [&](int k) {
          const std::lock_guard lock(mutex);
          // Every work up to k has returned.
          for (int j = 0; j <= k; ++j) EXPECT_NE(std::find(returned.begin(), returned.end(), j), returned.end());
          done.push_back(k);
        },
        [](int) {}, std::chrono::milliseconds(1));
    std::vector<int> in_order(count);
    for (int k = 0; k < count; ++k) in_order[static_cast<std::size_t>(k)] = k;
    EXPECT_EQ(done, in_order);
    EXPECT_LE(most_running, threads);
  }
  EXPECT_EQ(Thread_Count(3, 2), 2);  // never more threads than runs
  EXPECT_EQ(Thread_Count(2, 20), 2);
  EXPECT_GE(Thread_Count(0, 20), 1);  // one per core
}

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
