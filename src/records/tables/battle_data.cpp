/*
 * Turns one table row into a special battle: words in cells become enumerators and flags, and
 * cells split at bars become lists. It also gives the colour for a difficulty.
 */
#include "records/tables/battle_data.h"

#include "engine/base/strings.h"

namespace tambrel {
namespace {

// `names` are in the order of the enumerators. An unknown name gives the first.
template <class Enum>
Enum ByName(std::string_view name, std::initializer_list<std::string_view> names) {
  // The position in the list is the enumerator's value, so both must keep the same order:
  // "HUNTING" is at index 2 and gives Hunting.
  const auto found = std::ranges::find(names, name);
  return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

// Whole words are tested before single letters, since "CHAR" and "RELIC" contain a C and "RIDE" an
// R and would otherwise be taken for forced objects. Of the remaining entries, one with both
// letters counts as a character, and one with neither is ignored.
void ReadPlayObject(const std::string& object, BattleData& battle) {
  if (object == "CHAR") {
    battle.isCharacterObject = true;
  } else if (object == "RIDE") {
    battle.isRideObject = true;
  } else if (object == "PET") {
    battle.isPetObject = true;
  } else if (object == "RELIC") {
    battle.isCapsuleObject = true;
  } else if (Contains(object, "C")) {
    battle.character = object;
  } else if (Contains(object, "R")) {
    battle.ride = object;
  }
}

}  // namespace

BattleData BattleData::Read(TableRow& row) {
  BattleData battle{
      .type = row.Text("TYPE"),
      .typeIcon = row.Text("TYPE_ICON"),
      .typeText = row.Text("TYPE_TEXT"),
      .iconText = row.Text("ICON_TEXT"),
      .icon = row.Text("ICON"),
      .iconColor = row.Text("ICON_COLOR"),
      .title = row.Text("TITLE"),
      .desc = row.Text("DESC"),
      .difficulty = row.Text("DIFFICULTY"),
      .battleGameType = ByName<BattleGameType>(row.Text("gameType"), {"", "MULTI"}),
      .battleGameTypeString = row.Text("playType"),
  };
  battle.battlePlayType = ByName<BattlePlayType>(
      battle.battleGameTypeString,
      {"SPEEDRUN", "SURVIVAL", "HUNTING", "HIGHSCORE", "BOSS_A", "BOSS_B", "BOSS_C", "BOSS_D", "BOSS_E"});
  battle.battleSubPlayType = ByName<BattleSubPlayType>(row.Text("playTypeSub"), {"", "BOOMERANG", "REDZONE"});
  // The entries add up in one battle, so it can open some kinds to choice and force others; a
  // later code replaces an earlier one of its kind.
  for (const std::string& object : row.List("playObject", ',')) ReadPlayObject(object, battle);
  battle.backgrounds = row.List("background", '|');
  battle.startMaps = row.List("startMap", '|');
  battle.mapGroups = row.List("mapGroup", '|');
  battle.finishMaps = row.List("finishMap", '|');
  battle.zoomValue = row.Float("zoomin");
  return battle;
}

std::string BattleData::GetHexColorByDifficulty(std::string_view difficulty) {
  if (difficulty == "EASY") return "38916c";
  if (difficulty == "NORMAL") return "497aa3";
  if (difficulty == "HARD") return "ab4646";
  if (difficulty == "REVERSE") return "724ab6";
  return "ffffff";
}

}  // namespace tambrel
