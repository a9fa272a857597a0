#pragma once

#include <string>
#include <string_view>

#include "records/mode_payloads.h"

namespace tambrel {

// The boss that is on offer, and the player's progress against it.
struct BossData {
  static constexpr float DEFAULT_BOSS_GAME_PLAY_SEC = 60;

  BossData() = default;
  explicit BossData(const P_BossStage& payload);

  static bool IsBonus(std::string_view id);
  static bool IsCheckGoal(std::string_view id);
  bool IsBonus() const { return IsBonus(id); }
  bool IsCheckGoal() const { return IsCheckGoal(id); }

  // The time allowed for a boss stage, and what the player's character and ride add to the default.
  static float GetTotalBossGamePlaySec(const std::string& characterID, const std::string& rideID);
  static float GetBossGamePlaySecByCharacter(const std::string& characterID);
  static float GetBossPlaySecByRide(const std::string& rideID);

  // "A" to "F".
  std::string id;
  int level = 0;
  bool isOpen = false;
  // The deadline of the offer.
  int leftSec = 0;
  int maxHP = 0;
  // Taken by earlier tries.
  int damagedHP = 0;
  int clearCount = 0;
};

}  // namespace tambrel
