#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

class AudioManager;
class Camera;
class UICampPanel;
class UIChampWaitingPanel;
class UIEpisodePanel;
class UIGuildChatPanel;

// The controller of the lobby scene.
class Lobby final : public Component {
  COMPONENT(Lobby, Component);

 public:
  enum class MenuState {
    None,
    Lobby,
    Camp,
    Shop,
    Guild,
    Episode,
    Practice,
    PracticeHurdle,
    PracticeCharacter,
    PracticePattern,
    LeagueSelect,
    Thema,
    Championship,
    ChampWating,
    Special,
    Battle,
    Boss,
    Challenge
  };

  static Ref<Lobby> Instance() { return InstanceSlot<Lobby>(); }

  void OnCreate() override { ClaimInstance(*this); }
  void SetTouchable(bool value) { isTouchable = value; }

  // PENDING: lobby
  void OnStart() override;
  void GoBack() {}
  void GoShop(const std::string& /*shopType*/) {}
  MenuState GetMenuState() const { return MenuState::None; }
  bool IsExistOpenedPopup() const { return popupStack->IsExistOpenedPopup(); }
  void CloseByEscape() { popupStack->CloseByEscape(); }
  void CleanUpPanels() {}
  void RefreshMenuDatas() {}
  void ExecuteSystemAction(const std::string& /*action*/, const std::string& /*link*/) {}

  Ref<AudioManager> audioManager;
  Ref<Camera> lobbyMainCamera;
  Ref<PopupStack> popupStack;
  Ref<UICampPanel> uiCampPanel;
  Ref<UIChampWaitingPanel> uiChampWaitingPanel;
  Ref<UIEpisodePanel> uiEpisodePanel;
  Ref<UIGuildChatPanel> uiGuildChatPanel;
  bool isTouchable = true;
};

}  // namespace tambrel
