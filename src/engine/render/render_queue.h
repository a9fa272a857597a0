#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"

namespace tambrel {

class Camera;

// The world's live renderers in the order they are drawn. Inactive ones drop out, and so cost nothing.
class RenderQueue {
 public:
  uint64_t CountBirth() { return ++births; }
  void Add(Renderer& renderer);

  // Once a frame: asks every renderer where it is, and restores the order.
  void Refresh();
  // Has those that the camera sees draw, and says how many they were. The view is the camera's ViewProjection, which
  // stays the same while the camera's renderers draw.
  int Submit(const Camera& camera, const Mat4& viewProjection, DrawList& list) const;

 private:
  // What drawing needs of one renderer. Slots stay in the order the renderers came, which is mostly the order of their
  // memory, and are visited in that order to be filled; drawing then reads them from one stretch of memory instead of
  // from renderers and nodes all over the heap.
  struct Slot {
    Bounds bounds;
    PlainQuad quad;  // Drawn in the renderer's place while it is plain.
    Ref<Renderer> renderer;
    // Where the renderer and its node lie, only to fetch them ahead of use: they may be gone.
    const void* rendererMemory;
    const void* nodeMemory;
  };

  // A slot's place in the draw order.
  struct Key {
    DrawOrder order;
    LayerMask layer;  // Empty while there is nothing to draw.
    bool plain = false;
  };

  struct Entry {
    Key key;
    uint64_t birthOrder;
    uint32_t slot;
  };

  static bool Keep(const Slot& slot);
  static void Locate(Slot& slot, Key& key);
  // Drops the slots of inactive renderers, and locates the others if asked to, in one walk.
  void Compact(bool locate);
  void Sort();

  std::vector<Slot> slots;
  std::vector<Key> keys;  // One for each slot.
  std::vector<Entry> entries;
  std::vector<Entry> misplaced;
  std::vector<uint32_t> moves;  // Where each slot went, while compacting.
  size_t sizeAfterDrop = 0;
  uint64_t births = 0;
};

}  // namespace tambrel
