/*
 * Runs the aids of the tutorial. Text, jump lock, rainbow and video guide are passed on to the HUD
 * or the guide manager. The arrow and the tap sign fire on touch and swap their sprite; the tap
 * sign also starts a task that watches the runner while he is inside the box and rewards the first
 * new jump.
 */
#include <cmath>

#include "core/web/state/game_data.h"
#include "engine/render/sprite.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_score_point.h"
#include "run/hud/ui_tutorial.h"
#include "run/objects/trigger.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {

void GameTrigger::StartTutorial() {
  if (GamePlay::IsChampionshipMulti()) return;
  if (const auto tutorial = HudPart(&UIGamePlayCommon::uiTutorial))
    tutorial->StartTutorial(OptionText("TEXTID"), options);
}

void GameTrigger::LockTutorialJump() {
  if (const auto tutorial = HudPart(&UIGamePlayCommon::uiTutorial)) tutorial->SetTutorialJumpLock();
}

void GameTrigger::StopTutorialRainbow() {
  if (const auto tutorial = HudPart(&UIGamePlayCommon::uiTutorial)) tutorial->StopTutorialRainbow();
}

void GameTrigger::StartVideoGuide() {
  const bool isSoloChain = GamePlay::IsChainedRun() && !GamePlay::IsChampionshipMulti();
  // Lets through test play, practice runs and chained runs other than the multiplayer
  // championship.
  if (!GameData::Get().IsTestPlay() && !isSoloChain && !GamePlay::IsPracticeRunMode()) return;
  if (const auto guides = VideoGuideManager::Instance()) {
    guides->StartVideoGuideObjectCheck(OptionText("ID"), FloatOption(options, "SEC", 0));
  }
}

void GameTrigger::SetUpArrow() {
  FireOnTouch(1.5f);
  // The sprite is chosen now but stays hidden until RevealArrow finds the runner near enough.
  state.onWait = &Self::RevealArrow;
  sprite->SetSprite("Tutorial_Icon_Arrow01");
  sprite->GetNode().SetLocalAngle(FloatOption(options, "ROTATE", 0));
}

void GameTrigger::RevealArrow() {
  // The distance grows with the camera's size: a size of 10 gives 23.
  const float reach = GameCameraManager::Instance()->GetCameraSize() * 2.3f;
  // The sprite's active state also records that the arrow has been revealed, so the effect is
  // requested once in each use.
  if (sprite->IsActiveSelf() || std::abs(GamePlay::Instance()->LocalRunner().GetX() - GetX()) >= reach) return;
  sprite->SetActive(true);
  const auto guide = GameGlobalEffectManager::Instance()->StartEffect(EffectKind::RUNGUIDE, 0, 0, 999, GetNode());
  if (!guide) return;
  // Turns the effect the same way as the arrow, whose angle comes from "ROTATE".
  guide->GetNode().SetLocalEuler(sprite->GetNode().LocalEuler());
  // Kept so that RecycleEffects can give it back.
  globalEffets.push_back(guide);
}

void GameTrigger::LightArrow() { sprite->SetSprite("Tutorial_Icon_Arrow02"); }

void GameTrigger::SetUpTap() {
  FireOnTouch(1);
  sprite->SetSprite("Tutorial_Deco_Tap");
  sprite->SetActive(true);
  sprite->GetNode().SetLocalPosition(0, 0, -30);
}

void GameTrigger::StartTapCheck() { StartTask(TuToTapCheckProcess()); }

Task GameTrigger::TuToTapCheckProcess() {
  const Ref<Player> runner = GamePlay::Instance()->LocalRunner();
  const bool wasHaunted = runner->IsGhostDebuff();
  // The count on entry is the base, so the jump that brought the runner here earns nothing. A
  // haunted runner has a separate count.
  const int count = wasHaunted ? runner->GetGhostDebuffJumpCount() : runner->GetJumpNum();
  const bool wasLaunched = runner->IsLaunched();
  // While the ghost lasts, its own count has to rise. A runner who came in launched has tapped
  // once he no longer is; for the others the jump number has to rise, say from 1 to 2.
  const auto hasTapped = [&] {
    if (runner->IsGhostDebuff()) return runner->GetGhostDebuffJumpCount() > count;
    // The third tap has shaken the ghost off.
    if (wasHaunted && count == 2) return true;
    return wasLaunched ? !runner->IsLaunched() : runner->GetJumpNum() > count;
  };
  // Leaving the box ends the task without a reward, and the trigger is already spent, so there is
  // no second try.
  while (Touches(*runner)) {
    if (hasTapped()) {
      ShowNiceTap();
      co_return;
    }
    co_await NextFrame();
  }
}

void GameTrigger::ShowNiceTap() {
  sprite->SetSprite("Tutorial_Deco_Nice");
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::TUTOTAP, GetX(), GetY(), 1);
  // The score is added even when there is no HUD to show it at the trigger.
  GamePlay::Instance()->AddScoreWithUI(SCORE_TRG_TAP);
  if (const auto hud = CommonHud()) {
    hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::NORMAL, SCORE_TRG_TAP, GetNode().WorldPosition(), 1);
  }
}

}  // namespace tambrel
