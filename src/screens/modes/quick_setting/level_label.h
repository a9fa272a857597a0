#pragma once

#include <string_view>

#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"

namespace tambrel {

inline std::string LevelText(int level) { return Format("Lv.{0}", level); }

// The level with which an object runs in today's championship, in yellow if it is one of the specials.
inline void ShowLevelWithTodaySpecial(Label& label, std::string_view objectCode, int level, Color plainColor) {
  const int bonus = GameData::Get().GetChampionshipTodaySpecialBonusLevel(objectCode);
  label.SetText(LevelText(level + std::max(bonus, 0)));
  label.color = bonus < 1 ? plainColor : Color::FromRgb(0xF6E41E);
}

}  // namespace tambrel
