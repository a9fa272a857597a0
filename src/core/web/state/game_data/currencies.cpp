/*
 * Copies the server's balance entries into the state and answers whether a price can be paid from
 * them. One table ties each server key to two members, the amount and its last change, and
 * parsing, clearing and price checks all go through it. A failed price check can open a question
 * whose callback goes on to GoToShop, with shopType carrying the wanted currency from one to the
 * other. The remaining methods turn the account tables and the daily gold into levels, bonuses and
 * display text.
 */
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/game_data_front_end.h"
#include "engine/base/log.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// One thing that the server keeps a count of.
struct Balance {
  std::string_view key;
  int SignedInData::* change;
  int GameData::* amount;
  // Whether IsEnoughPrice takes prices in it.
  bool isCurrency;
};

// Pointers to members let one row serve both reading and writing. EXP, SPECIALTICKET and
// CHALLENGEKEY are parsed like the rest, but IsEnoughPrice refuses prices in them.
constexpr Balance kBalances[] = {
    {"GOLD", &GameData::changed_Gold, &GameData::gold, true},
    {"RUBY", &GameData::changed_Ruby, &GameData::ruby, true},
    {"CRYSTAL", &GameData::changed_Crystal, &GameData::crystal, true},
    {"BESTBOXTICKET", &GameData::changed_BestboxTicket, &GameData::bestboxticket, true},
    {"HIGHESTBOXTICKET", &GameData::changed_HighestboxTicket, &GameData::highestboxTicket, true},
    {"EQUIPMENTTICKET", &GameData::changed_EquipmentboxTicket, &GameData::equipmentboxticket, true},
    {"EXP", &GameData::changed_Exp, &GameData::exp, false},
    {"SPECIALTICKET", &GameData::changed_specialTicket, &GameData::specialTicket, false},
    {"CHALLENGEKEY", &GameData::changed_Challengekey, &GameData::challengekey, false},
};

constexpr float kDailyGoldWarningShare = 0.75f;

const Balance* FindBalance(std::string_view key) {
  const auto found = std::ranges::find(kBalances, key, &Balance::key);
  return found == std::end(kBalances) ? nullptr : found;
}

// The entry "GOLD" reads "GOLD:1200,CHANGED:-300". A part that is left out is 0.
void ApplyPlayerEntry(GameData& state, const std::string& key, std::string_view text) {
  int amount = 0;
  int change = 0;
  for (const auto& [name, number] : SplitPairs(text, ',', ':')) {
    if (name == key) {
      amount = Util::ParseInt(number);
    } else if (name == "CHANGED") {
      change = Util::ParseInt(number);
    } else if (name == "COUNT" && key == "MSG") {
      state.messageCount = Util::ParseInt(number);
    }
  }
  // A key without a row, such as MSG, leaves the balances alone.
  if (const Balance* balance = FindBalance(key)) {
    state.*balance->amount = amount;
    state.*balance->change = change;
  }
  // The level is derived again from the total EXP of each entry; if no account row matches, it
  // becomes 0.
  if (key == "EXP") {
    const AccountData* row = Tables().GetAccountDataByExp(amount);
    state.level = row ? row->level : 0;
  }
  // A gain raises the flag and a loss does not: CHANGED:-300 leaves it as it was. It then stays up
  // until ClearChangedDatas.
  if (change > 0) state.isChangedCurrency = true;
}

void TellShortfall(GameData& state, const std::string& currency, int64_t shortfall) {
  const std::string text = TextDataManager::GetText("TEXT_NOT_ENOUGH_CURRENCY_" + currency, shortfall);
  // The shop sells no crystals.
  if (currency == "CRYSTAL") return GameDataFrontEnd::Current().OpenMessage(text);
  // Must be set before the question opens, because the callback captures nothing and GoToShop
  // reads the currency from here.
  state.shopType = currency;
  GameDataFrontEnd::Current().OpenQuestion(text, [] { GameData::Get().GoToShop(); });
}

}  // namespace

void GameData::ParsePlayerDatas(const TextMap<std::string>& playerDatas) {
  // Zeroed first, since a key missing from this answer would otherwise keep the change of an
  // earlier one. The amounts themselves are kept.
  ClearChangedDatas();
  for (const auto& [key, text] : playerDatas) ApplyPlayerEntry(*this, key, text);
}

void GameData::ClearChangedDatas() {
  for (const Balance& balance : kBalances) this->*balance.change = 0;
  isChangedCurrency = false;
  tutorialRewardCardCount = 0;
}

bool GameData::IsEnoughPrice(const PriceData& price, bool isOnlyCheck) {
  if (price.isFree) return true;
  const Balance* balance = FindBalance(price.priceType);
  if (!balance || !balance->isCurrency) {
    Log::Error("PriceData error");
    return false;
  }
  // Widened to 64 bits so that the subtraction cannot overflow. With 1200 gold, a price of 1500
  // leaves a shortfall of 300, while a price of 1200 gives 0 and passes.
  const int64_t shortfall = int64_t{price.priceValue} - this->*balance->amount;
  if (shortfall < 1) return true;
  if (!isOnlyCheck) TellShortfall(*this, price.priceType, shortfall);
  return false;
}

bool GameData::IsEnoughSpecialTicket(int useSpecialTicket) const {
  if (specialTicket >= useSpecialTicket) return true;
  GameDataFrontEnd::Current().OpenMessage(TextDataManager::GetText("TEXT_NOT_ENOUGH_SPECIAL_TICKET"));
  return false;
}

void GameData::GoToShop() {
  if (GameDataFrontEnd::Current().OpenShop(shopType)) return;
  targetMenu = "SHOP";
  SceneManager::Instance()->LoadLobbyScene();
}

std::string GameData::GetDailyGoldText() const {
  if (dailyMaximumGold <= 0) return "";
  // The check above rules out a division by zero. The share must exceed the limit: 75 of 100 still
  // gives no text, 76 of 100 does.
  if (static_cast<float>(dailyGold) / static_cast<float>(dailyMaximumGold) <= kDailyGoldWarningShare) return "";
  return TextDataManager::GetText("UI_COMMON_DAILY_GOLD", Util::GetCommaString(dailyGold),
                                  Util::GetCommaString(dailyMaximumGold));
}

// The row count serves as the highest level, which relies on the table having one row per level.
int GameData::GetUserMaxLevel() { return static_cast<int>(Tables().GetAccountDatas().size()); }

float GameData::GetScoreBonusByAccountLevel() const { return ScoreBonusUpTo(Tables().GetAccountDatas(), level); }

}  // namespace tambrel
