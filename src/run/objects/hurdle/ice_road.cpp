// A sheet of ice that breaks behind whoever leaves it, or under a high fall.

#include <algorithm>

#include "engine/render/animated_sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"

namespace tambrel {
namespace {

constexpr int kMelting = 3;

}  // namespace

void Hurdle::SetUpIceRoad() {
  actionStep = kStepReady;
  optionLandingHeight = 2.19f;
}

void Hurdle::ShowIceRoad() {
  LookNode(Look::Common).SetActive(true);
  sprHurdleMain->Play(animatingName + "_1");
  AttachGlassEffect(EffectKind::GLASSTILEEFFECT_ICEROAD);
}

void Hurdle::RefreshIceRoad(Player& runner) {
  if (actionStep == kStepReady) {
    CheckLanding(runner);
  } else if (actionStep == kStepIceRoadBreaking) {
    // The shards hang from their top, so stretching them lets them fall.
    PlaySound("SFX_RIDE_ICEROAD");
    sprHurdleMain->Play(animatingName + "_2");
    SetAniScale({1, 0.25f, 1});
    sprHurdleMain->GetNode().SetLocalPosition(0, 3);
    ClearGlassEffect();
    actionStep = kMelting;
  } else if (actionStep == kMelting && aniScale.y < 1.5f) {
    SetAniScale(aniScale + Vec3(0, 0.03f, 0));
    sprHurdleMain->color.a = std::max(sprHurdleMain->color.a - 0.025f, 0.0f);
  }
}

}  // namespace tambrel
