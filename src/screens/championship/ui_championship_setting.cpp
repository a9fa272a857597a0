/*
 * Keeps the team editor and the shared play setting in step. A local edit is copied into GameData;
 * a selection made in the waiting room is also sent to the server and redrawn there. Tab and
 * button refreshes add today's special bonus after the base has done its part.
 */
#include "screens/championship/ui_championship_setting.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/web/state/game_data.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"

namespace tambrel {

DEFINE_COMPONENT(UIChampionshipSetting) {}

bool UIChampionshipSetting::IsSelectedObject(std::string_view id) const {
  const PlaySetting& team = GetPlaySetting();
  // The id may stand anywhere in a code: "ab" is found in "ab_2". An empty id would match every
  // team.
  return std::ranges::any_of(std::array{&team.character, &team.ride, &team.pet, &team.capsule},
                             [id](const std::string* code) { return code->find(id) != std::string::npos; });
}

void UIChampionshipSetting::RefreshTabs() {
  Base::RefreshTabs();
  RefreshTabsChampionshipTodaySpecialBonusLevel();
  if (const Ref<UIChampPanel> panel = Lobby::Instance()->uiChampPanel) panel->RefreshTodaySpecial();
}

void UIChampionshipSetting::RefreshButtons() {
  Base::RefreshButtons();
  RefreshButtonsChampionshipTodaySpecialBonusLevel();
}

void UIChampionshipSetting::RefreshLocalSetting(const std::string& id) {
  Base::RefreshLocalSetting(id);
  // Assigns through the returned reference, which changes the shared setting itself.
  GameData::Get().CurPlaySetting() = GetPlaySetting();
}

void UIChampionshipSetting::OnSelectButton(std::string id) {
  Base::OnSelectButton(std::move(id));
  const Ref<Lobby> lobby = Lobby::Instance();
  // In other menus there is no room to inform, so the base's work is enough.
  if (lobby->GetMenuState() != Lobby::MenuState::ChampWating) return;
  if (const Ref<SocketManager> socket = SocketManager::Instance()) socket->RequestChangePlayerSetting();
  if (lobby->uiChampWaitingPanel) lobby->uiChampWaitingPanel->RefreshUserDatas();
}

}  // namespace tambrel
