/*
 * Keeps a guild's profile, members and missions in step with the server's answers and answers
 * questions about them. The constructor and later updates share RefreshGuildData, which treats
 * missing parts as unchanged for some fields and overwrites the others. Member and mission lists
 * are rebuilt whole when they are sent, and lookups search them from the front, returning null
 * when nothing matches.
 */
#include "core/web/state/guild_data.h"

#include <algorithm>
#include <tuple>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "engine/base/format.h"
#include "engine/base/math.h"

namespace tambrel {
namespace {

constexpr char kDefaultIcon[] = "A01";

}  // namespace

GuildData::GuildData(const P_GuildInfoData& payload) { RefreshGuildData(payload); }

std::string GuildData::GetGuildIconSpriteName(std::string_view icon) {
  // An empty icon and the literal "icon" both fall back to the default, so the sprite name never
  // ends in a bare prefix.
  return GUILD_ICON_PREFIX + std::string(icon.empty() || icon == "icon" ? kDefaultIcon : icon);
}

std::string GuildData::GetGuildIconString(int index) {
  if (index < 0 || index >= GUILD_ICON_TOTAL_COUNT) return kDefaultIcon;
  // The division picks the row's letter and the remainder gives the column, counted from 1. Index
  // 0 is the first letter followed by "01", and the index one full row later is the second letter
  // followed by "01".
  return Format("{0}0{1}", GUILD_ICON_ROW_PREFIX.substr(index / GUILD_ICON_COLUMN_COUNT, 1),
                index % GUILD_ICON_COLUMN_COUNT + 1);
}

void GuildData::RefreshGuildData(const P_GuildInfoData& payload) {
  // Empty id, icon, name and type mean not sent, so the earlier values stay.
  if (!payload.guildId.empty()) guildID = payload.guildId;
  if (!payload.guildIcon.empty()) guildIcon = payload.guildIcon;
  if (!payload.guildName.empty()) guildName = payload.guildName;
  if (!payload.guildType.empty()) joinType = GetJoinType(payload.guildType);
  // Unlike the fields above, an empty description replaces the old one with the default text.
  guildDesc = payload.guildDesc.empty() ? TextDataManager::GetText("TEXT_GUILD_DESC_DEFAULT") : payload.guildDesc;
  guildMemberCount = payload.memberCount;
  requireLevel = payload.requireRank;
  weeklyGXP = Saturate(payload.weeklyGxp);
  weeklyRanking = payload.weeklyRank;
  // The level is not taken from the payload but looked up by gxp, using the value as sent, before
  // it is saturated below. Without a matching row it is 0.
  const GuildLevelData* levelRow = Tables().GetGuildLevelDataByGXP(payload.gxp);
  guildLevel = levelRow ? levelRow->level : 0;
  gxp = Saturate(payload.gxp);
  guildGold = Saturate(payload.gcoin);

  // These optional parts are applied only when present, so a short answer does not wipe the
  // members or missions already loaded.
  if (payload.guildMembers) RefreshGuildMemberData(*payload.guildMembers);
  if (payload.guildMissionDatas) RefreshMissions(*payload.guildMissionDatas);
  // Fairy data is kept in the shared GameData, not in this object, so refreshing a guild can also
  // change state outside it.
  if (payload.guildFairyData) GameData::Get().ParseGuildFairyData(payload.guildFairyData);
}

void GuildData::RefreshMissions(const TextMap<P_Mission>& missions) {
  guildMissionDatas.clear();
  for (const auto& [key, payload] : missions) {
    // Missions with no time left are dropped here, so the list holds just those that were still
    // running when the answer came.
    if (payload.leftSec > 0) guildMissionDatas.push_back(std::make_shared<MissionData>(key, payload));
  }
  std::ranges::stable_sort(guildMissionDatas, {}, [](const auto& mission) {
    // False sorts before true: unfinished missions come first, then receptible ones before the
    // rest, then those with the least time left. An unfinished, receptible mission with 50 seconds
    // left precedes one with 90.
    return std::tuple(mission->isCompleted, !mission->IsReceptible(), mission->leftSec);
  });
}

void GuildData::RefreshGuildMemberData(const TextMap<P_GuildMemberData>& members) {
  // Creates new member records, so pointers taken from the old list no longer see updates.
  guildMemberDatas = MakeRecords<GuildMemberData>(members);
}

void GuildData::RefreshGuildMemberData(std::string_view userID, const std::string& userName,
                                       const std::string& photoUrl) {
  const auto member = GetGuildMemberData(userID);
  if (!member) return;
  // Changes the shared record in place, so everyone holding this member sees the new name and
  // photo.
  member->userName = userName;
  member->photoUrl = photoUrl;
}

std::shared_ptr<GuildMemberData> GuildData::GetGuildMemberData(std::string_view userId) const {
  return FindRecord(guildMemberDatas, &GuildMemberData::userID, userId);
}

std::shared_ptr<GuildMemberData> GuildData::GetGuildMasterData() const {
  // Gives the first member with the master grade, or null while the members are not loaded.
  return FindRecord(guildMemberDatas, &GuildMemberData::grade, GuildMemberData::GUILD_GRADE_MASTER);
}

bool GuildData::IsGuildMaster(std::string_view userId) const {
  const auto member = GetGuildMemberData(userId);
  return member && member->grade == GuildMemberData::GUILD_GRADE_MASTER;
}

int GuildData::GetGuildMemberCount() const {
  // Prefers the count the server sent, which can be known before the member list is; a count of 0
  // falls back to the list's size.
  return guildMemberCount > 0 ? guildMemberCount : static_cast<int>(guildMemberDatas.size());
}

std::shared_ptr<MissionData> GuildData::GetGuildMissionData(std::string_view missionID) const {
  return FindRecord(guildMissionDatas, &MissionData::uniqueId, missionID);
}

int GuildData::GetReceptibleGuildMissionCount() const {
  return static_cast<int>(std::ranges::count_if(guildMissionDatas, &MissionData::IsReceptible));
}

std::string GuildData::GetGuildJoinTypeText() const {
  // The join type becomes the end of the text key, so each type needs its own text entry.
  return TextDataManager::GetText(Format("TEXT_GUILD_JOIN_TYPE_{0}", joinType));
}

}  // namespace tambrel
