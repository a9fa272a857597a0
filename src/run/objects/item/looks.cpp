/*
 * Controls what an item shows: its sprite clip, skeletons, wings and attached effects. ShowKind
 * applies a row of the kind table, and SetGraphicObject does so again, wings included, after a
 * change of kind. Attached effects belong to the global effect manager and are listed in
 * globalEffets until RecycleEffects hands them back, which ResetLooks does before the item is used
 * again. The pick-up sparkles are not attached, and share their timers through the manager.
 */
#include "core/app/math_datas.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/mission_event_data.h"
#include "engine/animation/skeleton.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "run/objects/item.h"
#include "run/objects/item/item_kinds.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

// Seconds of a coin's clip for each unit of its x.
constexpr float kSpinWave = 0.015f;
// Each of the two pick-up sparkles starts at most this often in the whole run.
constexpr float kSparkleInterval = 0.025f;
// At this rate a full beat of the wings takes 360 / 802.14, or about 0.45 seconds.
constexpr float kFlapDegreesPerSec = 802.14f;
constexpr float kFlapAngle = 23;

constexpr std::pair<std::string_view, EffectKind> kEventCoinEffects[] = {
    {"Icon_EventCoin_01_Big", EffectKind::EVENTCOIN_FIRE},
    {"Icon_EventCoin_03_Big", EffectKind::EVENTCOIN_ICE},
    {"Icon_EventCoin_05_Big", EffectKind::EVTCOIN_5}};

// Writes the next time back through the reference, so the limit is shared by all callers that pass
// the same timer. A sparkle at 10.000 blocks the next until just after 10.025.
bool IsSparkleDue(float& nextTime) {
  if (nextTime >= item::Now()) return false;
  nextTime = item::Now() + kSparkleInterval;
  return true;
}

}  // namespace

void Item::ResetLooks() {
  RecycleEffects();
  sprAni->SetActive(true);
  sprAni->color = {};
  for (const Ref<Node>& body : {itemBody, effectBody, effectBodyBack}) body->SetLocalScale(Vec3(1));
  itemBody->SetLocalPosition(0, 0);
  if (wingBody) wingBody->SetActive(false);
  if (bubbleSprite) bubbleSprite->SetActive(false);
  for (const Ref<Skeleton>& skeleton : skeletalAnis) {
    // Entries may be null, so they are tested before use.
    if (skeleton) skeleton->SetActive(false);
  }
}

void Item::ShowKind(const ItemKind& kind) {
  // An empty clip on an unsynced kind leaves the sprite as it was, and SetUpKind hides it for
  // kinds with another body.
  if (kind.isSynced) {
    PlaySynced(kind.clip);
  } else if (!kind.clip.empty()) {
    sprAni->SetActive(true);
    sprAni->Play(kind.clip);
  }
  // The score bonus effect goes on the back body, the others on the front one.
  if (kind.effect) AttachEffect(*kind.effect, kind.effect == EffectKind::SCOREBONUS ? effectBodyBack : effectBody);
}

void Item::SetGraphicObject() {
  ShowKind(KindOf(itemType));
  if (isWing) SpreadWings();
}

void Item::ShowEventCoin() {
  if (!GamePlay::IsChainedRun()) return;
  // The name picks both the clip and the effect; a coin that is missing from the table still gets
  // its clip, without an effect.
  const std::string name = MissionEventData::GetEventCoinSpriteName(GamePlayData::Get().eventCoinID, true);
  if (name.empty()) return;
  PlaySynced(name);
  for (const auto& [coin, effect] : kEventCoinEffects) {
    if (coin == name) AttachEffect(effect);
  }
}

void Item::ShowSkeleton(int index) {
  skeletalAnis.at(index)->SetActive(true);
  // By way of the set-up pose, so that nothing of the last use fades out.
  skeletalAnis[index]->Play("");
  StartSkeletalAnimation(index, "idle", true);
}

void Item::StartSkeletalAnimation(int index, std::string_view aniName, bool isLoop) {
  skeletalAnis.at(index)->Play(aniName, isLoop);
}

