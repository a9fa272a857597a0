#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tambrel {
namespace {

// Larger blocks get mappings of their own. A fixed value also stops the library from raising it each time one of
// them is freed, which is what would move them into the heap.
constexpr int kOwnMappingBytes = 256 << 10;
// Free memory at the top of the heap is kept up to this much. Fixing the threshold above also leaves this one at its
// small default, and then the passing blocks of every frame, ours and the GL driver's, shrink the heap and grow it
// again many times a frame, and each time the kernel pages the memory in anew.
constexpr int kKeptFreeHeapBytes = 16 << 20;

}  // namespace

void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapBytes);
#endif
}

}  // namespace tambrel
