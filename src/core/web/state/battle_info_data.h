#pragma once

#include <string>

#include "records/mode_payloads.h"

namespace tambrel {

// The period of the special battle that the server has announced.
struct BattleInfoData {
  explicit BattleInfoData(const P_GuildBattleInfoData& payload);

  std::string id;
  // The key of its table row.
  std::string type;
  // "PROGRESS" while the battle runs.
  std::string state;
  // The deadline of that state.
  int leftSec = 0;
};

// What one place in a battle pays.
struct BattleRewardData {
  int rank = 0;
  int exp = 0;
  int gold = 0;
  int guildExp = 0;
  int guildCoin = 0;
};

// For when the store lists no rewards.
inline constexpr BattleRewardData kDefaultBattleRewards[] = {
    {1, 30, 1000, 40, 50}, {2, 25, 800, 30, 35}, {3, 20, 650, 20, 25}, {4, 15, 500, 10, 15}};

}  // namespace tambrel
