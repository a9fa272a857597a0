#pragma once

#include <string>
#include <string_view>

#include "records/tables/parsing.h"

namespace tambrel {

// The option line of one map: "NAME:Meadow,THEME:1".
struct GameMapOptionData {
  static constexpr int OPENING_KEEPGOING = 0;
  static constexpr int OPENING_CLICKTOSTART = 1;

  explicit GameMapOptionData(std::string_view line) : optionData(Util::StringToDictionary(line)) {}

  // The whole line, with the keys that have no field here.
  OptionDictionary optionData;
  std::string stageName = optionData.ValueOr("NAME");
  std::string theme = optionData.ValueOr("THEME", "0");
  float speed = Util::ParseFloat(optionData.ValueOr("SPEED", "30"));
  int openingType = Util::ParseInt(optionData.ValueOr("OPENING"));
  float dot = Util::ParseFloat(optionData.ValueOr("DPS", "1"));
};

}  // namespace tambrel
