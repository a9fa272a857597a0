/*
 * Collects the renderers below the node once, at the start, and places them one step before or
 * behind the target widget again in every update, so that they follow it.
 */
#include "ui/effects/render_queue_modifier.h"

#include "engine/widgets/widget.h"

namespace tambrel {

DEFINE_COMPONENT(RenderQueueModifier) {
  FIELDS(m_type);
  OPTIONAL_FIELDS(m_target);
}

void RenderQueueModifier::OnStart() {
  renderers = GetNode().GetComponentsInChildren<Renderer>();
  // Widgets are left out, so that this moves none of them from their own places.
  std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return static_cast<bool>(renderer.As<Widget>()); });
}

void RenderQueueModifier::Update() {
  if (!m_target) return;
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->DrawBeside(m_target, m_type == RenderType::FRONT ? 1 : -1, false);
  }
}

}  // namespace tambrel
