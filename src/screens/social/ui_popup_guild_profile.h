#pragma once

#include <memory>

#include "engine/scene/world_state.h"

namespace tambrel {

struct GuildData;

// Another guild: its details and members, and the way in for a player without a guild.
class UIPopupGuildProfile {
 public:
  // PENDING: guilds
  static UIPopupGuildProfile* Instance() { return &WorldState<UIPopupGuildProfile>(); }
  void Open(const std::shared_ptr<GuildData>& /*guild*/, bool /*isInvited*/) {}
};

}  // namespace tambrel
