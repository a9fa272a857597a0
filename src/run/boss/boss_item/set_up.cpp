// Setting an item up for its code, its start-up as it is shown, and the bounce out of a box.

#include <algorithm>
#include <string_view>

#include "engine/base/random.h"
#include "engine/render/animated_sprite.h"
#include "run/boss/boss_item.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The look and hit box (left, right, top, bottom) of each code. A code outside the table gets neither.
struct ItemLook {
  std::string_view code;
  // -1 for the star ball's sprite clip, -2 for the healing glow.
  int skeleton;
  // -1 for none.
  int itemEffect;
  float left;
  float right;
  float top;
  float bottom;
};
constexpr int kStarBallSprite = -1;
constexpr int kRecoveryGlow = -2;
// The codes must be spelt as the rest of the class compares them. Where a skeleton index is given,
// it picks the entry of spineAnis to show.
constexpr ItemLook kItemLooks[] = {
    {"SB", kStarBallSprite, -1, -2, 2, 2, -2},
    {"SBB", BossItem::SPINE_INDEX_STARBALL_BOX, BossItem::EFFECT_INDEX_STARBALL_BOX, -3, 3, 3, 0},
    {"WA", BossItem::SPINE_INDEX_WATCH, -1, -2, 2, 2, -2},
    {"BL1", BossItem::SPINE_INDEX_BULLET_1, -1, -2, 2, 2, -2},
    {"BL2", BossItem::SPINE_INDEX_BULLET_2, BossItem::EFFECT_INDEX_BULLET_BOOSTER, -2.5f, 2.5f, 2, -2},
    {"BB1", BossItem::SPINE_INDEX_BOMB, -1, -3.5f, 3.5f, 3, -3},
    {"BB1_B", BossItem::SPINE_INDEX_BOMB_B, -1, -3.5f, 3.5f, 3, -3},
    {"BB2", BossItem::SPINE_INDEX_BOMB_B, -1, -3.5f, 3.5f, 3, -3},
    {"RV", kRecoveryGlow, -1, -1, 1, 1, -1},
};

// The time-up bombs are drawn large, aimed ahead of the runner and fall steeply.
constexpr float kTimeUpBombScale = 4;
// Added to the runner's x when AimAtRunner picks the point to fly at.
constexpr float kTimeUpBombLead = 25;
constexpr float kTimeUpBombAngle = 78;

// A bullet's tilt for the height it flies at; any other height tilts it 13 degrees.
constexpr std::pair<float, float> kBulletAngles[] = {{20, 15}, {7, 25}, {26, 7}, {5, 20}};
constexpr float kBulletAngleOther = 13;

// A growing item reaches its size faster at higher levels.
constexpr float kGrowthSec = 1;
// At level 5 growth takes 0.65 seconds. Above level 14 the time is negative, and ScalingProcess
// then sets the full size at once.
constexpr float kGrowthSecPerLevel = 0.07f;

constexpr float kFindBoneSec = 0.1f;

constexpr float kAppearJumpLeast = 70;
constexpr float kAppearJumpSpread = 40;
constexpr float kAppearSpeedRate = 1.1f;
constexpr float kAppearSpeedLeast = 15;
constexpr float kAppearSpeedMost = 40;

bool IsTimeUpBomb(std::string_view code) { return code.starts_with("BB1"); }

}  // namespace

// These parts may be absent from an item, which is why the helpers below test the index and the
// entry before using either.
DEFINE_COMPONENT(BossItem) { OPTIONAL_FIELDS(sprAni, spineAnis, bodyEffects, itemEffects, shadowObj); }

