/*
 * Breaks one kick's worth into coins to show, capping the amount first and then counting by
 * currency. The full worth stays in amount, and an unknown currency shows no coins.
 */
#include "ui/box/kick_coin_data.h"

#include <algorithm>

#include "ui/currency/bounce_coin_data.h"

namespace tambrel {

namespace {

constexpr int kMostGoldShown = 10'000;
constexpr int kMostGemsShown = 300;

}  // namespace

KickCoinData::KickCoinData(std::string currency, int worth) : type(std::move(currency)), amount(worth) {
  if (type == BounceCoinData::GOLD) {
    // Negative amounts become 0. Gold of 1,234 gives 4 small, 3 medium and 12 large coins, 19 in
    // all.
    kickAmount = std::clamp(amount, 0, kMostGoldShown);
    smallCoinCount = kickAmount % 10;
    midiumCoinCount = kickAmount % 100 / 10;
    largeCoinCount = kickAmount / 100;
  } else if (type == BounceCoinData::RUBY || type == BounceCoinData::CRYSTAL) {
    kickAmount = std::clamp(amount, 0, kMostGemsShown);
    // Each gem is one medium coin.
    midiumCoinCount = kickAmount;
  }
  totalCoinCount = smallCoinCount + midiumCoinCount + largeCoinCount;
}

}  // namespace tambrel
