#pragma once

#include "records/tables/table_row.h"

namespace tambrel {

// One special battle.
struct BattleData {
  enum class BattleGameType { Single, Multi };
  enum class BattlePlayType { Speedrun, Survival, Hunting, Highscore, BossA, BossB, BossC, BossD, BossE };
  enum class BattleSubPlayType { None, Boomerang, RedZone };

  static BattleData Read(TableRow& row);
  // Six hexadecimal digits; white for an unknown difficulty.
  static std::string GetHexColorByDifficulty(std::string_view difficulty);

  std::string type;
  std::string typeIcon;
  std::string typeText;
  std::string iconText;
  std::string icon;
  std::string iconColor;
  std::string title;
  std::string desc;
  std::string difficulty;
  BattleGameType battleGameType = BattleGameType::Single;
  // The play type as the table writes it.
  std::string battleGameTypeString;
  BattlePlayType battlePlayType = BattlePlayType::Speedrun;
  BattleSubPlayType battleSubPlayType = BattleSubPlayType::None;
  // Which kinds the player chooses.
  bool isCharacterObject = false;
  bool isRideObject = false;
  bool isPetObject = false;
  bool isCapsuleObject = false;
  // What the battle forces on the player.
  std::string character;
  std::string ride;
  // The table has no column for these, so no battle forces a pet or a capsule.
  std::string pet;
  std::string capsule;
  TextList backgrounds;
  TextList startMaps;
  TextList mapGroups;
  TextList finishMaps;
  float zoomValue = 0;
};

}  // namespace tambrel
