#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// What one coin out of a box is worth, and how large it is.
struct BounceCoinData {
  static constexpr std::string_view GOLD = "GOLD";
  static constexpr std::string_view RUBY = "RUBY";
  static constexpr std::string_view CRYSTAL = "CRYSTAL";
  enum CoinType { COIN_TYPE_SMALL, COIN_TYPE_MEDIUM, COIN_TYPE_LARGE };

  BounceCoinData() = default;
  // Only gold comes in sizes.
  BounceCoinData(std::string_view type, CoinType coinType);

  std::string type;
  int coinValue = 0;
  float coinScale = 0;
  // The scale at which its flight into the currency bar starts.
  float acquireEffectScale = 0;
};

}  // namespace tambrel
