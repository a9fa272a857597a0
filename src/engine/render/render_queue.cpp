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

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
  // Keeps the list short in a world that is never drawn.
  if (entries.size() > 2 * sizeAfterDrop) DropInactive();
  if (!std::exchange(renderer.queued, true)) entries.push_back({renderer, renderer.birthOrder});
}

void RenderQueue::Refresh() {
  DropInactive();
  for (Entry& entry : entries) Guarded("placing a renderer", [&] { Locate(entry); });
  Sort();
}

void RenderQueue::DropInactive() {
  std::erase_if(entries, [](const Entry& entry) {
    Renderer* renderer = entry.renderer.Get();
    if (renderer) renderer->queued = renderer->IsActiveAndEnabled();
    return !renderer || !renderer->queued;
  });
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
  for (const Entry& entry : entries) {
    if ((entry.layer.bits & camera.layers.bits) == 0) continue;
    if (std::ranges::any_of(planes, [&](const Vec4& plane) { return entry.bounds.IsBehind(plane); })) continue;
    Guarded("drawing", [&] { entry.renderer->Submit(list, entry.bounds); });
    ++drawn;
  }
  return drawn;
}

}  // namespace tambrel
