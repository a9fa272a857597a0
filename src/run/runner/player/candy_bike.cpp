// The candy world: a stretch of its own that the eighth ride opens, where the speed is the player's to keep up.

#include <algorithm>

#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/player.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kFuelSec = 1;

// Factors of the runner's speed.
constexpr float kSlowestRate = 0.5f;
constexpr float kFastestRate = 2;
constexpr float kArrowGain = 0.1f;
constexpr float kArrowLoss = 0.15f;
// Each second: the share lost in the air, and the gain on the ground at a rate of 1.
constexpr float kAirDrag = 0.15f;
constexpr float kGroundGain = 0.2f;

}  // namespace

void Player::EnterCandyWorld(float sec) {
  StartSkill(SkillType::CANDYWORLD, sec);
  candyBikeSpeedRate = 1;
  // The map lays the bike run ahead of the local runner, whoever asks: a member's candy bike would put 1600 columns of
  // candy world into the local player's stage, and cut them again as it ends.
  if (isControllPlayer) MapDataManager::Instance()->InsertBikeGameMapData(true);
  if (const auto hud = OwnHud()) hud->StartCandyWorld(sec);
  Stop_TimeSkillPointProcess();
}

void Player::LeaveCandyWorld() {
  if (isControllPlayer) MapDataManager::Instance()->BikeMapEnd();
  Start_TimeSkillPointProcess();
}

void Player::AddCandyBikeTime() {
  StartSkill(SkillType::RIDE, kFuelSec);
  StartSkill(SkillType::CANDYWORLD, kFuelSec);
  if (const auto hud = OwnHud(); hud && hud->miniMap) hud->miniMap->AddCandyWorldTime(kFuelSec);
}

void Player::BikeArrowSpeedChange(bool accel) { AddCandyBikeSpeedRate(accel ? kArrowGain : -kArrowLoss); }

void Player::RefreshCandyBikeSpeedRate() {
  const float changePerSec = IsAir() ? -kAirDrag * candyBikeSpeedRate : kGroundGain / candyBikeSpeedRate;
  AddCandyBikeSpeedRate(changePerSec * StageClock::Get().deltaTime);
}

void Player::AddCandyBikeSpeedRate(float change) {
  candyBikeSpeedRate = std::clamp(candyBikeSpeedRate + change, kSlowestRate, kFastestRate);
}

void Player::DropBikeFromHurdle() {
  if (!IsLandingOnHurdle()) return;
  DropDownWithDy(0);
  RemoveLandingHurdle(false);
}

}  // namespace tambrel
