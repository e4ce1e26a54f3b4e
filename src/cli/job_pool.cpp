/*
 * Writes and erases the one-line progress display of a batch, rewriting the same terminal line in
 * place.
 */
#include "cli/job_pool.h"

#include "cli/cli_messages.h"

namespace corvane::cli {

Progress_Line::Progress_Line(std::ostream& err, int total, bool enabled) : err_(err), total_(total), enabled_(enabled) {}

void Progress_Line::Show(int finished) {
  if (!enabled_) return;
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (elapsed < 1) return;
  // The \r returns to the start of the line, and the trailing escape sequence erases what is left
  // of a longer earlier line.
  err_ << "\r" << msg::Progress(finished, total_, elapsed) << "\x1b[K" << std::flush;
  shown_ = true;
}

void Progress_Line::Clear() {
  if (!shown_) return;
  err_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

}  // namespace corvane::cli
