// The flights of an item: into the boss, off past a rushing boss, out of a box, and the bombs.

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/random.h"
#include "run/boss/boss_a.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_item.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

// Moves an item along timed paths with coroutines that measure stage time. Flights into the boss
// and past it share the attack slot and the FlyTo loop, while the box and the bombs have slots of
// their own. Against boss A, damage is booked when a flight starts and taken off again at the hit,
// so overlapping flights agree on which of them kills. The dash bomb works hand in hand with
// RefreshFlying: MovingProcess sets bombStep and actionStep, and the frame code reads them to pin,
// aim or move the item.
constexpr float kEffectSec = 1;
// A killing blow: the camera turns to the boss.
constexpr Vec2 kKillCameraOffset{-9, 8.5f};
constexpr float kKillCameraSize = 13;
constexpr float kKillCameraSec = 0.5f;
// The dragon takes more from a star ball.
constexpr float kBossEStarBallDamage = 100;
// A star ball knocked past a rushing boss.
constexpr float kDeflectionSec = 0.27f;
// An offset from the runner, not a place on the map: 60 to the right and 28 up.
constexpr Vec2 kDeflectionTarget{60, 28};
// The healing glow follows the boss a moment after it lands.
constexpr float kRecoveryStaySec = 0.15f;
constexpr int kBoxStarBalls = 10;
// The time-up bomb's sinkhole.
constexpr float kDropLeap = 55;
constexpr float kDropShakeSec = 0.15f;
// Columns counted from the runner's own. With the runner at column 100 the hole is set from 103 to
// 148, so the ground right beside the runner stays out of it.
constexpr int kSinkHoleFrom = 3;
constexpr int kSinkHoleTo = 48;
constexpr float kBombEffectY = 3.5f;
constexpr float kDropOffSec = 0.1f;
// The dash bomb turns down, rises to its height ahead of the runner, holds, and dives.
constexpr float kDashTurnSec = 0.3f;
constexpr float kDashTurnAngle = -12;
constexpr float kDashRiseSec = 0.5f;
constexpr float kDashHeight = 6;
constexpr float kDashLead = 40;
constexpr float kDashRiseEase = 3;
constexpr float kDashAimSpeed = 50;
constexpr float kDashHoldOnGround = 0.4f;

GameGlobalEffectManager& Effects() { return *GameGlobalEffectManager::Instance(); }

void PlaySound(std::string_view name) {
  if (const Ref<GamePlay> gamePlay = GamePlay::Instance()) gamePlay->audioManager->PlaySound(name);
}

float Now() { return StageClock::Get().time; }

}  // namespace

// Without a boss this gives the item's own position, so a caller can use the result without
// testing for one.
Vec2 BossItem::BossBodyPoint() const {
  return targetBoss ? Vec2(targetBoss->GetBodyBoneWorldX(), targetBoss->GetBodyBoneWorldY()) : Vec2(GetX(), GetY());
}

// The start is fixed but the end is asked for again each frame, so the path bends after a moving
// target and still takes totalSec. A third of the way through the time, the item is a third of the
// way from the start to wherever the target is now. The last step falls just short of the end.
// With a totalSec of zero the loop is never entered, so nothing is divided by it. endPoint is
// taken by value because it has to outlive the suspensions.
Task BossItem::FlyTo(float totalSec, std::function<Vec2()> endPoint) {
  const Vec2 start(GetX(), GetY());
  const float startTime = Now();
  while (Now() - startTime < totalSec) {
    const Vec2 end = endPoint();
    const Vec2 at = start + (end - start) * ((Now() - startTime) / totalSec);
    SetX(at.x);
    SetY(at.y);
    RenderPos();
    co_await NextFrame();
  }
}

void BossItem::StartSpin() { spin.Restart(RotationProcess()); }

void BossItem::StartFlightLooks() {
  StartSpin();
  ShowShadow(false);
  SetItemEffect(EFFECT_INDEX_STARBALL, false);
  if (targetPlayer) targetPlayer->DamageToSomethingEffect();
}

