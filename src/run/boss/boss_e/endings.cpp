// The dragon's two endings: beaten, it changes back if it must, bows out by the portal and lets the runner go on to the
// finish; with the runner's time out, the land opens under the runner.

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "run/boss/boss_e.h"
#include "run/boss/ui_game_boss_info_e.h"
#include "run/boss/ui_game_play_boss_e.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/skill_type.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// The land that a game over opens, in tiles behind and ahead of the runner, and how low the runner may then drop.
constexpr int kHoleBehind = 32;
constexpr int kHoleAhead = 48;
constexpr float kDropFloor = -5;
// The finish is laid so far past the runner once the dragon is beaten.
constexpr int kFinishMapGap = 150;

// Shared by both endings; does nothing when the HUD or its boss panel is absent.
void ClearShotButton() {
  if (UIGamePlayBossE* hud = BossE::Hud(); hud && hud->bossInfo) hud->bossInfo->HideSkillGuage();
}

}  // namespace

// Only a fight still in PLAY can be lost. StartBossDie has the same guard and both change the
// status, so whichever ending comes first shuts out the other and a second call does nothing.
void BossE::GameOver(bool /*isTimeOut*/) {
  if (bossStatus != BOSS_STATUS::PLAY) return;
  BossHiddenMissionCheck();
  bossStatus = BOSS_STATUS::OVER;
  // The running scripts are stopped before anything is set below, since one that woke later would
  // go on moving the dragon, the camera or the runner.
  coSkill.Stop();
  openingTask.Stop();
  dieTask.Stop();
  damageReturn.Stop();
  StopMoving();
  GameObjectManager::Instance()->DisableAllBossFieldObjects();
  Player& runner = GamePlay::Instance()->LocalRunner();
  runner.StopBossESkill();
  ClearShotButton();
  for (int i = 0; i < EFFECT_COUNT; ++i) {
    if (i != EFFECT_INDEX_NORAML_FOLLOW) ShowEffect(i, false);
  }
  StartAnimation("idle", true);
  GamePlay::Instance()->StartGameEnd(false, 0.5f);
  // The current jump is cut short and new ones are locked before the floor is lowered and the land
  // opens, so the runner cannot leap over the hole.
  runner.SkipNowJump();
  GamePlay::Instance()->SetJumpLock(true);
  runner.SetLimitMinY(kDropFloor);
  // With the runner on tile 100, the hole runs from 100 - 32 = 68 to 100 + 48 = 148.
  GameObjectManager::Instance()->landRing.SetSinkHole(runner.GetIndexX() - kHoleBehind,
                                                      runner.GetIndexX() + kHoleAhead);
  if (UIGamePlayBossE* hud = Hud(); hud && hud->uiResultBoss) hud->uiResultBoss->InitBossFinishAni();
}

// Records the missions, marks the win and leaves the rest to DieProcess. The status changes before
// the task starts, so a further killing hit cannot start the ending again.
void BossE::StartBossDie() {
  if (bossStatus != BOSS_STATUS::PLAY) return;
  BossHiddenMissionCheck();
  GamePlay::Instance()->StartGameEnd(true, 0.5f);
  bossStatus = BOSS_STATUS::CLEAR;
  dieTask.Restart(DieProcess());
}

