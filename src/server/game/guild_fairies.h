#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/guild_payloads.h"
#include "server/command_table.h"
#include "server/game/guild_experience.h"
#include "server/game/guilds.h"
#include "server/game/purse.h"

namespace tambrel::server {

// One of a guild's fairies: it takes the cards of one object, and rises a level for a price once enough have come.
struct GuildFairy {
  int fairyId = 0;  // 1 to kFairyCount, the row of the fairy ability table.
  int level = 1;
  int cards = 0;  // Donated since the last level.
  std::string cardId;
  int64_t totalCards = 0;
  JSON_FIELDS(fairyId, level, cards, cardId, totalCards);
};

// A guild's fairies, made with the guild.
struct GuildFairies {
  static constexpr std::string_view kDocumentName = "fairies";
  static constexpr int kFairyCount = 5;

  // Made on first use: each fairy takes the cards of another object of the game, drawn once for the guild. The
  // server's own guilds' fairies have risen with them.
  static GuildFairies Of(Call& call, const Guild& guild);

  GuildFairy* Taking(std::string_view cardId);
  std::vector<P_GuildFairy> Listed() const;

  std::vector<GuildFairy> fairies;
  JSON_FIELDS(fairies);
};

// The cards that the player has donated today, by card. Kept with the player, so that a new guild gives no new day.
struct CardDonations {
  static constexpr std::string_view kDocumentName = "cardDonations";
  static constexpr int kPerCardPerDay = 10;

  // Today's, with yesterday's counts gone.
  static CardDonations Of(Call& call);

  int day = 0;
  TextMap<int> counts;
  JSON_FIELDS(day, counts);
};

// For every fairy's card, today's count, 0 included.
std::vector<P_DonationCard> DonationRecords(const GuildFairies& fairies, const CardDonations& donations);

// Gives `count` of the player's cards to the fairy that takes them: 1 to what is left of today's ten, no more than
// owned, and not in the first day after joining. The player gains experience, and the guild and the member the
// goods answered. Refuses the command otherwise. Saves the guild, its fairies and the player's cards.
GuildGoods DonateCards(Call& call, Purse& purse, Guild& guild, std::string_view cardId, int count);

// Raises a fairy a level: by a submaster or the master, at the price of the level-up table's row of its level, paid in
// guild coin, with the row's cards donated and the fairy below the guild's level. Refuses the command otherwise.
// Saves the guild and its fairies.
void LevelUpFairy(Call& call, Guild& guild, int fairyId, std::string_view price);

}  // namespace tambrel::server
