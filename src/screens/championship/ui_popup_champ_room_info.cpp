/*
 * Lets the player create a lobby or join one by the number typed in. Both ways first ask the web
 * server for a lobby server and connect the socket in the callback that goes with the request.
 * Submitting the field does the same as pressing the join button.
 */
#include "screens/championship/ui_popup_champ_room_info.h"

#include "core/web/web_server/web_server.h"
#include "engine/base/utf8.h"
#include "engine/widgets/text_input.h"
#include "socket/socket_manager.h"
#include "ui/widgets/captions.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr int kRoomNumberLength = 6;
constexpr char kHintKey[] = "POPUP_CHAMPROOMINFO_INPUT";
constexpr Color kHintColor = Color::FromBytes(160, 184, 191);

}  // namespace

DEFINE_COMPONENT(UIPopupChampRoomInfo) {
  FIELDS(inputRoom, btnJoin, btnCreateRoom, lblJoin, lblCreateRoom, lblRoomInfo, lblRoomNumber);
}

void UIPopupChampRoomInfo::OnStart() {
  Base::OnStart();
  btnCreateRoom->SetDelegateOnClick({this, &UIPopupChampRoomInfo::OnClickCreateRoom});
  btnJoin->SetDelegateOnClick({this, &UIPopupChampRoomInfo::OnClickJoin});
  inputRoom->onSubmit.Add({this, &UIPopupChampRoomInfo::OnClickJoin});
  inputRoom->onChange.Add({this, &UIPopupChampRoomInfo::RefreshInputStyle});
}

void UIPopupChampRoomInfo::Open() {
  Base::Open();
  InitInputLabel();
  SetCaptions({{lblJoin, "POPUP_CHAMPROOMINFO_JOIN"},
               {lblCreateRoom, "POPUP_CHAMPROOMINFO_CREATE"},
               {lblRoomInfo, "POPUP_CHAMPROOMINFO_TEXT"},
               {lblRoomNumber, "POPUP_CHAMPROOMINFO_NUMBER"}});
}

void UIPopupChampRoomInfo::InitInputLabel() {
  inputRoom->SetValue("");
  inputRoom->SetPlaceholder(TextDataManager::GetText(kHintKey));
  inputRoom->placeholderColor = kHintColor;
  RefreshInputStyle();
}

// Runs on each change of the text and after the field is emptied, so the small plain hint and the
// large outlined number never swap styles.
void UIPopupChampRoomInfo::RefreshInputStyle() {
  const bool isHint = inputRoom->Value().empty();
  inputRoom->fontSize = isHint ? 20 : 32;
  inputRoom->outlineWidth = isHint ? 0 : 3;
}

void UIPopupChampRoomInfo::OnClickCreateRoom() {
  const auto create = [] {
    // The manager is looked up when the callback runs, not at the tap; if there is none by then,
    // nothing happens.
    if (const Ref<SocketManager> socket = SocketManager::Instance()) socket->RequestConnectLobby();
  };
  WebServer::Instance()->SendFindLobbyServer("COOP", kAnyRoom, create, {});
}

void UIPopupChampRoomInfo::OnClickJoin() {
  const std::string room = inputRoom->Value();
  // The length counts UTF-16 units, so "12345" is refused. The hint's own text is refused too,
  // should the field hold it.
  if (Utf16Length(room) != kRoomNumberLength || room == TextDataManager::GetText(kHintKey)) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_CHAMPROOMINFO_INVALID_INPUT"),
                                           {this, &UIPopupChampRoomInfo::InitInputLabel});
  }
  // The number is captured by value, because the callback can run after this method has returned.
  const auto join = [room] {
    if (const Ref<SocketManager> socket = SocketManager::Instance()) socket->RequestConnectLobby(room);
  };
  WebServer::Instance()->SendFindLobbyServer("COOP", room, join, {});
}

}  // namespace tambrel
