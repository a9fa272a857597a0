/*
 * Sends the guild commands and writes their answers into GameData. The player's own guild lives in
 * guildData: creating or joining a guild sets a new object there, while later answers about it
 * refresh that object in place, so its holders see the change. Other guilds go elsewhere, search
 * results and weekly guilds into guildSearchList and a single inquiry into searchGuildData. What
 * an answer carries besides the guild, such as mission purchases, donations and fairy data, is
 * stored separately. An absent guild info leaves the stored guild as it is.
 */
#include "core/web/state/game_data.h"
#include "core/web/state/game_data_front_end.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/state/server_clock.h"
#include "core/web/web_server/send.h"
#include "engine/base/math.h"
#include "records/guild_records.h"

namespace tambrel {
namespace {

// Search results and weekly guilds share one list, so an answer to one command replaces what the
// other left. An answer without guilds empties it.
void TakeGuildList(const WireList<P_GuildInfoData>& guilds) {
  auto& found = GameData::Get().guildSearchList;
  found.clear();
  for (const P_GuildInfoData& guild : OrEmpty(guilds)) found.push_back(std::make_shared<GuildData>(guild));
}

// An answer that was queued behind the one that took the guild away finds none to refresh.
void RefreshOwnGuild(const std::optional<P_GuildInfoData>& info) {
  if (const auto guild = GameData::Get().guildData; guild && info) guild->RefreshGuildData(*info);
}

// Serves both creating and joining, whose answers have these fields in common. The invitation
// count is cut to an int, and the join date becomes a UTC+9 date.
template <class Answer>
void EnterGuild(const Answer& answer) {
  GameData& state = GameData::Get();
  // Makes a new object instead of refreshing one, since the player may have held no guild until
  // now.
  if (answer.guildInfo) state.guildData = std::make_shared<GuildData>(*answer.guildInfo);
  state.guildInviteCount = Saturate(answer.guildInviteCount);
  state.guildJoinTime = ServerDateTime(answer.guildJoinDate);
}

void TakeMemberGrade(const ToC_CHANGE_MEMBER_GRADE& answer, const std::string& ownId) {
  const auto guild = GameData::Get().guildData;
  // Both a guild that has been left and a member that it does not list give null, which ends the
  // work below.
  const auto member = guild ? guild->GetGuildMemberData(answer.memberId) : nullptr;
  if (!member) return;
  // Has to come before the comparison below, which reads the member's new grade.
  if (answer.memberInfo) member->RefreshGuildMemeberData(*answer.memberInfo);

  // A master who hands the role over becomes a regular member.
  constexpr int kMaster = GuildMemberData::GUILD_GRADE_MASTER;
  // If the player is master and the member has just become master too, the player's grade drops to
  // regular; with another new grade for the member, the player's stays.
  const auto self = guild->GetGuildMemberData(ownId);
  if (self && self->grade == kMaster && member->grade == kMaster) self->grade = GuildMemberData::GUILD_GRADE_REGULAR;
}

void RefreshOpenProfile(const std::optional<P_LeagueData>& record) {
  // Expects the open detail to be that of the member in the record, as no id is compared here.
  const auto user = GameData::Get().userDetailData;
  if (!user || !record) return;
  user->RefreshData(*record);
  GameDataFrontEnd::Current().RefreshUserProfile(user);
}

}  // namespace

void WebServer::SendRequestGuildSearch(const std::string& guildSearchQuery, OnCompleteRequest onComplete) {
  Send(ToS_GUILD_DATAS{.guildSearchQuery = guildSearchQuery}, {onComplete},
       [](const auto& answer) { TakeGuildList(answer.guildList); });
}

void WebServer::SendRequestWeeklyGuildDatas(const std::string& searchQuery, OnCompleteRequest onComplete) {
  Send(ToS_WEEKLY_GUILD_DATAS{.searchQuery = searchQuery}, {onComplete},
       [](const auto& answer) { TakeGuildList(answer.guildList); });
}

void WebServer::SendRequestMyGuildInfo(OnCompleteRequest onComplete) {
  const auto guild = GameData::Get().guildData;
  // Without a guild the id goes out empty. The answer refreshes a guild that is already held but
  // does not create one.
  Send(ToS_GUILD_INFO_DETAIL{.guildId = guild ? guild->guildID : "", .infoType = "SELF"}, {onComplete},
       [](const auto& answer) {
         RefreshOwnGuild(answer.guildInfo);
         GameData::Get().guildInviteCount = Saturate(answer.guildInviteCount);
         GameData::Get().guildMissionPurchaseCount = answer.missionPurchaseCount;
       });
}

void WebServer::SendRequestGuildInfoDetail(const std::string& guildID, OnCompleteRequest onComplete) {
  Send(ToS_GUILD_INFO_DETAIL{.guildId = guildID, .infoType = "INQUIRY"}, {onComplete}, [](const auto& answer) {
    if (!answer.guildInfo) return;
    // Kept apart from guildData, so looking at a guild leaves the player's own untouched.
    GameData::Get().searchGuildData = std::make_shared<GuildData>(*answer.guildInfo);
  });
}

void WebServer::SendRequestCreateGuild(const std::string& guildName, const std::string& guildDesc,
                                       const std::string& guildIcon, const std::string& guildType, int requireLevel,
                                       const std::string& price, OnCompleteRequest onComplete) {
  const ToS_CREATE_GUILD request{.guildName = guildName,
                                 .guildDesc = guildDesc,
                                 .guildIcon = guildIcon,
                                 .guildType = guildType,
                                 .requireRank = requireLevel,
                                 .price = price};
  Send(request, {onComplete}, [](const auto& answer) { EnterGuild(answer); });
}

void WebServer::SendRequestJoinGuild(const std::string& guildID, OnCompleteRequest onComplete) {
  Send(ToS_JOIN_GUILD{.guildId = guildID}, {onComplete}, [](const auto& answer) {
    EnterGuild(answer);
    // Joining stores the fairy data at once, which creating a guild does not do.
    GameData::Get().ParseGuildFairyData(answer.guildFairyData);
  });
}

// This command and the next store nothing themselves; callers hear of success through onComplete.
void WebServer::SendRequestInviteGuild(const std::string& inviteUserId, OnCompleteRequest onComplete) {
  Send(ToS_INVITE_GUILD{.inviteUserId = inviteUserId}, {onComplete});
}

void WebServer::SendRequestKickOutGuild(const std::string& kickOutUserId, OnCompleteRequest onComplete) {
  Send(ToS_KICKOUT_GUILD_MEMBER{.memberId = kickOutUserId}, {onComplete});
}

void WebServer::SendRequestChangeGuildInfo(const std::string& guildId, const std::string& guildDesc,
                                           const std::string& guildType, int requireRank,
                                           OnCompleteRequest onComplete) {
  const ToS_CHANGE_GUILD_INFO request{
      .guildId = guildId, .guildDesc = guildDesc, .guildType = guildType, .requireRank = requireRank};
  // The new settings are taken from the answer, not from the arguments.
  Send(request, {onComplete}, [](const auto& answer) { RefreshOwnGuild(answer.guildInfo); });
}

void WebServer::SendRequestQuitGuild(OnCompleteRequest onComplete) {
  Send(ToS_QUIT_GUILD{}, {onComplete}, [](const auto&) { GameData::Get().QuitGuild(); });
}

void WebServer::SendRequestChangeMemberGrade(const std::string& memberId, int grade, OnCompleteRequest onComplete) {
  // The packet carries the server's own form of a grade, so the client's number is converted
  // first.
  const ToS_CHANGE_MEMBER_GRADE request{.memberId = memberId,
                                        .memberGrade = GuildMemberData::GetServerGradeByGrade(grade)};
  Send(request, {onComplete}, [this](const auto& answer) {
    // The member list is brought up to date before the front end is told to refresh the open
    // profile.
    TakeMemberGrade(answer, UserID());
    RefreshOpenProfile(answer.memberInfo);
  });
}

void WebServer::SendTakeGuildMaster(OnCompleteRequest onComplete) {
  // The result is kept in GameData, where callers can read it.
  Send(ToS_TAKE_GUILD_MASTER{}, {onComplete},
       [](const auto& answer) { GameData::Get().isSuccesTakeGuildMaster = answer.result; });
}

void WebServer::SendPurchaseGuildMission(const std::string& priceData, int purchaseCount,
                                         OnCompleteRequest onComplete) {
  Send(ToS_PURCHASE_GUILD_SCROLL{.price = priceData, .purchaseCount = purchaseCount}, {onComplete},
       [](const auto& answer) {
         RefreshOwnGuild(answer.guildInfo);
         GameData::Get().purchasedGuildMissionId = answer.guildMissionId;
         GameData::Get().guildMissionPurchaseCount = answer.missionPurchaseCount;
       });
}

void WebServer::SendRequestGuildMissionDetail(const std::string& missionId, OnCompleteRequest onComplete) {
  Send(ToS_GUILD_MISSION_DETAIL{.missionId = missionId}, {onComplete}, [](const auto& answer) {
    // Returning before the clear keeps the previous members when the answer lacks this part.
    if (!answer.missionContributionDatas) return;
    auto& members = GameData::Get().guildMissionMemberDatas;
    members.clear();
    for (const auto& [userId, member] : *answer.missionContributionDatas)
      members.push_back(std::make_shared<GuildMemberData>(userId, member));
  });
}

void WebServer::SendReceiveGuildMission(const std::string& missionId, OnCompleteRequest onComplete) {
  Send(ToS_RECEIVE_GUILD_MISSION_REWARD{.missionId = missionId}, {onComplete}, [](const auto& answer) {
    RefreshOwnGuild(answer.guildInfo);
    GameData::Get().ParseGuildGoodsData(answer.result);
  });
}

void WebServer::SendRequestGuildFairyInfo(OnCompleteRequest onComplete) {
  Send(ToS_GUILD_FAIRY_INFO{}, {onComplete}, [](const auto& answer) {
    GameData::Get().ParseGuildFairyData(answer.guildFairyData);
    GameData::Get().ParseGuildDonationData(answer.donCardData);
  });
}

void WebServer::SendDonationCard(const std::string& cardId, int cardCount, OnCompleteRequest onComplete) {
  Send(ToS_GUILD_DONATION_CARD{.cardId = cardId, .cardCount = cardCount}, {onComplete}, [](const auto& answer) {
    // One donation touches three things: the guild, the donation data and the goods in the result.
    RefreshOwnGuild(answer.guildInfo);
    GameData::Get().ParseGuildDonationData(answer.donCardData);
    GameData::Get().ParseGuildGoodsData(answer.result);
  });
}

void WebServer::SendLevelUpFairy(int fairyNum, const std::string& priceData, OnCompleteRequest onComplete) {
  Send(ToS_GUILD_FAIRY_LEVELUP{.fairyNum = fairyNum, .priceData = priceData}, {onComplete},
       [](const auto& answer) { RefreshOwnGuild(answer.guildInfo); });
}

}  // namespace tambrel