Task Item::OpenSkeleton(int index) {
  const Ref<Skeleton> skeleton = skeletalAnis.at(index);
  StartSkeletalAnimation(index, "open", false);
  // Played without a loop, so the track time can reach the clip's length; the skeleton stays
  // visible until then.
  co_await Until([skeleton] { return skeleton->TrackTime() >= skeleton->AnimationLength(); });
  skeleton->SetActive(false);
}

void Item::PlaySynced(std::string_view clip) {
  const Ref<AnimatedSprite> sample = GameObjectManager::Instance()->coinSampleAni;
  sprAni->SetActive(true);
  // The offset by x makes a row of coins spin as a wave: a coin at x = 10 runs 0.15 seconds ahead
  // of one at x = 0. Without a sample coin, the shared time counts as 0.
  sprAni->Play(clip, (sample ? sample->ClipTime() : 0) + kSpinWave * GetX());
}

void Item::SyncSpin() {
  // The name is copied first, so the view given to Play does not rest on the sprite's own storage
  // while its clip changes.
  if (sprAni->IsActiveSelf()) PlaySynced(std::string(sprAni->ClipName()));
}

void Item::StopClip() {
  sprAni->SetClipTime(0);
  sprAni->Stop();
}

// scaleWingVec has to be set before this, as SetUpKind does for stars. The hit box grows or
// shrinks with the body: a winged STAR4 with a reach of 1.5 gets 1.5 * 1.05 = 1.575.
void Item::SpreadWings() {
  if (!wingBody) return;
  const float scale = IsCrystalStar() ? 0.9f : itemType == ItemType::STAR4 ? 1.05f : 1.1f;
  // Flapping is timed from here, so the wings start level.
  birthTime = item::Now();
  wingBody->SetActive(true);
  wingBody->SetLocalScale(scaleWingVec * scale);
  itemBody->SetLocalScale(Vec3(scale));
  hitbox.SetBoxRange(hitbox.GetLeftBase() * scale, hitbox.GetRightBase() * scale, hitbox.GetTopBase() * scale,
                     hitbox.GetBottomBase() * scale);
}

void Item::FlapWings() {
  const float angle = MathDatas::Sin((item::Now() - birthTime) * kFlapDegreesPerSec) * kFlapAngle;
  if (wingRight) wingRight->SetLocalAngle(angle);
  if (wingLeft) wingLeft->SetLocalAngle(-angle);
}

Ref<GameGlobalEffect> Item::AttachEffect(EffectKind kind, Ref<Node> parent, float seconds) {
  const Ref<GameGlobalEffectManager> pools = GameGlobalEffectManager::Instance();
  if (!pools) return {};
  // A null parent means the front body. The caller gets null when there is no manager or no effect
  // could be started.
  const Ref<GameGlobalEffect> effect = pools->StartEffect(kind, 0, 0, seconds, parent ? parent : effectBody);
  if (effect) globalEffets.push_back(effect);
  return effect;
}

void Item::RecycleEffects() {
  if (const Ref<GameGlobalEffectManager> pools = GameGlobalEffectManager::Instance()) {
    for (const Ref<GameGlobalEffect>& effect : globalEffets) pools->RecycleEffectHaveParent(effect);
  }
  globalEffets.clear();
}

void Item::ShowEffect(EffectKind kind) const {
  if (const Ref<GameGlobalEffectManager> pools = GameGlobalEffectManager::Instance()) {
    // Placed in the world, not on the item, so RecycleEffects does not cut it short.
    pools->StartEffect(kind, GetX(), GetY(), 1);
  }
}

void Item::StartEffect_GetCoin() const {
  const Ref<GameGlobalEffectManager> pools = GameGlobalEffectManager::Instance();
  if (pools && IsSparkleDue(pools->nextGetCoinTime)) ShowEffect(EffectKind::COIN);
}

void Item::StartEffect_GetStar() const {
  const Ref<GameGlobalEffectManager> pools = GameGlobalEffectManager::Instance();
  if (pools && IsSparkleDue(pools->nextGetStarTime)) ShowEffect(EffectKind::STAR);
}

}  // namespace tambrel
