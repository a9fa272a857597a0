#pragma once

#include <span>
#include <string>

#include "records/guild_payloads.h"
#include "records/tables/object_rows.h"

namespace tambrel {

// A fairy of the player's guild, which grows on donated cards.
struct GuildFairyData {
  explicit GuildFairyData(const P_GuildFairy& payload);

  // 0 at the top level.
  int GetLevelUpRequireCardCount() const;
  bool IsCompletedLevelUp() const;
  // Empty for a fairy that the table does not list.
  std::span<const AbilityData> GetAbilityDatas() const;

  int fairyIndex = 0;
  std::string resourceID;
  int level = 0;
  // Donations towards the next level.
  int exp = 0;
  // The card that it accepts.
  std::string cardID;
};

// How many cards of one kind the player has donated today.
struct GuildFairyDonationData {
  static constexpr int MAX_DAILY_DONATION_COUNT = 10;
  static constexpr int EXP_PER_DONATION_COUNT = 10;

  explicit GuildFairyDonationData(const P_DonationCard& payload)
      : cardID(payload.cardId), donationCardCount(payload.donCardCount) {}

  bool IsPossibleDonate() const { return donationCardCount < MAX_DAILY_DONATION_COUNT; }

  std::string cardID;
  int donationCardCount = 0;
};

}  // namespace tambrel
