#pragma once

#include <vector>

#include "run/stage/game_object_manager/pool.h"
#include "screens/lobby/run/lobby_object.h"

namespace tambrel {

// One short effect of the lobby's run. It stays where it was started.
class LobbyGlobalEffect final : public LobbyObject {
  COMPONENT(LobbyGlobalEffect, LobbyObject);

 public:
  float endTime = 0;
};

// The pools of those effects.
class LobbyGlobalEffectManager final : public Component {
  COMPONENT(LobbyGlobalEffectManager, Component);

 public:
  // In the order of the template's sources.
  enum class Kind { JUMP, DOUBLE_JUMP, A_RAINBOW_STOOLJUMP };

  void OnCreate() override;
  void StartEffect(Kind kind, float x, float y);
  void Refresh(const LobbyObject& player);

 private:
  std::vector<Ref<LobbyGlobalEffect>> effectSources;
  std::vector<Pool<LobbyGlobalEffect>> effects;
};

}  // namespace tambrel
