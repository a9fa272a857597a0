/*
 * Plays the boss's big scenes: the change to berserk, the defeat and the time-up. The change and
 * the defeat are long tasks run in endingTask, which wait on the stage clock between steps, while
 * the time-up only sets state and lets SetAction bring the boss home. The change stores the normal
 * body in reBreserkerResources, and the defeat takes it back from there. bossStatus decides which
 * ending counts: both the defeat and the time-up act only when they find it at PLAY.
 */
#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "engine/scene/time.h"
#include "run/boss/boss_a.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kDissolveSec = 1.8f;
// The finish map is laid this many tiles past the runner.
constexpr int kFinishMapGap = 200;
// The body's pulse at the clear.
constexpr float kPulseStep = 0.025f;
constexpr float kPulseTop = 1.1f;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

void EndRide(Player& runner) {
  runner.RemoveRideSkills();
  runner.RemoveRide(true);
}

}  // namespace

// Eases the time scale from 1 down by `depth` over so many stage seconds, then sets it back to 1.
Task BossA::SlowDown(float seconds, float depth) {
  // At a time rate of 0.5, a depth of 0.5 gives a scale of 0.75, and a depth of 0.25 gives 0.875.
  GameTimeObject span;
  for (span.StartTime(seconds); !span.IsEndTime(); co_await NextFrame()) {
    Time::SetScale(1 - depth * span.GetTimeRate());
  }
}

// --- berserk ---

void BossA::StartBreserker() {
  BellAnimation(false, {}, false);
  GameObjectManager::Instance()->RemoveAllBossFieldObjects();
  endingTask.Restart(BerserkerProcess());
}

// Needs breserkerResources, which is used here without a test: SetAction checks it before it
// chooses CHANGE.
Task BossA::BerserkerProcess() {
  GameCameraManager& camera = *GameCameraManager::Instance();
  UIGamePlayBossA* hud = Hud();
  camera.SetSomeTarget(GetNode(), -3.5f, 4, 17, 1.5f);
  if (hud) hud->HideUIBoss();
  co_await Wait(1);

  co_await SlowDown(0.5f, 0.5f);
  Time::SetScale(1);
  if (charAni) charAni->SetSortingOrder(1);
  StartAnimation("ready_breserker", false);
  breserkerResources->GetNode().SetParent(resourcePivotBody);
  // Both bodies play the same animation together, so the berserk one is already in motion when it
  // is scaled up 0.1 seconds later.
  breserkerResources->StartAnimation("ready_breserker", false);
  co_await Wait(0.1f);

  breserkerResources->GetNode().SetLocalScale(1, 1, 1);
  SwitchEffect(EFFECT_INDEX_BERSERKER, true);
  co_await Wait(0.6f);

  // From here damage is doubled in both directions. It is also what makes RefreshEffectObjs place
  // the aurora, so it is set before that effect is switched on.
  isBerserked = true;
  if (charAni) charAni->StartDissolveMove();
  RestartEffect(EFFECT_INDEX_DISSOLVE);
  SwitchEffect(EFFECT_INDEX_AURORA, true);
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_MORRO");
  dissolveStartTime = StageClock::Get().time;
  dissolveEndTime = dissolveStartTime + kDissolveSec;
  for (; StageClock::Get().time < dissolveEndTime; co_await NextFrame()) {
    // Runs from 0 towards 1: 0.9 seconds into the 1.8 the value is 0.5.
    ChangeDissolveValue((StageClock::Get().time - dissolveStartTime) / kDissolveSec);
  }
  // The normal body has to be stored before the exchange below replaces charAni. It is only shrunk
  // to nothing, because DieProcess shows it again.
  reBreserkerResources = charAni;
  if (reBreserkerResources) reBreserkerResources->GetNode().SetLocalScale(0, 0, 0);
  ChangeCharAniObject(breserkerResources, false);
  // The dissolve works through this renderer and the effects through the bones, so both must
  // follow the new body. SetBoneObject reads charAni and therefore comes after the exchange.
  spineRenderer = breserkerResources->GetNowSkelAni();
  SetBoneObject();
  camera.RemoveSomeTarget(0.4f);
  co_await Wait(2);

  GamePlay::Instance()->audioManager->PlayBgm("BGM_BOSS");
  co_await Wait(0.267f);
  SwitchEffect(EFFECT_INDEX_FIRE_EYE, true);
  SetAction(ACTION_STEP::CHAGNE_END);
}

// --- the defeat ---

void BossA::StartBossDie() {
  // Lets only the first fatal blow through, and none after the time is up. With the status at
  // CLEAR, Damage also returns early for items that land later.
  if (bossStatus != BOSS_STATUS::PLAY) return;
  bossStatus = BOSS_STATUS::CLEAR;
  BellAnimation(false, {}, false);
  GamePlay::Instance()->StartGameEnd(true, 0.5f);
  endingTask.Restart(DieProcess());
  BossHiddenMissionCheck();
}

