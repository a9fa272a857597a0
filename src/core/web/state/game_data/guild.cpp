/*
 * Fills and reads the guild part of the state: fairies, donation cards, the gains from an answer
 * and the score bonus of the guild's level. The getters give null or 0 when there is no match or
 * no guild.
 */
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "engine/base/math.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

constexpr std::chrono::hours kWaitBeforeDonating{24};

}  // namespace

void GameData::QuitGuild() {
  // A null guildData means no guild, as GetScoreBonusByGuildLevel assumes. The lists go with it,
  // so that nothing of the old guild remains.
  guildData = nullptr;
  guildChatList.clear();
  guildFairyDatas.clear();
  guildFairyDonationDatas.clear();
}

void GameData::ParseGuildFairyData(const WireList<P_GuildFairy>& fairies) {
  // An absent list keeps the stored fairies, while one that is present but empty clears them.
  if (fairies) guildFairyDatas = MakeRecords<GuildFairyData>(*fairies);
}

void GameData::ParseGuildDonationData(const WireList<P_DonationCard>& donations) {
  if (donations) guildFairyDonationDatas = MakeRecords<GuildFairyDonationData>(*donations);
}

std::shared_ptr<GuildFairyData> GameData::GetGuildFairyData(int index) const {
  return index >= 0 && index < std::ssize(guildFairyDatas) ? guildFairyDatas[index] : nullptr;
}

std::shared_ptr<GuildFairyDonationData> GameData::GetGuildFairyDonationData(std::string_view cardID) const {
  return FindRecord(guildFairyDonationDatas, &GuildFairyDonationData::cardID, cardID);
}

int GameData::GetDonationLimitLeftSec() const {
  // Having joined 20 hours ago leaves 4 hours, or 14400 seconds. After 30 hours the difference is
  // negative and becomes 0.
  const auto left = std::chrono::floor<std::chrono::seconds>(guildJoinTime + kWaitBeforeDonating - GetNowDateTime());
  return std::max(Saturate(left.count()), 0);
}

void GameData::ParseGuildGoodsData(const WireList<std::string>& goods) {
  for (const std::string& entry : OrEmpty(goods)) {
    const std::optional<TextPair> gain = SplitPair(entry, ':');
    // Entries that do not split are skipped. "GXP:50" sets changed_GuildExp to 50; values are
    // overwritten and not added up.
    if (!gain) continue;
    if (gain->key == "GXP") changed_GuildExp = Util::ParseInt(gain->value);
    if (gain->key == "GCOIN") changed_GuildCoin = Util::ParseInt(gain->value);
  }
}

float GameData::GetScoreBonusByGuildLevel() const {
  return guildData ? ScoreBonusUpTo(Tables().GetGuildLevelDatas(), guildData->guildLevel) : 0;
}

}  // namespace tambrel