// The boss in play decides the flight. Any id other than these two starts none.
void BossItem::StartBossAttackProcess() {
  const std::string& bossId = GamePlayData::Get().readyBossId;
  if (bossId == "A") {
    attack.Restart(BossAttackProcess());
  } else if (bossId == "E") {
    attack.Restart(BossEAttackProcess());
  }
}

void BossItem::StartStarBallProcess() { attack.Restart(StarBallProcess()); }

// The caller must make sure there is a boss, as targetBoss is used here without a test.
void BossItem::HitBoss(float damage, int type) {
  targetBoss->Damage(damage, type);
  const Vec2 body = BossBodyPoint();
  Effects().StartEffect(EffectKind::BOSS_HIT, body.x, body.y, kEffectSec);
}

Task BossItem::BossAttackProcess() {
  if (bossItemCode == "SB") {
    PlaySound("SFX_EFFECT_BOSS_STARBALL");
  } else if (bossItemCode == "BL1" || bossItemCode == "BL2") {
    if (targetBoss) targetBoss->TutorialText("A_TEXT_TUTORIAL_BOSS_BULLET_REFLECT");
  } else if (bossItemCode == "RV") {
    if (targetBoss) targetBoss->TutorialText("A_TEXT_TUTORIAL_BOSS_PICO_DAMAGE");
  }

  // A flight whose damage the flights already on their way make needless is dropped.
  const Ref<BossA> boss = targetBoss.As<BossA>();
  if (!boss || boss->IsClear() || boss->IsDieDamage(boss->GetTargetDamage())) {
    SetActive(false);
    co_return;
  }

  // A star ball that already spins keeps its spin, since starting again would throw its angle back
  // to 0.
  if ((bossItemCode == "SB" && !isRotating) || bossItemCode == "BL1") {
    StartFlightLooks();
  } else if (bossItemCode == "BL2") {
    // Growth is stopped directly and not through StopScaling, which would reset the size to 1.
    // Left running, it would overwrite the flipped scale on its next frame. The flip keeps the
    // size reached so far.
    growth.Stop();
    GetNode().SetLocalScale(flipVec * GetNode().LocalScale().x);
    SetAngle(0);
  }

  // The damage is booked before the flight, so that items launched while this one is in the air
  // count it too. The healing item books nothing.
  lastAttack = false;
  if (bossItemCode == "SB") {
    boss->AddTargetDamage(BossCommon::BOSS_HIT_DAMAGE_STARBALL);
  } else if (bossItemCode != "RV") {
    boss->AddTargetDamage(BossCommon::BOSS_HIT_DAMAGE_REFLECT);
  }
  // The total was not deadly before this item's share was added, so if it is now, this is the
  // killing flight and later ones are dropped by the test above.
  if (boss->IsDieDamage(boss->GetTargetDamage())) lastAttack = true;

  if (lastAttack) {
    totalBossAttackSec = LAST_BOSS_ATTACK_TIME;
    GameCameraManager& camera = *GameCameraManager::Instance();
    // A camera already turned to some target is left alone.
    if (!camera.IsSomeTargetMode()) {
      camera.SetSomeTarget(&boss->GetNode(), kKillCameraOffset.x, kKillCameraOffset.y, kKillCameraSize, kKillCameraSec);
    }
    // The death begins at launch, not at the hit; the flight then lasts LAST_BOSS_ATTACK_TIME.
    boss->StartBossDie();
  }

  // RotationProcess multiplies by dir, so changing Init's -1 to 1 reverses the spin.
  dir = 1;
  co_await FlyTo(totalBossAttackSec, [this] { return BossBodyPoint(); });

  const Vec2 body = BossBodyPoint();
  if (bossItemCode == "SB") {
    // The booking is taken back by the same amount just before the real damage is dealt. Otherwise
    // the hit would stay in the total and later flights would be dropped too early.
    boss->AddTargetDamage(-BossCommon::BOSS_HIT_DAMAGE_STARBALL);
    HitBoss(BossCommon::BOSS_HIT_DAMAGE_STARBALL, 2);
  } else if (bossItemCode == "RV") {
    boss->Recovery(BossCommon::BOSS_HIT_DAMAGE_PICO);
    const Ref<GameGlobalEffect> glow =
        Effects().StartModeEffect(ModeEffectKind::BOSS_RECOVERY, body.x, body.y, kEffectSec);
    if (glow && targetPlayer) glow->SetMoving(targetPlayer->GetNowSpeed(), 0);
  } else {
    boss->AddTargetDamage(-BossCommon::BOSS_HIT_DAMAGE_REFLECT);
    HitBoss(BossCommon::BOSS_HIT_DAMAGE_REFLECT, boss->IsBerserked() ? 5 : 4);
  }

  if (bossItemCode != "RV") {
    SetActive(false);
    co_return;
  }
  // Refresh moves an item that is no longer alive to the boss's x while this is set, so the glow
  // keeps up until it is switched off.
  isTargeting = true;
  co_await StageSeconds(kRecoveryStaySec);
  SetActive(false);
}

