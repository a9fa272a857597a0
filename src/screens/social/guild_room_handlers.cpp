// What the community server's messages show: the friends' presence, the guild's room and chat on its panel and page,
// kick-outs and invitations to a game.

#include <memory>
#include <string>

#include "core/resources/text_data_manager.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "protocol/messages.h"
#include "run/stage/game_play.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_global_invite_game.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "screens/social/ui_guild_info.h"
#include "screens/social/ui_guild_panel.h"
#include "socket/socket_handlers.h"
#include "socket/socket_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The panel belongs to the lobby, so this is null when there is no lobby, and callers must test
// it.
Ref<UIGuildChatPanel> ChatPanel() {
  const auto lobby = Lobby::Instance();
  return lobby ? lobby->uiGuildChatPanel : nullptr;
}

// False without a lobby, so a true answer also tells the caller that the lobby exists.
bool IsLobbyIn(Lobby::MenuState state) {
  const auto lobby = Lobby::Instance();
  return lobby && lobby->GetMenuState() == state;
}

bool IsPanelOpen(const Ref<UIGuildChatPanel>& panel) { return panel && panel->IsOpenPanel(); }

// The guild's info page shows the same count of members on line as the chat's header.
void RefreshGuildPageOnlineCount() {
  const auto lobby = Lobby::Instance();
  if (!lobby || !lobby->uiGuildPanel) return;
  if (const Ref<UIGuildInfo> page = lobby->uiGuildPanel->GetGuildInfo()) page->RefreshOnlineCount();
}

void OnLogin(SocketManager& socket, const Protocol::CS2C_RESP_LOGIN&) {
  // A login can complete while the guild page or the chat is already on screen, so the guild room
  // status is requested here for whichever is showing.
  if (IsLobbyIn(Lobby::MenuState::Guild) || IsPanelOpen(ChatPanel())) {
    socket.RequestUpdateStatus(SocketManager::STATUS_GUILD_ROOM);
  }
}

// Of the others: the own one the socket client keeps.
void OnStatusUpdated(SocketManager&, const Protocol::CS2C_STATUS_UPDATED& update) {
  const std::string playerId(Text(update.PlayerId()));
  if (playerId == WebServer::Instance()->UserID()) return;
  const UserStatus status = SocketManager::GetPlayerStatus(std::string(Text(update.Status())));
  // The status goes straight to whichever of the two championship screens is current. In any other
  // menu the update changes nothing here.
  const auto lobby = Lobby::Instance();
  if (lobby && lobby->GetMenuState() == Lobby::MenuState::Championship) {
    if (lobby->uiChampPanel) lobby->uiChampPanel->RefreshRankingFriendStatus(playerId, status);
  } else if (lobby && lobby->GetMenuState() == Lobby::MenuState::ChampWating) {
    if (lobby->uiChampWaitingPanel) lobby->uiChampWaitingPanel->RefreshInviteFriendStatus(playerId, status);
  }
}

void OnGuildRoom(SocketManager&, const Protocol::CS2C_RESP_GUILD_ROOM&) {
  RefreshGuildPageOnlineCount();
  const auto panel = ChatPanel();
  // The page's count above is refreshed in every menu, but the chat panel is left alone while the
  // guild menu is showing.
  if (IsLobbyIn(Lobby::MenuState::Guild) || !Lobby::Instance() || !panel) return;
  if (panel->IsShowPanel()) panel->RefreshStatus(UIGuildChatPanel::Status::Open);
  // Asked after RefreshStatus, so the test sees the panel as that call left it.
  if (panel->IsOpenPanel()) {
    panel->RefreshMemberCount();
    panel->RefreshChat();
  }
}

void OnGuildChat(SocketManager&, const Protocol::CS2C_GUILD_CHAT& chat) {
  const auto lobby = Lobby::Instance();
  const auto panel = ChatPanel();
  if (!lobby || !panel) return;
  GameData& user = GameData::Get();
  const auto append = [&user, line = std::string(Text(chat.ChatData()))] {
    // The line's number is the list's size before it is added: with 12 lines stored, the new one
    // gets 12. The number must be taken before the push.
    auto data = std::make_shared<ChatData>(static_cast<int>(user.guildChatList.size()), line);
    user.guildChatList.push_back(data);
    return data;
  };
  // An open panel stores the line and shows it. A closed one gets the badge, and the line is
  // stored only in the guild menu; elsewhere the badge is the only trace left here.
  if (panel->IsOpenPanel()) {
    panel->AddChat(append(), true);
  } else {
    panel->SetNewBadge();
    if (lobby->GetMenuState() == Lobby::MenuState::Guild) append();
  }
}