// Sets every state flag back, so an item can be used again for another code. It has to run before
// the item is shown, because OnEnable reads the code, scale and level stored here.
void BossItem::Init(const std::string& code, float x, float y, float itemScale, float angle, float itemSpeed,
                    float itemLevel) {
  FieldObject::Init();
  hitbox = FieldHitBox();
  isHitChecked = isRotating = isTargeting = isAppearing = isAppearJumpLand = false;
  isAlive = true;

  const Ref<GamePlay> gamePlay = GamePlay::Instance();
  targetPlayer = gamePlay && !gamePlay->players.empty() ? gamePlay->players.front() : Ref<Player>();
  targetBoss = GameObjectManager::Instance()->GetBoss();

  // Everything is switched off first, so that no look of an earlier code remains when SetUpByCode
  // turns on its own.
  HideLooks();
  GetNode().SetLocalEuler(Vec3(0));
  GetNode().SetLocalScale(Vec3(1));

  addPlayerX = 0;
  actionStep = ACTION_STEP::IDLE;
  bombStep = BOMB_STEP::NONE;
  bossItemCode = code;
  dir = -1;
  // The angle argument is kept as the y of endMovePos. AimAtRunner uses it as the height to fly
  // at, and SetBulletAngle looks up a bullet's tilt by it.
  endMovePos = {0, angle, 0};
  speed = itemSpeed;
  scale = itemScale;
  level = itemLevel;
  GetNode().SetLocalScale(Vec3(scale));
  SetAngle(0);
  SetX(x);
  SetY(y);
  SetLand();

  // Comes after the defaults because some codes replace them: the scale, the lead, the aim and the
  // two steps.
  SetUpByCode();
  if (bossItemCode.starts_with("BL")) SetBulletAngle();
}

void BossItem::HideLooks() {
  if (sprAni) sprAni->GetNode().SetActive(false);
  ShowShadow(false);
  for (const Ref<Skeleton>& skeleton : spineAnis) {
    if (skeleton) skeleton->GetNode().SetActive(false);
  }
  for (int index = 0; index < std::ssize(itemEffects); ++index) SetItemEffect(index, false);
  for (int index = 0; index < std::ssize(bodyEffects); ++index) SetBodyEffect(index, false);
}

void BossItem::SetUpByCode() {
  const auto look = std::ranges::find(kItemLooks, std::string_view(bossItemCode), &ItemLook::code);
  // An unknown code keeps the fresh hit box from Init and shows nothing.
  if (look == std::end(kItemLooks)) return;
  if (look->skeleton == kStarBallSprite) {
    if (sprAni) {
      sprAni->GetNode().SetActive(true);
      sprAni->Play("starball");
    }
  } else if (look->skeleton == kRecoveryGlow) {
    // The item is put in its place before the glow starts.
    RenderPos();
    SetBodyEffect(BODY_EFFECT_RECOVERY, true);
  } else {
    ShowSkeleton(look->skeleton);
  }
  if (look->itemEffect >= 0) SetItemEffect(look->itemEffect, true);
  hitbox.SetBoxRange(look->left, look->right, look->top, look->bottom);

  if (bossItemCode == "SBB") StartSpineAnimation(SPINE_INDEX_STARBALL_BOX, "idle", true);
  if (IsTimeUpBomb(bossItemCode)) {
    // Overrides the scale passed to Init.
    scale = kTimeUpBombScale;
    GetNode().SetLocalScale(Vec3(scale));
    addPlayerX = kTimeUpBombLead;
    endMovePos.y = kTimeUpBombAngle;
  }
  if (bossItemCode == "BB2") {
    // READY keeps RefreshFlying from aiming the bomb at once, and MAKE has the first pass start
    // MovingProcess, which sets both steps when the dive is due.
    actionStep = ACTION_STEP::READY;
    bombStep = BOMB_STEP::MAKE;
  }
}

void BossItem::SetBulletAngle() {
  // The height must match an entry exactly: 7 gives a tilt of 25, while 8 gives 13.
  const auto found = std::ranges::find(kBulletAngles, endMovePos.y, &std::pair<float, float>::first);
  SetAngle(found == std::end(kBulletAngles) ? kBulletAngleOther : found->second);
}

