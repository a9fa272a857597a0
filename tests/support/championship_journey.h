#pragma once

#include <cstdint>
#include <string>

#include "core/app/system_popup_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_championship_box.h"
#include "support/journey.h"

namespace tambrel {

// A journey through the championship's screens, whose runs are reported to the server without being played.
class ChampionshipJourney : public Journey {
 protected:
  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  void OpenPanel() { Play("tap uiChampionshipButton/btnBase\n until UIChampPanel\n gone UIPopupLeagueLoading"); }

  // With the least score that reaches the league, some seconds after its start: the server refuses a score that no
  // run could make so soon.
  void ReportRunReaching(int league) {
    const P_PlaySetting team = Data().CurPlaySetting().GetPlaySetting();
    const Ref<WebServer> server = WebServer::Instance();
    bool isStarted = false;
    server->SendPlayGame(team, 0, "NORMAL", 1, [&] { isStarted = true; }, {});
    driver->Until([&] { return isStarted; }, "the run to start");
    driver->Wait(10);
    bool isDone = false;
    server->SendFinishGame(false, Tables().GetChampionshipCutLineScore(league), 0, 0, 60, team, {}, {},
                           [&] { isDone = true; }, {});
    driver->Until([&] { return isDone; }, "the run to be counted");
  }

  // A box that can be opened greets a player who comes back, once a day; it is closed here, and opened by the lobby's
  // box when a journey wants it.
  void ComeBackAfter(TimeSpan absence) {
    Launch(absence);
    SignIn();
    Play("wait 1");
    // Other windows may stand over it.
    if (Shows("UIPopupChampionshipBox")) UIPopupChampionshipBox::Instance()->Close();
  }

  // Ends in the lobby, with the placement seen.
  // A placement from the fourth league up offers the league packages while they are on sale.
  void JoinLeague(int league) {
    SignIn();
    ReportRunReaching(league);
    ComeBackAfter({});
    Play("until uiLeague/btnClose");
    Play("wait 0.5");
    if (Shows("UIPopupChampionshipPackage")) {
      Play("tap UIPopupChampionshipPackage/btnClose\n gone UIPopupChampionshipPackage");
    }
    Play("tap uiLeague/btnClose\n gone UIPopupLastLeague");
    // The run may have reached missions: their toast comes once the lobby is free, and takes the back key while it
    // shows.
    if (driver->StepUntil([] { return !FindVisible("UIGlobalMissionReceptible").empty(); }, 1)) {
      Play("gone UIGlobalMissionReceptible 10");
    }
  }

  // Takes the rewards, and any rank that they bring, until the results offer their next page.
  void AwaitNextButton() {
    Play("until uiLastRanking/btnNext\n wait 2.5");
    if (!Shows("UIGlobalLevelUp")) return;
    // What the new rank earns is asked for as the popup goes, under the blocking overlay, which takes no back key.
    Play("tap btnCollect\n gone UIGlobalLevelUp");
    driver->Until([] { return !SystemPopupManager::Instance()->IsLoading(); }, "the rank's requests");
  }
};

}  // namespace tambrel
