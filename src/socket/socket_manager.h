#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The gateway to the socket servers.
class SocketManager : public Component {
 public:
  // PENDING: socket clients
  static Ref<SocketManager> Instance() { return InstanceSlot<SocketManager>(); }
  // Empty outside a room.
  std::string GetGameServerRoomNumber() const { return {}; }
  void ConnectByScene(const std::string& /*targetSceneName*/) {}
};

}  // namespace tambrel
