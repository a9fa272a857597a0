#include "engine/render/render_queue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/fault.h"
#include "engine/render/camera.h"

namespace tambrel {
namespace {

// The six planes around what a camera sees, facing inwards.
std::array<Vec4, 6> ViewPlanes(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
          rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// Renderers and their nodes lie all over the heap, and in draw order even the slots come at random, so each would
// wait for memory in turn. Asking for those a few places ahead lets the waits overlap, which keeps a frame's cost in
// step with the number of renderers once they no longer fit the cache. In draw order a slot is fetched twice as far
// ahead as its renderer, so that the renderer's address is at hand when it is needed.
constexpr size_t kFetchAhead = 6;
constexpr size_t kObjectLines = 5;
constexpr size_t kCacheLine = 64;
constexpr uint32_t kGone = std::numeric_limits<uint32_t>::max();

void FetchAhead(const void* memory, size_t lines = kObjectLines) {
  for (size_t line = 0; line < lines; ++line) {
    __builtin_prefetch(static_cast<const char*>(memory) + line * kCacheLine);
  }
}

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
  // Keeps the list short in a world that is never drawn.
  if (slots.size() > 2 * sizeAfterDrop) Compact(false);
  if (!std::exchange(renderer.queued, true)) {
    entries.push_back({.key = {}, .birthOrder = renderer.birthOrder, .slot = static_cast<uint32_t>(slots.size())});
    slots.push_back({.renderer = renderer, .rendererMemory = &renderer, .nodeMemory = &renderer.GetNode()});
    keys.emplace_back();
  }
}

void RenderQueue::Refresh() {
  Compact(true);
  Sort();
}

bool RenderQueue::Keep(const Slot& slot) {
  Renderer* renderer = slot.renderer.Get();
  if (renderer) renderer->queued = renderer->IsActiveAndEnabled();
  return renderer && renderer->queued;
}

void RenderQueue::Compact(bool locate) {
  moves.resize(slots.size());
  size_t kept = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i + kFetchAhead < slots.size()) {
      FetchAhead(slots[i + kFetchAhead].rendererMemory);
      FetchAhead(slots[i + kFetchAhead].nodeMemory);
    }
    moves[i] = kGone;
    if (!Keep(slots[i])) continue;
    if (kept != i) {
      slots[kept] = slots[i];
      keys[kept] = keys[i];
    }
    moves[i] = static_cast<uint32_t>(kept);
    if (locate) Guarded("placing a renderer", [&] { Locate(slots[kept], keys[kept]); });
    ++kept;
  }
  slots.resize(kept);
  keys.resize(kept);
  sizeAfterDrop = kept;
  // The entries keep their order, which is mostly still right.
  size_t keptEntries = 0;
  for (const Entry& entry : entries) {
    const uint32_t slot = moves[entry.slot];
    if (slot != kGone) entries[keptEntries++] = {keys[slot], entry.birthOrder, slot};
  }
  entries.resize(keptEntries);
}

void RenderQueue::Locate(Slot& slot, Key& key) {
  Renderer& renderer = *slot.renderer;
  key.layer = {};
  key.plain = false;
  const std::optional<Bounds> bounds = renderer.WorldBounds();
  if (!bounds) return;
  const DrawOrder order = renderer.Order();
  if (std::isnan(order.nearness)) return;
  slot.bounds = *bounds;
  key.order = order;
  key.plain = renderer.IsPlain() && renderer.MakePlainQuad(slot.quad);
  key.layer = LayerMask::Of(renderer.GetNode().GetLayer());
}

// Little changes from one frame to the next, so only the entries that are out of place are sorted, and then merged in.
void RenderQueue::Sort() {
  const auto before = [](const Entry& a, const Entry& b) {
    return a.key.order != b.key.order ? a.key.order < b.key.order : a.birthOrder < b.birthOrder;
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

int RenderQueue::Submit(const Camera& camera, const Mat4& viewProjection, DrawList& list) const {
  const std::array<Vec4, 6> planes = ViewPlanes(viewProjection);
  const auto seen = [&](const Entry& entry) { return (entry.key.layer.bits & camera.layers.bits) != 0; };
  int drawn = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i + 2 * kFetchAhead < entries.size() && seen(entries[i + 2 * kFetchAhead])) {
      FetchAhead(&slots[entries[i + 2 * kFetchAhead].slot], (sizeof(Slot) + kCacheLine - 1) / kCacheLine);
    }
    if (i + kFetchAhead < entries.size() && seen(entries[i + kFetchAhead]) && !entries[i + kFetchAhead].key.plain) {
      const Slot& ahead = slots[entries[i + kFetchAhead].slot];
      FetchAhead(ahead.rendererMemory);
      FetchAhead(ahead.nodeMemory);
    }
    const Entry& entry = entries[i];
    if (!seen(entry)) continue;
    const Slot& slot = slots[entry.slot];
    if (std::ranges::any_of(planes, [&](const Vec4& plane) { return slot.bounds.IsBehind(plane); })) continue;
    if (entry.key.plain) {
      list.AddPlainQuad(slot.quad);
    } else {
      Guarded("drawing", [&] { slot.renderer->Submit(list, slot.bounds); });
    }
    ++drawn;
  }
  return drawn;
}

}  // namespace tambrel
