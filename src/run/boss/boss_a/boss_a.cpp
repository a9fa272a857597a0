/*
 * Sets the boss up, flies it through its opening and decides what follows each of its actions.
 * SetAction is the hub: the end of the opening and the end of a skill both start a move home that
 * names IDLE, and IDLE picks between the next skill, the berserk change and the final bomb. The
 * opening has its own chain in MovingProcessOpening, kept in openingStep, which hands over to
 * SetAction at its last step. Bones and effects are looked up here for the code that places them
 * each frame.
 */
#include "run/boss/boss_a.h"

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Opening moves: where it goes, in how long, and after what pause.
constexpr float kFlyBackX = -50;
constexpr float kFlyByX = 90;
constexpr float kFlyByY = 20;
constexpr float kFlyByStartY = -20;
constexpr float kFlyByScale = 2.4f;
constexpr float kFlyByAngle = 30;
// Its scale as it comes in; the fly-by ends with it at 1, which it keeps.
constexpr float kBodyScale = 0.4f;

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

}  // namespace

DEFINE_COMPONENT(BossA) { OPTIONAL_FIELDS(bellAni); }

// Null when there is no HUD root or it holds no HUD for this boss, so callers test the result. The
// pointer is borrowed and not owned.
UIGamePlayBossA* BossA::Hud() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiBossA.get() : nullptr;
}

void BossA::Init(const std::string& bossCode, int bossLevel) {
  BossCommon::Init(bossCode, bossLevel);
  if (bellAni) bellAni->Init();
  // A second Init keeps the berserk body already loaded. If loading fails the pointer stays null,
  // and IDLE then never chooses the berserk change.
  if (!breserkerResources) {
    breserkerResources = ResourceManager::Instance()->CreateCharacterAnimation("BOSS_1_2");
    if (breserkerResources) {
      breserkerResources->GetNode().SetParent(resourcePivotBody);
      breserkerResources->GetNode().SetLocalPosition(0, 0, 0);
      // Scale 0 hides the berserk body until BerserkerProcess sets it to 1.
      breserkerResources->GetNode().SetLocalScale(0, 0, 0);
      breserkerResources->Init();
    }
  }
  InitBossResultObjects(6);
  // Must be set before StartIdleBossterEffect below, which does nothing for another type.
  bossType = BossType::Morro;
  rushStep = RUSH_STEP::NONE;
  // Holds contact checks off during the opening; the first IDLE after it clears the flag.
  isHitChecked = true;
  hitbox.SetBoxRange(-6, 7, 10, 0.1f);
  BellAnimation(false, {}, false);
  GetNode().SetLocalScale(kBodyScale, kBodyScale, kBodyScale);
  StartIdleBossterEffect();
  targetDamage = 0;
  isSpeechRight = false;
  speechPosition = {-10, 3, 0};
}

void BossA::SetBossData() { BossCommon::SetBossData(); }

void BossA::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  // Going back to idle from a bell animation puts the bell away. The test stands ahead of the base
  // call, while lastAnimationName still names the animation being left.
  if (aniName == "idle" && (lastAnimationName == "idle_smallbell" || lastAnimationName == "idle_bigbell")) {
    BellAnimation(false, {}, false);
  }
  BossCommon::StartAnimation(aniName, isLoop, timeScale);
}

// Switching off also ends the bell's two effects and its sound. Switching on with an empty name
// shows the bell but starts neither animation nor sound.
void BossA::BellAnimation(bool active, std::string_view name, bool loop) {
  if (!bellAni) return;
  if (!active) {
    bellAni->SetActive(false);
    SwitchEffect(EFFECT_INDEX_BELL_PIG, false);
    SwitchEffect(EFFECT_INDEX_BELL_SOUNDWAVE, false);
    // StopLoopSound takes no name, so the test keeps it from being called when the bell's loop is
    // not the one playing.
    if (Audio().IsLoopSoundPlaying("SFX_EFFECT_BOSS_PICOBELL")) Audio().StopLoopSound();
    return;
  }
  bellAni->SetActive(true);
  if (name.empty()) return;
  bellAni->StartAnimation(name, loop, 1);
  if (loop) Audio().PlayLoopSound("SFX_EFFECT_BOSS_PICOBELL");
}

