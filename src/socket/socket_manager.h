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
  bool IsConnected() const { return false; }
  void StartGamePing() {}
  void RequestGamePing() {}
  void SendPause(float /*x*/, float /*y*/) {}
  void SendContinue() {}
  void SendFristStartTriger() {}
  void SendStartTriger() {}
  void SendPoint(float) {}
};

}  // namespace tambrel
