/*
 * Shows the seconds left against a boss as a number, a bar and a second bar that lags behind after
 * a hit. Init picks the boss and its budget, and StartOpening must follow it, because the end of
 * the count-up is what moves the status to PLAY, and Refresh does nothing before that. From then
 * on Refresh polls the boss's clock and hands a large loss to two coroutines, one for the lagging
 * bar and one for the portrait.
 */
#include "run/boss/ui_ride_sec_gauge.h"

#include <cmath>

#include "core/app/math_datas.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kTrailSec = 0.5f;
// A loss of more than this at once is a hit; the clock's own running never is.
constexpr float kHitLossSec = 3;

float Now() { return StageClock::Get().time; }

// With no boss the budget is 0, and the bars then read empty instead of dividing by zero.
float Fraction(float value, float max) { return max > 0 ? value / max : 0; }

}  // namespace

DEFINE_COMPONENT(UIRideSecGauge) { FIELDS(pgbRideSec, lblRideSec, spriteRide, spriteBack, spriteColor); }

void UIRideSecGauge::Init(BossType type, Ref<BossCommon> boss) {
  status = STATUS_STEP::OPENING;
  bossType = type;
  curBoss = boss ? std::move(boss) : GameObjectManager::Instance()->GetBoss();
  rideMaxSec = curBoss ? curBoss->GetDurationSec() : 0;
  ShowSeconds(0);
  SetSpriteRide("");
}

void UIRideSecGauge::ShowSeconds(float seconds) { lblRideSec->SetText(Format("{0:0}sec", seconds)); }

void UIRideSecGauge::StartOpening() { opening.Restart(StartOpeingProcess()); }

Task UIRideSecGauge::StartOpeingProcess() {
  GameTimeObject count;
  testStartTime = Now();
  testEndTime = testStartTime + testTotalSec;
  for (count.StartTime(testTotalSec, rideMaxSec); !count.IsEndTime(); co_await NextFrame()) {
    rideSec = count.GetLinearValue();
    ShowSeconds(std::trunc(rideSec + 0.5f));
  }
  status = STATUS_STEP::PLAY;
}

void UIRideSecGauge::Refresh() {
  if (status != STATUS_STEP::PLAY) return;
  if (!curBoss) return;
  rideSec = curBoss->GetBossLeftSec();
  ShowSeconds(rideSec);
  pgbRideSec->SetValue(Fraction(rideSec, rideMaxSec));
  // While a trail runs it owns spriteBack and lastRideSec, so a second large loss in that half
  // second starts no new trail or flash.
  if (!isAttacked) {
    // Going from 40 to 36 between two calls is a loss of 4, so the trail starts at 40 and heads
    // for 36.
    if (lastRideSec - rideSec > kHitLossSec) {
      trailing.Restart(StartHpEffect(lastRideSec, rideSec));
      flashing.Restart(HitProcess());
    } else {
      spriteBack->fillAmount = pgbRideSec->Value();
    }
    lastRideSec = rideSec;
  }
  if (rideSec <= 0) {
    // Set before the call, so that the next Refresh stops at its first check and does not end the
    // fight again.
    status = STATUS_STEP::END;
    curBoss->GameOver(true);
  }
}

Task UIRideSecGauge::StartHpEffect(float start, float end) {
  isAttacked = true;
  co_await NextFrame();
  effectStartValue = start;
  effectStartTime = Now();
  effectEndTime = effectStartTime + kTrailSec;
  for (float elapsed = 0; elapsed < kTrailSec; co_await NextFrame(), elapsed = Now() - effectStartTime) {
    // The bar trails down to the clock as it runs on, not to where the hit left it.
    if (curBoss) end = curBoss->GetBossLeftSec();
    effectEndValue = end;
    lastRideSec = MathDatas::easeIn(elapsed, start, end - start, 1, kTrailSec);
    spriteBack->fillAmount = Fraction(lastRideSec, rideMaxSec);
  }
  // The loop ends without drawing its last step, so the lagging bar is set level with the front
  // one here.
  spriteBack->fillAmount = pgbRideSec->Value();
  isAttacked = false;
}

Task UIRideSecGauge::HitProcess() {
  SetSpriteRide("red");
  waitingStartTime = Now();
  waitingEndTime = waitingStartTime + waitingSec;
  co_await StageSeconds(waitingSec);
  // Poison may have begun or ended during the flash, so the look is chosen from the runner's state
  // now.
  const Ref<GamePlay> play = GamePlay::Instance();
  SetSpriteRide(play && play->LocalRunner().IsPoison() ? "green" : "");
}

void UIRideSecGauge::SetSpriteRide(std::string_view color) {
  if (!spriteRide) return;
  if (bossType == BossType::BlueDragon) {
    spriteRide->SetSprite("Boss_PetImage_Dragon01");
    return;
  }
  if (bossType != BossType::Morro) return;
  if (color == "red") {
    spriteRide->SetSprite("Boss_PetImage_griffin07");
    spriteColor->color = redColor;
  } else if (color == "green") {
    spriteRide->SetSprite("Boss_PetImage_griffin04");
    spriteColor->color = greenColor;
  } else {
    spriteRide->SetSprite("Boss_PetImage_griffin01");
    spriteColor->color = normalColor;
  }
}

void UIRideSecGauge::Stop() {
  trailing.Stop();
  flashing.Stop();
  // The stopped trail can no longer clear its own flag: left set, the gauge would never trail or flash again, and
  // the trailing bar would stand still for the rest of the fight.
  isAttacked = false;
}

void UIRideSecGauge::OnDestroy() {
  curBoss = nullptr;
  pgbRideSec = nullptr;
  lblRideSec = nullptr;
  spriteRide = nullptr;
  spriteBack = nullptr;
  spriteColor = nullptr;
}

}  // namespace tambrel
