/*
 * Handles the deaths of monsters that belong to a boss fight or a bonus stage. A bonus kill is
 * reported to the boss by code, and BonusDieProcess throws the body out of the screen. In a boss
 * fight DieAsBossObject starts the usual death and adds an attack on the boss or a poisoning of
 * the runner, depending on the code. Attacks in flight share the boss's target damage, through
 * which each knows what the others will still do.
 */
#include <algorithm>

#include "core/web/state/game_play_data.h"
#include "run/boss/boss_a.h"
#include "run/boss/boss_common.h"
#include "run/objects/game_time_object.h"
#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

constexpr float kAttackDamage = 20;
constexpr int kAttackDamageType = 3;
constexpr float kAttackSec = 0.35f;
constexpr float kLastAttackSec = 1;
// Above the screen.
constexpr float kSkyY = 45;

float ReservedDamage(const BossA& boss) { return boss.IsBerserked() ? 2 * kAttackDamage : kAttackDamage; }

// Counts blows still in flight as if they had landed.
bool IsDoomed(const BossA& boss) { return boss.GetHealth() - boss.GetTargetDamage() <= 0; }

Vec2 BodyOf(const BossA& boss) { return {boss.GetBodyBoneWorldX(), boss.GetBodyBoneWorldY()}; }

}  // namespace

// Outside bonus play, and during the bonus delay, nothing is reported and the result is false.
// Otherwise it is true, even when there is no boss to tell.
bool Monster::ReportBonusKill() const {
  if (!GamePlayData::Get().isBonusPlay || GamePlay::Instance()->GetBonusDelay()) return false;
  if (const auto boss = GameObjectManager::Instance()->GetBoss()) boss->KillMonster(monsterCode);
  return true;
}

// lastHitPlayer must be set for a PCO_2, as it is dereferenced here.
void Monster::DieAsBossObject() {
  StartTask(DieProcess());
  if (monsterCode == "PCO_1") StartTask(BossAttackProcess());
  if (monsterCode == "PCO_2") PoisonForBoss(*state.lastHitPlayer);
}

void Monster::PoisonForBoss(Player& runner) {
  GameObjectManager::Instance()->SetNewBossItem("RV", GetCenterX(), GetCenterY(), 1, 0, 0, false, 1);
  Poison(runner);
  MonsterOff();
}

// The pico is knocked into the boss. Its damage is reserved meanwhile, so that the last blow is known as it sets off.
Task Monster::BossAttackProcess() {
  const auto anyBoss = GameObjectManager::Instance()->GetBoss();
  const Ref<BossA> boss = anyBoss ? anyBoss->GetComponent<BossA>() : nullptr;
  // A boss that the picos already in flight will finish needs no further blow, so this one just
  // disappears.
  if (!boss || boss->IsClear() || IsDoomed(*boss)) {
    MonsterOff();
    co_return;
  }
  boss->AddTargetDamage(ReservedDamage(*boss));
  // Asked again with this blow included. If a boss that is not berserk has 40 health, the first
  // pico leaves 20 and is not the last; a second, sent before the first lands, brings it to 0 and
  // is.
  const bool isLastBlow = IsDoomed(*boss);
  if (isLastBlow) {
    GameCameraManager& camera = *GameCameraManager::Instance();
    if (!camera.IsSomeTargetMode()) camera.SetSomeTarget(boss->GetNode(), -9, 8.5f, 13, 0.5f);
    boss->StartBossDie();
  }

  const Vec2 start{GetX(), GetY()};
  GameTimeObject flight;
  for (flight.StartTime(isLastBlow ? kLastAttackSec : kAttackSec); !flight.IsEndTime(); co_await NextFrame()) {
    // The boss's body is read anew each frame, so the pico still homes in on a boss that moves.
    // From x 10 towards 50 it is at 30 halfway; had the boss moved on to 60, it would be at 35.
    const Vec2 place = start + (BodyOf(*boss) - start) * flight.GetTimeRate();
    SetX(place.x);
    SetY(place.y);
    RenderPos();
  }

  boss->AddTargetDamage(-ReservedDamage(*boss));
  boss->Damage(kAttackDamage, kAttackDamageType);
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::BOSS_HIT, BodyOf(*boss).x, BodyOf(*boss).y, 1);
  MonsterOff();
}

// A bonus stage's kill is sent up out of the screen.
Task Monster::BonusDieProcess() {
  const Ref<Player> runner = state.lastHitPlayer;
  if (state.lastDamageType == DAMAGE_TYPE::POWERHEADING) {
    SetMoveDx(runner->GetNowSpeed() * 1.5f);
    SetJump(120);
    co_await Until([this] { return GetY() > kSkyY; });
  } else if (GamePlayData::Get().isBonusPlay) {
    SetMoveDx(runner->GetNowSpeed());
    co_await LandAndSquash();
    SetMoveDx(runner->GetNowSpeed() * 2.4f);
    // The jump is renewed every frame, so that the climb does not slow down before it is out of
    // sight.
    for (SetJump(180); GetY() <= kSkyY; co_await NextFrame()) SetJump(180);
  } else {
    co_return;
  }
  SetMoveDx(-runner->GetNowSpeed());
}

Task Monster::LandAndSquash() {
  // One with FL on may be in the air, so it is first driven down until a hurdle catches it or it
  // passes the floor, and in the latter case it is set back on the floor.
  if (IsOptionOn("FL")) {
    const float landY = MapDataManager::Instance()->GetLandingPosY(GetX());
    const auto landsIt = [this](const Ref<Hurdle>& hurdle) { return hurdle->CheckLanding(*this); };
    SetJump(-120);
    while (GetY() >= landY && !std::ranges::any_of(GameObjectManager::Instance()->GetUsingHurdles(), landsIt)) {
      co_await NextFrame();
    }
    if (GetY() < landY) SetLandWithY(landY);
  }
  const auto showHeight = [this](float height) { rotationBody->SetLocalScale(1, height); };
  float height = 1;
  // One step a frame: the height goes 0.7, 0.4 and back through 0.7 to 1. The cap keeps rounding
  // from leaving it taller than it was.
  for (; height > 0.5f; co_await NextFrame()) showHeight(height -= 0.3f);
  for (; height < 1; co_await NextFrame()) showHeight(height = std::min(height + 0.3f, 1.0f));
}

}  // namespace tambrel