void BossA::StartIdleBossterEffect() {
  if (bossType != BossType::Morro) return;
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_1, true);
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_2, true);
  SwitchEffect(EFFECT_INDEX_RUSH_BOOSTER_1, false);
  SwitchEffect(EFFECT_INDEX_RUSH_BOOSTER_2, false);
  SwitchEffect(EFFECT_INDEX_RUSH_FRONT, false);
}

void BossA::StartRushBossterEffect() {
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_1, false);
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_2, false);
  SwitchEffect(EFFECT_INDEX_RUSH_BOOSTER_1, true);
  SwitchEffect(EFFECT_INDEX_RUSH_BOOSTER_2, true);
  // The front effect belongs to the rush skill. The opening borrows the rush boosters without it,
  // as openingStep is not NONE until play begins.
  SwitchEffect(EFFECT_INDEX_RUSH_FRONT, openingStep == OPENING_STEP::NONE);
}

// The opening walks from one move's end to the next.
void BossA::MovingProcessOpening() {
  UIGamePlayBossA* hud = Hud();
  switch (openingStep) {
    // Refresh sets READY as it starts the flight home, so this is the first step handled here. The
    // moves and pauses from here to GAMESTART add up to 11.25 seconds: 0.8, 1, 4.5, 3.2 and 1.75.
    case OPENING_STEP::READY:
      openingStep = OPENING_STEP::MOVE_1;
      StartRushBossterEffect();
      Audio().PlaySound("SFX_EFFECT_BOSS_MORRO_IN");
      StartMoving(ACTION_STEP::NONE, kFlyBackX, baseDy, 0.55f, 0.25f);
      break;
    case OPENING_STEP::MOVE_1:
      openingStep = OPENING_STEP::MOVE_2;
      // Gives the fly-by its starting height, so it climbs from -20 to 20; it has to be set before
      // StartMoving.
      lastMoveY = kFlyByStartY;
      // The flip vector turns this into a scale of (-2.4, 2.4, 2.4), so the boss faces the other
      // way as it passes.
      GetNode().SetLocalScale(scaleFlipX * kFlyByScale);
      SetAngle(kFlyByAngle);
      StartMoving(ACTION_STEP::NONE, kFlyByX, kFlyByY, 0.75f, 0.25f);
      break;
    case OPENING_STEP::MOVE_2:
      openingStep = OPENING_STEP::MOVIE;
      StartIdleBossterEffect();
      StopRotating();
      GetNode().SetLocalScale(1, 1, 1);
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 3, 1.5f);
      if (hud) hud->ShowBossIntroAni();
      break;
    case OPENING_STEP::MOVIE:
      openingStep = OPENING_STEP::UI;
      // A move of no duration to the place it already holds: only the pause of 3.2 seconds counts,
      // giving the info panel its time on screen. The next step waits in the same way.
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 0, 3.2f);
      if (hud && hud->bossInfo) {
        hud->bossInfo->Show();
        hud->bossInfo->AnimatorShow();
      }
      break;
    case OPENING_STEP::UI:
      openingStep = OPENING_STEP::GAMESTART;
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 0, 1.75f);
      if (hud) {
        hud->ShowBossStartAni();
        hud->HideBossIntroAni();
      }
      break;
    case OPENING_STEP::GAMESTART:
      SetAction(ACTION_STEP::OPENING_END);
      if (charAni) charAni->SetSortingOrder(0);
      if (hud && hud->bossInfo) hud->bossInfo->AnimatorHide();
      break;
    default: break;
  }
}

