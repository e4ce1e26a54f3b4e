#include "cli/job_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/cli_messages.h"

namespace corvane::cli {

void Run_In_Order(int count, int threads, const std::function<void(int)>& work, const std::function<void(int)>& done,
                  const std::function<void(int)>& waiting, std::chrono::milliseconds period) {
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<bool> finished(static_cast<std::size_t>(count), false);
  int finished_count = 0;
  {
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        for (int k = next++; k < count; k = next++) {
          work(k);
          const std::lock_guard lock(mutex);
          finished[static_cast<std::size_t>(k)] = true;
          ++finished_count;
          changed.notify_one();
        }
      });
    }
    const auto finished_so_far = [&] {
      const std::lock_guard lock(mutex);
      return finished_count;
    };
    for (int k = 0; k < count; ++k) {
      const auto at = static_cast<std::size_t>(k);
      for (;;) {
        {
          std::unique_lock lock(mutex);
          if (!finished[at]) changed.wait_for(lock, period);
          if (finished[at]) break;
        }
        waiting(finished_so_far());
      }
      done(k);
      waiting(finished_so_far());
    }
  }  // the threads are joined here
}

int Thread_Count(int asked, int runs) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::max(1, std::min(asked > 0 ? asked : cores, runs));
}

Progress_Line::Progress_Line(std::ostream& err, int total, bool enabled) : err_(err), total_(total), enabled_(enabled) {}

void Progress_Line::Show(int finished) {
  if (!enabled_) return;
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (elapsed < 1) return;
  err_ << "\r" << msg::Progress(finished, total_, elapsed) << "\x1b[K" << std::flush;
  shown_ = true;
}

void Progress_Line::Clear() {
  if (!shown_) return;
  err_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

}  // namespace corvane::cli
