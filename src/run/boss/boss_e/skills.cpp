// The dragon's five skills, the launch of its attacks and its hold on the runner during the opening and the change.

#include <algorithm>
#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_e_item.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The clip's part that a charge stretches, and the pause after its release, by form.
constexpr float kWaterReleaseSec = 0.5335f;
constexpr float kIceReleaseSec = 0.333f;
constexpr float kIceClipSec = 0.667f;
constexpr float kMirrorCastScale = 1.167f;
constexpr float kIceMirrorCastScale = 1.2f;
// A ball or mirror leaves this far behind the bone's point.
constexpr float kLaunchBehind = 5;
constexpr float kSpearLaunchDx = 3;
constexpr float kSpearLaunchDy = 8;
constexpr float kSpearDelay = 1.5f;
// Indexed by the angle draw, in step with kSpearDyRates below. The steepest tilt, 15, goes with
// the fastest drop, -0.45 of the spear's speed.
constexpr float kSpearAngles[] = {15, 10, 5};
constexpr float kSpearDyRates[] = {-0.45f, -0.3f, -0.15f};

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

GameObjectManager& Objects() { return *GameObjectManager::Instance(); }

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

float Now() { return StageClock::Get().time; }

}  // namespace

Task BossE::SkillWaterBallProcess() { co_await BallProcess(false); }

Task BossE::SkillIceBallProcess() { co_await BallProcess(true); }

// One random charge time drives the whole skill: it sets when the charge ends, how slowly the clip
// plays and how strong the ball is. The steps are charge, release, recovery, then SKILL_END.
Task BossE::BallProcess(bool isIce) {
  skillRandTime = isIce ? Random::Range(ICEBALL_CHARGING_TIME_MIN, ICEBALL_CHARGING_TIME_MAX)
                        : Random::Range(WATERBALL_CHARGING_TIME_MIN, WATERBALL_CHARGING_TIME_MAX);
  skillStartTime = Now();
  skillWaitingTime = skillStartTime + skillRandTime;
  // This deadline already contains the release time, so the wait for the release further down is
  // part of it and the idle that follows lasts just the delay.
  skillAfterWaitingTime =
      skillWaitingTime + (isIce ? kIceReleaseSec + BERSERK_DELAY_TIME : kWaterReleaseSec + NORMAL_DELAY_TIME);
  const float clipPart = isIce ? kIceClipSec : kWaterReleaseSec;
  // The speed is the clip's part over the charge time, so that part fills the charge exactly. A
  // water charge of 1.067 s plays at 0.5335 / 1.067 = 0.5, half speed.
  StartAnimation(isIce ? "skill1" : "skill_1", false, clipPart / skillRandTime);
  const int charge = isIce ? EFFECT_INDEX_ICEBALL_CHARGING : EFFECT_INDEX_WATERBALL_CHARGING;
  const Bone& bone = isIce ? boneAttack2 : boneAttack1;
  ShowEffect(charge, true);
  // The bone moves with the clip, so the effect is placed again each frame. The last point stored
  // in skillPos is where the water flash appears after the loop; without a bone skillPos keeps its
  // earlier value.
  for (; Now() < skillWaitingTime; co_await NextFrame()) {
    PlaceEffectOnBone(charge, bone);
    if (bone) skillPos = {bone.WorldX(), bone.WorldY(), 0};
  }

  skillPower = isIce ? GetValuePerTime(POWER_ICEBALL_MAX, POWER_ICEBALL_MIN, ICEBALL_CHARGING_TIME_MAX,
                                       ICEBALL_CHARGING_TIME_MIN, skillRandTime)
                     : GetValuePerTime(POWER_WATERBALL_MAX, POWER_WATERBALL_MIN, WATERBALL_CHARGING_TIME_MAX,
                                       WATERBALL_CHARGING_TIME_MIN, skillRandTime);
  // The water ball alone gets a cast flash here, scaled by the power just worked out. Its z is
  // kept, so its depth does not change.
  if (!isIce) {
    RestartEffect(EFFECT_INDEX_WATERBALL_CAST);
    if (EFFECT_INDEX_WATERBALL_CAST < static_cast<int>(effectObjs.size()) && effectObjs[EFFECT_INDEX_WATERBALL_CAST]) {
      Node& flash = effectObjs[EFFECT_INDEX_WATERBALL_CAST]->GetNode();
      flash.SetLocalScale(Vec3(GetScaleByPower(skillPower)));
      flash.SetLocalPosition(skillPos.x, skillPos.y, flash.LocalPosition().z);
    }
  }
  ShowEffect(charge, false);
  // Two weights are drawn from. Draw 0 fires a single ball with index 1, which flies level; the
  // other draw fires indices 0, 1 and 2 as a fan, each ball with the full power.
  if (GetRandomIndex(100, waterBallTypeProb.data(), 2) == 0) {
    FireBall(isIce, 1, skillPower);
  } else {
    for (int angle = 0; angle < 3; ++angle) FireBall(isIce, angle, skillPower);
  }
  // The charge left the clip stretched or squeezed. The speed goes back to 1 before the fixed
  // release wait, which is counted in seconds at normal speed.
  if (const Ref<CharacterAnimation> ani = isIce ? berserkAni : charAni) {
    if (const Ref<Skeleton> skeleton = ani->GetNowSkelAni()) skeleton->timeScale = 1;
  }
  co_await Wait(isIce ? kIceReleaseSec : kWaterReleaseSec);
  StartAnimation("idle", true);
  co_await Until([this] { return Now() >= skillAfterWaitingTime; });
  SetAction(ACTION_STEP::SKILL_END);
}

