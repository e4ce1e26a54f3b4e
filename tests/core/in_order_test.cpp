// Works spread over threads and finished in the order given.
#include "core/in_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace corvane {
namespace {

std::vector<int> Up_To(int count) {
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) values[static_cast<std::size_t>(k)] = k;
  return values;
}

TEST(In_Order, Finishes_In_The_Order_Given_Whatever_Order_The_Works_End_In) {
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
          return true;
        },
        [](int) {}, std::chrono::milliseconds(1));
    EXPECT_EQ(done, Up_To(count));
    EXPECT_LE(most_running, threads);
  }
  EXPECT_EQ(Thread_Count(3, 2), 2);  // never more threads than runs
  EXPECT_EQ(Thread_Count(2, 20), 2);
  EXPECT_GE(Thread_Count(0, 20), 1);  // one per core
  EXPECT_EQ(Thread_Count(0, 0), 1);
}

// A done that says stop, or that throws, ends the run there: no later done, the works under
// way return before the call does, and few works start after it.
TEST(In_Order, Stops_At_A_Done_That_Says_Stop_Or_Throws) {
  for (const bool throws : {false, true}) {
    SCOPED_TRACE(throws);
    constexpr int count = 200;
    std::atomic<int> started{0}, running{0};
    std::vector<int> done;
    const auto run = [&] {
      Run_In_Order(
          count, 2,
          [&](int) {
            ++started;
            ++running;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            --running;
          },
          [&](int k) {
            done.push_back(k);
            if (k < 3) return true;
            if (throws) throw std::runtime_error("stop");
            return false;
          });
    };
    if (throws) {
      EXPECT_THROW(run(), std::runtime_error);
    } else {
      run();
    }
    EXPECT_EQ(done, Up_To(4));
    EXPECT_EQ(running, 0);
    EXPECT_LT(started, count / 2);
  }
}

}  // namespace
}  // namespace corvane
