#include "base/ProcessMemory.h"

#include <cstddef>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vlm {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

}  // namespace

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);   // texts up to 32 MiB (the most it takes) come from the heap
  mallopt(M_TRIM_THRESHOLD, 128 * kMiB);  // the heap keeps up to 128 MiB of freed memory
#endif
}

}  // namespace vlm
