/*
 * Runs the side menu, whose entries lead to other screens. Open shows the window and brings the
 * entries up to date. Events and options open directly, practice closes the menu first, and
 * friends and the top 100 fetch their data before their windows open.
 */
#include "screens/lobby/menu/ui_popup_menu.h"

#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_menu_button.h"
#include "screens/lobby/menu/ui_popup_option.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/social/ui_popup_friend.h"
#include "screens/social/ui_popup_top100.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupMenu) { FIELDS(btnCover, btnPractice, btnFriend, btnEvent, btnTop100, btnOption); }

void UIPopupMenu::OnStart() {
  Base::OnStart();
  btnCover->SetDelegateOnClick({this, &UIPopupMenu::Close});
  btnPractice->SetDelegateOnClick({this, &UIPopupMenu::OnClickPractice});
  btnFriend->SetDelegateOnClick({this, &UIPopupMenu::OnClickFriend});
  btnEvent->SetDelegateOnClick([] { UIPopupEvent::Instance()->Open(""); });
  btnTop100->SetDelegateOnClick({this, &UIPopupMenu::OnClickTop100});
  btnOption->SetDelegateOnClick([] { UIPopupOption::Instance()->Open(""); });
}

void UIPopupMenu::Open() {
  Base::Open();
  RefreshBadges();
}

void UIPopupMenu::RefreshBadges() {
  btnPractice->RefreshData("POPUP_MENU_PRACTICE", false, 0);
  btnFriend->RefreshData("POPUP_MENU_FRIEND", false, 0);
  // The only entry with a live count: 2 events show a badge with 2, and 0 shows no badge.
  btnEvent->RefreshData("POPUP_MENU_EVENT", false, GameData::Get().GetEventBadgeCount());
  btnTop100->RefreshData("POPUP_MENU_TOP100", false, 0);
  btnOption->RefreshData("POPUP_MENU_OPTION", false, 0);
}

void UIPopupMenu::OnClickPractice() {
  Close();
  Lobby::Instance()->GoPractice(true);
}

void UIPopupMenu::OnClickFriend() {
  // Opened from the request's callback, so that the list is not shown before its data has been
  // asked for and answered.
  const auto open = [] { UIPopupFriend::Instance()->Open(UIPopupFriend::Type::FRIENDLIST); };
  WebServer::Instance()->SendFriendDatas(0, {this, open});
}

void UIPopupMenu::OnClickTop100() {
  const Callback<> open{this, [] { UIPopupTop100::Instance()->Open(); }};
  // Two requests in a row: the second is sent from the first one's callback, and the window opens
  // from the second's. The inner callback is captured by value because it must outlive this
  // method.
  WebServer::Instance()->SendRequestTop100({this, [open] { WebServer::Instance()->SendAddFriendDatas(open); }});
}

}  // namespace tambrel
