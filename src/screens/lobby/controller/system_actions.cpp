/*
 * Runs the actions that banners and the stored target menu name by text. ExecuteSystemAction cuts
 * the text into a name and an option, wraps them with the lobby and the link in an Order, and
 * looks the name up in kSystemActions. The entry found then moves the lobby to a screen, opens a
 * popup, or leaves the scene or the game. FRIEND and MISSION first ask the server for fresh data,
 * and open their popup from the answer.
 */
#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/deployment.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_option.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/meta/ui_popup_mission.h"
#include "screens/social/ui_popup_friend.h"
#include "screens/social/ui_popup_inbox.h"
#include "ui/overlays/ui_global_review.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Lives on the stack of ExecuteSystemAction, so an entry that waits for the server must not keep a
// reference to it.
struct Order {
  Lobby& lobby;
  std::string option;
  // Kept apart from the option because the action text is split at colons, which would cut an
  // address in pieces.
  std::string link;
};

struct SystemAction {
  std::string_view name;
  void (*run)(const Order&);
};

// The popup's tab named by the option that the lobby keeps when the answer comes, or else its first.
template <class Popup, class Tab>
Callback<> OpeningOnTab(const Order& order) {
  // Stored in the lobby because the order is gone when the answer comes. The callback captures the
  // lobby alone and reads the option from there, so a later order overwrites the option of one
  // still waiting.
  order.lobby.systemActionOption = order.option;
  Lobby& lobby = order.lobby;
  return {&lobby, [&lobby] {
            Tab tab{};
            // For a name that is not in the enum Boost returns false and leaves tab untouched, so
            // the popup opens on the value-initialised Tab.
            boost::describe::enum_from_string(lobby.systemActionOption.c_str(), tab);
            Popup::Instance()->Open(tab);
          }};
}

// The store page is a setting of the build. Without one the prompt's review button would close the prompt and report
// a review begun while no page opened, so the player is told instead.
void OpenReview(const Order&) {
  const std::string& store = Deployment::Current().storeAddress;
  if (store.empty())
    return UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("GLOBAL_REVIEW_NOT_AVAILABLE"));
  UIGlobalReview::Instance()->Open(store);
}

// Names must match exactly, capitals included. The lambdas capture nothing, which lets them become
// plain function pointers in a constexpr table; whatever an entry needs has to come through the
// Order. LEAGUESELECT and CHAMPIONSHIP lead to the same place.
constexpr SystemAction kSystemActions[] = {
    {"LOBBY", [](const Order& o) { o.lobby.GoLobby(); }},
    {"CAMP", [](const Order& o) { o.lobby.GoCamp(o.option); }},
    {"SHOP", [](const Order& o) { o.lobby.GoShop(o.option); }},
    {"GUILD", [](const Order& o) { o.lobby.GoGuild(); }},
    {"PRACTICE", [](const Order& o) { o.lobby.GoPractice(false); }},
    {"PRACTICEHURDLE", [](const Order& o) { o.lobby.GoPracticeHurdle(false, true); }},
    {"PRACTICECHARACTER", [](const Order& o) { o.lobby.GoPracticeCharacter(false, true); }},
    {"PRACTICEPATTERN", [](const Order& o) { o.lobby.GoPracticePattern(false, true); }},
    {"EPISODE", [](const Order& o) { o.lobby.GoEpisode(o.option); }},
    {"LEAGUESELECT", [](const Order& o) { o.lobby.GoChampionship(); }},
    {"THEMA", [](const Order& o) { o.lobby.GoThema(); }},
    {"CHAMPIONSHIP", [](const Order& o) { o.lobby.GoChampionship(); }},
    {"SPECIAL", [](const Order& o) { o.lobby.GoSpecial(false); }},
    {"BATTLE", [](const Order& o) { o.lobby.GoBattle(true); }},
    {"BOSS", [](const Order& o) { o.lobby.GoBoss(); }},
    {"CHALLENGE", [](const Order& o) { o.lobby.GoChallenge(); }},
    {"INBOX", [](const Order&) { UIPopupInbox::Instance()->Open(UIPopupInbox::State::Default); }},
    {"FRIEND",
     [](const Order& o) {
       WebServer::Instance()->SendFriendDatas(0, OpeningOnTab<UIPopupFriend, UIPopupFriend::Type>(o));
     }},
    {"MISSION",
     [](const Order& o) {
       WebServer::Instance()->SendRefreshMissionData(OpeningOnTab<UIPopupMission, UIPopupMission::MissionType>(o));
     }},
    {"EVENT", [](const Order& o) { UIPopupEvent::Instance()->Open(o.option); }},
    {"OPTION", [](const Order& o) { UIPopupOption::Instance()->Open(o.option); }},
    // The web view and the device both refuse any address but http and https.
    {"WEBVIEW", [](const Order& o) { UIGlobalWebView::Instance()->Open(o.link); }},
    {"LINK", [](const Order& o) { OpenInBrowser(o.link); }},
    {"REVIEW", OpenReview},
    {"REVIEW_NATIVE", OpenReview},
    {"RESTART", [](const Order&) { SceneManager::Instance()->LoadTitleScene(); }},
    {"QUIT", [](const Order&) { Application::Quit(); }},
};

}  // namespace

void Lobby::ExecuteSystemAction(const std::string& action, const std::string& link) {
  if (action.empty()) return;
  const std::vector<std::string> pieces = Split(action, ':');
  // SHOP:A gives the name SHOP and the option A, SHOP alone an empty option, and in SHOP:A:B the B
  // is ignored.
  const Order order{*this, pieces.size() > 1 ? pieces[1] : "", link};
  Log::Debug("action: {0}, option: {1}", pieces[0], order.option);
  // The projection compares the text of each entry's name. An unknown name has no effect beyond
  // the debug line above.
  const auto found = std::ranges::find(kSystemActions, pieces[0], &SystemAction::name);
  if (found != std::end(kSystemActions)) found->run(order);
}

}  // namespace tambrel
