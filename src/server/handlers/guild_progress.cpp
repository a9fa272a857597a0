/*
 * Answers the commands for a guild's scrolls, missions, fairies and card donations. Every handler
 * starts from OwnGuild, so a request acts on the player's own guild and never names another. The
 * change is made first and the answer built from the guild afterwards. Receiving a mission's
 * reward and donating cards also use a Purse, which is settled last.
 */
#include "records/guild_records.h"
#include "server/game/collection.h"
#include "server/game/guild_experience.h"
#include "server/game/guild_fairies.h"
#include "server/game/guild_missions.h"
#include "server/game/guilds.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_PURCHASE_GUILD_SCROLL PurchaseScroll(Call& call, const ToS_PURCHASE_GUILD_SCROLL& request) {
  Guild guild = OwnGuild(call);
  // The purchase comes before PurchasesToday is read, so that the count in the answer can include
  // it. The key returned goes out as the mission's id.
  const std::string key = PurchaseGuildScroll(call, guild, request.price, request.purchaseCount);
  return {.guildMissionId = key,
          .guildInfo = GuildProgressInfo(call, guild),
          .missionPurchaseCount = GuildMissions::Of(call, guild).PurchasesToday(call.now)};
}

ToC_GUILD_MISSION_DETAIL MissionDetail(Call& call, const ToS_GUILD_MISSION_DETAIL& request) {
  const Guild guild = OwnGuild(call);
  return {.missionContributionDatas = Contributions(call, guild, request.missionId)};
}

ToC_RECEIVE_GUILD_MISSION_REWARD ReceiveMission(Call& call, const ToS_RECEIVE_GUILD_MISSION_REWARD& request) {
  Guild guild = OwnGuild(call);
  Purse purse(call);
  const GuildGoods goods = ReceiveGuildMission(call, purse, guild, request.missionId);
  // The goods listed are those that ReceiveGuildMission returned, and the guild's info is read
  // only after that call had the guild to change.
  ToC_RECEIVE_GUILD_MISSION_REWARD answer{.result = goods.Listed(), .guildInfo = GuildProgressInfo(call, guild)};
  purse.Settle(answer);
  return answer;
}

ToC_GUILD_FAIRY_INFO FairyInfo(Call& call, const ToS_GUILD_FAIRY_INFO&) {
  const Guild guild = OwnGuild(call);
  const GuildFairies fairies = GuildFairies::Of(call, guild);
  // The donation records need both sides: the fairies belong to the guild, the card donations are
  // looked up for the call.
  return {.guildFairyData = fairies.Listed(), .donCardData = DonationRecords(fairies, CardDonations::Of(call))};
}

ToC_GUILD_DONATION_CARD DonateCard(Call& call, const ToS_GUILD_DONATION_CARD& request) {
  Guild guild = OwnGuild(call);
  Purse purse(call);
  const GuildGoods goods = DonateCards(call, purse, guild, request.cardId, request.cardCount);
  // Fairies and donations are looked up after DonateCards rather than kept from before it, so the
  // records can show this donation.
  ToC_GUILD_DONATION_CARD answer{
      .result = goods.Listed(),
      .guildInfo = GuildProgressInfo(call, guild),
      .donCardData = DonationRecords(GuildFairies::Of(call, guild), CardDonations::Of(call)),
  };
  // The cards given are gone from the player's own stock.
  Collection::Of(call).Report(call, answer);
  purse.Settle(answer);
  return answer;
}

// No Purse takes part, so this handler has nothing to settle; the price goes to LevelUpFairy as
// the client sent it, together with the guild.
ToC_GUILD_FAIRY_LEVELUP LevelUp(Call& call, const ToS_GUILD_FAIRY_LEVELUP& request) {
  Guild guild = OwnGuild(call);
  LevelUpFairy(call, guild, request.fairyNum, request.priceData);
  return {.guildInfo = GuildProgressInfo(call, guild)};
}

}  // namespace

void AddGuildProgressCommands(CommandTable& commands) {
  commands.Add(PurchaseScroll);
  commands.Add(MissionDetail);
  commands.Add(ReceiveMission);
  commands.Add(FairyInfo);
  commands.Add(DonateCard);
  commands.Add(LevelUp);
}

}  // namespace tambrel::server
