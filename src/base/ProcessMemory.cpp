#include "base/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vlm {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  constexpr int kMiB = 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);   // texts up to 32 MiB (the most it takes) come from the heap
  mallopt(M_TRIM_THRESHOLD, 128 * kMiB);  // the heap keeps up to 128 MiB of freed memory
#endif
}

}  // namespace vlm
