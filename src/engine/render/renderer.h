#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/clip_area.h"
#include "engine/render/shader.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

namespace tambrel {

class DrawList;
struct PlainQuad;

// A place in one camera's picture; the greater is drawn later, over the lesser. Among equals, the renderer that was
// made later is on top.
struct DrawOrder {
  static constexpr int kDefaultQueue = 3000;

  int sortingOrder = 0;
  int queue = kDefaultQueue;
  float nearness = 0;  // The world z, negated.

  auto operator<=>(const DrawOrder&) const = default;
};

// Anything that cameras draw. A class that overrides OnEnable calls this one's too.
class Renderer : public Component {
  COMPONENT(Renderer, Component);

 public:
  Renderer();

  // Each frame that is drawn, after LateUpdate, every live renderer is asked for its bounds and, if it has any, for its
  // order and, while it has no shader, shader value, material or clip area, for a plain quad. Then each camera that
  // sees the bounds has it draw, or adds the plain quad in its place. None of these may change the scene.
  virtual std::optional<Bounds> WorldBounds() = 0;
  virtual DrawOrder Order();
  virtual void Draw(DrawList& list) = 0;
  // A renderer whose drawing is one quad of one texture and nothing else may fill in the quad and return true
  // (DrawList::MakePlainQuad), so that it is drawn from that copy, for every camera, without being visited again. A
  // class that overrides Draw overrides this too.
  virtual bool MakePlainQuad(PlainQuad& /*quad*/) { return false; }

  void OnEnable() override;

  // From now on its queue is that of the other, usually a widget, plus the offset: 1 is just above it and -1 just
  // below. An empty reference ends that.
  void DrawBeside(Ref<Renderer> other, int queueOffset, bool takeSortingOrder = true);

  // Cuts off what lies outside the area, or ends that. The area stays where it is in the world.
  void SetClipArea(const std::optional<ClipArea>& area);

  int sortingOrder = 0;
  int queue = DrawOrder::kDefaultQueue;
  // This renderer's own shader and values. Each holds over the material's.
  ShaderPtr shader;
  ShaderValues shaderValues;
  MaterialPtr material;

 protected:
  // The area over which a dissolve runs: what is drawn, unless the renderer keeps one of its own.
  virtual Bounds DissolveBounds(const Bounds& drawn) { return drawn; }

 private:
  friend class RenderQueue;

  // Draws with the shader, the values and the clip area in force.
  void Submit(DrawList& list, const Bounds& bounds);
  bool IsPlain() const { return !shader && !material && !clipArea && shaderValues.Empty(); }

  Ref<Renderer> beside;
  int besideOffset = 1;
  bool takesSortingOrder = true;
  std::unique_ptr<ClipArea> clipArea;
  uint64_t birthOrder;
  bool queued = false;
};

}  // namespace tambrel