// Nothing is booked in advance here, and only a star ball does damage. Other items fly in and
// vanish.
Task BossItem::BossEAttackProcess() {
  if (!targetBoss) {
    SetActive(false);
    co_return;
  }
  if (bossItemCode == "SB") {
    PlaySound("SFX_EFFECT_BOSS_STARBALL");
    if (!isRotating) StartFlightLooks();
  }
  dir = 1;
  co_await FlyTo(totalBossAttackSec, [this] { return BossBodyPoint(); });
  if (bossItemCode == "SB" && targetBoss) HitBoss(kBossEStarBallDamage, 2);
  SetActive(false);
}

// Off to the top right past a rushing boss, which takes nothing.
Task BossItem::StarBallProcess() {
  if (!isRotating) {
    StartSpin();
    ShowShadow(false);
    SetItemEffect(EFFECT_INDEX_STARBALL, false);
  }
  totalBossAttackSec = kDeflectionSec;
  dir = 1;
  co_await FlyTo(totalBossAttackSec, [this] {
    return targetPlayer ? Vec2(targetPlayer->GetX(), targetPlayer->GetY()) + kDeflectionTarget : Vec2(GetX(), GetY());
  });
  SetActive(false);
}

Task BossItem::StartBoxOpenProcess() {
  SetItemEffect(EFFECT_INDEX_STARBALL_BOX, false);
  Effects().StartEffect(EffectKind::STAR, GetX(), GetY(), kEffectSec);
  GameObjectManager& field = *GameObjectManager::Instance();
  // The balls leave from the box's own position, before its opening animation is played.
  for (int i = 0; i < kBoxStarBalls; ++i) field.SetNewBossItem("SB", GetX(), GetY(), 1, 0, 0, true, 1);
  PlaySound("SFX_EFFECT_BOSS_STARBALL_BIG");
  const Ref<Skeleton> box =
      SPINE_INDEX_STARBALL_BOX < std::ssize(spineAnis) ? spineAnis[SPINE_INDEX_STARBALL_BOX] : Ref<Skeleton>();
  if (!box) co_return;
  box->Play("open", false);
  // The animation does not loop, so its track time reaches the full length once. The skeleton is
  // tested again on each check, as it may go away during the wait.
  co_await Until([box] { return !box || box->TrackTime() >= box->AnimationLength(); });
  // The box itself stays until it falls behind.
  if (box) box->GetNode().SetActive(false);
}

