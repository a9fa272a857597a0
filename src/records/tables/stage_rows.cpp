/*
 * Turns the cells of one table row into a typed record, and works out the kind, boss id, level and
 * play time of a stage from the texts kept in such a record. A braced list is evaluated from first
 * to last, so the order of the initializers is the order in which the cells are taken. A row is
 * built from its cells alone, so the names passed along do not pick the column. The stage queries
 * parse the stored texts again on each call.
 */
#include "records/tables/stage_rows.h"

#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {

EpisodeChapterDetailData EpisodeChapterDetailData::Read(TableRow& row) {
  return {
      .id = row.Text("CHAPTER_ID"),
      .reward = row.Text("CHAPTER_REWARD"),
      .actors = row.List("CHAPTER_ACTOR", ','),
      .unlockFree = row.Text("UNLOCK_FREE"),
      .unlockPrice = row.Text("UNLOCK_PRICE"),
  };
}

// MISSIONICONS is split at ':' while the other two mission lists are split at ',', so "a,b" stays
// one icon entry. The three lists are read apart, and their lengths are not compared here.
EpisodeStageDetailData EpisodeStageDetailData::Read(TableRow& row) {
  return {
      .id = row.Text("STAGE_ID"),
      .type = row.Text("STAGE_TYPE"),
      .scriptOutgame = row.Text("SCRIPT_OUTGAME"),
      .scriptStartgame = row.Text("SCRIPT_START"),
      .scriptEndgame = row.Text("SCRIPT_FINISH"),
      .background = row.Text("STAGE_BACKGROUND"),
      .tile = row.Text("STAGE_TILE"),
      .startMapGroup = row.Text("STAGE_STARTMAP"),
      .middleMapGroup = row.Text("STAGE_MAPGROUP"),
      .finishMapGroup = row.Text("STAGE_FINISHMAP"),
      .character = row.Text("STAGE_CHAR"),
      .ride = row.Text("STAGE_RIDE"),
      .pet = row.Text("STAGE_PET"),
      .capsule = row.Text("STAGE_CAPSULE"),
      .customRule = row.Text("CUSTOM_RULE"),
      .missions = row.List("MISSIONS", ','),
      .missionIcons = row.List("MISSIONICONS", ':'),
      .missionRewards = row.List("MISSION_REWARDS", ','),
      .npc = row.Text("NPC"),
      .npcText = row.Text("NPC_TEXT"),
  };
}

// The boss test comes first, since a boss is known only by matching neither fixed text. "B:5"
// gives BonusBoss, "A:5" gives Boss, and "STORY" and "NORMAL" are told apart by the last line.
EpisodeStageDetailData::StageType EpisodeStageDetailData::GetStageType() const {
  if (IsBossEpisode()) return BossDetailData::IsBonus(GetBossID()) ? StageType::BonusBoss : StageType::Boss;
  return type == STORY ? StageType::Story : StageType::Mission;
}

// Without a colon, find gives npos and substr returns the whole text, so "B" and "B:5" both give
// "B". The kind of stage is not checked: "STORY" gives "STORY".
std::string EpisodeStageDetailData::GetBossID() const { return type.substr(0, type.find(':')); }

// Reads what follows the colon, so "B:5" gives 5. Ask IsBossEpisode first, as the fixed texts
// carry no level.
int EpisodeStageDetailData::GetBossLevel() const { return Util::ParseInt(ValueAfter(type, ':')); }

// Only a rule that splits and whose key is exactly PLAYTIME counts. A rule with another key gives
// 0, the same as no rule.
float EpisodeStageDetailData::GetBossPlaySec() const {
  const auto rule = SplitPair(customRule, ':');
  return rule && rule->key == "PLAYTIME" ? Util::ParseFloat(rule->value) : 0;
}

// npcTexts gets three entries, one for each NPC column, even where a cell is empty, so an index
// into it matches the column.
PracticeDetailData PracticeDetailData::Read(TableRow& row) {
  return {
      .id = row.Text("ID"),
      .character = row.Text("CHAR"),
      .ride = row.Text("RIDE"),
      .pet = row.Text("PET"),
      .capsule = row.Text("CAPSULE"),
      .speed = row.Text("SPEED"),
      .background = row.Text("BG"),
      .tile = row.Int("TILE"),
      .startMap = row.Text("START"),
      .middleMap = row.Text("MIDDLE"),
      .finishMap = row.Text("FINISH"),
      .rule = row.Text("RULE"),
      .contents = row.Text("CONTENTS"),
      .title = row.Text("TITLE"),
      .icon = row.Text("ICON"),
      .movies = row.Pieces("MOVIE", ','),
      .npcTexts = {row.Text("NPC1"), row.Text("NPC2"), row.Text("NPC3")},
      .missionTitle = row.Text("MISSION_TITLE"),
      .missionText = row.Text("MISSION_TEXT"),
      .missionIcon = row.Text("MISSION_ICON"),
      .missionEffectIndex = row.Int("MISSION_ICON_EFFECT"),
  };
}

ChallengeDetailData ChallengeDetailData::Read(TableRow& row) {
  return {
      .id = row.Text("STAGE_ID"),
      .charCode = row.Text("CHAR"),
      .rideCode = row.Text("RIDE"),
      .petCode = row.Text("PET"),
      .capsuleCode = row.Text("CAPSULE"),
      .spd = row.Text("SPD"),
      .backGround = row.Text("BACKGROUND"),
      .tileCodes = row.List("TILECODE", ','),
      .startMap = row.Text("START_MAP"),
      .middleMap = row.Text("MIDDLE_MAP"),
      .finishMap = row.Text("FINISH_MAP"),
      .customRule = row.Text("CUSTOMRULE"),
      .contents = row.Text("CONTENTS"),
      .missionTitle = row.Text("MISSION_TITLE"),
      .missionText = row.Text("MISSION_TEXT"),
      .missionIcon = row.Text("MISSION_ICON"),
      .missionIconEffectIndex = row.Text("MISSION_ICON_EFFECT_INDEX"),
      .missionTip = row.Text("MISSION_TIP"),
      .missionTextCoount = row.Text("MISSION_TEXT_COUNT"),
  };
}

BossDetailData BossDetailData::Read(TableRow& row) {
  return {
      .id = row.Text("ID"),
      .background = row.Text("BACKGROUND"),
      .tile = row.Int("TILE"),
      .startMapGroup = row.Text("START_MAP"),
      .middleMapGroup = row.Text("MIDDILE_MAP"),
      .finishMapGroup = row.Text("FINISH_MAP"),
      .character = row.Text("CHAR"),
      .ride = row.Text("RIDE"),
      .movie = row.Text("MOVIE"),
  };
}

LobbyGameData LobbyGameData::Read(TableRow& row) {
  return {
      .gmap = row.Text("GMAP"),
      .bg = row.Text("BG"),
      .tile = row.Int("TILE"),
      .scale = row.Float("SCALE"),
      .posY = row.Float("POS_Y"),
  };
}

}  // namespace tambrel
