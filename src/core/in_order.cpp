#include "core/in_order.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane {

namespace {

// Tells the threads, when the calling thread leaves (at the end, after a done that says stop,
// or with an exception), to take no further work.
class Stop_On_Leaving {
 public:
  explicit Stop_On_Leaving(std::atomic<bool>& stop) : stop_(stop) {}
  ~Stop_On_Leaving() { stop_ = true; }
  Stop_On_Leaving(const Stop_On_Leaving&) = delete;
  Stop_On_Leaving& operator=(const Stop_On_Leaving&) = delete;

 private:
  std::atomic<bool>& stop_;
};

}  // namespace

void Run_In_Order(int count, int threads, const std::function<void(int)>& work, const std::function<bool(int)>& done,
                  const std::function<void(int)>& waiting, std::chrono::milliseconds period) {
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<bool> finished(static_cast<std::size_t>(std::max(count, 0)), false);
  int finished_count = 0;
  const auto finished_so_far = [&] {
    const std::lock_guard lock(mutex);
    return finished_count;
  };
  const auto tell_waiting = [&] {
    if (waiting) waiting(finished_so_far());
  };
  std::vector<std::jthread> pool;  // joined when the call returns, after `leaving` has said stop
  const Stop_On_Leaving leaving(stop);
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (int k = next++; k < count && !stop; k = next++) {
        work(k);
        const std::lock_guard lock(mutex);
        finished[static_cast<std::size_t>(k)] = true;
        ++finished_count;
        changed.notify_one();
      }
    });
  }
  for (int k = 0; k < count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    for (;;) {
      {
        std::unique_lock lock(mutex);
        if (!finished[at]) changed.wait_for(lock, period);
        if (finished[at]) break;
      }
      tell_waiting();
    }
    if (!done(k)) return;
    tell_waiting();
  }
}

int Thread_Count(int asked, int runs) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::max(1, std::min(asked > 0 ? asked : cores, runs));
}

}  // namespace corvane
