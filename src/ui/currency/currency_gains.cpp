#include "ui/currency/currency_gains.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

struct GainKind {
  const char* rewardKey;
  int GameData::* inStore;  // The guild's two come only from reward texts.
  const char* boxTextKey = nullptr;
};

// By Gain.
constexpr GainKind kKinds[kGainCount] = {
    {"EXP", &GameData::changed_Exp},
    {"RUBY", &GameData::changed_Ruby},
    {"GOLD", &GameData::changed_Gold},
    {"CRYSTAL", &GameData::changed_Crystal},
    {"BESTBOXTICKET", &GameData::changed_BestboxTicket, "TEXT_CURRENCY_BOX"},
    {"HIGHESTBOXTICKET", &GameData::changed_HighestboxTicket, "TEXT_CURRENCY_BOX_2"},
    {"", &GameData::tutorialRewardCardCount},
    {"SPECIALTICKET", &GameData::changed_specialTicket},
    {"GXP", nullptr},
    {"GCOIN", nullptr},
    {"EQUIPMENTTICKET", &GameData::changed_EquipmentboxTicket, "TEXT_CURRENCY_BOX_3"},
    {"CHALLENGEKEY", &GameData::changed_Challengekey},
};

void LeaveOutLevelRewards(CurrencyGains& gains, const GameData& store) {
  const AccountData* before = Tables().GetAccountDataByExp(int64_t{store.exp} - store.changedExpWhenLevelUp);
  if (!before) return;
  for (const AccountData& row : Tables().GetAccountDatas()) {
    if (row.level <= before->level || row.level > store.level) continue;
    gains[Gain::Ruby] -= row.ruby;
    gains[Gain::Gold] -= row.gold;
  }
}

}  // namespace

CurrencyGains CurrencyGains::FromStore() {
  const GameData& store = GameData::Get();
  CurrencyGains gains;
  for (int i = 0; i < kGainCount; ++i) {
    if (kKinds[i].inStore) gains.amounts[i] = store.*kKinds[i].inStore;
  }
  if (store.isLevelUp) LeaveOutLevelRewards(gains, store);
  return gains;
}

CurrencyGains CurrencyGains::FromRewardTexts(const std::vector<std::string>& rewards) {
  CurrencyGains gains;
  for (const std::string& text : rewards) {
    const std::optional<TextPair> reward = SplitPair(text, ':');
    if (!reward || reward->key.empty()) continue;
    const GainKind* kind = std::ranges::find(kKinds, reward->key, &GainKind::rewardKey);
    if (kind != std::end(kKinds)) gains.amounts[kind - kKinds] = Util::ParseInt(reward->value);
  }
  return gains;
}

bool CurrencyGains::IsAnyAboveZero() const { return std::ranges::max(amounts) > 0; }

const char* RewardKeyOf(Gain gain) { return kKinds[static_cast<int>(gain)].rewardKey; }

const char* BoxTextKeyOf(Gain gain) { return kKinds[static_cast<int>(gain)].boxTextKey; }

}  // namespace tambrel
