#include "ui/currency/bounce_coin_data.h"

namespace tambrel {
namespace {

struct CoinSize {
  int value;
  float scale;
  float effectScale;
};

constexpr CoinSize kGoldSizes[] = {{1, 0.35f, 1.0f}, {10, 0.5f, 1.5f}, {100, 0.7f, 2.0f}};
constexpr CoinSize kGemSize = {1, 0.5f, 1.5f};

}  // namespace

BounceCoinData::BounceCoinData(std::string_view type, CoinType coinType) : type(type) {
  const CoinSize& size = type == GOLD ? kGoldSizes[coinType] : kGemSize;
  coinValue = size.value;
  coinScale = size.scale;
  acquireEffectScale = size.effectScale;
}

}  // namespace tambrel
