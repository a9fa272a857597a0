/*
 * Runs a star balloon from set-up to burst. SetUpBalloon decides once whether it is a crystal one
 * and keeps that in state.isBalloonChanged, which later picks the skeleton, the number of stars
 * and their kind. CatchBalloon sets state.isAquireEffecting; from then on Refresh calls
 * DragBalloon while BurstBalloon runs as a task and lets the stars go.
 */
#include <algorithm>
#include <array>

#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "run/objects/game_time_object.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

// How far behind the runner a caught balloon is dragged, and how fast it gets there.
constexpr float kDragOffset = -12;
constexpr float kDragSpeed = 50;

// Paired by index with kStars and adding up to 100, so STAR5 has 1 chance in 100.
constexpr std::array kStarPercents = {50, 35, 14, 1};
constexpr std::array kStars = {ItemType::STAR1, ItemType::STAR2, ItemType::STAR3, ItemType::STAR5};

struct Burst {
  int skeleton;
  int starCount;
  float period;
};

// Fewer stars come at longer periods, so the totals match: 10 * 0.1 and 5 * 0.2 are both 1.
constexpr Burst kPlainBurst{Item::SKELETAL_INDEX_BALLOON, 10, 0.1f};
constexpr Burst kCrystalBurst{Item::SKELETAL_INDEX_CRYSTAL_BALLOON, 5, 0.2f};

}  // namespace

void Item::SetUpBalloon() {
  // Stage number 5 gives 20 + 2 * 5 = 30 percent.
  const int crystalChance = 20 + 2 * item::Run().GetChampionShipStageNum();
  state.isBalloonChanged = Random::Range(0, 100) < crystalChance || item::Run().IsCrystalBalloon();
  ShowSkeleton(state.isBalloonChanged ? SKELETAL_INDEX_CRYSTAL_BALLOON : SKELETAL_INDEX_BALLOON);
  if (state.isBalloonChanged) AttachEffect(EffectKind::CRYSTALBALLOON, {}, kHeldEffectSec);
}

void Item::CatchBalloon() {
  state.isAquireEffecting = true;
  baloonAquiringFixedX = GetX() - aquireTarget->GetX();
  StartEffect_GetStar();
  item::PlaySound("SFX_GET_BALLON");
}

void Item::DragBalloon() {
  // The offset falls by 50 a second and stops at -12: caught 3 ahead of the runner, the balloon
  // needs 15 / 50 = 0.3 seconds.
  baloonAquiringFixedX = std::max(kDragOffset, baloonAquiringFixedX - StageClock::Get().deltaTime * kDragSpeed);
  SetX(aquireTarget->GetX() + baloonAquiringFixedX);
}

// It swells before each star.
Task Item::BurstBalloon() {
  const Burst burst = state.isBalloonChanged ? kCrystalBurst : kPlainBurst;
  StartSkeletalAnimation(burst.skeleton, "bang", true);
  ++item::Counters().balloonCount_inplay;
  GameTimeObject swell;
  for (int i = 0; i < burst.starCount; ++i) {
    swell.StartTime(burst.period, 0.2f, 1);
    while (!swell.IsEndTime()) {
      SetScaleAndRender(swell.GetEaseInValue(1));
      co_await NextFrame();
    }
    ReleaseWingStar();
  }
  SetScaleAndRender(1);
  RecycleEffects();
  co_await OpenSkeleton(burst.skeleton);
}

void Item::ReleaseWingStar() const {
  const ItemType star = state.isBalloonChanged ? ItemType::STAR5 : GameData::GetRandomItemType(kStarPercents, kStars);
  GameObjectManager::Instance()->SetNewItemStar(star, GetX() + 2, GetY(), true, Random::Range(1, 3), {}, false, false);
}

}  // namespace tambrel
