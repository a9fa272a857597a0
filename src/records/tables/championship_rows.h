#pragma once

#include "engine/base/date_time.h"
#include "records/tables/table_row.h"

namespace tambrel {

// One stage of the championship. Its map lists have an entry for each world, with alternatives between commas.
struct ChampionshipData {
  static ChampionshipData Read(TableRow& row);

  // `thema` counts the worlds from 0. Empty for one that the row does not list.
  std::string GetMiddleMap(int thema, int key) const;
  std::string GetThemeMiddleMap(int thema, int key) const;

  std::string id;
  float speed = 0;
  int64_t startScore = 0;
  float goldBonus = 0;
  int requireLeague = 0;
  std::string requireText;
  TextList middleMapList;
  TextList themaMiddleMapList;
};

// The land themes, and the start and finish maps, that go with one background.
struct ChampionshipMapData {
  static ChampionshipMapData Read(TableRow& row);

  std::string GetLongStartMap(int key) const;
  std::string GetShortStartMap(int key) const;
  std::string GetFinishMap(int key) const;

  std::string id;
  std::vector<int> tileThemes;
  std::string longStartMapList;
  std::string shortStartMapList;
  std::string finishMapList;
};

// Rewards such as "RUBY:50,GOLD:1000" for the places 1, 2, 3, to 10, to 20, to 30, to 40, and beyond.
struct RankingRewards {
  int GetRewardValueByRanking(std::string_view type, int ranking) const;

  TextList rewards;
};

// What a term pays in one league.
struct ChampionshipLeagueRewardData : RankingRewards {
  static ChampionshipLeagueRewardData Read(TableRow& row);
};

// What a term pays among up to so many friends.
struct ChampionshipFriendRewardData : RankingRewards {
  static ChampionshipFriendRewardData Read(TableRow& row);

  int friendCount = 0;
};

// What a league's box holds at first, and gains with each period that it is left to fill.
struct ChampionshipBoxData {
  // Seconds from the start of filling until the box can be opened, and until it is full.
  static constexpr int MINIMUM_TIME = 7200;
  static constexpr int MAXIMUM_TIME = 259200;

  // What the box holds after filling for so many seconds. The popup shows these figures and the server pays them.
  struct Contents {
    int periods = 0;  // Whole ten minutes.
    int gold = 0;
    int cards = 0;
    int adGold = 0;  // Paid on top when the box is opened by watching an advertisement.
  };

  static ChampionshipBoxData Read(TableRow& row);
  static bool IsOpenable(int league, DateTime boxTime, DateTime now);

  // Seconds beyond MAXIMUM_TIME count as MAXIMUM_TIME.
  Contents ContentsAfter(int64_t seconds) const;

  int baseCard = 0;
  int baseGold = 0;
  float addCard = 0;
  float addGold = 0;
  // Per cent.
  float costumeChance = 0;
};

// What a thema run pays up to some place.
struct ThemaRunRankRewardData {
  int rank = 0;
  int exp = 0;
  int gold = 0;
  int guildExp = 0;
  int guildCoin = 0;
};

// The background drawn for one stage of a run.
struct ChampionshipBgData {
  std::string GetBgCode() const { return bgCode.empty() ? "BG1_1" : bgCode; }
  int GetTileCodeRandomOne() const;

  std::string bgCode;
  std::vector<int> tileCodes;
};

// The areas of one object of the championship.
struct ChampionshipObjectInfoData {
  static ChampionshipObjectInfoData Read(TableRow& row);

  std::string objectID;
  std::vector<int> aras;
};

}  // namespace tambrel
