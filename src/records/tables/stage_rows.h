/*
 * Defines plain records for the stage tables, each filled by its own static Read. The designated
 * initializers in Read have to follow the order of the members, and Read takes the cells in that
 * same order, so moving a member means moving its column too. Texts are stored as they stand in
 * the table, and the meaning of a stage's type and custom rule is worked out later by the methods.
 */
#pragma once

#include "records/tables/table_row.h"

namespace tambrel {

// One chapter of the story.
struct EpisodeChapterDetailData {
  static EpisodeChapterDetailData Read(TableRow& row);

  std::string id;
  std::string reward;
  TextList actors;
  std::string unlockFree;
  std::string unlockPrice;
};

// One stage of the story.
struct EpisodeStageDetailData {
  // The numbers are sent to the server.
  enum class StageType { Mission = 0, Story = 1, Boss = 2, BonusBoss = 3 };

  // The values of `type`. Any other is a boss and its level: "B:5".
  static constexpr std::string_view STORY = "STORY";
  // The table writes NORMAL, not MISSION, for this kind of stage.
  static constexpr std::string_view MISSION = "NORMAL";

  static EpisodeStageDetailData Read(TableRow& row);

  StageType GetStageType() const;
  // The comparison is exact, so any other text counts as a boss, an empty one or "story" included.
  bool IsBossEpisode() const { return type != STORY && type != MISSION; }
  // For "B:5" this is "B", the form that IsBonus compares.
  std::string GetBossID() const;
  int GetBossLevel() const;
  // From the custom rule "PLAYTIME:90"; 0 without it.
  float GetBossPlaySec() const;

  std::string id;
  std::string type;
  std::string scriptOutgame;
  std::string scriptStartgame;
  std::string scriptEndgame;
  std::string background;
  std::string tile;
  std::string startMapGroup;
  std::string middleMapGroup;
  std::string finishMapGroup;
  std::string character;
  std::string ride;
  std::string pet;
  std::string capsule;
  std::string customRule;
  TextList missions;
  TextList missionIcons;
  TextList missionRewards;
  std::string npc;
  std::string npcText;
};

// One practice stage.
struct PracticeDetailData {
  static PracticeDetailData Read(TableRow& row);

  std::string id;
  std::string character;
  std::string ride;
  std::string pet;
  std::string capsule;
  std::string speed;
  std::string background;
  int tile = 0;
  std::string startMap;
  std::string middleMap;
  std::string finishMap;
  std::string rule;
  std::string contents;
  std::string title;
  std::string icon;
  TextList movies;
  TextList npcTexts;
  std::string missionTitle;
  std::string missionText;
  std::string missionIcon;
  int missionEffectIndex = 0;
};

// One challenge stage.
struct ChallengeDetailData {
  static ChallengeDetailData Read(TableRow& row);

  std::string id;
  std::string charCode;
  std::string rideCode;
  std::string petCode;
  std::string capsuleCode;
  std::string spd;
  std::string backGround;
  TextList tileCodes;
  std::string startMap;
  std::string middleMap;
  std::string finishMap;
  std::string customRule;
  std::string contents;
  std::string missionTitle;
  std::string missionText;
  std::string missionIcon;
  std::string missionIconEffectIndex;
  std::string missionTip;
  std::string missionTextCoount;
};

// One boss stage.
struct BossDetailData {
  static BossDetailData Read(TableRow& row);
  // Compares the bare id, so the level has to be cut off first: "B" is a bonus boss, "B:5" is not.
  static bool IsBonus(std::string_view id) { return id == "B" || id == "D" || id == "F"; }

  std::string id;
  std::string background;
  int tile = 0;
  std::string startMapGroup;
  std::string middleMapGroup;
  std::string finishMapGroup;
  std::string character;
  std::string ride;
  std::string movie;
};

// One set-up of the run behind the lobby.
struct LobbyGameData {
  static LobbyGameData Read(TableRow& row);

  // Not necessarily unique: the table is kept as a list, and a lookup takes the first row with
  // this value.
  std::string gmap;
  std::string bg;
  int tile = 0;
  float scale = 0;
  float posY = 0;
};

}  // namespace tambrel
