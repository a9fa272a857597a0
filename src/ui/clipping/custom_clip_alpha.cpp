#include "ui/clipping/custom_clip_alpha.h"

#include <optional>

#include "engine/effects/effect_renderer.h"
#include "engine/widgets/panel.h"

namespace tambrel {

DEFINE_COMPONENT(CustomClipAlpha) {
  FIELDS(OffSetX, OffSetY);
  OPTIONAL_FIELDS(panel);
}

void CustomClipAlpha::Init() {
  if (panel) SetMaterial();
}

void CustomClipAlpha::SetMaterial() {
  clipped = GetNode().GetComponentsInChildren<EffectRenderer>(Search::IncludeInactive);
}

void CustomClipAlpha::Update() {
  if (!panel) panel = GetNode().GetComponentInParents<Panel>();
  if (clipped.empty()) Init();
}

void CustomClipAlpha::LateUpdate() {
  if (!panel) return;
  std::optional<ClipArea> area;
  if (panel->clip) {
    const Rect rect = Rect::FromCenter(panel->center + panel->clipOffset + Vec2(OffSetX, OffSetY), panel->size);
    area = ClipArea::FromRect(rect, panel->GetNode().WorldMatrix(), panel->softness);
  }
  for (const Ref<EffectRenderer>& particles : clipped) {
    if (particles) particles->SetClipArea(area);
  }
}

}  // namespace tambrel
