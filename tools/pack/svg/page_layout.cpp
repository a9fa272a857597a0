/*
 * Distributes rectangles over square pages and then trims the pages to what they hold.
 * ArrangeOnPages fills one page after another with stb_rect_pack until nothing is waiting, writing
 * positions into the placements and returning page numbers. GatherPages takes both, in the same
 * order, and builds the pages.
 */
#include "pack/svg/page_layout.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace tambrel::pack {
namespace {

// Sprites begin on a grid, so that a page shrunk by up to this much mixes no neighbours.
constexpr int kGrid = 4;
constexpr int kSmallestSide = 64 / kGrid;
constexpr int kUsualSide = 2048 / kGrid;

// Rounds up, so that 14 pixels take 4 steps, or 16 pixels.
int GridSteps(int pixels) { return (pixels + kGrid - 1) / kGrid; }

// Rewrites the position and was_packed of all rectangles, so each try replaces the one before. As
// many nodes as the side is wide let stb pack without coarsening the widths.
bool FitOnSquare(std::vector<stbrp_rect>& rects, int side) {
  std::vector<stbrp_node> nodes(side);
  stbrp_context context;
  stbrp_init_target(&context, side, side, nodes.data(), side);
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

// Marks the rectangles that go on the next page: at least one.
void FillPage(std::vector<stbrp_rect>& rects) {
  int largestSide = kUsualSide;
  // A rectangle beyond the usual side enlarges the page. Everything then fits on an empty page at
  // least by itself, which is what lets the loop in ArrangeOnPages end.
  for (const stbrp_rect& rect : rects) largestSide = std::max<int>({largestSide, rect.w, rect.h});
  for (int side = kSmallestSide; side < largestSide; side *= 2) {
    if (FitOnSquare(rects, side)) return;
  }
  // The result does not matter here: what did not fit keeps was_packed false and waits for the
  // next page.
  FitOnSquare(rects, largestSide);
}

}  // namespace

std::vector<int> ArrangeOnPages(std::vector<Placement>& placements, int padding) {
  std::vector<stbrp_rect> waiting;
  for (int id = 0; const Placement& placement : placements) {
    waiting.push_back(
        {.id = id++, .w = GridSteps(placement.width + 2 * padding), .h = GridSteps(placement.height + 2 * padding)});
  }
  std::vector<int> pageOfEach(placements.size());
  for (int page = 0; !waiting.empty(); ++page) {
    FillPage(waiting);
    for (const stbrp_rect& rect : waiting) {
      if (!rect.was_packed) continue;
      // Back from steps to pixels, past the padding: step 3 with a padding of 2 gives 14.
      placements[rect.id].x = rect.x * kGrid + padding;
      placements[rect.id].y = rect.y * kGrid + padding;
      pageOfEach[rect.id] = page;
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  }
  return pageOfEach;
}

std::vector<Page> GatherPages(const std::vector<Placement>& placements, const std::vector<int>& pageOfEach,
                              int padding) {
  // Pages are numbered from 0 without gaps, so the highest number gives the count. There is no
  // highest number of nothing, hence the case for no placements.
  std::vector<Page> pages(placements.empty() ? 0 : std::ranges::max(pageOfEach) + 1, {.padding = padding});
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& placement = placements[i];
    Page& page = pages[pageOfEach[i]];
    // With x 14, width 10 and padding 2 the page must reach 26 pixels, which rounds up to 28.
    page.width = std::max(page.width, kGrid * GridSteps(placement.x + placement.width + padding));
    page.height = std::max(page.height, kGrid * GridSteps(placement.y + placement.height + padding));
    page.placements.push_back(placement);
  }
  return pages;
}

}  // namespace tambrel::pack
