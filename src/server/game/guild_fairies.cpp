/*
 * Keeps each guild's fairies and moves cards from players to them. Fairies are derived from the
 * guild's id until a donation or a level-up first stores them. DonateCards feeds a fairy within
 * the player's daily count, and LevelUpFairy spends the gathered cards and guild coin on a level.
 * Both make all their checks before the first change, so a refusal leaves nothing half done.
 */
#include "server/game/guild_fairies.h"

#include <algorithm>
#include <array>

#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

// The kind of object whose cards each fairy takes: a character, a ride, a pet, a capsule, and a second character.
constexpr std::array<char, GuildFairies::kFairyCount> kFairyCardKinds = {'C', 'R', 'P', 'K', 'C'};
constexpr uint32_t kFairySeed = 0xFA1E;

// The guild's id seeds the draw, so repeated calls give the same fairies while the object list
// stays the same. That matters because the result isn't stored here.
std::vector<GuildFairy> NewFairies(Call& call, const Guild& guild) {
  RandomSource random(SeedOf(guild.id, kFairySeed));
  std::vector<std::string> taken;
  std::vector<GuildFairy> fairies;
  for (int index = 0; index < GuildFairies::kFairyCount; ++index) {
    std::vector<std::string> choices;
    for (const ObjectRow& object : call.content.Own().objects) {
      // Excluding the cards already taken keeps the two 'C' fairies on different characters, so a
      // card leads to one fairy at most.
      if (object.id.front() == kFairyCardKinds[index] && std::ranges::count(taken, object.id) == 0) {
        choices.push_back(object.id);
      }
    }
    GuildFairy fairy{.fairyId = index + 1};
    // With no object left of the kind, the card id stays empty, and Taking never matches it.
    if (!choices.empty()) fairy.cardId = PickOne(choices, random);
    taken.push_back(fairy.cardId);
    fairies.push_back(fairy);
  }
  return fairies;
}

// The server's own guilds have raised theirs over time, each to some level within the guild's.
void RaiseWithGuild(Call& call, const Guild& guild, std::vector<GuildFairy>& fairies) {
  const StaticData& tables = call.content.Shared();
  // Each row is the step out of one level, so 9 rows allow level 10. The clamp below also lifts a
  // guild level of 0, from a missing table, to 1.
  const int top = tables.GetFairyLevelUpDataCount() + 1;
  const int highest = std::clamp(GuildLevelOf(call, guild.gxp), 1, top);
  RandomSource random(SeedOf(guild.id, kFairySeed, 1));
  for (GuildFairy& fairy : fairies) {
    fairy.level = random.Range(1, highest + 1);
    const GuildFairyLevelUpData* step = tables.GetGuildFairyLevelUpData(fairy.level);
    // A fairy at the top level has no further step and so holds no cards towards one.
    fairy.cards = step ? random.Range(0, step->requireCardCount) : 0;
    fairy.totalCards = fairy.cards;
    // The total also includes the cards that earlier levels used up: level 3 with 4 cards, after
    // steps of 10 and 20, gives 34.
    for (int level = 1; level < fairy.level; ++level) {
      if (const GuildFairyLevelUpData* passed = tables.GetGuildFairyLevelUpData(level)) {
        fairy.totalCards += passed->requireCardCount;
      }
    }
  }
}

}  // namespace

// Fairies made here aren't saved. Until the first save, those of a server guild are worked out
// again on each call from the guild's current level.
GuildFairies GuildFairies::Of(Call& call, const Guild& guild) {
  if (std::optional<GuildFairies> stored = call.guilds.FindPart<GuildFairies>(guild.id)) return std::move(*stored);
  GuildFairies made{.fairies = NewFairies(call, guild)};
  if (guild.serverNumber > 0) RaiseWithGuild(call, guild, made.fairies);
  return made;
}

// The pointer leads into `fairies`, so it holds only while that vector isn't resized. DonateCards
// changes the fairy through it.
GuildFairy* GuildFairies::Taking(std::string_view cardId) {
  const auto found = std::ranges::find(fairies, cardId, &GuildFairy::cardId);
  return found == fairies.end() || cardId.empty() ? nullptr : &*found;
}

std::vector<P_GuildFairy> GuildFairies::Listed() const {
  std::vector<P_GuildFairy> listed;
  for (const GuildFairy& fairy : fairies) {
    listed.push_back({.fairyId = fairy.fairyId,
                      .level = fairy.level,
                      .count = fairy.cards,
                      .cardId = fairy.cardId,
                      .totDonCardCount = fairy.totalCards,
                      .nowDonCardCount = fairy.cards});
  }
  return listed;
}

CardDonations CardDonations::Of(Call& call) {
  CardDonations donations = call.account.Load<CardDonations>();
  // The fresh day exists only in the returned value, and DonateCards stores it with its first
  // count.
  if (donations.day != DayOf(call.now)) donations = {.day = DayOf(call.now)};
  return donations;
}

