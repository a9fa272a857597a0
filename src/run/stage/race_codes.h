#pragma once

#include <string>

#include "core/resources/game_tables.h"

namespace tambrel {

// A code that another member of a race sent for a character, ride, pet or capsule, in its bare form ("R002") or as
// one of its costumes ("R002_C1"). Any other text stands for none, so that a peer cannot make us load what we lack.
inline bool IsKnownCostume(const std::string& code) {
  if (code.empty()) return false;
  const StaticData& tables = Tables();
  return tables.GetCostumeDetailData(code) || tables.GetCostumeDetailData(code + "_C1");
}

}  // namespace tambrel