void BossA::SetAction(ACTION_STEP step) {
  // Taken before the base call changes actionStep; IDLE needs it to tell the end of the opening
  // from the end of a skill.
  lastActionStep = actionStep;
  BossCommon::SetAction(step);
  switch (step) {
    // Refresh picks START up on its next pass and begins the flight home.
    case ACTION_STEP::OPENING: openingStep = OPENING_STEP::START; break;
    case ACTION_STEP::OPENING_END: StartMoving(ACTION_STEP::IDLE, baseDx, baseDy, 0.5f, 0); break;
    case ACTION_STEP::IDLE:
      // After the time is up, GameOver sends the boss home through SKILL_END; arriving here it
      // drops the bomb instead of choosing another skill.
      if (bossStatus == BOSS_STATUS::OVER) {
        BellAnimation(false, {}, false);
        StartSkillBomb();
        return;
      }
      // True once, since the status moves on to PLAY. Contact and the berserk clock start here: if
      // play begins at stage time 12, berserkEndTime is 42.
      if (bossStatus == BOSS_STATUS::OPENING && lastActionStep == ACTION_STEP::OPENING_END) {
        isHitChecked = false;
        openingStep = OPENING_STEP::NONE;
        bossStatus = BOSS_STATUS::PLAY;
        berserkStartTime = StageClock::Get().time;
        berserkEndTime = berserkStartTime + berserkTotalSec;
      }
      if (testMode) return;
      // Tested only on coming back to idle, so a running skill is finished first. With an end time
      // of 42, arriving at exactly 42 is still too early, and durationCurSec must also be at least
      // 10.
      if (breserkerResources && !isBerserked && berserkEndTime < StageClock::Get().time && durationCurSec >= 10) {
        SetAction(ACTION_STEP::CHANGE);
      } else if (!GamePlayData::Get().isBonusPlay) {
        StartSkill(SKILL_TYPE::NONE);
      }
      break;
    case ACTION_STEP::SKILL:
      if (curSkillType == SKILL_TYPE::PICO || curSkillType == SKILL_TYPE::AIRPICO) {
        SwitchEffect(EFFECT_INDEX_BELL_PIG, true);
        SwitchEffect(EFFECT_INDEX_BELL_SOUNDWAVE, true);
      }
      break;
    case ACTION_STEP::CHAGNE_END:
      // The berserk boss goes on two levels higher, from 3 to 5 for example, and then returns home
      // like after a skill.
      SetBossLevel(bossLevel + 2);
      if (UIGamePlayBossA* hud = Hud()) hud->ShowUIBoss();
      [[fallthrough]];
    case ACTION_STEP::SKILL_END:
      if (curSkillType == SKILL_TYPE::PICO) GameCameraManager::Instance()->SetCameraTechOffset(0, 0, 1);
      // A rush leaves the boss tilted and off its usual height, so both are put right before the
      // move home starts.
      if (curSkillType == SKILL_TYPE::RUSH) {
        isRush = false;
        SetAngle(0);
        SetY(baseDy);
        StartIdleBossterEffect();
      }
      StartAnimation("idle", true);
      StartMoving(ACTION_STEP::IDLE, baseDx, baseDy, 1, 0);
      break;
    case ACTION_STEP::CHANGE: StartBreserker(); break;
    default: break;
  }
}

// The bones belong to the current body, so this must run again each time charAni is exchanged.
void BossA::SetBoneObject() {
  BossCommon::SetBoneObject();
  if (charAni) {
    booster_top = charAni->GetBone("fx_bone01");
    booster_down = charAni->GetBone("fx_bone02");
    head_front = charAni->GetBone("bone2");
    head_back = charAni->GetBone("bone3");
    head_eye = charAni->GetBone("bone44");
  }
  if (bellAni) bell_center = bellAni->GetBone("fx_bone1");
}

// Without the bone, the boss's own position serves.
float BossA::GetBodyBoneWorldX() const { return head_back ? GetX() + head_back.WorldX() : GetX(); }

float BossA::GetBodyBoneWorldY() const { return head_back ? GetY() + head_back.WorldY() : GetY(); }

// An index past the end of the template's list, or an empty entry in it, is passed over.
void BossA::SwitchEffect(int index, bool on) {
  if (index < static_cast<int>(effectObjs.size()) && effectObjs[index]) effectObjs[index]->SetActive(on);
}

// Switching on an effect that is already on would not start it over, hence off first.
void BossA::RestartEffect(int index) {
  SwitchEffect(index, false);
  SwitchEffect(index, true);
}

}  // namespace tambrel
