#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/event_data.h"

// The shop's time-limited offers. Every `leftSec` is a deadline.
namespace tambrel {

// The costume box or the special box: a run of boxes for gold and another for rubies.
struct ConstumeBoxEventData : EventData {
  ConstumeBoxEventData(std::string eventId, const P_Event& event);

  using EventData::CreateSendEventPacket;
  ToS_EVENT CreateSendEventPacket(bool isGold) const;

  int rubyIndex = 0;
  int rubyPrice = 0;
  bool isRubySoldOut = false;
  int goldIndex = 0;
  int goldPrice = 0;
  bool isGoldSoldOut = false;
  int leftSec = 0;
};

// The costume package of one kind of object.
struct CostumePackage {
  // "PACKAGE=RUBY:100,CRYSTAL:5"
  explicit CostumePackage(std::string_view data);

  int GetRewardValue(std::string_view rewardType) const;

  std::vector<std::string> rewards;
};

// A season's costume packages, and the costume for buying them all.
struct CostumePackageEventData : EventData {
  static constexpr char PACKAGE_CHAR[] = "CHAR";
  static constexpr char PACKAGE_RIDE[] = "RIDE";
  static constexpr char PACKAGE_PET[] = "PET";
  static constexpr char PACKAGE_CAPSULE[] = "CAPSULE";

  CostumePackageEventData(std::string eventId, const P_Event& event);

  // Claims the final reward.
  ToS_EVENT CreateSendEventPacket() const override;

  bool possibleReward = false;
  // A costume id.
  std::string finalReward;
  // The packages still on offer, by kind.
  TextMap<CostumePackage> packageStatusDic;
};

// An offer that is presented by a picture.
struct ImagePackageEventData : EventData {
  // "PURCHASECOUNT=1|IMGURL=https://example.org/offer.png|LEFTSEC=600"
  ImagePackageEventData(std::string eventId, std::string_view data);

  // Purchases left.
  int purchaseCount = 0;
  // An address, or the name of a built-in loading picture.
  std::string imgURL;
  int leftSec = 0;
  std::string tabText;
  int order = 0;
};

// What reaching one account level pays.
struct RankUpBonus {
  // "1=RANK:5;GOLD:1000;RUBY:10"
  explicit RankUpBonus(std::string_view data);

  int rank = 0;
  int gold = 0;
  int ruby = 0;
};

// Gold and rubies for rising in level, received row by row.
struct RankUpBonusEventData : EventData {
  static constexpr int CONTENT_COUNT_PER_PAGE = 5;

  RankUpBonusEventData(std::string eventId, const P_Event& event);

  using EventData::CreateSendEventPacket;
  // `index` counts the rows from 1.
  ToS_EVENT CreateSendEventPacket(int index, bool isGold) const;

  // The next row to receive on each line, from 0.
  int goldIndex = 0;
  int rubyIndex = 0;
  // From 1.
  int rewardPage = 0;
  std::vector<RankUpBonus> rankUpBonuses;
};

// The package of one league.
struct ChampionshipPackage {
  // "PACKAGE=RUBY:100,GOLD:5000", and a state such as "LOCKED" or "LEFTSEC:600".
  ChampionshipPackage(std::string_view data, std::string_view stateData);

  bool IsOpen() const { return !isLocked && !isPurchased && !isExpired; }

  std::vector<std::string> rewardTypes;
  std::vector<int> rewardCounts;
  bool isLocked = false;
  bool isPurchased = false;
  bool isExpired = false;
  // 0 for none.
  int leftSec = 0;
};

// The packages that open with the bronze, silver and gold leagues.
struct ChampionshipPackageEventData : EventData {
  static constexpr char BRONZE_STATE[] = "BRONZE";
  static constexpr char SILVER_STATE[] = "SILVER";
  static constexpr char GOLD_STATE[] = "GOLD";
  static constexpr char BRONZE_PRD[] = "BRONZE_PRD";
  static constexpr char SILVER_PRD[] = "SILVER_PRD";
  static constexpr char GOLD_PRD[] = "GOLD_PRD";

  ChampionshipPackageEventData(std::string eventId, const P_Event& event);

  // The nearest deadline of the open silver and gold packages; 0 when they have none.
  int GetMinimumLeftSec() const;

  // By BRONZE_PRD, SILVER_PRD and GOLD_PRD.
  TextMap<ChampionshipPackage> championshipPackages;
};

}  // namespace tambrel