Task BossE::DieProcess() {
  GameCameraManager& camera = *GameCameraManager::Instance();
  Player& runner = GamePlay::Instance()->LocalRunner();
  // The frame's pause lets the caller finish first: StartBerserkProcess calls StartBossDie as its
  // last act, and the skill task is stopped below.
  co_await NextFrame();

  for (int i = 0; i < EFFECT_COUNT; ++i) {
    if (i != EFFECT_INDEX_NORAML_FOLLOW) ShowEffect(i, false);
  }
  StartAnimation("idle", true);
  coSkill.Stop();
  GameObjectManager::Instance()->RemoveAllBossFieldObjects();
  runner.StopBossESkill();
  ClearShotButton();
  StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0);
  co_await Wait(1);

  camera.SetSomeTarget(GetNode(), -9, 8.5f, 14, 0.5f);
  if (const Ref<CharacterAnimation> ani = ShownAni()) ani->StartAlertEffect(0.6f);
  co_await Wait(1);

  if (!isBerserked) {
    StartAnimation("die", false);
    co_await Wait(HUMAN_NORMAL_TO_BERSERK_TIME);
  } else {
    StartAnimation("clear", false);
    // Mirrors the change into the ice form: the second form whitens from 0 to 1, the forms are
    // swapped at full white, and the first form fades back from 1 to 0 while it plays its death.
    co_await WhiteFade(true, 0, 1, DRAGON_BERSERK_TO_INIT_TIME);
    isBerserked = false;
    ShowEffect(EFFECT_INDEX_BERSERK_RETURN, true);
    ShowEffect(EFFECT_INDEX_NORAML_FOLLOW, true);
    ShowEffect(EFFECT_INDEX_BERSERK_ACTION, true);
    PlaceEffectOnBone(EFFECT_INDEX_BERSERK_ACTION, boneNormalEffect1);
    ShowForm(false);
    StartAnimation("die", false);
    co_await WhiteFade(false, 1, 0, HUMAN_NORMAL_TO_BERSERK_TIME);
    ShowEffect(EFFECT_INDEX_BERSERK_ACTION, false);
  }

  StartAnimation("clear_1", true);
  camera.RemoveSomeTarget(0.4f);
  co_await Wait(0.5f);

  if (UIGamePlayBossE* hud = Hud()) hud->BossClearAni();
  co_await Wait(0.5f);

  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo) hud->bossInfo->Hide();
  UIGamePlayBase::Instance()->uiCommon->HideBtnPause();
  // The finish is measured from targetPlayer when there is one, otherwise from the local runner:
  // from tile 400 it is laid at 550.
  MapDataManager::Instance()->BossFinishMapDatas(
      (targetPlayer ? targetPlayer->GetIndexX() : runner.GetIndexX()) + kFinishMapGap, -1);
  co_await Wait(3.5f);

  BossPortalEffect(-31, 3, 0.45f);
  if (charAni) charAni->SetSortingOrder(5);
  UIGamePlayBase::Instance()->uiCommon->StartSpeechBubble(
      UISpeechbubble::TARGET::BOSS, TextDataManager::GetText("TEXT_STORY_BOSS_E_SPEECH_1"), 1, 1, 0);
  co_await Wait(1.75f);

  StartAnimation("clear_2", false);
  // The exit has two legs of half a second, each followed by a wait or a loop of about that
  // length: first forward and up to baseDx + 12.5, then far back to baseDx - 27 while the dragon
  // shrinks.
  StartMoving(ACTION_STEP::END, baseDx + 12.5f, baseDy + 4.5f, 0.5f, 0);
  co_await Wait(0.5f);

  StartMoving(ACTION_STEP::END, baseDx - 27, baseDy + 12, 0.5f, 0);
  GameTimeObject shrink;
  for (shrink.StartTime(0.45f, 1); !shrink.IsEndTime(); co_await NextFrame()) {
    // Width follows the ease-in curve and height the ease-out curve, so the height collapses early
    // and the width late.
    GetNode().SetLocalScale(1 - shrink.GetEaseInValue(1), 1 - shrink.GetEaseOutValue(1), 1);
  }
  // The loop stops short of the final value, so the scale is set to nothing here before the dragon
  // is hidden.
  GetNode().SetLocalScale(0, 0, 0);
  if (charAni) charAni->SetActive(false);
  co_await Wait(2);

  // The height limit, the ride and the flight are all taken off before the jump, so that none of
  // them still governs the runner on the way to the finish.
  runner.RemoveLimitMinY();
  runner.RemoveRide(true);
  runner.StopSkill(SkillType::FLY);
  runner.Jump();
  camera.SetCameraTechOffset(0, 2, 1);
}

// Called by both endings behind their PLAY guard, before the status changes. The star ball count
// is given in hundreds: with whole numbers, 250 counts as 2. Item 3 is the count that
// CheckMirrorDied feeds when a mirror breaks.
void BossE::BossHiddenMissionCheck() {
  auto& missions = GameData::Get().missionDatas;
  missions["STE_STARBALL"] = GetBossItemCount(DAMAGETYPE_STARTBALL) / 100;
  missions["STE_FIGHTPHASE"] = fightPhaseSuccessCount;
  missions["STE_MIRROR"] = GetBossItemCount(3);
}

}  // namespace tambrel