std::vector<P_DonationCard> DonationRecords(const GuildFairies& fairies, const CardDonations& donations) {
  std::vector<P_DonationCard> records;
  for (const GuildFairy& fairy : fairies.fairies) {
    records.push_back({.cardId = fairy.cardId, .donCardCount = donations.counts.ValueOr(fairy.cardId)});
  }
  return records;
}

GuildGoods DonateCards(Call& call, Purse& purse, Guild& guild, std::string_view cardId, int count) {
  const GuildMember* member = guild.Member(call.account.Id());
  if (!member) throw Refusal("TEXT_SERVER_NO_GUILD", Refusal::Then::Continue);
  // A full day has to pass since joining; at exactly joinedAt + kDay the donation is allowed.
  if (call.now < member->joinedAt + kDay) throw Refusal("TEXT_SERVER_DONATION_LOCKED", Refusal::Then::Continue);

  GuildFairies fairies = GuildFairies::Of(call, guild);
  GuildFairy* fairy = fairies.Taking(cardId);
  if (!fairy) throw Refusal("TEXT_SERVER_DONATION_UNKNOWN_CARD", Refusal::Then::Continue);
  CardDonations donations = CardDonations::Of(call);
  // Bound by reference, so that the addition further down lands in the record that is saved.
  int& donatedToday = donations.counts[fairy->cardId];
  // After 7 cards today, 10 - 7 leaves 3, so a count of 4 is refused. Subtracting from the limit
  // keeps a huge requested count from overflowing a sum.
  if (count < 1 || count > CardDonations::kPerCardPerDay - donatedToday) {
    throw Refusal("TEXT_SERVER_DONATION_COUNT", Refusal::Then::Continue);
  }
  Collection collection = Collection::Of(call);
  Holding* holding = collection.holdings.Find(fairy->cardId);
  if (!holding || holding->cards < count) throw Refusal("TEXT_SERVER_DONATION_CARDS_SHORT", Refusal::Then::Continue);

  holding->cards -= count;
  donatedToday += count;
  // Only `cards` is spent by levels; `totalCards` keeps growing.
  fairy->cards += count;
  fairy->totalCards += count;
  // Three cards bring the player 30 EXP, and the guild 30 gxp and 15 gcoin. The purse isn't saved
  // here.
  purse.Add("EXP", int64_t{kDonationExpPerCard} * count);
  const GuildGoods goods{.gxp = kDonationGoodsPerCard.gxp * count, .gcoin = kDonationGoodsPerCard.gcoin * count};
  AddGuildGoods(call, guild, call.account.Id(), goods);
  // Has to follow AddGuildGoods, which zeroes the member's weekCards when the week turns; counted
  // earlier, these cards would be lost from the new week.
  if (GuildMember* giver = guild.Member(call.account.Id())) {
    giver->cards += count;
    giver->weekCards += count;
  }

  call.account.Save(collection);
  call.account.Save(donations);
  call.guilds.SavePart(guild.id, fairies);
  call.guilds.Save(guild);
  return goods;
}

void LevelUpFairy(Call& call, Guild& guild, int fairyId, std::string_view price) {
  RequireGrade(guild, call.account.Id(), GuildGrade::SUBMASTER);
  GuildFairies fairies = GuildFairies::Of(call, guild);
  const auto fairy = std::ranges::find(fairies.fairies, fairyId, &GuildFairy::fairyId);
  if (fairy == fairies.fairies.end()) throw Refusal("TEXT_SERVER_FAIRY_UNKNOWN", Refusal::Then::Continue);
  const GuildFairyLevelUpData* step = call.content.Shared().GetGuildFairyLevelUpData(fairy->level);
  if (!step || !step->priceData) throw Refusal("TEXT_SERVER_FAIRY_TOP_LEVEL", Refusal::Then::Continue);
  const PriceData& cost = *step->priceData;
  // The sender's price must match the table's text exactly, so a player who was shown another
  // price isn't charged this one.
  if (price != cost.priceData || cost.priceType != "GCOIN") {
    throw Refusal("TEXT_SERVER_FAIRY_PRICE_STALE", Refusal::Then::Continue);
  }
  if (fairy->cards < step->requireCardCount) throw Refusal("TEXT_SERVER_FAIRY_CARDS_SHORT", Refusal::Then::Continue);
  // A guild at level 4 can raise a fairy from 3 to 4, but not from 4 to 5.
  if (fairy->level >= GuildLevelOf(call, guild.gxp)) {
    throw Refusal("TEXT_SERVER_FAIRY_GUILD_LEVEL", Refusal::Then::Continue);
  }
  if (guild.gcoin < cost.priceValue) throw Refusal("TEXT_SERVER_GUILD_COIN_SHORT", Refusal::Then::Continue);

  guild.gcoin -= cost.priceValue;
  // Surplus cards stay for the next level: 13 donated against 10 required leaves 3.
  fairy->cards -= step->requireCardCount;
  ++fairy->level;
  call.guilds.SavePart(guild.id, fairies);
  call.guilds.Save(guild);
}

}  // namespace tambrel::server
