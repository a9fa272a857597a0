#pragma once

#include <cstdint>

namespace tambrel {

// Heap allocations made so far on the calling thread, by any form of new.
uint64_t AllocationsOnThisThread();

}  // namespace tambrel
