// The benchmarks run with the heap set as the program and the console tool set it at start.
#include "core/heap.h"

namespace {

const bool heap_set = [] {
  corvane::Keep_Freed_Memory();
  return true;
}();

}  // namespace
