// The cloud boss's set-up, its steps and its opening.

#include "run/boss/boss_c.h"

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "run/boss/ui_game_boss_info_c.h"
#include "run/boss/ui_game_play_boss_c.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Where it rests: 43 behind the runner, at height 17.
constexpr float kRestDx = -43;
constexpr float kRestDy = 17;
// The land of its stage is drawn in this theme.
constexpr int kCloudLandTheme = 3;
// Matches the counter indices 0 to 2 that the items add to and BossHiddenMissionCheck reads; a new
// counter must raise this number too.
constexpr int kResultCounters = 3;

// Returns null when the resource manager creates nothing, and callers test for that. The local
// position and scale are set after the parent, so they are relative to the pivot and the skeleton
// sits exactly on it. It comes back hidden.
Ref<CharacterAnimation> MakeSkeleton(const std::string& name, const Ref<Node>& pivot) {
  Ref<CharacterAnimation> skeleton = ResourceManager::Instance()->CreateCharacterAnimation(name);
  if (!skeleton) return skeleton;
  Node& node = skeleton->GetNode();
  node.SetParent(pivot);
  node.SetLocalPosition(0, 0, 0);
  node.SetLocalScale(1, 1, 1);
  skeleton->Init();
  node.SetActive(false);
  return skeleton;
}

void Show(const Ref<CharacterAnimation>& skeleton, bool shown) {
  if (skeleton) skeleton->GetNode().SetActive(shown);
}

}  // namespace

DEFINE_COMPONENT(BossC) { OPTIONAL_FIELDS(skyObject); }

// Null when the HUD root or its boss panel is absent. Coroutines call this again after each wait
// instead of keeping the pointer, because the HUD may change while they are suspended.
UIGamePlayBossC* BossC::Hud() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiBossC.get() : nullptr;
}

// All these waits share waitTimer, so two coroutines waiting at once would restart each other's
// clock. The opening and the game-over scene also read its rate directly.
Task BossC::Wait(float seconds) {
  waitTimer.StartTime(seconds);
  co_await Until([this] { return waitTimer.IsEndTime(); });
}

// An index past the end of the list or an empty slot is ignored, so a template may leave effects
// out.
void BossC::SwitchEffect(int index, bool on) {
  if (index < std::ssize(effectObjs) && effectObjs[index]) effectObjs[index]->SetActive(on);
}

// Off comes first, so that an effect which is already on is activated afresh too.
void BossC::RestartEffect(int index) {
  SwitchEffect(index, false);
  SwitchEffect(index, true);
}

// The centre is kept twice, as a node position and as the offsets centerDx and centerDy; change
// both together. The offsets are set even without a centre node.
void BossC::SetCentre(Vec3 local) {
  if (centerObj) centerObj->SetLocalPosition(local);
  centerDx = local.x;
  centerDy = local.y;
}

// The common set-up runs first, so the values set below are the ones that stand. All fight state
// is reset here, which lets the same boss be initialised again.
void BossC::Init(const std::string& code, int level) {
  BossCommon::Init(code, level);
  bossType = BossType::Cloudy;
  SetCentre(normalCenterPos);
  StopAllEffects();
  Show(charAni, false);
  // The extra skeletons are made once and kept over later calls. One that could not be made is
  // tried again at the next Init.
  if (!berserkAni) berserkAni = MakeSkeleton("BOSS_3_2", resourcePivotBody);
  if (!finishAni) finishAni = MakeSkeleton("BOSS_3_3", resourcePivotBody);
  Show(berserkAni, false);
  Show(finishAni, false);
  baseDx = kRestDx;
  baseDy = kRestDy;
  hitbox.SetBoxRange(-5, 3, 10, 5);
  // Held through the whole opening; OpeningProcess releases it in its last lines.
  if (const Ref<GamePlay> play = GamePlay::Instance()) play->SetJumpLock(true);
  InitBossResultObjects(kResultCounters);
  Land::SpecialLandTheme() = kCloudLandTheme;
  isBerserked = isFollowPlayer = isAlreadyWideLightning = isBossCameraEffectVisible = isGenerateCloud = false;
  lastGeneratedCloudTime = 0;
  // Gives the first laid cloud a previous lane to differ from.
  lastGeneratedCloudRand = Random::Range(0, 3);
  lastPickEffectRainbow = lastPickEffectDark = 0;
  isOpeningSkyObject = false;
  if (skyObject) skyObject->SetActive(false);
  // Health shares are clamped to 0 to 1, so -1 can never equal one and the first RefreshSkyObject
  // on a visible sky is sure to draw.
  refreshedBossHpPercent = -1;
  isSpeechRight = true;
  speechPosition = {24, 18, 0};
}

