/*
 * Puts a renderer into its world's queue when it is enabled, works out its draw order, and
 * prepares the draw list for it. Submit hands over the matrix, look, shader and clip area before
 * Draw adds anything.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/look.h"
#include "engine/render/render_queue.h"
#include "engine/scene/world_state.h"

namespace tambrel {

DEFINE_COMPONENT(Renderer) {
  FIELDS(sortingOrder, queue, shader, shaderValues, material, besideOffset, takesSortingOrder);
  OPTIONAL_FIELDS(beside);
}

Renderer::Renderer() : birthOrder(WorldState<RenderQueue>().CountBirth()) {}

void Renderer::OnEnable() { WorldState<RenderQueue>().Add(*this); }

DrawOrder Renderer::Order() {
  DrawOrder order{sortingOrder, queue, -GetNode().WorldPosition().z};
  // Chains are not followed, as they could be rings.
  if (beside && !beside->beside) {
    const DrawOrder other = beside->Order();
    // With the other at queue 3000 and an offset of -1 this gives 2999; nearness stays this
    // renderer's own.
    order.queue = other.queue + besideOffset;
    if (takesSortingOrder) order.sortingOrder = other.sortingOrder;
  }
  return order;
}

void Renderer::DrawBeside(Ref<Renderer> other, int queueOffset, bool takeSortingOrder) {
  beside = other;
  besideOffset = queueOffset;
  takesSortingOrder = takeSortingOrder;
}

void Renderer::SetClipArea(const std::optional<ClipArea>& area) {
  // A new area is copied into the one already held, which saves an allocation.
  if (area && clipArea) {
    *clipArea = *area;
  } else {
    clipArea = area ? std::make_unique<ClipArea>(*area) : nullptr;
  }
}

void Renderer::Submit(DrawList& list, const Bounds& bounds) {
  list.BeginRenderer(GetNode().WorldMatrix());
  if (material || !shaderValues.Empty()) {
    Look look;
    // The material goes first, so that the renderer's own values overwrite it.
    if (material) look.Read(material->values);
    look.Read(shaderValues);
    list.ApplyLook(look, DissolveBounds(bounds));
  }
  if (shader || material) {
    const ShaderUse use{(shader ? shader : material->shader).get(), &shaderValues,
                        material ? &material->values : nullptr};
    if (!use.IsIdle()) list.UseShader(use);
  }
  if (clipArea) list.AddClip(*clipArea);
  Draw(list);
}

}  // namespace tambrel
