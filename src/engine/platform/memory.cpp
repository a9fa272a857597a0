#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tambrel {
namespace {

// Larger blocks get mappings of their own. A fixed value also stops the library from raising it each time one of
// them is freed, which is what would move them into the heap.
constexpr int kOwnMappingBytes = 256 << 10;

}  // namespace

void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

}  // namespace tambrel
