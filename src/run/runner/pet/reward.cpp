// A saved pet comes out of the capsule in the calculate zone, and leaves a gift.

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "engine/base/random.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/item_draws.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {
namespace {

constexpr float kFlightSec = 0.65f;
constexpr float kFlightLength = 72;
constexpr float kFlightArcHeight = 16;
// The share of the flight over which it grows to its size.
constexpr float kGrowthRate = 0.2f;

// The others are effects, which the runner keeps until the next stage begins.
bool IsUsedAtOnce(ItemType gift) {
  using enum ItemType;
  constexpr ItemType kAtOnce[] = {COIN_10, COIN_20, POWER1, POWER2, ENERGY1, ENERGY2, MISSIONITEM};
  return std::ranges::count(kAtOnce, gift) > 0;
}

// The mission's item goes before everything else, then comes the chance of the special table, and
// last the ordinary one.
ItemType DrawGift() {
  if (Pet::RescuePetNumber() == MissionManager::Instance()->scrollMissionPetNumber) return ItemType::MISSIONITEM;
  // The draw runs from 1 to 100: 25 per cent wins on 1 to 25, and 0 per cent cannot win.
  if (GamePlay::Instance()->LocalRunner().abilityData.GetSpecialGiftChangePercent() >= Random::Range(1, 101)) {
    return GameData::GetRandomItemType(PET_SPECIAL_REWARD_ITEMS_PRECENT, PET_SPECIAL_REWARD_ITEMS);
  }
  const ItemType gift = GameData::GetRandomItemType(PET_REWARD_ITEMS_PRECENT, PET_REWARD_ITEMS);
  // A kept gift that has been recorded already is replaced by coins, so the ordinary table does
  // not hand out the same effect twice. Gifts used at once are not recorded and may repeat.
  return std::ranges::count(Pet::RecordRewardItems(), gift) > 0 ? ItemType::COIN_10 : gift;
}

}  // namespace

// Takes a single frame: it fixes both ends of the flight and hands over to FlyOut. The landing
// point is 72 ahead, at a height drawn between 15 and 20 that does not depend on the capsule's.
void Pet::LeaveCapsule() {
  appearance.step = Appearance::Step::Fly;
  appearance.from = {GetX(), GetY()};
  appearance.to = {GetX() + kFlightLength, Random::Range(15.0f, 20.0f)};
  appearance.flight.StartTime(kFlightSec, 1);
  RestartEffect(*effAquiring);

  GamePlay& run = *GamePlay::Instance();
  ++run.counters.petReleaseCount_inplay;
  const Player& runner = run.LocalRunner();
  // The capsule is tested first because StartRelicSkill uses it unchecked. The draw is from 0 to
  // 99, so 0 per cent cannot win.
  if (runner.GetCapsule() && Random::Range(0, 100) < runner.abilityData.GetCapsuleSkillPercent()) StartRelicSkill();
}

void Pet::FlyOut() {
  const auto& [step, from, to, flight] = appearance;
  if (!flight.IsEndTime()) {
    const float rate = flight.GetTimeRate();
    SetX(std::lerp(from.x, to.x, flight.GetEaseOutValue(1)));
    // The sine lifts the path above the straight line by 16 at half time and by nothing at either
    // end.
    SetY(MathDatas::Sin(rate * 180) * kFlightArcHeight + std::lerp(from.y, to.y, rate));
    // Full size is reached after a fifth of the flight, 0.13 s; at a rate of 0.1 the pet has half
    // of it.
    SetScaleAndRender(std::min(rate / kGrowthRate, 1.0f) * MAX_REWARDMODE_SCALE, 1);
    return;
  }

  appearance.step = Appearance::Step::None;
  // The last frame of the flight generally falls short of the end, so the pet is set exactly on it
  // before the gift is laid at its place.
  SetX(to.x);
  SetY(to.y);
  SetScaleAndRender(MAX_REWARDMODE_SCALE, -1);
  effAquiring->StopEffect();
  // Must come before SelectRewardItem, since DrawGift compares this number, with the present pet
  // included, to the mission's.
  ++RescuePetNumber();
  SelectRewardItem();
  if (const auto guides = VideoGuideManager::Instance()) guides->StartVideoGuideObjectCheck("G_CALCULATE", 3);
}

void Pet::SelectRewardItem() {
  const ItemType gift = DrawGift();
  const bool isKept = !IsUsedAtOnce(gift);
  if (isKept) RecordRewardItems().push_back(gift);
  GameObjectManager::Instance()->SetNewItemForCalculateZone(gift, GetX(), GetY() - 1, isKept, this);
}

void Pet::AquireItemReaction() {
  StartAnimation("idle_reaction", true);
  // The pet stays turned round until Init sets the rotation back for its next use.
  rotationBody->SetLocalEuler(Vec3(0, 180, 0));
}

}  // namespace tambrel
