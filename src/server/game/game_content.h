#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/tables/static_data.h"
#include "server/game/challenge.h"
#include "server/game/challenge_shop.h"
#include "server/game/costumes.h"
#include "server/game/events.h"
#include "server/game/guild_missions.h"
#include "server/game/guilds.h"
#include "server/game/missions.h"
#include "server/game/offers.h"
#include "server/game/practice.h"
#include "server/server_settings.h"

namespace tambrel::server {

// A character, ride, pet or capsule of the game.
struct ObjectRow {
  std::string id;
  bool isStarter = false;  // A new account owns it.
};

// A computer player of the leagues.
struct RivalRow {
  std::string nickname;
};

// A code that each account can redeem once.
struct CouponRow {
  std::string code;
  std::string reward;  // "GOLD:500,RUBY:10"
};

// A banner of the lobby. Those with a picture turn in the carousel; the others stand in the strip on the left.
struct BannerRow {
  std::string picture;
  std::string pictureJapanese;  // The same with its words in Japanese, if it has words.
  std::string icon;
  std::string text;
  std::string action;
};

// What the server words itself, for the toasts that show its words as they stand. A row with a picture is a notice
// of the event window instead: its text names its tab, and its button runs a lobby action with its link.
struct NoticeRow {
  std::string name;
  std::string text;  // With {} for what it is about.
  std::string textJapanese;
  std::string title;
  std::string titleJapanese;
  std::string picture;
  std::string pictureJapanese;
  std::string button;
  std::string link;
  int order = 0;  // The highest is shown first.
};

// The tables that no client sees.
struct ServerTables {
  // In the language given, "ja" or another; empty for an unknown name.
  std::string Notice(std::string_view name, std::string_view language) const;

  std::vector<ObjectRow> objects;
  std::vector<RivalRow> rivals;
  std::vector<CouponRow> coupons;
  std::vector<BannerRow> banners;
  std::vector<OfferRow> offers;

  // Practice, challenges and the challenge shop.
  std::vector<PracticeMissionRow> practiceMissions;
  std::vector<ChallengeTermRow> challengeCalendar;
  std::vector<ChallengeMissionRow> challengeMissions;
  std::vector<ChallengeShopRow> challengeShop;

  // The battles that take turns through each day, by their key in the battle table.
  std::vector<std::string> battleTypes;

  // The names of the players whom the server makes for itself, in the order made.
  std::vector<std::string> playerNames;
  std::vector<NoticeRow> notices;

  // The guilds that the server keeps for itself.
  std::vector<ServerGuildRow> guilds;

  // The calendar of mission events and the days of attendance.
  std::vector<MissionEventRow> missionEvents;
  std::vector<AttendanceDayRow> attendance;
};

// The packed tables that the rules go by, each set read on first use. Throws when one is missing or malformed.
class GameContent {
 public:
  explicit GameContent(const ServerSettings& settings);

  // The very tables that the client downloads, so that what a screen promises is what is paid.
  const StaticData& Shared();
  const ServerTables& Own();
  // What the costume collections ask and give, which the shared table holds after the columns that the client reads.
  const std::vector<CostumeCollectionGoalRow>& CollectionGoals();
  // What a guild mission scroll may bring.
  const std::vector<GuildMissionKindRow>& GuildMissionKinds();
  // The players' own missions: daily, scrolls, achievements and the events'.
  const std::vector<MissionRow>& Missions();
  // The words that no name may be, as the client's own list has them.
  const std::vector<std::string>& BannedWords();

 private:
  Path sharedFile;
  Path ownFile;
  Path builtInFile;
  std::optional<StaticData> shared;
  std::optional<ServerTables> own;
  std::optional<std::vector<CostumeCollectionGoalRow>> collectionGoals;
  std::optional<std::vector<GuildMissionKindRow>> guildMissionKinds;
  std::optional<std::vector<MissionRow>> missions;
  std::optional<std::vector<std::string>> bannedWords;
};

}  // namespace tambrel::server
