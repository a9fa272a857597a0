// A captive pet: its wait in the house, and its way from there into the capsule, or off into the sky.

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {
namespace {

// An hour, so that in practice the house stands until ThrowHouse or StopHouseEffect ends it, not
// until its time runs out.
constexpr float kHouseSec = 3600;
// A factor of the runner's speed.
constexpr float kHouseThrowSpeed = 1.89f;
// Puts it in front of the rest of the stage.
constexpr Vec3 kAquiringBodyPos{0, 0, -35};
// Relative to the runner: the pet ends its hop 5 further ahead and 6 higher than where it was
// touched.
constexpr Vec2 kHop{5, 6};
// Added to the end of the hop, so an escaping pet finishes 35 ahead of and 26 above its starting
// offset.
constexpr Vec2 kEscape{30, 20};
constexpr float kFlightArcHeight = 5;

void PlaySound(std::string_view name) { GamePlay::Instance()->audioManager->PlaySound(name); }

void OfferEnergyGuide() {
  const Ref<VideoGuideManager> guides = VideoGuideManager::Instance();
  if (!guides) return;
  guides->StartVideoGuideObjectCheck("G_ENERGY", 3);
  const Ref<Capsule> capsule = GamePlay::Instance()->LocalRunner().GetCapsule();
  const auto pause = HudPart(&UIGamePlayCommon::uiPause);
  if (!capsule || !pause || !guides->IsVideoGuideObjectsCheck("G_ENERGY")) return;
  pause->GuidePauseOpen("G_ENERGY", capsule->energyBody);
}

}  // namespace

// Being hitable is what makes RefreshInField call WaitInHouse, so the flag has to be set together
// with the house. The effect can be missing, and the pet can be rescued without it.
void Pet::MoveIntoHouse() {
  isHitable = true;
  houseEffect = GameGlobalEffectManager::Instance()->StartEffect(EffectKind::PET_HOUSE, GetX(), GetY() - 1, kHouseSec);
  if (houseEffect) houseEffect->spineEffect->StartAnimation("idle", true);
}

void Pet::StopHouseEffect() {
  // The field is emptied before the effect is stopped, so a second call finds nothing and does
  // nothing.
  if (const Ref<GameGlobalEffect> house = std::exchange(houseEffect, {})) house->StopEffect();
}

void Pet::WaitInHouse(Ref<Player> player) {
  OfferVideoGuide("G_RESCUE");
  Player& runner = GamePlay::Instance()->LocalRunner();
  // Both boxes are brought up to date just before the test; otherwise it would compare places from
  // before this frame's movement.
  hitbox.RefreshData(GetX(), GetY(), 0);
  runner.RefreshHitBox();
  if (hitbox.IsHit(runner.hitbox, runner.IsDying())) StartAcquire(player, false);
}

// Starts the rescue that StepRescue then carries on frame by frame: a hop of 0.35 s, a hover of
// 0.25 s, and then either 0.35 s of flight and 0.5 s inside the capsule, or an escape of 2 s. A
// runner is required.
void Pet::StartAcquire(Ref<Player> player, bool isAquireByFireball) {
  PlaySound("SFX_PET_RESCUE");
  ThrowHouse(*player);
  aniBodyRoot->SetLocalPosition(kAquiringBodyPos);

  // RefreshInField tests this flag before the rescue's step. While it stayed set, the pet would go
  // on waiting, and be acquired again on the next hit.
  isHitable = false;
  rescue.runner = player;
  // X is kept relative to the runner and Y as a height on the stage, so the pet keeps up with the
  // runner but ignores its jumps. A pet at 110 touched by a runner at 108 starts from 2 and hops
  // to 7.
  rescue.from = {GetX() - player->GetX(), GetY()};
  rescue.to = rescue.from + kHop;
  StartLeg(Rescue::Step::Hop, 0.35f);

  StartAnimation("interaction", false);
  // The whole code must match here, costume included, whereas StayInside compares only the first
  // four characters.
  if (const Ref<Pet> companion = player->GetPet(); companion && companion->petCode == petCode) {
    companion->StartAnimation("interaction", false);
  }
  AddScore(isAquireByFireball);
}

void Pet::ThrowHouse(Player& runner) {
  const Ref<GameGlobalEffect> house = std::exchange(houseEffect, {});
  if (!house) return;
  house->spineEffect->StartAnimation("damage", false);
  // The house flies off ahead of the runner: at a speed of 20 it moves at 37.8. It goes up when
  // the runner is level or rising, and down when it is falling.
  house->SetMoving(runner.GetNowSpeed() * kHouseThrowSpeed, runner.GetDy() >= 0 ? 40 : -10);
  house->SetTimeOutSec(0.45f);
}

void Pet::StartLeg(Rescue::Step step, float seconds) {
  rescue.step = step;
  rescue.leg.StartTime(seconds, 1);
}

void Pet::StepRescue() {
  switch (rescue.step) {
    case Rescue::Step::Hop: return Hop();
    case Rescue::Step::Hover: return Hover();
    case Rescue::Step::Escape: return Escape();
    case Rescue::Step::FlyToCapsule: return FlyToCapsule();
    case Rescue::Step::Inside: return StayInside();
    case Rescue::Step::None: return;
  }
}

// Energy equal to the cost is enough. The question is put twice, at the end of the hop to open the
// cap and at the end of the hover to choose the way; only the second answer is kept in
// rescue.capsule.
Ref<Capsule> Pet::CapsuleWithRoom() const {
  const Ref<Capsule> capsule = rescue.runner->GetCapsule();
  return capsule && capsule->GetEnergy() >= GetSaveCost() ? capsule : nullptr;
}

void Pet::Hop() {
  const Vec2 place = glm::mix(rescue.from, rescue.to, rescue.leg.GetEaseOutValue(1));
  SetX(rescue.runner->GetX() + place.x);
  SetY(place.y);
  if (!rescue.leg.IsEndTime()) return;

  // The next leg starts where this one ended. Hover holds this offset, and both later flights set
  // out from it.
  rescue.from = rescue.to;
  StartLeg(Rescue::Step::Hover, 0.25f);
  if (const Ref<Capsule> capsule = CapsuleWithRoom()) capsule->OpenAndCloseCap();
}

void Pet::Hover() {
  // Only X is renewed, to stay with the runner; the height remains that of the end of the hop.
  SetX(rescue.runner->GetX() + rescue.from.x);
  if (!rescue.leg.IsEndTime()) return;

  RestartEffect(*effAquiring);
  rescue.capsule = CapsuleWithRoom();
  if (rescue.capsule) {
    StartLeg(Rescue::Step::FlyToCapsule, 0.35f);
  } else {
    rescue.to = rescue.from + kEscape;
    StartLeg(Rescue::Step::Escape, 2);
  }
  // Counted on both ways, so a pet that escapes for want of energy is a rescue too.
  ++GamePlay::Instance()->counters.petrescueCount_inplay;
}

void Pet::Escape() {
  // The different easings bend the path: the pet pulls ahead quickly at first, and gains most of
  // its height towards the end.
  SetX(rescue.runner->GetX() + std::lerp(rescue.from.x, rescue.to.x, rescue.leg.GetEaseOutValue(1)));
  SetY(std::lerp(rescue.from.y, rescue.to.y, rescue.leg.GetEaseInValue(1)));
  if (rescue.leg.IsEndTime()) EndRescue();
}

void Pet::FlyToCapsule() {
  const GameTimeObject& leg = rescue.leg;
  // The exchange comes first, so the flag is set on the first frame even if there is no code to
  // name a sound by. In the next line the time is tested first, which leaves that flag alone until
  // 0.1 s have passed.
  if (!std::exchange(rescue.isPlayedPetRescueSound, true) && !baseCharCode.empty()) PlaySound(baseCharCode + "_SOUND");
  if (leg.GetElapsedSec() >= 0.1f && !std::exchange(rescue.isPlayedPetAbsorbSound, true)) PlaySound("SFX_PET_ABSORB");

  // Half a sine wave on top of the straight way: 0 at both ends and the full 5 at the middle of
  // the leg.
  const float arc = MathDatas::Sin(leg.GetTimeRate() * 180) * kFlightArcHeight;
  // Both ends are read again each frame, because runner and capsule keep moving; the pet therefore
  // arrives where the capsule is, not where it was.
  SetX(std::lerp(rescue.runner->GetX() + rescue.from.x, rescue.capsule->GetX(), leg.GetEaseInOutValue(1)));
  SetY(arc + std::lerp(rescue.from.y, rescue.capsule->GetY(), leg.GetEaseInValue(1)));
  if (leg.IsEndTime()) EnterCapsule();
}

void Pet::EnterCapsule() {
  StartLeg(Rescue::Step::Inside, 0.5f);
  // Only the body is hidden. If the whole pet were switched off, Refresh would return at once and
  // StayInside would not get to start the companion's skill.
  aniBodyRoot->SetActive(false);
  effAquiring->StopEffect();
  rescue.capsule->StartEffect_Get(true);
  rescue.capsule->SavePet(petCode, GetSaveCost());

  // Even 0 per cent wins on a draw of 0.
  if (rescue.runner->abilityData.GetRandomItemAcquireRescuePercent() >= Random::Range(0, 100)) {
    StartPetRescue_RandomItem();
  }
  if (rescue.capsule->GetEnergy() == 0) OfferEnergyGuide();
}

void Pet::StayInside() {
  SetX(rescue.capsule->GetX());
  SetY(rescue.capsule->GetY());
  if (!rescue.leg.IsEndTime()) return;

  const Ref<Pet> companion = rescue.runner->GetPet();
  // The first four characters name the kind, so P010_C6 matches any other P010, whatever its
  // costume.
  const bool isSameKind = companion && companion->petCode.substr(0, 4) == petCode.substr(0, 4);
  if (isSameKind && GamePlay::Instance()->GetMyPetData()) companion->StartPetSkill();
  EndRescue();
}

void Pet::EndRescue() {
  // Clearing the step and switching the pet off ends its frames until it is set up and shown
  // again.
  rescue.step = Rescue::Step::None;
  SetActive(false);
}

}  // namespace tambrel
