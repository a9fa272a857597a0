/*
 * Answers the commands for finding guilds, ranking them by week, viewing one, founding, joining
 * and changing the settings. Each handler checks the request against the guild and the player, and
 * refuses by throwing a text key. The Check functions throw too instead of returning a result, so
 * the code after them takes the input as valid. Founding is the one command here that costs
 * something, paid through a Purse that is settled last.
 */
#include <algorithm>
#include <tuple>

#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "records/guild_records.h"
#include "records/player_text.h"
#include "records/social_records.h"
#include "records/tables/text_pairs.h"
#include "server/game/game_content.h"
#include "server/game/guild_experience.h"
#include "server/game/guild_missions.h"
#include "server/game/guilds.h"
#include "server/game/players.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// Of the guilds that a player without a text is shown to pick from.
constexpr size_t kSuggested = 20;

// Never returns, which lets callers use an optional right after testing it.
[[noreturn]] void Refuse(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

// A plain search, blind to the case of Latin letters.
bool NameHolds(const Guild& guild, std::string_view text) { return Contains(ToLower(guild.name), ToLower(text)); }

// Without a text, it suggests guilds that the player could join at once: open, with room and
// within the player's level. With a text, closed and full guilds show too and the list is not cut
// short. The player's own guild is left out either way.
ToC_GUILD_DATAS SearchGuilds(Call& call, const ToS_GUILD_DATAS& request) {
  const std::vector<Guild> all = AllGuilds(call);
  const std::string_view text = Trim(request.guildSearchQuery);
  const int level = LevelOf(call, call.account);
  const std::optional<Guild> own = GuildOf(call, call.account);

  std::vector<Guild> found;
  for (const Guild& guild : all) {
    if (own && own->id == guild.id) continue;
    const bool isJoinable = guild.IsOpen() && !guild.IsFull() && level >= guild.requireLevel;
    if (text.empty() ? isJoinable : NameHolds(guild, text)) found.push_back(guild);
  }
  // Sorting has to come before the cut, so that the 20 kept are the first by standing and not the
  // first loaded.
  SortByStanding(found, call.now);
  if (text.empty() && found.size() > kSuggested) found.resize(kSuggested);

  ToC_GUILD_DATAS answer;
  std::vector<P_GuildInfoData>& list = answer.guildList.emplace();
  for (const Guild& guild : found) list.push_back(ListedGuildOf(call, all, guild));
  return answer;
}

// By this week's place; those without experience this week last, the larger first.
ToC_WEEKLY_GUILD_DATAS WeeklyGuilds(Call& call, const ToS_WEEKLY_GUILD_DATAS& request) {
  const std::vector<Guild> all = AllGuilds(call);
  const std::string_view text = Trim(request.searchQuery);
  std::vector<P_GuildInfoData> list;
  for (const Guild& guild : all) {
    if (text.empty() || NameHolds(guild, text)) list.push_back(ListedGuildOf(call, all, guild));
  }
  // False sorts before true, so guilds with a place come first by place, and those with weeklyRank
  // 0 follow by falling gxp. Places 2, 0, 1, 0 with gxp 10, 50, 20, 90 come out as 1, 2, then the
  // 0 with 90, then the 0 with 50. Equal ones keep the order of AllGuilds.
  std::ranges::stable_sort(list, {}, [](const P_GuildInfoData& guild) {
    return std::tuple(guild.weeklyRank == 0, guild.weeklyRank, -guild.gxp);
  });
  ToC_WEEKLY_GUILD_DATAS answer;
  answer.guildList = std::move(list);
  return answer;
}

// Only "SELF" gives the progress and today's scroll purchases, and it ignores guildId. Any other
// infoType goes by guildId, even when that is the player's own guild.
ToC_GUILD_INFO_DETAIL GuildDetail(Call& call, const ToS_GUILD_INFO_DETAIL& request) {
  // Another guild's page shows its members; its fairies would take the place of the player's own.
  if (request.infoType != "SELF") {
    return {.guildInfo = GuildInfoOf(call, ExistingGuild(call, request.guildId)),
            .memberGrade = MemberGradeWord(call),
            .guildInviteCount = GuildInvitationsLeft(call)};
  }
  const Guild guild = OwnGuild(call);
  return {.guildInfo = GuildProgressInfo(call, guild),
          .memberGrade = MemberGradeWord(call),
          .guildInviteCount = GuildInvitationsLeft(call),
          .missionPurchaseCount = GuildMissions::Of(call, guild).PurchasesToday(call.now)};
}

// Of 1 to 10 characters, each one that a nickname may hold.
void CheckName(Call& call, std::string_view name) {
  // Decoded first, so that the limit counts characters and not bytes: a kana takes three bytes in
  // UTF-8 but counts once.
  const std::u32string characters = DecodeUtf8(name);
  if (characters.empty() || std::ssize(characters) > Guild::kNameCharacters ||
      !std::ranges::all_of(characters, IsNicknameCharacter)) {
    Refuse("TEXT_SERVER_GUILD_NAME_INVALID");
  }
  // Compares the whole name with each banned word, not parts of it.
  if (std::ranges::count(call.content.BannedWords(), name) > 0) Refuse("TEXT_SERVER_GUILD_NAME_BANNED");
}

// Of 1 to 50 characters on at most 2 lines, none of them a control character but the line break.
void CheckDescription(std::string_view description) {
  // A decoder puts the replacement character where bytes are not valid UTF-8, so finding one
  // counts as broken text. Tabs are refused as well, being below the space.
  const std::u32string characters = DecodeUtf8(description);
  const bool isBroken = std::ranges::any_of(
      characters, [](char32_t c) { return c == kReplacementCharacter || (c < ' ' && c != '\n') || c == 0x7F; });
  // The length is in UTF-16 units, so an emoji outside the basic plane takes two of the 50. With 2
  // lines allowed, one line break passes and a second is refused.
  if (Trim(description).empty() || Utf16Length(description) > Guild::kDescriptionCharacters || isBroken ||
      std::ranges::count(characters, U'\n') >= Guild::kDescriptionLines) {
    Refuse("TEXT_SERVER_GUILD_DESC_INVALID");
  }
}

// "A01" to "E05".
bool IsIcon(std::string_view icon) {
  // "B03" passes; "F01", "B10" and "b03" do not. The size is tested first, so the indexing stays
  // within the text.
  return icon.size() == 3 && icon[0] >= 'A' && icon[0] <= 'E' && icon[1] == '0' && icon[2] >= '1' && icon[2] <= '5';
}

// The joining rules that a player of `level` may set.
void CheckRules(std::string_view type, int requireLevel, int level) {
  // The required level may equal the player's own but not exceed it: at level 12, 1 to 12 are
  // accepted.
  if ((type != Guild::kOpen && type != Guild::kClosed) || requireLevel < 1 || requireLevel > level) {
    Refuse("TEXT_SERVER_GUILD_SETTING_INVALID");
  }
}

// The input is checked first, then the price is spent, and Create claims the name last, since only
// it can tell whether the name is free. The purse is settled into the answer only when all of this
// has passed.
ToC_CREATE_GUILD FoundGuild(Call& call, const ToS_CREATE_GUILD& request) {
  if (GuildOf(call, call.account)) Refuse("TEXT_SERVER_GUILD_ALREADY");
  CheckName(call, request.guildName);
  CheckDescription(request.guildDesc);
  Purse purse(call);
  if (!IsIcon(request.guildIcon)) Refuse("TEXT_SERVER_GUILD_SETTING_INVALID");
  CheckRules(request.guildType, request.requireRank, purse.Level());
  // The client sends the price it showed, and any other text than the constant is refused. The
  // charge itself is read from the constant, never from the request.
  if (request.price != kFoundingPrice) Refuse("TEXT_SERVER_GUILD_PRICE_CHANGED");
  const auto price = SplitPair(kFoundingPrice, ':');
  purse.Spend(price->key, ParseNumber<int>(price->value).value_or(0));

  // The server's own come first, so that a player's guild never takes one of their names.
  AllGuilds(call);
  std::optional<Guild> guild = call.guilds.Create(request.guildName);
  if (!guild) Refuse("TEXT_SERVER_GUILD_NAME_TAKEN");
  // Create was given only the name, so the other fields are filled in here before Found takes the
  // guild on.
  guild->description = request.guildDesc;
  guild->icon = request.guildIcon;
  guild->type = request.guildType;
  guild->requireLevel = request.requireRank;
  guild->foundedAt = call.now;
  guild->week = WeekOf(call.now);
  Found(call, *guild, call.account);

  // Built after Found, so that the grade, invitations and join date are those of a member.
  ToC_CREATE_GUILD answer{.guildInfo = GuildProgressInfo(call, *guild),
                          .memberGrade = MemberGradeWord(call),
                          .guildInviteCount = GuildInvitationsLeft(call),
                          .guildJoinDate = GuildJoinDate(call)};
  purse.Settle(answer);
  return answer;
}

// An invitation waives the closed setting and the required level, but not the limit on members. A
// level 5 player with an invitation gets into a closed guild that asks for level 10; without one
// the refusal is for being closed, which is tested before the level.
ToC_JOIN_GUILD JoinGuild(Call& call, const ToS_JOIN_GUILD& request) {
  if (GuildOf(call, call.account)) Refuse("TEXT_SERVER_GUILD_ALREADY");
  Guild guild = ExistingGuild(call, request.guildId);
  if (guild.IsFull()) Refuse("TEXT_SERVER_GUILD_FULL");
  const bool isInvited = call.account.Load<GuildMembership>().InvitationFrom(guild.id, call.now) != nullptr;
  if (!isInvited && !guild.IsOpen()) Refuse("TEXT_SERVER_GUILD_CLOSED");
  if (!isInvited && LevelOf(call, call.account) < guild.requireLevel) Refuse("TEXT_SERVER_GUILD_LEVEL_LOW");
  // Invited or not, a new member starts as ASSOCIATE. The answer below is built afterwards, so its
  // grade is the new one.
  AddMember(call, guild, call.account, GuildGrade::ASSOCIATE);

  ToC_JOIN_GUILD answer{.memberGrade = MemberGradeWord(call),
                        .guildInfo = GuildProgressInfo(call, guild),
                        .guildInviteCount = GuildInvitationsLeft(call),
                        .guildJoinDate = GuildJoinDate(call)};
  // The answer holds the fairies twice, on their own and within guildInfo; copying them keeps the
  // two the same.
  answer.guildFairyData = answer.guildInfo->guildFairyData;
  return answer;
}

ToC_CHANGE_GUILD_INFO ChangeGuildSettings(Call& call, const ToS_CHANGE_GUILD_INFO& request) {
  Guild guild = OwnGuild(call);
  // The request must name the guild that the player is in now, so a settings page opened before a
  // change of guild cannot alter the new one.
  if (std::to_string(guild.id) != request.guildId) Refuse("TEXT_SERVER_NOT_GUILD_MEMBER");
  RequireGrade(guild, call.account.Id(), GuildGrade::SUBMASTER);
  CheckDescription(request.guildDesc);
  // The limit is the level of the member who makes the change, whoever founded the guild.
  CheckRules(request.guildType, request.requireRank, LevelOf(call, call.account));
  guild.description = request.guildDesc;
  guild.type = request.guildType;
  guild.requireLevel = request.requireRank;
  // The guild is a local copy, so the new settings last only through this save. All checks come
  // before the first assignment.
  call.guilds.Save(guild);
  return {.guildInfo = GuildProgressInfo(call, guild)};
}

}  // namespace

void AddGuildCommands(CommandTable& commands) {
  commands.Add(SearchGuilds);
  commands.Add(WeeklyGuilds);
  commands.Add(GuildDetail);
  commands.Add(FoundGuild);
  commands.Add(JoinGuild);
  commands.Add(ChangeGuildSettings);
}

}  // namespace tambrel::server
