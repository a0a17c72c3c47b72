#include "base/ProcessMemory.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vlm {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// The spacer below the huge pages, held to the end of the program. Volatile: nothing reads it,
// and the allocation must not be left out for that.
[[maybe_unused]] void* volatile heapSpacer = nullptr;

}  // namespace

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);   // texts up to 32 MiB (the most it takes) come from the heap
  mallopt(M_TRIM_THRESHOLD, 128 * kMiB);  // the heap keeps up to 128 MiB of freed memory
#endif
}

void backHeapWithHugePages() {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
  // glibc's heap hands out its free space from the low end up. A block of the whole size is taken
  // and given back, which grows the heap and shows where that free space begins; a spacer, never
  // freed, then fills it up to the next huge-page boundary, and the range above is marked for
  // huge pages. (A glibc chunk for n bytes spans n + 8 rounded up to 16, its data 16 bytes in:
  // a spacer of gap - 8 bytes makes the next allocation start right at the boundary.)
  constexpr std::uintptr_t kHugePage = 2 * kMiB;
  constexpr std::size_t kHugeBacked = 8 * kMiB;
  void* block = std::malloc(kHugeBacked);
  if (block == nullptr) return;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + kHugeBacked) & ~(kHugePage - 1);
  std::free(block);
  if (begin - start >= 32) heapSpacer = std::malloc(begin - start - 8);
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace vlm
