// The ghost king's entrance: it flies in, vanishes, reappears at home and hands over to the slot panel.

#include "run/boss/boss_b.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_ride_gauge.h"
#include "run/runner/player.h"

namespace tambrel {
namespace {

// Where the entrance flight ends, ahead of the runner.
constexpr float kEntranceDx = 90;
constexpr float kEntranceSec = 2.5f;
constexpr float kIntroScale = 1.5f;

// Any link of the HUD chain may be absent, in which case this gives null and the callers leave the
// gauge alone.
Ref<UIRideGauge> RideGauge() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (!root || !root->uiCommon || !root->uiCommon->charInfo) return nullptr;
  return root->uiCommon->charInfo->rideGauge;
}

}  // namespace

// START launches the flight once and moves on to READY. In later steps the boss is placed from
// moveX and moveY, with x relative to the runner, so it keeps pace with the runner. NONE leaves
// the position alone.
void BossB::RefreshOpening(Player& player) {
  if (openingStep == OPENING_STEP::START) {
    StartMoving(ACTION_STEP::NONE, kEntranceDx, baseDy, kEntranceSec, 0);
    openingStep = OPENING_STEP::READY;
  } else if (openingStep != OPENING_STEP::NONE) {
    SetX(player.GetX() + moveX);
    SetY(moveY);
  }
}

// openingStep names the stage whose move was started last. Its case picks the next stage and
// starts another move, up to GAMESTART, which starts none and ends the chain through SetAction.
void BossB::MovingProcessOpening() {
  const auto hud = Hud();
  switch (openingStep) {
    case OPENING_STEP::READY:
      openingStep = OPENING_STEP::MOVE_1;
      // Scale zero hides the boss while it jumps home in 0.01 s. MOVE_1 gives it a size again.
      GetNode().SetLocalScale(Vec3(0));
      StartAnimation("init", false);
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 0.01f, 0.01f);
      break;
    case OPENING_STEP::MOVE_1:
      openingStep = OPENING_STEP::MOVE_2;
      SetEffect(EFFECT_INDEX_GHOSTKING_WAND_BASE, true);
      GetNode().SetLocalScale(Vec3(kIntroScale));
      // From here on the moves aim at the home position where the boss already is, so they serve
      // as pauses between the stages.
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0.1f);
      break;
    case OPENING_STEP::MOVE_2:
      openingStep = OPENING_STEP::MOVIE;
      StartAnimation("idle", true);
      if (hud) hud->ShowBossIntroAni();
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 2.5f, 1);
      break;
    case OPENING_STEP::MOVIE:
      openingStep = OPENING_STEP::UI;
      if (hud) hud->ShowUIBonus();
      // The gauge stands still from here until GAMESTART plays and shows it again.
      if (const auto gauge = RideGauge()) gauge->StopRideGaugeAni();
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 0.5f, 1);
      break;
    case OPENING_STEP::UI:
      openingStep = OPENING_STEP::GAMESTART;
      if (hud) hud->ShowGameStart();
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0.5f);
      break;
    case OPENING_STEP::GAMESTART:
      SetAction(ACTION_STEP::OPENING_END);
      StartAnimation("idle", true);
      if (const auto gauge = RideGauge()) {
        gauge->PlayRideGaugeAni();
        gauge->ShowRideGague();
      }
      break;
    default: break;
  }
}

}  // namespace tambrel
