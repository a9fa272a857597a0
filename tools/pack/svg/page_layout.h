#pragma once

#include <vector>

#include "pack/svg/page.h"

namespace tambrel::pack {

// Sets the x and y of each placement so that none overlap, padding included, on as few and as small pages as it can.
// Returns the page of each.
std::vector<int> ArrangeOnPages(std::vector<Placement>& placements, int padding);

// The pages that hold the arranged placements, each no larger than it must be.
std::vector<Page> GatherPages(const std::vector<Placement>& placements, const std::vector<int>& pageOfEach,
                              int padding);

}  // namespace tambrel::pack
