#pragma once

#include <string>

namespace tambrel {

// The coins that one kick knocks out of a box.
struct KickCoinData {
  KickCoinData() = default;
  KickCoinData(std::string currency, int worth);

  std::string type;
  int amount = 0;
  // The part of the amount that is shown as coins.
  int kickAmount = 0;
  int smallCoinCount = 0;
  int midiumCoinCount = 0;
  int largeCoinCount = 0;
  int totalCoinCount = 0;
};

}  // namespace tambrel