Task BossA::DieProcess() {
  GameCameraManager& camera = *GameCameraManager::Instance();
  StartAnimation("idle", true);
  SkillEnd();
  // Outside a rush the boss can glide home at once. A rush has taken it away from its place beside
  // the runner, so that case gets time to pass and a new starting point first.
  if (curSkillType != SKILL_TYPE::RUSH) {
    StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0);
    if (curSkillType == SKILL_TYPE::PICO) camera.SetCameraTechOffset(0, 0, 1);
  } else {
    co_await Wait(2);
    rushStep = RUSH_STEP::END;
    SetAction(ACTION_STEP::SKILL_END);
    // Starts the return 25 ahead of its usual place. Refresh follows moveX again, as SKILL_END has
    // ended the rush.
    moveX = lastMoveX = baseDx + 25;
    // Takes the place of the move that SKILL_END began, which would have led to IDLE and on to
    // another action.
    StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0);
    co_await Wait(1);
  }

  // A runner at index 1300 gets the finish map at 1500.
  MapDataManager::Instance()->BossFinishMapDatas(Runner().GetIndexX() + kFinishMapGap, -1);

  if (camera.IsSomeTargetMode()) {
    // The item that dealt the last blow has the camera on the boss: its flight plays in slow motion.
    co_await SlowDown(0.95f, 0.25f);
    if (charAni) charAni->StartAlertEffect(0.5f);
  } else {
    camera.SetSomeTarget(GetNode(), -9, 8.5f, 14, 0.5f);
  }

  if (isBerserked && reBreserkerResources) {
    SwitchEffect(EFFECT_INDEX_AURORA, false);
    SwitchEffect(EFFECT_INDEX_FIRE_EYE, false);
    SwitchEffect(EFFECT_INDEX_RETURN, true);
    co_await Wait(0.1f);
    ChangeCharAniObject(reBreserkerResources, false);
    StartAnimation("clear", true);
    co_await Wait(0.01f);
    // Comes after the exchange: until then charAni is the very body destroyed here.
    if (breserkerResources) breserkerResources->GetNode().Destroy();
    // Undoes the scale of 0 that BerserkerProcess left on it.
    reBreserkerResources->GetNode().SetLocalScale(1, 1, 1);
    // Without these two lines the boss would stay invisible through its whole clear: the normal skeleton was
    // dissolved all the way as the boss changed, and the renderer that the dissolve writes to was the berserk one.
    spineRenderer = reBreserkerResources->GetNowSkelAni();
    ChangeDissolveValue(0);
    SetBoneObject();
  } else {
    SwitchEffect(EFFECT_INDEX_RETURN, true);
    co_await Wait(0.15f);
    StartAnimation("clear", true);
  }

  float pulse = 1;
  const auto setPulse = [this](float value) { GetNode().SetLocalScale(value, value, value); };
  // Steps once a frame, so the speed follows the frame rate: about four frames up from 1 to 1.1
  // and as many down. The third loop and the last call bring the scale to exactly 1 if rounding
  // carried it below.
  for (; pulse < kPulseTop; co_await NextFrame()) setPulse(pulse += kPulseStep);
  for (; pulse > 1; co_await NextFrame()) setPulse(pulse -= kPulseStep);
  for (; pulse < 1; co_await NextFrame()) setPulse(pulse += kPulseStep);
  setPulse(1);
  co_await Wait(0.8f);

  GameObjectManager::Instance()->RemoveAllBossFieldObjects();
  Time::SetScale(1);
  camera.SetCameraTechOffset(-2.9f, 0, 0.5f);
  camera.RemoveSomeTarget(0.4f);
  co_await Wait(0.5f);

  // The HUD is fetched anew after each wait, not held across it.
  if (UIGamePlayBossA* hud = Hud()) hud->BossClearAni();
  co_await Wait(0.5f);
  if (UIGamePlayBossA* hud = Hud()) hud->HideUIBoss();
  co_await Wait(2.5f);

  StartMoving(ACTION_STEP::END, baseDx + 7.5f, baseDy + 4.5f, 1, 0);
  if (UIGamePlayBossA* hud = Hud()) hud->BossSpeechbubbleShow(2);
  co_await Wait(0.8f);

  BossPortalEffect(-25.5f, 8, 0);
  if (charAni) charAni->SetSortingOrder(1);
  co_await Wait(1.75f);

  StartMoving(ACTION_STEP::END, baseDx + 12.5f, baseDy + 4.5f, 0.5f, 0);
  co_await Wait(0.5f);

  StartMoving(ACTION_STEP::END, baseDx - 23, baseDy + 12, 0.5f, 0);
  GameTimeObject shrink;
  for (shrink.StartTime(0.5f, 1); !shrink.IsEndTime(); co_await NextFrame()) {
    // Width eases in and height eases out, so the boss flattens first and narrows later as it
    // flies into the portal.
    const float x = 1 - shrink.GetEaseInValue(1);
    const float y = 1 - shrink.GetEaseOutValue(1);
    GetNode().SetLocalScale(x, y, 1);
  }
  GetNode().SetLocalScale(0, 0, 0);
  co_await Wait(2);

  Player& runner = Runner();
  EndRide(runner);
  // The jump is made before the lock goes on, so the lock cannot hold it back.
  runner.Jump();
  GamePlay::Instance()->SetJumpLock(true);
}

// --- the time-up ---

void BossA::GameOver(bool time) {
  if (bossStatus == BOSS_STATUS::PLAY) {
    // Set before SKILL_END below, because the IDLE that follows the move home reads it to choose
    // the bomb. A second call, or one after the defeat, skips this block.
    bossStatus = BOSS_STATUS::OVER;
    SkillEnd();
    if (UIGamePlayBossA* hud = Hud()) hud->BossSpeechbubbleShow(2);
    SetAction(ACTION_STEP::SKILL_END);
    EndRide(Runner());
    GamePlay::Instance()->SetJumpLock(true);
  }
  if (time) GameObjectManager::Instance()->RemoveAllBossFieldObjects();
  BossHiddenMissionCheck();
}

// Writes totals and does not add, so running it again just refreshes them. Two items of type 4 and
// three of type 5 give STA_MISSILE 5.
void BossA::BossHiddenMissionCheck() {
  auto& missions = GameData::Get().missionDatas;
  missions["STA_PICO"] = GetBossItemCount(3);
  missions["STA_MISSILE"] = GetBossItemCount(4) + GetBossItemCount(5);
  missions["STA_POISONPICO"] = GetBossItemCount(0);
}

}  // namespace tambrel