Task BossItem::PlayerDropDownProcess() {
  if (const UIGamePlayBossA* hud = BossA::Hud(); hud && hud->bossInfo && hud->bossInfo->morroExplosionEffect) {
    hud->bossInfo->morroExplosionEffect->StartEffect(false);
  }
  if (targetPlayer) targetPlayer->JumpFirstLeap(kDropLeap, true);
  tmpTimeObject.StartTime(kDropShakeSec);
  co_await Until([this] { return tmpTimeObject.IsEndTime(); });
  GameCameraManager::Instance()->ShakeCamera(0.5f, 0.25f, 0.25f, 80);
  GameObjectManager& field = *GameObjectManager::Instance();
  if (targetPlayer) {
    // Read after the wait, so the hole is placed by where the runner is now and not by where the
    // bomb was met.
    const int column = targetPlayer->GetIndexX();
    field.landRing.SetSinkHole(column + kSinkHoleFrom, column + kSinkHoleTo);
  }
  const ModeEffectKind bomb =
      GameOptions::GetGamePerformanceLevel() == 2 ? ModeEffectKind::BOSS_BOMB : ModeEffectKind::BOSS_BOMB_LOW;
  Effects().StartModeEffect(bomb, GetX(), kBombEffectY, kEffectSec);
  field.landRing.HideLands();
  co_await StageSeconds(kDropOffSec);
  SetActive(false);
}

Task BossItem::MovingProcess() {
  StartRotating(kDashTurnSec, kDashTurnAngle);
  // Once the bone is found, RefreshFlying places a booster on it each frame: the idle one during
  // MOVE_DOWN, the rush one afterwards.
  if (SPINE_INDEX_BOMB_B < std::ssize(spineAnis) && spineAnis[SPINE_INDEX_BOMB_B]) {
    booster_down = spineAnis[SPINE_INDEX_BOMB_B]->FindBone("fx_bone02");
  }
  SetItemEffect(EFFECT_INDEX_IDLE_BOOSTER, true);
  totalBossAttackSec = kDashRiseSec;
  const Vec2 start(GetX(), GetY());
  const float startTime = Now();
  while (Now() - startTime < totalBossAttackSec) {
    const float elapsed = Now() - startTime;
    // The goal moves with the runner. From x 160 with the runner at 100 the goal is 140, and
    // halfway through the time the bomb is at 150.
    const float endX = targetPlayer ? targetPlayer->GetX() + kDashLead : start.x;
    SetX(start.x + (endX - start.x) * elapsed / totalBossAttackSec);
    SetY(MathDatas::easeOut(elapsed, start.y, kDashHeight - start.y, kDashRiseEase, totalBossAttackSec));
    co_await NextFrame();
  }

  const float runnerSpeed = targetPlayer ? targetPlayer->GetNowSpeed() : 0;
  endMovePos = {targetPlayer ? targetPlayer->GetX() : GetX(), kDashHeight, 0};
  const Vec3 toTarget = endMovePos - Vec3(GetX(), GetY(), 0);
  distanceNormalize = glm::length(toTarget) > 0 ? glm::normalize(toTarget) * kDashAimSpeed : Vec3(0);
  distanceNormalize.x += runnerSpeed;
  // During READY the frame code holds the bomb's x at a fixed lead over the runner, and the zero
  // vertical speed set next keeps its height. actionStep is still READY from the set-up, so it is
  // not aimed yet.
  bombStep = BOMB_STEP::READY;
  SetMoveDyWithoutG(0);
  SetItemEffect(EFFECT_INDEX_IDLE_BOOSTER, false);
  SetItemEffect(EFFECT_INDEX_RUSH_BOOSTER, true);
  // It holds shorter against a runner in the air.
  bombSpeed =
      targetPlayer && targetPlayer->IsAir() ? 0.1f * static_cast<float>(Random::Range(2, 5)) : kDashHoldOnGround;
  // bombSpeed is a wait in seconds here.
  co_await StageSeconds(bombSpeed);

  SetItemEffect(EFFECT_INDEX_BOMB_FRONT, true);
  bombStep = BOMB_STEP::MOVE;
  // IDLE makes RefreshFlying aim at the runner on its next pass and then go over to MOVE. That aim
  // replaces the x of endMovePos but keeps the height set above.
  actionStep = ACTION_STEP::IDLE;
  PlaySound("SFX_EFFECT_BOSS_MISSILE");
}

}  // namespace tambrel
