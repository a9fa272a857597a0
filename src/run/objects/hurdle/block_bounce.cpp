// A block jumps when it is bumped, and gives way underfoot.

#include <utility>

#include "run/boss/boss_common.h"
#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Bounces a block with two coroutines that share isAnimationPlaying, so a bounce asked for during
// another is dropped. The upward one moves the block's real position; the downward one shifts its
// picture and leaves the position alone. Both call BossHealBlock at the far end of the stroke,
// which also sets the targetBoss that BlockHitAniToDown tests next time.
constexpr float kTravel = 0.75f;
constexpr float kStrokeSec = 0.07f;
constexpr float kSettleSec = 0.13f;
constexpr float kFullBossHealth = 100;

}  // namespace

void Hurdle::BlockHitAniToUp() {
  if (block.isAnimationPlaying) return;
  StartTask(BlockHitAniToUpProcess());
  PlaySound("SFX_RIDE_BLOCK_UP");
}

void Hurdle::BlockHitAniToDown() {
  // A targeted boss with 100 health or more keeps the block stiff underfoot.
  if (block.isAnimationPlaying || (block.targetBoss && block.targetBoss->GetHealth() >= kFullBossHealth)) return;
  StartTask(BlockHitAniToDownProcess());
  PlaySound("SFX_RIDE_BLOCK");
}

// Moves the block itself.
Task Hurdle::BlockHitAniToUpProcess() {
  block.isAnimationPlaying = true;
  if (const Ref<Monster> monster = std::exchange(landing_Monster, {})) {
    monster->SetDamageEffect(FieldHitBox::SIDE::LEFT);
    monster->DieWithWingStar(true);
  }
  const float baseY = GetY();
  GameTimeObject timer;
  for (timer.StartTime(kStrokeSec, 1); !timer.IsEndTime(); co_await NextFrame()) {
    // The 0.3 makes the first frame a visible kick: at an ease of 0 the block is already 0.225 up,
    // at 1 it is at 0.75.
    SetY(baseY + (0.3f + timer.GetEaseOutValue(1) * 0.7f) * kTravel);
  }
  SetY(baseY + kTravel);
  BossHealBlock();
  for (timer.StartTime(kSettleSec, 1); !timer.IsEndTime(); co_await NextFrame()) {
    SetY(baseY + kTravel - timer.GetEaseInValue(1) * kTravel);
  }
  SetY(baseY);
  block.isAnimationPlaying = false;
}

// Moves the picture alone.
Task Hurdle::BlockHitAniToDownProcess() {
  block.isAnimationPlaying = true;
  GameTimeObject timer;
  for (timer.StartTime(kStrokeSec, 1); !timer.IsEndTime(); co_await NextFrame()) {
    SetHurdleObjY(-timer.GetEaseOutValue(1) * kTravel);
  }
  SetHurdleObjY(-kTravel);
  BossHealBlock();
  // The flag stays set during this wait, so a runner who stands still gets one dip.
  co_await Until([this] { return GamePlay::Instance()->LocalRunner().GetLandingOnHurdle().Get() != this; });
  for (timer.StartTime(kStrokeSec, 1); !timer.IsEndTime(); co_await NextFrame()) {
    SetHurdleObjY(timer.GetTimeRate() * kTravel - kTravel);
  }
  SetHurdleObjY(0);
  block.isAnimationPlaying = false;
}

}  // namespace tambrel
