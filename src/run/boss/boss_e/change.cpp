// The change into the ice form: the runner is lifted and held, the dragon whitens into its second skeleton, the fight
// phase runs for fifteen seconds and the runner answers with one great shot. The clock stands throughout, and a killing
// hit waits for the change's end.

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_e_bullet_type.h"
#include "run/boss/ui_game_boss_info_e.h"
#include "run/boss/ui_game_play_boss_e.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Where the held runner is lifted to, above the home height.
constexpr float kHeldRunnerRise = 7.5f;

}  // namespace

// Steps the white rate in a straight line from one value to the other, once a frame, and returns
// only when the timer has run out, so a caller that awaits it is held for the whole fade. From 1
// to 0, halfway through, the rate is 1 + (0 - 1) * 0.5 = 0.5.
Task BossE::WhiteFade(bool berserkForm, float from, float to, float seconds) {
  GameTimeObject fade;
  for (fade.StartTime(seconds); !fade.IsEndTime(); co_await NextFrame()) {
    SetWhiteRate(berserkForm, from + (to - from) * fade.GetTimeRate());
  }
  // The loop ends without drawing the final moment, so the last rate set in it can fall short;
  // this line lands exactly on the target.
  SetWhiteRate(berserkForm, to);
}

// Runs as one script from hold to release: isPlayerControll stays true from the first steps until
// just before UnlockRunner. The HUD is asked for again at each use, since the script sleeps
// between uses, and each use is guarded so that the change goes on without a HUD.
Task BossE::StartBerserkProcess() {
  GameCameraManager& camera = *GameCameraManager::Instance();
  Player& runner = GamePlay::Instance()->LocalRunner();
  AudioManager& audio = *GamePlay::Instance()->audioManager;

  // The tables are read at the level capped at their top (LevelIndex): the raised level itself is kept.
  bossLevel += 2;
  hitbox.SetBoxRange(-7, 10, 22, 0);
  // The move's 1 matches the Wait(1) below, so the dragon has drawn back to baseDx - 8 before the
  // next move sends it to baseDx + 12.
  StartMoving(ACTION_STEP::NONE, baseDx - 8, baseDy, 1, 0);
  InitMirrorExsit();
  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo) hud->bossInfo->HideSkillGuage();
  isPlayerControll = true;
  isPhaseChangeLockPos = false;
  HoldRunner(runner);
  // The lift is straight up: both ends share the runner's x, and only the height changes.
  playerMovingStart = {runner.GetX(), runner.GetY()};
  playerMovingEnd = {runner.GetX(), baseDy + kHeldRunnerRise};
  // Size and offsets must be read before the camera is first changed, or the restore after the
  // fight phase would bring back the close-up values instead of the runner's view.
  saveCameraSize = camera.GetCameraSize();
  camera.SetCameraSize(16, 1);
  saveCameraTechOffsetX = camera.GetCameraTechOffsetX();
  saveCameraTechOffsetY = camera.GetCameraTechOffsetY();
  camera.SetCameraTechOffset(-5, 0, 1);
  GameObjectManager::Instance()->DisableAllBossFieldObjects();
  if (UIGamePlayBossE* hud = Hud()) hud->HideUIBoss();
  skillStartTime = StageClock::Get().time;
  co_await Wait(1);

  StartMoving(ACTION_STEP::NONE, baseDx + 12, baseDy, 1, 0);
  camera.SetCameraSize(14, HUMAN_NORMAL_TO_BERSERK_TIME);
  camera.SetCameraTechOffset(-52, 0, HUMAN_NORMAL_TO_BERSERK_TIME);
  ShowEffect(EFFECT_INDEX_BERSERK_CAST, true);
  PlaceEffectOnBone(EFFECT_INDEX_BERSERK_CAST, boneNormalEffect1);
  isPhaseChangeLockPos = true;
  skillStartTime = StageClock::Get().time;
  audio.PlaySound("SFX_EFFECT_BOSS_DRAGON");
  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo) hud->bossInfo->SetBersek();
  StartAnimation("berserker", false);
  co_await WhiteFade(false, 0, 1, HUMAN_NORMAL_TO_BERSERK_TIME);

  // The forms are swapped while the old one is fully white, and the new one starts at white 1 and
  // fades to 0, so the exchange of skeletons is covered. Moving the swap before the first fade
  // ends would show the jump.
  isBerserked = true;
  ShowEffect(EFFECT_INDEX_NORAML_FOLLOW, false);
  ShowEffect(EFFECT_INDEX_BERSERK_CAST, false);
  ShowEffect(EFFECT_INDEX_BERSERK_ACTION, true);
  PlaceEffectOnBone(EFFECT_INDEX_BERSERK_ACTION, boneNormalEffect1);
  ShowForm(true);
  StartAnimation("init", false);
  co_await WhiteFade(true, 1, 0, DRAGON_BERSERK_TO_INIT_TIME);

  audio.PlayBgm("BGM_BOSS");
  StartAnimation("idle", true);
  ShowEffect(EFFECT_INDEX_BERSERK_ACTION, false);
  // The slowed runner lasts through the whole fight phase; the time scale goes back to 1 only
  // after the slots are disabled.
  runner.SetAnimationTimeScale(0.7f);
  camera.SetCameraSize(9, 0.5f);
  camera.SetCameraTechOffset(0, 0, 0.5f);
  co_await Wait(0.45f);

  // Raised before the callback is handed over, so that a callback arriving at once is not
  // overwritten and the wait below can end.
  isFightPhaseDirection = true;
  if (UIGamePlayBossE* hud = Hud()) {
    hud->ShowFightPhase({this, &BossE::OnCompleteFightPhaseDirection});
  } else {
    // With no HUD nothing would report the direction's end, and the Until below would wait for
    // good.
    isFightPhaseDirection = false;
  }
  co_await Until([this] { return !isFightPhaseDirection; });

  runner.StartAnimation("charge", true, 0.25f);
  co_await Wait(FIGHT_PHASE_TIME);

  // The count sets the power of the great shot below and is also what BossHiddenMissionCheck
  // reports.
  if (UIGamePlayBossE* hud = Hud()) fightPhaseSuccessCount = hud->EndFightPhase();
  co_await Wait(0.167f);

  if (UIGamePlayBossE* hud = Hud()) hud->DisableFightPhaseSlots();
  co_await Wait(0.75f);

  runner.SetAnimationTimeScale(1);
  camera.SetCameraSize(saveCameraSize, 2);
  camera.SetCameraTechOffset(saveCameraTechOffsetX, saveCameraTechOffsetY, 2);
  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo) {
    hud->bossInfo->Show();
    hud->bossInfo->AnimatorReShow();
  }
  StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 1, 0);
  co_await Wait(2);

  runner.StartAnimation("atk", true);
  co_await Wait(0.333f);

  runner.StartAnimation("run", true);
  audio.PlaySound("SFX_FIREBALL");
  // The shot does its damage later, when its own refresh finds the dragon's box. The wait after it
  // gives it time to land before health is looked at.
  runner.StartBossESkill(BossEBulletType::BossEFightPhase, FightPhaseShotPower(fightPhaseSuccessCount));
  co_await Wait(2);

  isPlayerControll = false;
  UIGamePlayBase::Instance()->uiCommon->ShowBtnPause();
  if (UIGamePlayBossE* hud = Hud()) {
    hud->HideFightPhase();
    if (hud->bossInfo) hud->bossInfo->ShowSkillGuage();
  }
  UnlockRunner(runner);
  MoveRandomBossPostion();
  // A dead dragon goes to its ending and does not get SKILL_END, so the two ways out of the change
  // exclude each other.
  if (GetHealth() <= 0) {
    StartBossDie();
  } else {
    SetAction(ACTION_STEP::SKILL_END);
  }
}

}  // namespace tambrel