void BossItem::ShowSkeleton(int index) {
  if (index < 0 || index >= std::ssize(spineAnis) || !spineAnis[index]) return;
  spineAnis[index]->GetNode().SetActive(true);
}

void BossItem::SetItemEffect(int index, bool on) {
  if (index < 0 || index >= std::ssize(itemEffects) || !itemEffects[index]) return;
  if (on) {
    itemEffects[index]->StartEffect();
  } else {
    itemEffects[index]->StopEffect();
  }
}

void BossItem::SetBodyEffect(int index, bool on) {
  if (index < 0 || index >= std::ssize(bodyEffects) || !bodyEffects[index]) return;
  if (on) {
    bodyEffects[index]->StartEffect();
  } else {
    bodyEffects[index]->StopEffect();
  }
}

void BossItem::ShowShadow(bool on) {
  if (shadowObj) shadowObj->SetActive(on);
}

void BossItem::StartSpineAnimation(int index, std::string_view name, bool loop) {
  if (index < 0 || index >= std::ssize(spineAnis) || !spineAnis[index]) return;
  spineAnis[index]->Play(name, loop);
}

void BossItem::OnEnable() {
  if (IsTimeUpBomb(bossItemCode)) {
    findBone.Restart(FindBoneProcess());
    return;
  }
  if (bossItemCode == "SB") {
    // A ball of ordinary size spins from the start. A larger one shows its shadow and its glow
    // effect instead.
    if (scale <= 1) {
      StartSpin();
    } else {
      ShowShadow(true);
      SetItemEffect(EFFECT_INDEX_STARBALL, true);
    }
  }
  const bool grows = bossItemCode == "BL1" || bossItemCode == "BL2" || bossItemCode == "SB" || bossItemCode == "WA";
  // Only an item set up smaller than the goal grows.
  if (grows && scale < changeSacle) {
    StartScaling(kGrowthSec - kGrowthSecPerLevel * level, changeSacle);
  } else {
    StopRotating();
  }
  if (bossItemCode == "RV") {
    // No longer alive, the healing item is passed over by the flight and touch code in Refresh and
    // is moved by its attack flight alone.
    isAlive = false;
    StartBossAttackProcess();
  }
}

Task BossItem::FindBoneProcess() {
  co_await StageSeconds(kFindBoneSec);
  const int bomb = bossItemCode == "BB1_B" ? SPINE_INDEX_BOMB_B : SPINE_INDEX_BOMB;
  // Until the bone is found, RefreshFlying places no booster. bombStep stays NONE for these bombs,
  // so it is the rush booster that follows the bone.
  if (bomb < std::ssize(spineAnis) && spineAnis[bomb]) booster_down = spineAnis[bomb]->FindBone("fx_bone02");
  SetItemEffect(EFFECT_INDEX_RUSH_BOOSTER, true);
  SetItemEffect(EFFECT_INDEX_BOMB_FRONT, true);
}

// Call it after Init, which clears isAppearing and sets dir to -1.
void BossItem::SetAppearMode() {
  dir = 1;
  isAppearing = true;
  isAppearJumpLand = false;
  // The first jump lies between 70 and 110, and each landing keeps 0.7 of it until it drops below
  // 20. From 70 that gives 49, 34.3, 24 and 16.8, so the ball lies still at the fourth landing;
  // from 110 it takes five.
  appearLastJump = kAppearJumpLeast + Random::Range(0.0f, kAppearJumpSpread);
  SetJump(appearLastJump);
  const float runnerSpeed = targetPlayer ? targetPlayer->GetSpeedWithoutRate() : 0;
  // The random part spreads the balls of one box apart. With a runner speed of 30 they move at 48
  // to 73.
  SetMoveDx(kAppearSpeedRate * runnerSpeed + Random::Range(kAppearSpeedLeast, kAppearSpeedMost));
}

}  // namespace tambrel
