// The progress line of a batch whose runs are spread over threads (core/in_order.h).
#pragma once

#include <chrono>
#include <ostream>

namespace corvane::cli {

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