Task BossE::SkillWaterMirrorProcess() { co_await MirrorProcess(false); }

Task BossE::SkillIceMirrorProcess() { co_await MirrorProcess(true); }

// The dragon keeps at most two mirrors, one in each slot of mirrorExists. It flies to the slot's
// point, casts, creates the mirror there, recovers and moves away. With both slots taken the skill
// ends at once, before anything is moved or flagged.
Task BossE::MirrorProcess(bool isIce) {
  if (GetMirrorExistCount() >= 2) {
    SetAction(ACTION_STEP::SKILL_END);
    co_return;
  }
  if (mirrorExists[0]) {
    mirrorIndex = 1;
  } else if (mirrorExists[1]) {
    mirrorIndex = 0;
  } else {
    mirrorIndex = Random::Range(0, 2);
  }
  // The slot is claimed before the first wait, so it already counts as taken while the dragon is
  // still flying and casting.
  mirrorExists[mirrorIndex] = true;
  const float endX = baseDx + MIRROR_MOVING_PIVOT_X;
  const float endY = baseDy + (mirrorIndex == 0 ? MIRROR_MOVING_PIVOT_Y_0 : MIRROR_MOVING_PIVOT_Y_1);
  // The constant acts as a speed: a trip of twice MIRROR_MOVING_PIVOT_DISTANCE takes 2 seconds.
  // The wait below uses the same time, so the cast starts when the trip's time is up.
  preMoveTime = std::hypot(endX - moveX, endY - moveY) / MIRROR_MOVING_PIVOT_DISTANCE;
  isUsingPreMoveSkill = true;
  StartMoving(ACTION_STEP::NONE, endX, endY, preMoveTime, 0);
  co_await Wait(preMoveTime);

  StartAnimation(isIce ? "skill2" : "skill_2", false, isIce ? kIceMirrorCastScale : kMirrorCastScale);
  co_await Wait(isIce ? ICEMIRROR_CHARING_TIME : WATER_MIRROR_CHARGING_TIME);

  StartAnimation("idle", true);
  const Bone& bone = isIce ? boneAttack2 : boneAttack1;
  // The bone's point is added to the dragon's own position, so a missing bone makes the mirror
  // start from the dragon's position, less the launch gap.
  const float boneX = bone ? bone.WorldX() : 0;
  const float boneY = bone ? bone.WorldY() : 0;
  // The mirror's dx is the runner's current speed, while balls and spears get a negative one. The
  // power comes from the form's own function, as a mirror has no random charge.
  const Ref<BossEItem> mirror = Objects().SetNewBossEItem(
      isIce ? BossEItemType::IceMirror : BossEItemType::WaterMirror, isIce ? IceMirrorPower() : WaterMirrorPower(),
      GetX() + boneX - kLaunchBehind, GetY() + boneY, Runner().GetNowSpeed(), 0, 0, 0, {});
  if (mirror) mirror->SetChaseIndex(mirrorIndex);
  Audio().PlaySound("SFX_EFFECT_BOSS_MIRROR");
  co_await Wait(isIce ? BERSERK_DELAY_TIME : NORMAL_DELAY_TIME);

  // The flag has been up since the trip to the slot began and is lowered before the dragon is sent
  // to its next place.
  isUsingPreMoveSkill = false;
  MoveRandomBossPostion();
  SetAction(ACTION_STEP::SKILL_END);
}

// Unlike the mirror skill, this one does not wait for the trip to end: the clip starts with the
// move and the spear is created after a fixed 0.5 s. The waits add up to 0.5 + 1.5 + 0.5 = 2.5 s
// before the idle clip.
Task BossE::SkillIceSpearProcess() {
  const float endX = baseDx + ICESPEAR_MOVING_PIVOT_X;
  const float endY = baseDy + ICESPEAR_MOVING_PIVOT_Y;
  isUsingPreMoveSkill = true;
  StartMoving(ACTION_STEP::NONE, endX, endY, std::hypot(endX - moveX, endY - moveY) / ICESPEAR_MOVING_PIVOT_DISTANCE,
              0);
  StartAnimation("skill3", false);
  co_await Wait(0.5f);

  skillPower = ICESPEAR_POWER;
  // Four weights, but FireIceSpear tilts the spear for indices 0 to 2 only; index 3 is the level
  // shot.
  FireIceSpear(GetRandomIndex(100, iceSpearAngleProb.data(), 4), skillPower);
  // The spear already exists and was given the same kSpearDelay, so this loop lasts as long as its
  // delay and the flash comes as that delay ends. Meanwhile skillPos follows the bone to give the
  // flash its place.
  for (const float end = Now() + kSpearDelay; Now() < end; co_await NextFrame()) {
    if (boneAttack2) skillPos = {boneAttack2.WorldX(), boneAttack2.WorldY(), 0};
  }

  RestartEffect(EFFECT_INDEX_ICEBALL_CAST);
  if (EFFECT_INDEX_ICEBALL_CAST < static_cast<int>(effectObjs.size()) && effectObjs[EFFECT_INDEX_ICEBALL_CAST]) {
    Node& flash = effectObjs[EFFECT_INDEX_ICEBALL_CAST]->GetNode();
    flash.SetLocalScale(Vec3(GetScaleByPower(ICESPEAR_POWER)));
    flash.SetLocalPosition(skillPos.x, skillPos.y, flash.LocalPosition().z);
  }
  ShowEffect(EFFECT_INDEX_ICEBALL_CHARGING, false);
  co_await Wait(0.5f);

  StartAnimation("idle", true);
  isUsingPreMoveSkill = false;
  MoveRandomBossPostion();
  SetAction(ACTION_STEP::SKILL_END);
}