// The berserk skeleton plays only when the boss is berserk and that skeleton exists; otherwise the
// ordinary one does. The finish skeleton is never chosen here, so DieProcess drives it directly.
void BossC::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  lastAnimationName = aniName;
  const Ref<CharacterAnimation>& skeleton = isBerserked && berserkAni ? berserkAni : charAni;
  if (skeleton) skeleton->StartAnimation(aniName, isLoop, timeScale);
}

// The old step is saved before the common code replaces it. IDLE and SKILL_END both ask for a new
// skill, and StartSkill calls back with SKILL, which has no case here, so the skill loop goes on
// without this call repeating itself.
void BossC::SetAction(ACTION_STEP step) {
  lastActionStep = actionStep;
  BossCommon::SetAction(step);
  StepOpening(step, lastActionStep);
  switch (step) {
    case ACTION_STEP::IDLE:
    case ACTION_STEP::SKILL_END: StartSkill(SKILL_TYPE::NONE); break;
    case ACTION_STEP::CHANGE: StartBerserk(); break;
    default: break;
  }
}

// The first refresh snaps it home, and that move's end starts the opening.
void BossC::MovingProcessOpening() {
  if (openingStep != OPENING_STEP::READY) return;
  coSkill.Restart(OpeningProcess());
}

Task BossC::OpeningProcess() {
  GamePlay& play = *GamePlay::Instance();
  play.SetJumpLock(true);
  co_await Wait(3);

  if (UIGamePlayBossC* hud = Hud()) hud->ShowBossIntroAni();
  co_await Wait(3.5f);

  GameCameraManager& camera = *GameCameraManager::Instance();
  camera.SetCameraSize(OPENING_CAMERA_SIZE, OPENING_CAMERA_CHANGING_TIME);
  camera.SetCameraTechOffset(OPENING_CAMERA_OFFSET_X, 0, OPENING_CAMERA_CHANGING_TIME);
  Show(charAni, true);
  StartAnimation("Init", false);
  co_await Wait(1.2f);

  StartAnimation("idle_1", true);
  if (UIGamePlayBossC* hud = Hud(); hud && hud->bossInfo) {
    hud->bossInfo->Init();
    hud->bossInfo->AnimateShow();
  }
  co_await Wait(0.5f);

  // From here GetBossHpPercent scales the health by the rate of waitTimer, so the timer is started
  // below before the next suspension.
  isOpeningSkyObject = true;
  if (skyObject) skyObject->SetActive(true);
  waitTimer.StartTime(OPENING_HP_TIME);
  play.audioManager->PlaySound("SFX_EFFECT_BOSS_AREA");
  for (;; co_await NextFrame()) {
    GetBossHpPercent();
    RefreshSkyObject();
    // The bar takes the missing share: at a health share of 0.25 it is given 0.75.
    if (UIGamePlayBossC* hud = Hud(); hud && hud->bossInfo) hud->bossInfo->SetHealthBar(1 - bossHpPercent);
    // Tested after drawing, so the last state of the fill is shown before the loop ends.
    if (waitTimer.IsEndTime()) break;
  }
  // Must be cleared before the next Wait restarts waitTimer, or the health and the sky would fill
  // from nothing a second time.
  isOpeningSkyObject = false;
  openingStep = OPENING_STEP::UI;
  if (UIGamePlayBossC* hud = Hud()) {
    hud->ShowBossStartAni();
    hud->HideBossIntroAni();
  }
  co_await Wait(2);

  openingStep = OPENING_STEP::GAMESTART;
  co_await Wait(1);

  // Jumping, following and cloud laying start together, only once the opening is over.
  play.SetJumpLock(false);
  isFollowPlayer = isGenerateCloud = true;
  SetAction(ACTION_STEP::OPENING_END);
}

}  // namespace tambrel
