#include "engine/render/render_queue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/fault.h"
#include "engine/render/camera.h"

namespace tambrel {
namespace {

// The six planes around what a camera sees, facing inwards.
std::array<Vec4, 6> ViewPlanes(const Camera& camera) {
  const Mat4 rows = glm::transpose(camera.ViewProjection());
  return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
          rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// Renderers and their nodes lie all over the heap, and in draw order their addresses come at random, so each would
// wait for memory in turn. Asking for those a few places ahead lets the waits overlap, which keeps a frame's cost in
// step with the number of renderers once they no longer fit the cache.
constexpr size_t kFetchAhead = 6;
constexpr size_t kLinesFetched = 5;
constexpr size_t kCacheLine = 64;

void FetchAhead(const void* memory) {
  for (size_t line = 0; line < kLinesFetched; ++line) {
    __builtin_prefetch(static_cast<const char*>(memory) + line * kCacheLine);
  }
}

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
  // Keeps the list short in a world that is never drawn.
  if (entries.size() > 2 * sizeAfterDrop) DropInactive();
  if (!std::exchange(renderer.queued, true)) {
    entries.push_back({renderer, &renderer, &renderer.GetNode(), renderer.birthOrder});
  }
}

// Drops the inactive and locates the rest in one walk, so that each renderer is fetched once.
void RenderQueue::Refresh() {
  size_t kept = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i + kFetchAhead < entries.size()) {
      FetchAhead(entries[i + kFetchAhead].rendererMemory);
      FetchAhead(entries[i + kFetchAhead].nodeMemory);
    }
    if (!Keep(entries[i])) continue;
    Entry& entry = entries[kept++];
    if (&entry != &entries[i]) entry = std::move(entries[i]);
    Guarded("placing a renderer", [&] { Locate(entry); });
  }
  entries.erase(entries.begin() + static_cast<ptrdiff_t>(kept), entries.end());
  sizeAfterDrop = kept;
  Sort();
}

bool RenderQueue::Keep(const Entry& entry) {
  Renderer* renderer = entry.renderer.Get();
  if (renderer) renderer->queued = renderer->IsActiveAndEnabled();
  return renderer && renderer->queued;
}

void RenderQueue::DropInactive() {
  std::erase_if(entries, [](const Entry& entry) { return !Keep(entry); });
  sizeAfterDrop = entries.size();
}

void RenderQueue::Locate(Entry& entry) {
  Renderer& renderer = *entry.renderer;
  entry.layer = {};
  const std::optional<Bounds> bounds = renderer.WorldBounds();
  if (!bounds) return;
  const DrawOrder order = renderer.Order();
  if (std::isnan(order.nearness)) return;
  entry.bounds = *bounds;
  entry.order = order;
  entry.layer = LayerMask::Of(renderer.GetNode().GetLayer());
}

// Little changes from one frame to the next, so only the entries that are out of place are sorted, and then merged in.
void RenderQueue::Sort() {
  const auto before = [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.birthOrder < b.birthOrder;
  };
  size_t kept = std::ranges::is_sorted_until(entries, before) - entries.begin();
  misplaced.clear();
  for (size_t i = kept; i < entries.size(); ++i) {
    if (kept > 0 && before(entries[i], entries[kept - 1])) {
      // Either of the two may be the one that moved.
      misplaced.push_back(entries[--kept]);
      misplaced.push_back(entries[i]);
    } else {
      entries[kept++] = entries[i];
    }
  }
  std::ranges::sort(misplaced, before);
  for (size_t left = misplaced.size(); left > 0;) {
    Entry& slot = entries[kept + left - 1];
    slot = kept > 0 && before(misplaced[left - 1], entries[kept - 1]) ? entries[--kept] : misplaced[--left];
  }
}

int RenderQueue::Submit(const Camera& camera, DrawList& list) const {
  const std::array<Vec4, 6> planes = ViewPlanes(camera);
  int drawn = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i + kFetchAhead < entries.size() && (entries[i + kFetchAhead].layer.bits & camera.layers.bits) != 0) {
      FetchAhead(entries[i + kFetchAhead].rendererMemory);
      FetchAhead(entries[i + kFetchAhead].nodeMemory);
    }
    const Entry& entry = entries[i];
    if ((entry.layer.bits & camera.layers.bits) == 0) continue;
    if (std::ranges::any_of(planes, [&](const Vec4& plane) { return entry.bounds.IsBehind(plane); })) continue;
    Guarded("drawing", [&] { entry.renderer->Submit(list, entry.bounds); });
    ++drawn;
  }
  return drawn;
}

}  // namespace tambrel
