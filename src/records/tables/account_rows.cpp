/*
 * Builds records from table rows, looking each cell up by column name and converting it to the
 * field's type.
 */
#include "records/tables/account_rows.h"

namespace tambrel {

AccountData AccountData::Read(TableRow& row) {
  return {
      .level = row.Int("LEVEL"),
      .minExp = row.Int("MIN_EXP"),
      .maxExp = row.Int("MAX_EXP"),
      .scoreBonus = row.Float("SCORE_BONUS"),
      .ruby = row.Int("RUBY"),
      .gold = row.Int("GOLD"),
  };
}

GuildLevelData GuildLevelData::Read(TableRow& row) {
  return {
      .level = row.Int("LEVEL"),
      .minGXP = row.Int("MIN_GXP"),
      .maxGXP = row.Int("MAX_GXP"),
      .scoreBonus = row.Float("SCORE_BONUS"),
  };
}

PartnerRankData PartnerRankData::Read(TableRow& row) {
  return {.partnerRank = row.Int("RANK"), .partnerRankValue = row.Int("VALUE"), .rubyBouns = row.Int("RUBY_BONUS")};
}

GuildFairyAbilityData GuildFairyAbilityData::Read(TableRow& row) {
  using enum AbilityData::RateType;
  // The list holds two entries in column order, ABILITY1 at index 0, both parsed at the EveryLevel
  // rate.
  return {.id = row.Text("ID"),
          .resourceID = row.Text("RESOURCE_ID"),
          .abilityDatas = {AbilityData::Parse(row.Text("ABILITY1"), EveryLevel),
                           AbilityData::Parse(row.Text("ABILITY2"), EveryLevel)}};
}

DummyFriendData DummyFriendData::Read(TableRow& row) {
  // The condition's two halves come from one cell, and std::tie needs existing fields to assign
  // to, so the record is made first and filled in afterwards.
  DummyFriendData dummy{.id = row.Text("ID"), .npcID = row.Text("NPC_ID")};
  std::tie(dummy.conditionId, dummy.conditionValue) = row.Pair("CONDITION");
  dummy.rank = row.Int("RANK");
  dummy.league = row.Int("LEAGUE");
  return dummy;
}

}  // namespace tambrel
