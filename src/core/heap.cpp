#include "core/heap.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace corvane {

void Keep_Freed_Memory() {
#if defined(__GLIBC__)
  // Blocks of up to 32 MB come from the heap rather than from mappings of their own, and up to
  // 64 MB of free memory at the top of the heap stay there.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace corvane
