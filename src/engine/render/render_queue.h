#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"

namespace tambrel {

class Camera;
class DrawList;

// The world's live renderers in the order they are drawn. Inactive ones drop out, and so cost nothing.
class RenderQueue {
 public:
  uint64_t CountBirth() { return ++births; }
  void Add(Renderer& renderer);

  // Once a frame: asks every renderer where it is, and restores the order.
  void Refresh();
  // Has those that the camera sees draw, and says how many they were.
  int Submit(const Camera& camera, DrawList& list) const;

 private:
  struct Entry {
    Ref<Renderer> renderer;
    // Where the renderer and its node lie, only to fetch them ahead of use: they may be gone.
    const void* rendererMemory;
    const void* nodeMemory;
    uint64_t birthOrder;
    DrawOrder order;
    Bounds bounds;
    LayerMask layer;  // Empty while there is nothing to draw.
  };

  static bool Keep(const Entry& entry);
  static void Locate(Entry& entry);
  void DropInactive();
  void Sort();

  std::vector<Entry> entries;
  std::vector<Entry> misplaced;
  size_t sizeAfterDrop = 0;
  uint64_t births = 0;
};

}  // namespace tambrel
