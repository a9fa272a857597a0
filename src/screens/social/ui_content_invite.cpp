/*
 * Turns the common inbox row into an invitation with a delete button and one of two answers.
 * INVITETYPE picks the answer: joining leads to the guild's profile popup, accepting leads through
 * a lobby server lookup to a socket connection. Both paths read their target from the message's
 * extra values when the button is tapped.
 */
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/message_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_content_inbox.h"
#include "screens/social/ui_popup_guild_profile.h"
#include "screens/social/ui_popup_inbox.h"
#include "socket/socket_manager.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentInvite) { FIELDS(btnJoin, btnDelete, btnAccept, joinText, deleteText, acceptText); }

void UIContentInvite::OnStart() {
  // The base call wires the tap on the sender's face, which would otherwise do nothing.
  Base::OnStart();
  btnJoin->SetPlaySound("SFX_COMMON_RECEIVE");
  btnJoin->SetDelegateOnClick({this, &UIContentInvite::OnClickJoin});
  btnAccept->SetDelegateOnClick({this, &UIContentInvite::OnClickAccept});
  btnDelete->SetDelegateOnClick({this, &UIContentInvite::OnClickDelete});
}

void UIContentInvite::RefreshData(std::shared_ptr<MessageData> message) {
  // The base writes the message's own title, which is replaced below; in the other order the
  // invitation's wording would be lost.
  Base::RefreshData(std::move(message));
  acceptText->SetText(TextDataManager::GetText("TEXT_COMMON_ACCEPT"));
  deleteText->SetText(TextDataManager::GetText("TEXT_COMMON_DELETE"));
  joinText->SetText(TextDataManager::GetText("TEXT_COMMON_JOIN"));
  // Both answers are hidden first, so that a row refreshed with another kind of invitation does
  // not keep the earlier button.
  btnJoin->SetActive(false);
  btnAccept->SetActive(false);

  // The name is the inviting guild's, or the inviting player's.
  const std::string inviter = EscapeMarkup(messageData->GetEtcValue("GUILDNAME"));
  // Any type other than "GUILD", an empty one included, is treated as an invitation to a room.
  if (messageData->GetEtcValue("INVITETYPE") == "GUILD") {
    lblTitle->SetText(TextDataManager::GetText("POPUP_INBOX_INVITE_GUILD", inviter));
    btnJoin->SetActive(true);
  } else {
    lblTitle->SetText(TextDataManager::GetText("POPUP_INBOX_INVITE_MULTIPLAY", inviter));
    btnAccept->SetActive(true);
  }
}

void UIContentInvite::OnClickJoin() {
  GameData& data = GameData::Get();
  // A player who already has a guild gets a notice, and no request is sent.
  if (data.guildData)
    return UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_INBOX_ALREADY_GUILD"));
  WebServer::Instance()->SendRequestGuildInfoDetail(
      messageData->GetEtcValue("GUILDID"),
      {this, [] { UIPopupGuildProfile::Instance()->Open(GameData::Get().searchGuildData, true); }});
}

void UIContentInvite::OnClickAccept() {
  // A league of 0 is refused here; 1 is the lowest that may accept.
  if (GameData::Get().championshipLeague < 1) {
    return UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_LIMIT"));
  }
  // The socket client takes the invitation away once the room has let the player in.
  const std::string roomNumber = messageData->GetEtcValue("ROOMNUMBER");
  // The room number is copied into the callback, so the reply still uses the tapped invitation's
  // room if the row shows another message by then.
  WebServer::Instance()->SendFindLobbyServer("COOP", roomNumber,
                                             {this,
                                              [roomNumber] {
                                                if (const auto sockets = SocketManager::Instance()) {
                                                  sockets->RequestConnectLobby(roomNumber);
                                                }
                                              }},
                                             {});
}

void UIContentInvite::OnClickDelete() {
  // Deleting sends the same accept request that letters and notices use for receiving, and
  // refreshes the inbox on the reply.
  WebServer::Instance()->SendAcceptMessage(messageData->id, {this, [] { UIPopupInbox::Instance()->RefreshDatas(); }});
}

}  // namespace tambrel