void OnMemberChanged(SocketManager& socket, const Protocol::CS2C_GUILD_MEMBER_CHANGED& change) {
  if (const auto panel = ChatPanel(); IsPanelOpen(panel)) panel->RefreshMemberCount();
  RefreshGuildPageOnlineCount();
  const std::string_view event = Text(change.EventType());
  // The counts above are refreshed for every kind of change. Only these three kinds fetch the
  // guild again, and only while its menu is showing.
  if (IsLobbyIn(Lobby::MenuState::Guild) && (event == "GRDCHANGED" || event == "JOIN" || event == "QUIT")) {
    // The answer arrives later, when the panel or the lobby may be gone, so the callback captures
    // nothing and looks both up again.
    WebServer::Instance()->SendRequestMyGuildInfo({&socket, [] {
                                                     GameData& state = GameData::Get();
                                                     const auto chat = ChatPanel();
                                                     // The member count is taken from the fetched guild
                                                     // only for an open chat; the menus are refreshed in
                                                     // either case.
                                                     if (IsPanelOpen(chat) && state.guildData) {
                                                       state.guildMemberCount = state.guildData->GetGuildMemberCount();
                                                       chat->RefreshMemberCount();
                                                     }
                                                     if (const auto home = Lobby::Instance()) home->RefreshMenuDatas();
                                                   }});
  }
}

void OnNotification(SocketManager& socket, const Protocol::CS2C_NOTIFICATION& notice) {
  const std::string_view kind = Text(notice.Type());
  const auto lobby = Lobby::Instance();
  // In the guild menu the player is told first, and GuildKickOut is handed to the popup as its
  // callback. On the home screen the guild data is simply redrawn, and other menus do not react.
  if (kind == "GuildKickout") {
    if (IsLobbyIn(Lobby::MenuState::Guild)) {
      UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_1"),
                                      {&socket, &SocketManager::GuildKickOut});
    } else if (IsLobbyIn(Lobby::MenuState::Lobby)) {
      // The lobby needs no null test of its own, as IsLobbyIn has just returned true.
      if (lobby->uiLobby) lobby->uiLobby->RefreshGuildData();
    }
  } else if (kind == "InviteGame") {
    const std::string datas(Text(notice.Datas()));
    const bool isMatching = UIMatchLoading::Instance() && UIMatchLoading::Instance()->IsOpen();
    // In a lobby menu other than the waiting one the invitation opens at once, unless a match is
    // loading, in which case it is dropped.
    if (lobby && lobby->GetMenuState() != Lobby::MenuState::ChampWating) {
      if (!isMatching) UIGlobalInviteGame::Instance()->Open(datas);
    } else if (GamePlay::Instance()) {
      // Reached without a lobby or in the waiting menu. With a GamePlay present the invitation is
      // kept as text, and a later one overwrites it; otherwise it is dropped.
      GameData::Get().championshipInviteMsg = datas;
    }
  }
}

// Ties the handlers above to the community connection through a namespace-scope object, so no
// other code has to name them.
const SocketHandlers::Adding kGuildRoomHandlers{
    SocketHandlers::Connection::Community, [](SocketHandlers& handlers) {
      using Layer = SocketHandlers::Layer;
      // The message type and the id in each call must belong together, since the handler receives
      // its payload as that type.
      handlers.Add<Protocol::CS2C_RESP_LOGIN>(Layer::Screens, MessageId::CS2C_RespLogin, OnLogin);
      handlers.Add<Protocol::CS2C_STATUS_UPDATED>(Layer::Screens, MessageId::CS2C_StatusUpdated, OnStatusUpdated);
      handlers.Add<Protocol::CS2C_RESP_GUILD_ROOM>(Layer::Screens, MessageId::CS2C_RespGuildRoom, OnGuildRoom);
      handlers.Add<Protocol::CS2C_GUILD_CHAT>(Layer::Screens, MessageId::CS2C_GuildChat, OnGuildChat);
      handlers.Add<Protocol::CS2C_GUILD_MEMBER_CHANGED>(Layer::Screens, MessageId::CS2C_GuildMemberChanged,
                                                        OnMemberChanged);
      handlers.Add<Protocol::CS2C_NOTIFICATION>(Layer::Screens, MessageId::CS2C_Notification, OnNotification);
    }};

}  // namespace
}  // namespace tambrel
