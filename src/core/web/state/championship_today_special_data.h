#pragma once

#include <string>

#include "records/offer_payloads.h"

namespace tambrel {

// An object that runs with extra levels in today's championship.
struct ChampionshipTodaySpecialData {
  explicit ChampionshipTodaySpecialData(const P_TodaySpecial& special)
      : id(special.objId), bonusLevel(special.bonusLevel), refreshCount(special.refreshCount) {}

  // How the next change of this special is paid for.
  bool IsFree() const { return refreshCount < 2; }
  bool IsAD() const { return false; }

  std::string id;
  int bonusLevel;
  int refreshCount;
};

}  // namespace tambrel
