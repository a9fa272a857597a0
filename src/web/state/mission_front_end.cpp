/*
 * Connects the mission code to the game's screens. GameScreens forwards each request to the lobby
 * or to a popup, and answers what is open at the moment. Current gives the front end held in the
 * world's state, which is GameScreens until Install puts another in its place.
 */
#include "web/state/mission_front_end.h"

#include <utility>

#include "app/scene_manager.h"
#include "engine/scene/world_state.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_global_mission_receptible.h"
#include "screens/meta/ui_popup_get_mission_scroll.h"
#include "screens/meta/ui_popup_mission.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "ui/windows/global_ui_manager.h"

namespace tambrel {
namespace {

// A missing stack counts as one with nothing open.
bool IsAnyOpen(Ref<PopupStack> stack) { return stack && stack->IsExistOpenedPopup(); }

class GameScreens final : public MissionFrontEnd {
 public:
  void RefreshMenus() override {
    // Without a lobby there are no menus to refresh, and the call does nothing.
    if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  }

  bool IsLobbyFree() override {
    const Ref<Lobby> lobby = Lobby::Instance();
    if (!lobby || SceneManager::Instance()->GetSceneName() != "Lobby") return false;
    // Only all three at once keep the toast waiting in the lobby: over one popup alone it comes down at the top.
    return !(IsAnyOpen(lobby->popupStack) && IsAnyOpen(GlobalUIManager::Instance()) &&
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

struct InstalledScreens {
  // The default lets Current dereference the pointer even if Install has not been called.
  std::shared_ptr<MissionFrontEnd> current = std::make_shared<GameScreens>();
};

}  // namespace

MissionFrontEnd& MissionFrontEnd::Current() { return *WorldState<InstalledScreens>().current; }

// The front end must not be null, since Current dereferences it without a test. A reference taken
// from Current earlier may dangle after this, as the old front end is released here.
void MissionFrontEnd::Install(std::shared_ptr<MissionFrontEnd> frontEnd) {
  WorldState<InstalledScreens>().current = std::move(frontEnd);
}

}  // namespace tambrel
