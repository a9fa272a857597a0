#pragma once

#include <optional>
#include <string>

#include "core/web/state/game_data.h"
#include "engine/base/format.h"

namespace tambrel {

// The line under a server's name: who was last played there. Empty without a backup.
inline std::string AccountSummary(const std::optional<GameData::LocalAccount>& backup) {
  return backup ? Format("{0} / RANK.{1}", backup->nickname, backup->level) : std::string();
}

}  // namespace tambrel
