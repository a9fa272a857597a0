// The starfish's set-up, frame and shots, and the bubbles it sends to the runner at the end.

#include "run/boss/boss_f.h"

#include "core/resources/resource_manager.h"
#include "run/boss/boss_f_item.h"
#include "run/boss/ui_game_boss_info_f.h"
#include "run/boss/ui_game_play_boss_f.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

constexpr float kHomeDx = 15;
constexpr float kHomeDy = 0;
constexpr Vec3 kSpeechOffset{-5, 6, 0};
constexpr int kResultCounters = 3;
constexpr float kSetUpBudgetSec = 100;
// Slot items wait off the stage until a phase hangs them on the arms.
constexpr float kParkedX = -200;

// In the order of the later array in Init: the first is for charAni_phase02, the second for
// charAni_phase03.
const char* const kLaterSkeletons[] = {"BOSS_6_2", "BOSS_6_3"};

}  // namespace

DEFINE_COMPONENT(BossF) { OPTIONAL_FIELDS(disappearEffect, centerEffect); }

// Null while there is no HUD root or it has no part for this boss, so callers must test the
// result.
std::shared_ptr<UIGamePlayBossF> BossF::Hud() const {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiBossF : nullptr;
}

// The common set-up runs first, so the type, home position and speech offset set below stand over
// whatever it set.
void BossF::Init(const std::string& code, int level) {
  BossCommon::Init(code, level);
  InitBossResultObjects(kResultCounters);
  bossPhase = 0;
  isSpeechRight = false;
  bossType = BossType::StarFish;
  speechPosition = kSpeechOffset;
  baseDx = kHomeDx;
  baseDy = kHomeDy;

  // A second set-up takes five fresh items; the first five stay attached and switched off.
  bossFItems.clear();
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  for (int i = 0; i < kSlotCount; ++i) {
    const Ref<BossFItem> item = objects->SetNewBossFItem("coin_calculate", 0, kParkedX, 0, false);
    // A reward that could not be made is left out, so the list can be shorter than kSlotCount and
    // later rewards move down a slot. Code that walks the slots therefore checks the list's size
    // too.
    if (!item) continue;
    item->SetBossAttached(true);
    item->SetActive(false);
    bossFItems.push_back(item);
  }

  // Pointers to the members let one loop fill both. A skeleton made by an earlier set-up is kept,
  // not created again.
  Ref<CharacterAnimation>* later[] = {&charAni_phase02, &charAni_phase03};
  for (int i = 0; i < 2; ++i) {
    Ref<CharacterAnimation>& skeleton = *later[i];
    if (skeleton) continue;
    skeleton = ResourceManager::Instance()->CreateCharacterAnimation(kLaterSkeletons[i]);
    if (!skeleton) continue;
    Node& node = skeleton->GetNode();
    node.SetParent(resourcePivotBody ? resourcePivotBody : Ref<Node>(&GetNode()));
    node.SetLocalPosition(0, 0);
    node.SetLocalScale(Vec3(1));
    skeleton->Init();
    // Both later forms are made ahead of time, hidden and with their animation stopped by a time
    // scale of 0.
    skeleton->SetActive(false);
    if (skeleton->skelAni) skeleton->skelAni->timeScale = 0;
  }

  SetDurationSec(kSetUpBudgetSec);
  bubbleBulletCount = maxbubbleBulletCount;
  if (disappearEffect) disappearEffect->SetActive(false);
}

void BossF::SetBoneObject() { centerBone = charAni ? charAni->GetBone("bone") : Bone(); }

// Stops the skill's own task only; tasks in follow and gameover run on.
void BossF::SkillEnd() { coSkill.Stop(); }

void BossF::SetAction(ACTION_STEP step) {
  // Saved before the base class handles the new step, so StepOpening gets both the new step and
  // the one being left.
  lastActionStep = actionStep;
  BossCommon::SetAction(step);
  StepOpening(step, lastActionStep);
  // Going idle also clears the current skill, so Refresh stops adding a spin or wind-down offset.
  if (step == ACTION_STEP::IDLE) StartSkill(SKILL_TYPE::NONE);
}

