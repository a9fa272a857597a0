#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/guild_member_data.h"
#include "core/web/state/mission_data.h"
#include "records/guild_payloads.h"

namespace tambrel {

// A guild, with its members and open missions.
struct GuildData {
  static constexpr int MAX_GUILD_MEMBER_COUNT = 30;
  static constexpr char GUILD_ICON_PREFIX[] = "Icon_Guild_Mark_120_";
  static constexpr std::string_view GUILD_ICON_ROW_PREFIX = "ABCDE";
  static constexpr int GUILD_ICON_ROW_COUNT = 5;
  static constexpr int GUILD_ICON_COLUMN_COUNT = 5;
  static constexpr int GUILD_ICON_TOTAL_COUNT = GUILD_ICON_ROW_COUNT * GUILD_ICON_COLUMN_COUNT;
  static constexpr int kJoinOpen = 0;
  static constexpr int kJoinClosed = 1;

  explicit GuildData(const P_GuildInfoData& payload);

  static int GetJoinType(std::string_view text) { return text == "CLOSE" ? kJoinClosed : kJoinOpen; }
  static std::string GetJoinTypeString(int joinType) { return joinType == kJoinClosed ? "CLOSE" : "OPEN"; }
  static std::string GetGuildIconSpriteName(std::string_view icon);
  // The code at a position of the icon grid: 7 is "B03". "A01" outside the grid.
  static std::string GetGuildIconString(int index);

  // An id, icon, name, join type or list that the payload lacks stays as it was. Fairies that it carries replace the
  // store's.
  void RefreshGuildData(const P_GuildInfoData& payload);
  void RefreshGuildMemberData(const TextMap<P_GuildMemberData>& members);
  void RefreshGuildMemberData(std::string_view userID, const std::string& userName, const std::string& photoUrl);

  std::shared_ptr<GuildMemberData> GetGuildMemberData(std::string_view userId) const;
  std::shared_ptr<GuildMemberData> GetGuildMasterData() const;
  bool IsGuildMaster(std::string_view userId) const;
  int GetGuildMemberCount() const;
  // By the mission's unique id.
  std::shared_ptr<MissionData> GetGuildMissionData(std::string_view missionID) const;
  int GetReceptibleGuildMissionCount() const;
  std::string GetGuildJoinTypeText() const;

  std::string guildID;
  std::string guildIcon;
  std::string guildName;
  std::string guildDesc;
  // As the server reports it, which may be 0.
  int guildMemberCount = 0;
  int joinType = kJoinOpen;
  int requireLevel = 0;
  int weeklyGXP = 0;
  int weeklyRanking = 0;
  int guildLevel = 0;
  int gxp = 0;
  int guildGold = 0;
  std::vector<std::shared_ptr<GuildMemberData>> guildMemberDatas;
  // In the order in which they are shown.
  MissionList guildMissionDatas;

 private:
  void RefreshMissions(const TextMap<P_Mission>& missions);
};

}  // namespace tambrel
