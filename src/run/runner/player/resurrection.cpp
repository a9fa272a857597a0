/*
 * Brings a dead runner back by flying it to a point on the stage. StartResurrection picks the
 * point from the map and reports it, while MultiPlayerResurrection takes a reported one; both hand
 * their target to ResurrectionProcess. That task waits, clears away skills and the wall, ends the
 * run if no revival is allowed, and otherwise flies the runner over as a ghost and lets it drop.
 * isDieProcessing stays set until the flight is over.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/time.h"
#include "run/boss/boss_common.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/objects/game_time_object.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kWaitSec = 0.5f;
constexpr float kFlightSec = 2;
constexpr float kGhostSecAfterFlight = 5;
// The runner comes back this far before an end trigger, so as to run through it.
constexpr float kEndTriggerRunUp = 10;
// For a target that lies below the stage.
constexpr float kSafeHeight = 30;

// By Player::DIE_TYPE, as a race names them.
constexpr std::array<std::string_view, 4> kDieTypeNames = {"NONE", "FALL", "PUSHED", "DAMAGE"};

// The flag tells StartResurrection to stop short of the place instead of on it.
struct Point {
  Vec2 place;
  bool isEndTrigger = false;
};

Point PointOf(const GameElementData& element) {
  return {{element.GetX(), element.GetY()}, element.elementCode == "TRG_END"};
}

// The map's next resurrection point, else the first land, else the stage's end, else simply further on.
Point FindPointAhead(const Player& runner, bool isEndPoint) {
  MapDataManager& map = *MapDataManager::Instance();
  // When the end point is asked for, resurrection points and land are passed over.
  if (!isEndPoint) {
    if (const auto element = map.FindResurrectionGameElementData(runner.GetIndexX())) return PointOf(*element);
    if (const auto element = map.GetGameElementData(map.FindNotLandHoleLand(runner.GetX()))) return PointOf(*element);
  }
  if (const auto element = map.FindEndTriggerGameElementData(runner.GetIndexX())) return PointOf(*element);
  const float x = runner.GetX() + 100;
  return {{x, map.GetLandingPosY(x) + 10}};
}

bool KeepsRide() {
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  // If there is a boss, it alone decides: even in a practice run the ride is lost unless the boss
  // is of type Ghost.
  return boss ? boss->GetBossType() == BossType::Ghost : GamePlay::IsPracticeRunMode();
}

}  // namespace

void Player::StartResurrection(bool isEndPoint, bool isRelayRun) {
  const Point point = FindPointAhead(*this, isEndPoint);
  if (IsSocketDataSendable()) {
    // dieType is used as an index, so the names must stand in the order of the enum;
    // MultiPlayerResurrection relies on the same order to turn a name back into a type.
    const std::string typeName(kDieTypeNames[static_cast<size_t>(dieType)]);
    SocketManager::Instance()->SendResurrection(GetX(), GetY(), point.place.x, point.place.y, typeName, isRelayRun);
  }
  // For an end trigger at x 500 the flight ends at 490.
  resurrection.Restart(ResurrectionProcess(point.place - Vec2(point.isEndTrigger ? kEndTriggerRunUp : 0, 0)));
}

void Player::MultiPlayerResurrection(std::string_view dieTypeName, float x, float y) {
  const auto name = std::ranges::find(kDieTypeNames, dieTypeName);
  // An unknown name or a coordinate that is not finite is dropped before any state has changed.
  if (name == kDieTypeNames.end() || !std::isfinite(x) || !std::isfinite(y)) return;
  isDieProcessing = true;
  dieType = static_cast<DIE_TYPE>(name - kDieTypeNames.begin());
  // The reported place is cut to whole tiles and scaled back, so the target lies on the tile grid.
  const Vec2 tile(ToInt(x / kTileSize), ToInt(y / kTileSize));
  resurrection.Restart(ResurrectionProcess(tile * kTileSize));
}

Task Player::ResurrectionProcess(Vec2 target) {
  Monster::ComboReset();
  co_await StageSeconds(kWaitSec);

  ResetAirData();
  StopDebuffSkills();
  StopItemSkills();
  if (const auto banners = HudPart(&UIGamePlayCommon::gettingItemInfo)) banners->ClearGettingItemInfos();
  if (IsWallBumped()) RemoveWallTileIndex();
  // The check comes after the wait, so it goes by the lives held at that moment.
  if (!CanBeRevived()) {
    LoseRun();
    co_return;
  }

  ShedForResurrection();
  // A target at height -4 becomes 30, unless the underground is drawn and can be flown to.
  if (target.y < 0 && !GamePlay::Instance()->IsUndergroundMapDraw()) target.y = kSafeHeight;
  const float seconds = ResurrectionSec(target.x);
  StartAnimation("fall", false);
  // The ghost outlasts the flight: a flight of 2 seconds gives 7 seconds as a ghost.
  StartGhostSkill(true, seconds + kGhostSecAfterFlight);
  co_await FlyBack(target, seconds);

  // ResurrectionSec reads this value, so it may be cleared only once the flight time is settled.
  startFallInterval.reset();
  isDieProcessing = false;
  if (isRelayRunResurrection) PlaySound_Go();
  isRelayRunResurrection = isGiantResurrection = false;
  RemoveLandingHurdle(false);
  Run();
  TrailEffectControlActive(false);
  DropDown();
}

bool Player::CanBeRevived() const {
  // Only the controlled runner is judged by its lives; a remote one is revived whenever the task
  // runs.
  return isRide || GetLife() > 0 || !isControllPlayer || isRelayRunResurrection || isGiantResurrection ||
         GamePlay::IsSpeedRunMode() || GamePlay::IsPracticeRunMode();
}

void Player::ShedForResurrection() {
  if (!KeepsRide()) LoseRide();
  // A giant's seconds run on while it is dying, but it does not shrink before it is back.
  if (IsGiant() || isGiantResurrection) EndSkillGiantPlayer(false, false);

  if (dieType == DIE_TYPE::FALL) {
    // FlyBack takes its start from the current position, so this has to come before it.
    SetY(GamePlay::Instance()->IsUndergroundMapDraw() ? DIEMINPOSY_UNDERGROUND : 0);
  } else if (dieType == DIE_TYPE::PUSHED) {
    RemoveWallTileIndex();
    approachedWallMonster = nullptr;
    approachedWallHurdle = nullptr;
  }
}

// In a speed run the flight goes at half the stage's speed, and a remote runner makes up for a late report.
float Player::ResurrectionSec(float targetX) const {
  if (!GamePlay::IsSpeedRunMode()) return kFlightSec;
  // At a base speed of 10 a target 50 ahead takes 50 / 5 = 10 seconds. A near target, or one
  // behind, still takes 1 second.
  const float seconds = baseSpeed > 0 ? std::max((targetX - GetX()) / (baseSpeed * 0.5f), 1.0f) : 1;
  if (isControllPlayer || !startFallInterval) return seconds;
  const float late = Time::RealNow() - *startFallInterval - kWaitSec;
  // A report 0.3 seconds late shortens a flight of 10 seconds to 9.7; a delay of half a second or
  // more is not made up.
  return late < 0.5f ? seconds - late : seconds;
}

Task Player::FlyBack(Vec2 target, float totalSec) {
  const Vec2 start(GetPosVec());
  const float startScrollDamage = scrollDamage;
  GameTimeObject flight;
  flight.StartTime(totalSec, 1);
  while (!flight.IsEndTime()) {
    const float rate = flight.GetTimeRate();
    // In a speed run both axes advance evenly; otherwise each follows its own ease-out curve.
    const Vec2 progress =
        GamePlay::IsSpeedRunMode() ? Vec2(rate) : Vec2(flight.GetEaseOutValue(1), flight.GetEaseOutValue(2));
    ShowAt(start + (target - start) * progress);
    // The damage fades twice as fast as the flight goes: half is left at a quarter of the way,
    // none from the middle on.
    scrollDamage = startScrollDamage * std::max(1 - 2 * rate, 0.0f);
    // The ride is placed by the runner's position, so this follows the move.
    RefreshRideTransforms();
    GamePlay::Instance()->RefreshCameraPos();
    co_await NextFrame();
  }
}

}  // namespace tambrel
