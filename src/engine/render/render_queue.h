#pragma once

#include <cstdint>
#include <limits>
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
  int Submit(const Camera& camera, const Mat4& viewProjection, DrawList& list);

 private:
  static constexpr uint32_t kNotPlain = std::numeric_limits<uint32_t>::max();

  // One renderer. Slots stay in the order the renderers came, which is mostly the order of their memory, and are
  // visited in that order to be located.
  struct Slot {
    Ref<Renderer> renderer;
    // Where the renderer and its node lie, only to fetch them ahead of use: they may be gone.
    const void* rendererMemory;
    const void* nodeMemory;
  };

  // A slot's place in the draw order, and all that a camera needs to know whether it sees the renderer: most renderers
  // are out of a camera's layers or view, and are passed over without reading their slots.
  struct Key {
    DrawOrder order;
    LayerMask layer;            // Empty while there is nothing to draw.
    uint32_t quad = kNotPlain;  // While the renderer is plain, its quad among the frame's.
    Bounds bounds;
  };

  struct Entry {
    Key key;
    uint32_t slot;
    uint64_t birthOrder;
  };

  static bool Keep(const Slot& slot);
  void Locate(Slot& slot, Key& key);
  // Drops the slots of inactive renderers, and locates the others if asked to, in one walk.
  void Compact(bool locate);
  void Sort();

  std::vector<Slot> slots;
  std::vector<Key> keys;  // One for each slot.
  // Drawn in their renderers' places, for every camera that sees them. Few renderers are plain, so the quads are kept
  // apart from the slots, which they would make several times larger.
  std::vector<PlainQuad> quads;
  std::vector<Entry> entries;
  std::vector<Entry> misplaced;
  std::vector<uint32_t> moves;     // Where each slot went, while compacting.
  std::vector<const Entry*> seen;  // By the camera that is drawing, in the draw order.
  size_t sizeAfterDrop = 0;
  uint64_t births = 0;
};

}  // namespace tambrel