// The position is the camera's plus the move offset, so the starfish stays with the view. Outside
// the opening the current skill may add newPos, and the sum is written once, after the switch.
void BossF::Refresh(Player& /*player*/) {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  float x = camera.GetX() + moveX;
  float y = camera.GetY() + moveY;
  if (bossStatus == BOSS_STATUS::OPENING) {
    // Happens once, as the step changes to READY straight away. The starfish is sent to 60 ahead
    // of the camera in 0.1 s to wait for its entrance.
    if (openingStep == OPENING_STEP::START) {
      StartMoving(ACTION_STEP::NONE, 60, baseDy, 0.1f, 0);
      openingStep = OPENING_STEP::READY;
    }
    if (openingStep != OPENING_STEP::NONE) {
      SetX(x);
      SetY(y);
    }
  } else {
    // A spin that ends in this frame still places its rewards once more.
    const bool isSpin = curSkillType == SKILL_TYPE::SPIN;
    switch (curSkillType) {
      case SKILL_TYPE::ITEM_SET: RefreshItemPos(); break;
      case SKILL_TYPE::ITEM_REMOVE:
        x += newPos.x;
        y += newPos.y;
        break;
      case SKILL_TYPE::SPIN:
        // A spin ends when no bubble is in flight and either the shots or the time have run out.
        // After the fifth shot the count is 0, but the spin goes on until that last bubble is
        // gone, so it can still catch a reward.
        if (GameObjectManager::Instance()->GetBossFBulletsCount() == 0 &&
            (bubbleBulletCount == 0 || GetBossLeftSec() <= 0)) {
          StartSkill(SKILL_TYPE::ITEM_REMOVE);
        }
        RefreshBossSpinMoving();
        x += newPos.x;
        y += newPos.y;
        break;
      default: break;
    }
    SetX(x);
    SetY(y);
    if (isSpin) RefreshItemsHitboxPos();
  }
  RenderPos();
  RefreshEffectObjs();
  RefreshTime();
  RefreshCenterEffect();
}

// The effect is shown only while the centre bone exists, so it never stays behind at an old place
// when the form has no such bone.
void BossF::RefreshCenterEffect() {
  if (!centerEffect) return;
  centerEffect->SetActive(static_cast<bool>(centerBone));
  if (centerBone) centerEffect->SetLocalPosition(Vec3(centerBone.WorldPosition(), 0));
}

// The count changes in any phase, but the gauge is redrawn only during a spin. A missing HUD skips
// just the drawing, as the count is already updated by then.
void BossF::AddBubbleBullet(int count) {
  bubbleBulletCount += count;
  if (curSkillType != SKILL_TYPE::SPIN) return;
  if (const auto hud = Hud(); hud && hud->bossInfo && hud->bossInfo->bossFBulletGauge) {
    hud->bossInfo->bossFBulletGauge->SetBullets(bubbleBulletCount);
  }
}

void BossF::BossItemAquire() {
  for (const Ref<BossFItem>& item : GameObjectManager::Instance()->GetBubbledBossFItems()) item->StartAquire();
}

// One entry for each count from 0 to 5. None and one bubbled reward both give mocking, 3 gives
// dizzy, and the clamp turns anything above 5 into the last entry.
const char* BossF::ReactionAnimation(int bubbled) {
  static constexpr const char* kAnimations[] = {"mocking", "mocking", "happy", "dizzy", "confusion", "Scary"};
  return kAnimations[std::clamp(bubbled, 0, kSlotCount)];
}

// Keeps the order of ReactionAnimation, so the text and the animation for one count match.
const char* BossF::ReactionText(int bubbled) {
  static constexpr const char* kTexts[] = {"TEXT_BOSSF_MOCKING", "TEXT_BOSSF_MOCKING",   "TEXT_BOSSF_HAPPY",
                                           "TEXT_BOSSF_DIZZY",   "TEXT_BOSSF_CONFUSION", "TEXT_BOSSF_SCARY"};
  return kTexts[std::clamp(bubbled, 0, kSlotCount)];
}

}  // namespace tambrel
