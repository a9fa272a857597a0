// The two ends of the cloud boss's fight: cleared when its health is gone, over when the player's time runs out.

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "run/boss/boss_c.h"
#include "run/boss/ui_game_play_boss_c.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// The finish is laid this many tiles past the runner.
constexpr int kFinishMapGap = 90;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

void ClearTheField() {
  GameObjectManager& field = *GameObjectManager::Instance();
  field.RemoveAllBossFieldObjects();
  field.RemoveAllFieldHurdles();
}

}  // namespace

// --- cleared ---

void BossC::StartBossDie() {
  // Both endings require PLAY and leave it at once, so whichever comes first wins and repeated
  // calls do nothing.
  if (bossStatus != BOSS_STATUS::PLAY) return;
  GamePlay::Instance()->StartGameEnd(true, 0.5f);
  // Refresh can still run during the ending. With these off it lays no more clouds, and the height
  // comes from the scripted moves below.
  isGenerateCloud = isFollowPlayer = isBossCameraEffectVisible = false;
  SkillEnd();
  StopAllTasks();
  bossStatus = BOSS_STATUS::CLEAR;
  // Started after StopAllTasks, so that the stop cannot catch the ending itself.
  endingTask.Restart(DieProcess());
  BossHiddenMissionCheck();
}

Task BossC::DieProcess() {
  // The rest runs a frame later, outside the call that ended the fight, which may come from a
  // field object in the middle of its own refresh. ClearTheField then does not remove objects
  // under that call.
  co_await NextFrame();

  bossHpPercent = 0;
  StopAllEffects();
  StartAnimation("idle_1", true);
  SkillEnd();
  Runner().SkipNowJump();
  ClearTheField();
  // Brings the boss back to its resting place in one second, the length of the wait that follows.
  StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0);
  co_await Wait(1);

  if (berserkAni) berserkAni->GetNode().SetActive(false);
  SwitchEffect(EFFECT_INDEX_BERSERK_RETURN, true);
  // From here on finishAni is played directly, because StartAnimation would pick one of the other
  // two skeletons.
  if (finishAni) {
    finishAni->GetNode().SetActive(true);
    finishAni->StartAnimation("init", false);
  }
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_NIMBO_CLEAR");
  // Only x is read, and the loop uses it for both axes.
  startScale = skyObject ? skyObject->LocalScale().x : 0;
  {
    GameTimeObject shrink;
    for (shrink.StartTime(0.6f); !shrink.IsEndTime(); co_await NextFrame()) {
      // A starting scale of 2 is down to 1.5 at a rate of 0.25. RefreshSkyObject leaves this alone
      // while the health share is unchanged.
      const float scale = startScale * (1 - shrink.GetTimeRate());
      if (skyObject) skyObject->SetLocalScale(scale, scale, 1);
    }
    // The loop ends before it draws the final step, so zero is set explicitly.
    if (skyObject) skyObject->SetLocalScale(0, 0, 1);
  }
  co_await Wait(0.667f);

  if (finishAni) finishAni->StartAnimation("idle", true);
  if (skyObject) skyObject->SetActive(false);
  if (UIGamePlayBossC* hud = Hud()) hud->BossClearAni();
  co_await Wait(0.5f);

  if (UIGamePlayBossC* hud = Hud()) hud->HideUIBoss();
  // Measured from the runner's present tile, so the finish lies ahead wherever the fight ended.
  MapDataManager::Instance()->BossFinishMapDatas(Runner().GetIndexX() + kFinishMapGap, -1);
  co_await Wait(3.5f);

  BossPortalEffect(30, 8, 0.75f);
  if (finishAni) finishAni->SetSortingOrder(1);
  if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance()) {
    root->uiCommon->StartSpeechBubble(UISpeechbubble::TARGET::BOSS,
                                      TextDataManager::GetText("TEXT_STORY_BOSS_C_SPEECH_1"), 0.9f, 1, 0);
  }
  co_await Wait(1.75f);

  if (finishAni) finishAni->StartAnimation("clear", false);
  co_await Wait(0.75f);

  StartMoving(ACTION_STEP::END, baseDx + 30, baseDy + 14, 1, 0);
  {
    GameTimeObject shrink;
    for (shrink.StartTime(0.9f, -1, 1); !shrink.IsEndTime(); co_await NextFrame()) {
      // The two axes follow different easings, so the boss changes shape as it shrinks during its
      // flight.
      tmpVec = {shrink.GetEaseInValue(1), shrink.GetEaseOutValue(1), 1};
      GetNode().SetLocalScale(tmpVec);
    }
  }
  // Again the loop leaves before its last step, and this makes the boss vanish completely.
  GetNode().SetLocalScale(0, 0, 0);
  Player& runner = Runner();
  // The rides go before the jump, so the runner jumps without them. The lock comes after it and so
  // applies only to later jumps.
  runner.RemoveRideSkills();
  runner.RemoveRide(true);
  runner.Jump();
  GamePlay::Instance()->SetJumpLock(true);
  co_await Wait(8);
}

// --- over ---

void BossC::GameOver(bool /*time*/) {
  if (bossStatus != BOSS_STATUS::PLAY) return;
  bossStatus = BOSS_STATUS::OVER;
  isGenerateCloud = isFollowPlayer = isBossCameraEffectVisible = false;
  SkillEnd();
  StopAllTasks();
  // Field objects are switched off at once and removed a frame later by GameOverProcess, for the
  // same reason as in DieProcess.
  GameObjectManager::Instance()->DisableAllBossFieldObjects();
  StopAllEffects();
  BossHiddenMissionCheck();
  endingTask.Restart(GameOverProcess());
}

Task BossC::GameOverProcess() {
  co_await NextFrame();

  Runner().SkipNowJump();
  ClearTheField();
  StartAnimation("idle_1", true);
  StartMoving(ACTION_STEP::NONE, baseDx - 20, baseDy + 5, 1, 0);
  GamePlay::Instance()->SetJumpLock(true);
  GameCameraManager& camera = *GameCameraManager::Instance();
  // The camera turns to the boss over one second with its size unchanged, its offset being shifted
  // from the current one.
  camera.SetSomeTarget(Ref<Node>(&GetNode()), camera.GetCameraTechOffsetX() - 46.5f, camera.GetCameraTechOffsetY() + 2,
                       camera.GetCameraSize(), 1);
  startScale = skyObject ? skyObject->LocalScale().x : 0;
  waitTimer.StartTime(1);
  for (; !waitTimer.IsEndTime(); co_await NextFrame()) {
    // Here the sky grows instead of shrinking, by 3 over the second: from 2 it has reached 3.5
    // halfway.
    const float scale = startScale + 3 * waitTimer.GetTimeRate();
    if (skyObject) skyObject->SetLocalScale(scale, scale, 1);
  }

  // A lost fight is reported only after this scene, whereas StartBossDie reports a win
  // immediately.
  GamePlay::Instance()->StartGameEnd(false, 0.5f);
  if (UIGamePlayBossC* hud = Hud(); hud && hud->uiResultBoss) hud->uiResultBoss->InitBossFinishAni();
}

// --- the hidden missions ---

void BossC::BossHiddenMissionCheck() {
  // The indices must agree with those BossCItem counts under: rainbow clouds, dark clouds,
  // lightning hits. The values are assigned, not added, so they describe this fight alone.
  auto& missions = GameData::Get().missionDatas;
  missions["STC_CLOUD"] = GetBossItemCount(0);
  missions["STC_DARKCLOUD"] = GetBossItemCount(1);
  missions["STC_LIGHTNING"] = GetBossItemCount(2);
}

}  // namespace tambrel
