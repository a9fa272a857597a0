/*
 * Starts, stops and orders a particle effect by switching its node off and on. Each start goes
 * through Restart, which hides the node, makes sure that the effect and its order changer exist,
 * and shows it again; the draw order is set after that. The effect is made once and kept for later
 * starts.
 */
#include "ui/effects/ui_effect.h"

#include <stdexcept>

#include "core/app/layers.h"
#include "engine/effects/effect_renderer.h"
#include "engine/templates/templates.h"
#include "engine/widgets/widget.h"
#include "ui/effects/order_changer_in_ui.h"

namespace tambrel {

DEFINE_COMPONENT(UIEffect) {
  FIELDS(effectSrc);
  OPTIONAL_FIELDS(targetSprite, effect);
}

void UIEffect::CheckContent() {
  // An empty source is allowed, as the effect may stand below the node already.
  if (!effectSrc.empty() && !Templates::Exists(effectSrc)) throw std::invalid_argument("no template " + effectSrc);
}

void UIEffect::Init() {
  SetActive(false);
  Prepare();
}

void UIEffect::Prepare() {
  if (!effect && !effectSrc.empty()) {
    effect = Templates::Instantiate(effectSrc, GetNode());
    // Without an effect no order changer is fetched here, and the next start tries again.
    if (!effect) return;
    effect->ResetLocalPose();
    effect->SetLayerRecursively(Layers::UI());
  }
  if (!particleOrderChanger) particleOrderChanger = GetComponent<ParticleOrderChangerInUI>();
  if (!particleOrderChanger) particleOrderChanger = GetNode().AddComponent<ParticleOrderChangerInUI>();
}

void UIEffect::Restart() {
  Init();
  SetActive(true);
}

void UIEffect::StartEffect(bool sortingOrderChange) {
  isSortingOrderChange = sortingOrderChange;
  Restart();
  if (targetSprite) ChangeParticleOrder(targetSprite);
}

void UIEffect::StartEffect(Ref<Node> parent, Vec3 localPos, Vec3 localScale) {
  GetNode().SetParent(parent);
  // Set after the parent, since both values are relative to it.
  GetNode().SetLocalPosition(localPos);
  GetNode().SetLocalScale(localScale);
  StartEffect(true);
}

void UIEffect::StartEffectWithForcedOrder(int order) {
  Restart();
  // Looked up after Restart, when the node is active again.
  for (const auto& particles : GetNode().GetComponentsInChildren<EffectRenderer>()) {
    particles->DrawBeside({}, 0);
    particles->sortingOrder = order;
  }
}

void UIEffect::ChangeParticleOrder(Ref<Widget> sprite) {
  // Stored even before there is an order changer, so that the next StartEffect can apply it.
  targetSprite = sprite;
  if (!particleOrderChanger || !sprite) return;
  particleOrderChanger->targetSprite = sprite;
  particleOrderChanger->ChangeOrderFromTargetSprite(isSortingOrderChange, 0);
}

}  // namespace tambrel
