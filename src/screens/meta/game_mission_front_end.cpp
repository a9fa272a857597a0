/*
 * Answers what the mission code asks about the game's screens, and opens its toast and its scroll
 * popup, by passing each call to the screen concerned. The class is local to this file, so other
 * code meets it through the MissionFrontEnd interface.
 */
#include <utility>

#include "core/app/scene_manager.h"
#include "core/web/state/mission_front_end.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_global_mission_receptible.h"
#include "screens/meta/ui_popup_get_mission_scroll.h"
#include "screens/meta/ui_popup_mission.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "ui/windows/global_ui_manager.h"

namespace tambrel {
namespace {

class GameScreens final : public MissionFrontEnd {
 public:
  void RefreshMenus() override {
    // Without a lobby there are no menus to refresh, and the call does nothing.
    if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  }

  bool IsLobbyFree() override {
    const Ref<Lobby> lobby = Lobby::Instance();
    // A lobby object is not enough: the current scene must be the lobby's as well.
    if (!lobby || SceneManager::GetSceneName() != SceneManager::LOBBY) return false;
    // Only all three at once hold the toast back: a lobby popup, an overlay and the loading screen.
    return !(lobby->IsExistOpenedPopup() && GlobalUIManager::Instance()->IsExistOpenedPopup() &&
             SceneManager::Instance()->IsLoading());
  }

  bool IsTutorialOpen() override { return UIPopupTutorial::IsOpen(); }

  bool IsMissionPopupOpen() override { return UIPopupMission::IsOpen(); }

  void OpenToast(const TextMap<MissionList>& missionsByGroup) override {
    UIGlobalMissionReceptible::Instance()->Open(missionsByGroup);
  }

  void OpenScroll(const std::shared_ptr<MissionData>& scroll, Callback<> onClosed) override {
    UIPopupGetMissionScroll::Instance()->Open(scroll, std::move(onClosed));
  }
};

// No line here reads this object. It is there for what its construction does, which ties
// GameScreens to the interface.
const MissionFrontEnd::GameOwn<GameScreens> kGameScreens;

}  // namespace
}  // namespace tambrel
