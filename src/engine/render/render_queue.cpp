#include "engine/render/render_queue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/base/fault.h"
#include "engine/render/camera.h"

namespace tambrel {
namespace {

// One of the six planes around what a camera sees, facing inwards, with what Bounds::IsBehind works out of it for
// every box, worked out once.
struct ViewPlane {
  Vec3 normal;
  Vec3 reach;  // The normal's size along each axis.
  float offset;

  bool Hides(const Bounds& bounds) const {
    return glm::dot(normal, bounds.center) + glm::dot(reach, bounds.extents) + offset < 0.0f;
  }
};

std::array<ViewPlane, 6> ViewPlanes(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  const std::array<Vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  std::array<ViewPlane, 6> prepared;
  for (size_t i = 0; i < planes.size(); ++i) {
    prepared[i] = {Vec3(planes[i]), glm::abs(Vec3(planes[i])), planes[i].w};
  }
  return prepared;
}

// Renderers and their nodes lie all over the heap, and in draw order even the slots come at random, so each would
// wait for memory in turn. Asking for those a few places ahead lets the waits overlap, which keeps a frame's cost in
// step with the number of renderers once they no longer fit the cache. In draw order a slot (or a plain quad) is
// fetched twice as far ahead as its renderer, so that the renderer's address is at hand when it is needed.
constexpr size_t kFetchAhead = 6;
constexpr size_t kObjectLines = 5;
// What a renderer asks of its node, its world matrix and what keeps it fresh, lies in the node's first lines.
constexpr size_t kNodeLines = 3;
constexpr size_t kCacheLine = 64;
constexpr uint32_t kGone = std::numeric_limits<uint32_t>::max();

void FetchAhead(const void* memory, size_t lines = kObjectLines) {
  for (size_t line = 0; line < lines; ++line) {
    __builtin_prefetch(static_cast<const char*>(memory) + line * kCacheLine);
  }
}

// Every line that the items touch.
template <class T>
void FetchItemsAhead(std::span<const T> items) {
  const auto first = reinterpret_cast<uintptr_t>(items.data()) / kCacheLine;
  const auto last = (reinterpret_cast<uintptr_t>(items.data()) + items.size_bytes() - 1) / kCacheLine;
  for (uintptr_t line = first; line <= last; ++line) {
    __builtin_prefetch(reinterpret_cast<const void*>(line * kCacheLine));
  }
}

template <class T>
void FetchItemAhead(const T& item) {
  FetchItemsAhead(std::span<const T>(&item, 1));
}

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
  // Keeps the list short in a world that is never drawn.
  if (slots.size() > 2 * sizeAfterDrop) Compact(false);
  if (!std::exchange(renderer.queued, true)) {
    entries.push_back({.key = {}, .slot = static_cast<uint32_t>(slots.size()), .birthOrder = renderer.birthOrder});
    slots.push_back({.renderer = renderer, .rendererMemory = &renderer, .nodeMemory = &renderer.GetNode()});
    keys.emplace_back();
  }
}

void RenderQueue::Refresh() {
  Compact(true);
  Sort();
}

// A queued renderer stays marked as queued while it is live, and is not written to then.
bool RenderQueue::Keep(const Slot& slot) {
  Renderer* renderer = slot.renderer.Get();
  if (!renderer) return false;
  if (renderer->IsActiveAndEnabled()) return true;
  renderer->queued = false;
  return false;
}

void RenderQueue::Compact(bool locate) {
  if (locate) quads.clear();
  moves.resize(slots.size());
  size_t kept = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i + kFetchAhead < slots.size()) {
      FetchAhead(slots[i + kFetchAhead].rendererMemory);
      FetchAhead(slots[i + kFetchAhead].nodeMemory, kNodeLines);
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
    if (slot != kGone) entries[keptEntries++] = {.key = keys[slot], .slot = slot, .birthOrder = entry.birthOrder};
  }
  entries.resize(keptEntries);
}

void RenderQueue::Locate(Slot& slot, Key& key) {
  Renderer& renderer = *slot.renderer;
  key.layer = {};
  key.quad = kNotPlain;
  const std::optional<Bounds> bounds = renderer.WorldBounds();
  if (!bounds) return;
  const DrawOrder order = renderer.Order();
  if (std::isnan(order.nearness)) return;
  key.bounds = *bounds;
  key.order = order;
  if (renderer.IsPlain()) {
    if (renderer.MakePlainQuad(quads.emplace_back())) {
      key.quad = static_cast<uint32_t>(quads.size() - 1);
    } else {
      quads.pop_back();
    }
  }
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

int RenderQueue::Submit(const Camera& camera, const Mat4& viewProjection, DrawList& list) {
  const std::array<ViewPlane, 6> planes = ViewPlanes(viewProjection);
  // The entries alone tell which renderers the camera sees, so only those are fetched to be drawn.
  seen.clear();
  for (const Entry& entry : entries) {
    if ((entry.key.layer.bits & camera.layers.bits) == 0) continue;
    if (std::ranges::any_of(planes, [&](const ViewPlane& plane) { return plane.Hides(entry.key.bounds); })) continue;
    seen.push_back(&entry);
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    if (i + 2 * kFetchAhead < seen.size()) {
      const Key& ahead = seen[i + 2 * kFetchAhead]->key;
      if (ahead.quad == kNotPlain) {
        FetchItemAhead(slots[seen[i + 2 * kFetchAhead]->slot]);
      } else {
        FetchItemAhead(quads[ahead.quad]);
      }
    }
    if (i + kFetchAhead < seen.size() && seen[i + kFetchAhead]->key.quad == kNotPlain) {
      const Slot& ahead = slots[seen[i + kFetchAhead]->slot];
      FetchAhead(ahead.rendererMemory);
      FetchAhead(ahead.nodeMemory, kNodeLines);
    }
    // A renderer's own shader values lie apart from it, and are the first thing that drawing it reads.
    if (i + 1 < seen.size() && seen[i + 1]->key.quad == kNotPlain) {
      if (const Renderer* next = slots[seen[i + 1]->slot].renderer.Get()) {
        const std::span<const ShaderValues::Entry> values = next->shaderValues.Entries();
        if (!values.empty()) FetchItemsAhead(values);
      }
    }
    const Entry& entry = *seen[i];
    if (entry.key.quad != kNotPlain) {
      list.AddPlainQuad(quads[entry.key.quad]);
    } else {
      Guarded("drawing", [&] { slots[entry.slot].renderer->Submit(list, entry.key.bounds); });
    }
  }
  return static_cast<int>(seen.size());
}

}  // namespace tambrel
