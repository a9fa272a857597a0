#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class AudioManager;
class Camera;
class PopupStack;

// The controller of the lobby scene.
class Lobby final : public Component {
  COMPONENT(Lobby, Component);

 public:
  static Ref<Lobby> Instance() { return InstanceSlot<Lobby>(); }

  void OnCreate() override { ClaimInstance(*this); }
  void SetTouchable(bool value) { isTouchable = value; }

  // PENDING: lobby
  void GoBack() {}
  void RefreshMenuDatas() {}
  void ExecuteSystemAction(const std::string& /*action*/, const std::string& /*link*/) {}

  Ref<AudioManager> audioManager;
  Ref<Camera> lobbyMainCamera;
  Ref<PopupStack> popupStack;
  bool isTouchable = true;
};

}  // namespace tambrel
