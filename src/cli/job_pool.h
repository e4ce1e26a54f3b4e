// Runs of a batch spread over threads, finished in the order given, and the progress line.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>

namespace corvane::cli {

// Runs work(k) for k = 0 .. count - 1 on `threads` threads of their own, each taking the
// next k from a shared counter. On the calling thread, done(k) is called for k = 0, 1, 2, ...
// in that order, each as soon as works 0 .. k have returned; between these calls, and about
// every `period` while waiting, waiting(finished) is called with the number of works
// returned so far. `work` must not throw.
void Run_In_Order(int count, int threads, const std::function<void(int)>& work, const std::function<void(int)>& done,
                  const std::function<void(int)>& waiting,
                  std::chrono::milliseconds period = std::chrono::milliseconds(200));

// The number of threads for `runs` runs: `asked` (0: one per core), never more than runs.
int Thread_Count(int asked, int runs);

// "done/total, elapsed, estimate" on one line of standard error, shown once the runs have
// taken longer than a second; each showing replaces the last. Nothing when not enabled.
class Progress_Line {
 public:
  Progress_Line(std::ostream& err, int total, bool enabled);
  // Shows the line for `finished` runs of the total.
  void Show(int finished);
  // Takes the line away (before other text is written, and at the end).
  void Clear();

 private:
  std::ostream& err_;
  int total_;
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace corvane::cli
