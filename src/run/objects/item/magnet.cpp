/*
 * Carries items to the runner while a magnet is at work. PullByMagnet sends an item off itself or,
 * for placed stars and coins, sends a copy and leaves the original behind in a magnetised look.
 * The flight task homes in on aquireTarget, lets the item change grade or become a bubble on the
 * way, and ends in Aquire.
 */
#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "core/web/state/game_data.h"
#include "engine/render/animated_sprite.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

constexpr float kSkillCoinWaitSec = 1.1f;
constexpr float kSkillCoinExtraSec = 0.5f;

float FlightSec(Player& runner, float itemX) {
  // Farther items take longer and a faster runner shortens the flight, down to 0.1 seconds. At
  // distance 10 and speed 25 it takes 0.2 + 0.1 + 0 = 0.3 seconds.
  return std::max(0.1f, 0.2f + std::abs(runner.GetX() - itemX) * 0.01f + (25 - runner.GetNowSpeed()) * 0.005f);
}

}  // namespace

// Of a placed star or coin the magnet takes a copy, and the pale original can still be touched.
void Item::PullByMagnet(Player& runner) {
  state.isAttractedToMagnet = false;
  const bool isPlacedStar = IsPlainStar() && appear.mode != APPEAR_MODE::FLYING;
  if (!isPlacedStar && !IsCoin()) return StartAquire(runner, true);
  SendMagnetCopy();
  if (!GameData::Get().IsTestPlay()) ShowAsMagnetised();
}

void Item::SendMagnetCopy() const {
  GameObjectManager& field = *GameObjectManager::Instance();
  if (IsStar()) {
    field.SetNewItemStar(itemType, GetX(), GetY(), isWing, -1, {}, false, true);
  } else {
    field.SetNewItemCoin(itemType, GetX(), GetY(), isWing, -1, {}, false, true);
  }
}

void Item::ShowAsMagnetised() {
  if (IsCoin()) sprAni->Play("coin_magnet");
  if (IsPlainStar()) sprAni->Play("star_magnet");
  // The effect attached for the crystal coin would otherwise go on over the new clip.
  if (IsCrystalCoin()) RecycleEffects();
}

Task Item::AquireWithMagnetProcess() {
  co_await NextFrame();
  const float totalSec = FlightSec(*aquireTarget, GetX());
  const float startTime = item::Now();
  const Vec2 start(GetX(), GetY());
  const Player& runner = item::LocalRunner();
  while (item::Now() < startTime + totalSec) {
    const float sec = item::Now() - startTime;
    // The target's position is read anew each frame, so the item still arrives when the target
    // moves.
    SetX(MathDatas::easeIn(sec, start.x, aquireTarget->GetCenterX() - start.x, 1, totalSec));
    SetY(MathDatas::easeIn(sec, start.y, aquireTarget->GetCenterY() - start.y, 2, totalSec));
    ChangeGradeInFlight(runner);

    const float distance = MathDatas::GetDistance(runner.GetX(), runner.GetY(), GetX(), GetY());
    if (distance - 1 < ScreenReach() * Shared().bubbleChangeSize) {
      if (isWing && !state.isBubbleChanged && (runner.IsItemBubble() || runner.IsAbsoluteBubble())) {
        BubbleChange(false);
        // The item stays in the field as a bubble and is not taken, so it is opened to the magnet
        // again before the task ends.
        state.isAquiring = false;
        state.isAttractedToMagnet = true;
        co_return;
      }
      if (state.isBubbleChanged && runner.IsAbsoluteBubble()) break;
    }
    RenderPos();
    co_await NextFrame();
  }
  // Applied after the flight because a change of grade writes scorePoint anew. A bonus of 0.2
  // turns 25 points into 30.
  state.scorePoint *= 1 + std::max(0.0f, item::Abilities().GetScoreBonusWhileMagnetPercent());
  if (runner.IsRideMagnet()) state.scorePoint *= item::Abilities().GetScoreBonusWhileRideMagnetRate();
  Aquire();
}

Task Item::CreatedSkillCoinMagnetProcess() {
  state.isAquiringTimer = true;
  float dueTime = item::Now() + kSkillCoinWaitSec;
  // Captures by reference, so the later change to dueTime also moves the second wait, to 1.6
  // seconds after the start.
  const auto isTakenOrDue = [&] { return state.isAquiring || dueTime < item::Now(); };

  co_await Until(isTakenOrDue);
  // Something else took the coin during the wait, so it must not be taken twice.
  if (state.isAquiring) co_return;
  state.isAppearing = false;
  if (item::LocalRunner().IsMagnet()) {
    dueTime += kSkillCoinExtraSec;
    SendMagnetCopy();
    state.isAttractedToMagnet = false;
    sprAni->Play("coin_magnet");
    co_await Until(isTakenOrDue);
    if (state.isAquiring) co_return;
  }
  StartAquire(item::LocalRunner(), true);
}

}  // namespace tambrel
