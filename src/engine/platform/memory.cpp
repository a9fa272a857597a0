#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace tambrel {
namespace {

// Larger blocks get mappings of their own. A fixed value also stops the library from raising it each time one of
// them is freed, which is what would move them into the heap.
constexpr int kOwnMappingBytes = 256 << 10;
// Free memory at the top of the heap is kept up to this much. Fixing the threshold above also leaves this one at its
// small default, and then the passing blocks of every frame, ours and the GL driver's, shrink the heap and grow it
// again many times a frame, and each time the kernel pages the memory in anew.
constexpr int kKeptFreeHeapBytes = 16 << 20;

#if defined(__linux__)
// Asks the kernel to move a range into large pages now, whatever the system's setting for them. Older headers lack
// the name; an older kernel refuses it, and the range stays as it is.
constexpr int kMoveToLargePages = 25;
constexpr uintptr_t kLargePageBytes = 2 << 20;
constexpr uintptr_t kSmallPageBytes = 4 << 10;
constexpr int kSmallPagesInLarge = kLargePageBytes / kSmallPageBytes;
// The kernel fills the rest of a stretch, so a stretch is moved only when at most this many of its pages are unused.
constexpr int kMostUnused = kSmallPagesInLarge / 8;

bool IsMostlyInUse(void* stretch) {
  unsigned char inUse[kSmallPagesInLarge];
  if (mincore(stretch, kLargePageBytes, inUse) != 0) return false;
  int unused = 0;
  for (const unsigned char page : inUse) unused += !(page & 1);
  return unused <= kMostUnused;
}

// Where the heap began when the game started; below it lies only what the libraries made before. It is moved on to
// the edge of a large page, so that what the game makes first can lie on large pages too; the C library takes the
// step over as memory of someone else's, and the skipped pages are never touched.
const uintptr_t heapStart = [] {
  const uintptr_t now = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t edge = (now + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  if (edge == now || sbrk(static_cast<intptr_t>(edge - now)) == reinterpret_cast<void*>(-1)) return now;
  return edge;
}();
#endif

}  // namespace

void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapBytes);
#endif
}

void KeepHeapOnLargePages() {
#if defined(__linux__)
  const uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0));
  for (uintptr_t stretch = (heapStart + kLargePageBytes - 1) & ~(kLargePageBytes - 1); stretch + kLargePageBytes <= end;
       stretch += kLargePageBytes) {
    // The kernel passes over a stretch that is large already.
    void* const first = reinterpret_cast<void*>(stretch);
    if (IsMostlyInUse(first)) madvise(first, kLargePageBytes, kMoveToLargePages);
  }
#endif
}

}  // namespace tambrel
