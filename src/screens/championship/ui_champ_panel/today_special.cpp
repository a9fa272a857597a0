/*
 * Shows today's special objects on their cards and handles a request for another one. The request
 * remembers its side, and the answer uses it to find the new special in GameData and to pick a
 * sound by whether the team has that object.
 */
#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_championship_setting.h"
#include "screens/championship/ui_today_special_card.h"
#include "screens/lobby/lobby.h"

namespace tambrel {

void UIChampPanel::RefreshTodaySpecial() {
  const auto& specials = GameData::Get().championshipTodaySpecialDatas;
  // Stops at the shorter of the two lists: with two cards and one special, the second card is left
  // as it was.
  for (size_t side = 0; side < todayCards.size() && side < specials.size(); ++side) {
    todayCards[side]->Refresh(specials[side], uiChampionshipSetting->IsSelectedObject(specials[side].id));
  }
}

void UIChampPanel::RequestTodaySpecial(int side) {
  // The completion callback takes no argument, so the side is kept in the field until the answer
  // comes.
  todaySpecialIndex = side;
  WebServer::Instance()->SendRefreshChampionshipTodaySpecial(side,
                                                             {this, &UIChampPanel::OnCompleteRefreshTodaySpecial});
}

void UIChampPanel::OnCompleteRefreshTodaySpecial() {
  const Ref<Lobby> lobby = Lobby::Instance();
  lobby->RefreshMenuDatas();
  const auto& specials = GameData::Get().championshipTodaySpecialDatas;
  // The list may be shorter than the side asked for, or empty; then there is no object to judge
  // and no sound is played.
  if (todaySpecialIndex >= std::ssize(specials)) return;
  const bool isInTeam = uiChampionshipSetting->IsSelectedObject(specials[todaySpecialIndex].id);
  lobby->audioManager->PlaySound(isInTeam ? "SFX_UI_TODAYSPECIAL_OKAY" : "SFX_UI_TODAYSPECIAL_FAIL");
}

}  // namespace tambrel
