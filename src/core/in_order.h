// Works spread over threads of their own, finished on the calling thread in the order given.
#pragma once

#include <chrono>
#include <functional>

namespace corvane {

// Runs work(k) for k = 0 .. count - 1 on `threads` threads of their own, each taking the
// next k from a shared counter. On the calling thread, done(k) is called for k = 0, 1, 2, ...
// in that order, each as soon as works 0 .. k have returned; when done(k) returns false, no
// further work starts and no further done is called. Between these calls, and about every
// `period` while waiting, waiting(finished) is called (when given) with the number of works
// returned so far. `work` must not throw; an exception from done or waiting is passed on once
// the works under way have returned.
void Run_In_Order(int count, int threads, const std::function<void(int)>& work, const std::function<bool(int)>& done,
                  const std::function<void(int)>& waiting = {},
                  std::chrono::milliseconds period = std::chrono::milliseconds(200));

// The number of threads for `runs` runs: `asked` (0: one per core), never more than runs and
// never fewer than one.
int Thread_Count(int asked, int runs);

}  // namespace corvane
