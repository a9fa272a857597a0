/*
 * Plays a runner's departure on its renderers and on two effect nodes. Either Init collects the
 * bodies and chooses the effect type, after which StartPortalEffectProcess starts two tasks side
 * by side. One whitens, fades and hides the bodies, and puts them back later; the other opens and
 * ends the portal and shrinks the stage label. Only timing ties them together: the first fills in
 * the label after 0.65 seconds, and the second shrinks it from about 2.05.
 */
#include "run/objects/game_portal_effect.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/objects/game_time_object.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kFlashSec = 0.65f;
constexpr float kFadeSec = 0.75f;
// By then the race has moved on, and the bodies can be put back as they were.
constexpr float kHiddenSec = 6.5f;
constexpr float kLabelShrinkSec = 0.35f;

// Empty unless the HUD shows a race's waiting panel.
Ref<Label> StageLabel(int index) {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  if (!hud || !hud->uiChamp || !hud->uiChamp->uiWaitingInfo) return {};
  const std::vector<Ref<Label>>& labels = hud->uiChamp->uiWaitingInfo->lblPortalCount;
  return index >= 0 && index < std::ssize(labels) ? labels[index] : nullptr;
}

}  // namespace

DEFINE_COMPONENT(GamePortalEffect) { FIELDS(teleportEff, portalEff); }

void GamePortalEffect::Init(int labelIndex, int stage, int runnerIndex, Ref<Player> player, Ref<Ride> ride,
                            Ref<Pet> pet, Ref<Capsule> capsule) {
  index = labelIndex;
  startStage = stage;
  targetPlayer = player;
  playerIndex = runnerIndex;
  charAniRenderers.clear();
  if (player && player->charAni) AddBody(player->charAni->skelAni_Front);
  if (pet && pet->charAni) AddBody(pet->charAni->skelAni);
  // Kept apart from the renderers, because its particles are cleared by their own call when the
  // bodies go.
  capsuleCharAni = capsule ? capsule->charAni : nullptr;
  if (capsuleCharAni) AddBody(capsuleCharAni->skelAni);
  // A ride split around its rider fades in every part.
  if (ride && ride->charAni && ride->charAni->skelAni) {
    for (const Ref<Renderer>& part : ride->charAni->skelAni->Parts()) charAniRenderers.push_back(part);
  }
  effectType = kStartPortal;
}

void GamePortalEffect::Init(Ref<Player> player, int type) {
  targetPlayer = player;
  charAniRenderers.clear();
  if (player->charAni) AddBody(player->charAni->skelAni_Front);
  if (const Ref<Ride> ride = player->GetRide(); ride && ride->charAni) AddBody(ride->charAni->skelAni);
  if (const Ref<Pet> pet = player->GetPet(); pet && pet->charAni) AddBody(pet->charAni->skelAni);
  if (const Ref<Capsule> capsule = player->GetCapsule(); capsule && capsule->charAni) {
    AddBody(capsule->charAni->skelAni);
  }
  effectType = type;
}

void GamePortalEffect::AddBody(Ref<Skeleton> skeleton) {
  if (skeleton) charAniRenderers.push_back(skeleton);
}

void GamePortalEffect::StartPortalEffectProcess() {
  SetActive(true);
  teleportEff->SetActive(effectType == kBossWarp);
  portalEff->SetActive(false);
  // Switched off and then on, so a portal that is already showing starts over. A boss warp leaves
  // it off and shows teleportEff at once.
  portalEff->SetActive(effectType == kStartPortal);
  bodies.Restart(PortalEffectProcess());
  portal.Restart(PortalEffect2Process());
}

void GamePortalEffect::SetBodyValue(std::string_view name, float value) {
  // Bodies can go away while the tasks wait, so null entries are dropped before the loop uses
  // them.
  std::erase(charAniRenderers, nullptr);
  for (const Ref<Renderer>& body : charAniRenderers) body->shaderValues.SetFloat(name, value);
}

void GamePortalEffect::ResetBodyValues() {
  SetBodyValue("_Alpha", 1);
  SetBodyValue("_WhiteRate", 0);
}

void GamePortalEffect::ShowStageLabel() const {
  const Ref<Label> label = StageLabel(index);
  if (!label) return;
  const Vec2 place = StageToHud(*StageCamera(), portalEff->GetNode().WorldPosition());
  label->GetNode().SetWorldPosition({place.x, place.y, 0});
  label->SetText(std::to_string(startStage));
}

Task GamePortalEffect::PortalEffectProcess() {
  ResetBodyValues();
  GameTimeObject span;
  // The white runs from 0 towards 1 over 0.65 seconds; the fade then takes 0.75, so the bodies are
  // hidden at about 1.4 and return at about 7.9.
  for (span.StartTime(kFlashSec); !span.IsEndTime(); co_await NextFrame()) {
    SetBodyValue("_WhiteRate", span.GetTimeRate());
  }
  teleportEff->SetActive(true);
  ShowStageLabel();
  for (span.StartTime(kFadeSec); !span.IsEndTime(); co_await NextFrame()) {
    SetBodyValue("_Alpha", 1 - span.GetTimeRate());
  }

  if (capsuleCharAni) capsuleCharAni->ClearNoramlEffectParticle(0);
  GamePlay::Instance()->HideMultiPlayer(playerIndex);
  // No wait lies between hiding the runner, restoring its values and switching off its bodies, so
  // no frame passes in between. The call also drops null entries, which the next loop relies on;
  // the loop after the long wait has to check for itself.
  ResetBodyValues();
  for (const Ref<Renderer>& body : charAniRenderers) body->SetActive(false);
  co_await StageSeconds(kHiddenSec);
  for (const Ref<Renderer>& body : charAniRenderers) {
    if (body) body->SetActive(true);
  }
}

Task GamePortalEffect::PortalEffect2Process() {
  co_await StageSeconds(0.45f);
  teleportEff->SetActive(true);
  portalEff->SetTrigger("Open");
  co_await StageSeconds(1.5f);
  portalEff->SetTrigger("End");
  co_await StageSeconds(0.1f);

  // Looked up after the waits, as the HUD's panel may have gone by now.
  const Ref<Label> label = StageLabel(index);
  if (!label) co_return;
  GameTimeObject span;
  for (span.StartTime(kLabelShrinkSec); !span.IsEndTime(); co_await NextFrame()) {
    label->GetNode().SetLocalScale(Vec3(1 - span.GetTimeRate()));
  }
  // The loop ends before a pass at rate 1, so the last step to nothing is made here.
  label->GetNode().SetLocalScale(Vec3(0));
}

}  // namespace tambrel