// --- launches ---

void BossE::FireWaterBall(int angleIndex, float power) { FireBall(false, angleIndex, power); }

void BossE::FireIceBall(int angleIndex, float power) { FireBall(true, angleIndex, power); }

// Index 0 and index 2 mirror each other in dy and angle, and any other index flies level. Each
// launch overwrites skillDy and skillAngle, so after a fan they hold the values of the last ball.
void BossE::FireBall(bool isIce, int angleIndex, float power) {
  const float speed = (isIce ? iceBallMovingSpeed : waterBallMovingSpeed)[LevelIndex()];
  // Scales the drift and the tilt alike with the ball's speed: a baseSpeed of 10 and a ball speed
  // of 5 give k = 1.5. A baseSpeed of 0 would divide by zero, so it leaves k at 1.
  const float k = baseSpeed != 0 ? (baseSpeed + speed) / baseSpeed : 1;
  skillDy = 0;
  skillAngle = 0;
  if (angleIndex == 0) {
    skillDy = -WATERBALL_MOVING_DY * k;
    skillAngle = WATERBALL_MOVING_ANGLE * k;
  } else if (angleIndex == 2) {
    skillDy = WATERBALL_MOVING_DY * k;
    skillAngle = -WATERBALL_MOVING_ANGLE * k;
  }
  Audio().PlaySound("SFX_ICEBALL");
  const Bone& bone = isIce ? boneAttack2 : boneAttack1;
  const float boneX = bone ? bone.WorldX() : 0;
  const float boneY = bone ? bone.WorldY() : 0;
  Objects().SetNewBossEItem(isIce ? BossEItemType::IceBall : BossEItemType::WaterBall, power,
                            GetX() + boneX - kLaunchBehind, GetY() + boneY, -speed, skillDy, skillAngle, 0, {});
}

// The drop is a share of the level's speed, so a faster spear keeps the same slope. At speed 10,
// index 0 gives dy -4.5 with angle 15 and index 2 gives dy -1.5 with angle 5.
void BossE::FireIceSpear(int angleIndex, float power) {
  const float speed = iceSpearMovingSpeed[LevelIndex()];
  skillAngle = 0;
  skillDy = 0;
  if (angleIndex >= 0 && angleIndex < 3) {
    skillAngle = kSpearAngles[angleIndex];
    skillDy = speed * kSpearDyRates[angleIndex];
  }
  const float boneX = boneAttack2 ? boneAttack2.WorldX() : 0;
  const float boneY = boneAttack2 ? boneAttack2.WorldY() : 0;
  // Besides its start point the spear gets the delay and the bone itself, where balls and mirrors
  // pass a delay of 0 and no bone.
  Objects().SetNewBossEItem(BossEItemType::IceSpear, power, GetX() + boneX + kSpearLaunchDx,
                            GetY() + boneY + kSpearLaunchDy, -speed, skillDy, skillAngle, kSpearDelay, boneAttack2);
}

// --- the held runner ---

void BossE::RefreshTargetPlayer(Player& player) {
  // During the opening the runner moves on at full base speed. Otherwise it creeps forward at a
  // tenth of that while it glides to playerMovingEnd.
  const float step = StageClock::Get().deltaTime;
  if (actionStep == ACTION_STEP::OPENING) {
    player.SetX(player.GetX() + player.GetBaseSpeed() * step);
  } else {
    if (!isPhaseChangeLockPos) {
      // The glide takes one second from skillStartTime and slows towards its end: at half time
      // eased is 1 - 0.5 * 0.5 = 0.75. The clamp holds the runner at the end point afterwards.
      // isPhaseChangeLockPos stops this vertical part but not the forward creep.
      const float t = std::clamp((Now() - skillStartTime) / 1.0f, 0.0f, 1.0f);
      const float eased = 1 - (1 - t) * (1 - t);
      player.SetY(playerMovingStart.y + (playerMovingEnd.y - playerMovingStart.y) * eased);
    }
    player.SetX(player.GetX() + 0.1f * player.GetBaseSpeed() * step);
  }
  player.RenderPos();
  player.RefreshRideTransforms();
}

}  // namespace tambrel
