// The community connection: presence, the guild's room and chat, member changes, kick-outs and invitations.

#include <flatbuffers/flatbuffers.h>

#include "app/scene_manager.h"
#include "app/system_popup_manager.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "resources/tables/parsing.h"
#include "resources/text_data_manager.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_global_invite_game.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "screens/social/ui_guild_info.h"
#include "screens/social/ui_guild_panel.h"
#include "socket/protocol/messages.h"
#include "socket/socket_connector.h"
#include "socket/socket_manager.h"
#include "stage/game_play.h"
#include "ui/windows/ui_system_popup.h"
#include "web/state/chat_data.h"
#include "web/state/game_data.h"
#include "web/state/game_user_data.h"
#include "web/state/guild_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

constexpr float kHeartBeatSeconds = 180;

Ref<UIGuildChatPanel> ChatPanel() {
  const auto lobby = Lobby::Instance();
  return lobby ? lobby->uiGuildChatPanel : nullptr;
}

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

}  // namespace

void SocketManager::CommSocketConnect() {
  const std::string& address = WebServer::Instance()->GetCommunityServerAddress();
  const size_t colon = address.find(':');
  const std::string host = address.substr(0, colon);
  if (!Device::Current().CanReach(host)) {
    if (!IsRaceOnOrOver()) UISystemPopup::Instance()->Open(TextDataManager::GetText("TEXT_SOCKET_ERROR_DISCONNECT"));
    return;
  }
  if (tcpCommConnector) return;
  if (colon != std::string::npos && colon + 1 < address.size() && host.size() >= 2) {
    const int port = Util::ParseInt(std::string_view(address).substr(colon + 1));
    tcpCommConnector = Connect(SocketConnector::TYPE_COMM, host, port, WebServer::Instance()->GetCommunityServerKey());
  }
  isCommPing = false;
  isCommRetry = false;
  isGuildKictOut = false;
  curCommStatus.clear();
  commSokcetRequestList.clear();
  commSokcetReceiveList.clear();
  commPingObject = PingObject(kHeartBeatSeconds, {this, &SocketManager::RequestHeartBeat});
  startCommSocekt = true;
}

void SocketManager::CommSocketDestory() {
  if (!tcpCommConnector) return;
  tcpCommConnector->Destroy();
  tcpCommConnector.reset();
  startCommSocekt = false;
  isCommRetry = false;
}

bool SocketManager::IsCommConnected() const { return tcpCommConnector && tcpCommConnector->IsConnected(); }

// ---- Sending: one request a frame, each in a task of its own

void SocketManager::SendCommPacket(MessageId id, std::string body) {
  if (!IsCommConnected()) return;
  commSokcetRequestList.push_back({id, std::move(body)});
  TryNextCommSend();
}

void SocketManager::TryNextCommSend() {
  if (commPacketState == PacketState::Busy || commSokcetRequestList.empty()) return;
  SocketRequsetObject request = std::move(commSokcetRequestList.front());
  commSokcetRequestList.pop_front();
  StartTask(SendCommRequest(std::move(request)));
}

Task SocketManager::SendCommRequest(SocketRequsetObject request) {
  co_await NextFrame();
  commPacketState = PacketState::Busy;
  if (tcpCommConnector) tcpCommConnector->Send(static_cast<uint16_t>(request.id), request.byteArray);
  co_await NextFrame();
  commPacketState = PacketState::Ready;
  TryNextCommSend();
}

void SocketManager::RequestCommLogin() {
  const std::string userId = WebServer::Instance()->UserID();
  if (userId.empty()) {
    if (!IsRaceOnOrOver()) UISystemPopup::Instance()->Open(TextDataManager::GetText("TEXT_SOCKET_ERROR"));
    return;
  }
  curCommStatus = STATUS_LOBBY;
  flatbuffers::FlatBufferBuilder builder(128);
  const auto login = Protocol::CreateC2CS_REQ_LOGINDirect(builder, userId.c_str(), STATUS_LOBBY);
  SendCommPacket(MessageId::C2CS_ReqLogin, FinishBody(builder, login));
}

void SocketManager::RequestHeartBeat() {
  flatbuffers::FlatBufferBuilder builder(32);
  SendCommPacket(MessageId::C2CS_HeartBeat, FinishBody(builder, Protocol::CreateC2CS_HEARTBEAT(builder)));
}

void SocketManager::RequestUpdateStatus(const std::string& status) {
  if (status == curCommStatus) return;
  flatbuffers::FlatBufferBuilder builder(64);
  const auto update = Protocol::CreateC2CS_UPDATE_STATUSDirect(builder, status.c_str());
  SendCommPacket(MessageId::C2CS_UpdateStatus, FinishBody(builder, update));
}

void SocketManager::RequestGuildRoom() {
  flatbuffers::FlatBufferBuilder builder(32);
  SendCommPacket(MessageId::C2CS_ReqGuildRoom, FinishBody(builder, Protocol::CreateC2CS_REQ_GUILD_ROOM(builder)));
}

void SocketManager::RequestGuildChat(const std::string& chatMsg) {
  flatbuffers::FlatBufferBuilder builder(256);
  const auto chat = Protocol::CreateC2CS_GUILD_CHATDirect(builder, chatMsg.c_str());
  SendCommPacket(MessageId::C2CS_GuildChat, FinishBody(builder, chat));
}

UserStatus SocketManager::GetPlayerStatus(const std::string& status) {
  if (status == STATUS_LOBBY) return UserStatus::LB;
  if (status == STATUS_GUILD_ROOM) return UserStatus::GR;
  if (status == STATUS_GAME_PLAY) return UserStatus::GM;
  return UserStatus::OFF;
}

int64_t SocketManager::GetCommServerTimeMS() const {
  const float elapsed = Time::RealNow() - addCommServerTimeMS;
  return commServerTimeMS + static_cast<int64_t>(elapsed * 1000.0f);
}

// ---- The fixed step

void SocketManager::CommFixedStep() {
  if (!startCommSocekt) return;
  if (isCommRetry) return CommRetry();
  if (!commSokcetReceiveList.empty()) {
    SocketReceiveObject record = std::move(commSokcetReceiveList.front());
    commSokcetReceiveList.pop_front();
    DispatchCommPacket(record.messageId, record.buffer, record.type, record.eventName);
  }
  if (isCommPing) commPingObject.PingChecking(Time::RealNow());
}

void SocketManager::CommRetry() {
  const std::string& address = WebServer::Instance()->GetCommunityServerAddress();
  if (!Device::Current().CanReach(address.substr(0, address.find(':')))) return;
  if (tcpCommConnector) {
    tcpCommConnector->Destroy();
    tcpCommConnector.reset();
  }
  startCommSocekt = false;
  commSokcetReceiveList.clear();
  CommSocketConnect();
}

// ---- What the community server sends

void SocketManager::DispatchCommPacket(MessageId messageId, const std::string& buffer, const std::string& /*type*/,
                                       const std::string& eventName) {
  if (!eventName.empty()) {
    if (eventName == "Connected") {
      RequestCommLogin();
    } else if (eventName == "DisConnected") {
      // Nothing: the dead connector stays until the chat panel, finding it down, closes it and connects again.
    } else if (eventName.starts_with("OnTcpException")) {
      isCommRetry = true;
    } else if (eventName == "OnHashTcpException") {
      if (const auto popups = SystemPopupManager::Instance()) popups->HideLoading();
    }
    return;
  }

  GameData& user = GameData::Get();
  const auto lobby = Lobby::Instance();
  const auto panel = ChatPanel();
  switch (messageId) {
    case MessageId::CS2C_RespLogin:
      if (const auto* reply = OpenBody<Protocol::CS2C_RESP_LOGIN>(buffer)) {
        commServerTimeMS = reply->ServerTimeMS();
        addCommServerTimeMS = Time::RealNow();
        isCommPing = true;
        if ((lobby && lobby->GetMenuState() == Lobby::MenuState::Guild) || IsPanelOpen(panel)) {
          RequestUpdateStatus(STATUS_GUILD_ROOM);
        }
      }
      break;
    case MessageId::CS2C_StatusUpdated:
      if (const auto* update = OpenBody<Protocol::CS2C_STATUS_UPDATED>(buffer)) {
        const std::string playerId(Text(update->PlayerId()));
        const std::string status(Text(update->Status()));
        if (playerId == WebServer::Instance()->UserID()) {
          if (status == STATUS_GUILD_ROOM) RequestGuildRoom();
          curCommStatus = status;
        } else if (lobby && lobby->GetMenuState() == Lobby::MenuState::Championship) {
          if (lobby->uiChampPanel) lobby->uiChampPanel->RefreshRankingFriendStatus(playerId, GetPlayerStatus(status));
        } else if (lobby && lobby->GetMenuState() == Lobby::MenuState::ChampWating) {
          if (lobby->uiChampWaitingPanel) {
            lobby->uiChampWaitingPanel->RefreshInviteFriendStatus(playerId, GetPlayerStatus(status));
          }
        }
      }
      break;
    case MessageId::CS2C_RespGuildRoom:
      if (const auto* room = OpenBody<Protocol::CS2C_RESP_GUILD_ROOM>(buffer)) {
        user.guildConnectedMemberCount = room->ConnectedMemberCount();
        user.guildMemberCount =
            user.guildData ? user.guildData->GetGuildMemberCount() : GuildData::MAX_GUILD_MEMBER_COUNT;
        RefreshGuildPageOnlineCount();
        user.guildChatList.clear();
        const std::vector<std::string> lines = ReadTexts(room->ChatList());
        for (size_t index = 0; index < lines.size(); ++index) {
          user.guildChatList.push_back(std::make_shared<ChatData>(static_cast<int>(index), lines[index]));
        }
        if (user.guildChatList.empty()) {
          user.guildChatList.push_back(std::make_shared<ChatData>(0, "|GuildCreated|POPUP_GUILD_CREATED"));
        }
        if (lobby && lobby->GetMenuState() != Lobby::MenuState::Guild && panel) {
          if (panel->IsShowPanel()) panel->RefreshStatus(UIGuildChatPanel::Status::Open);
          if (panel->IsOpenPanel()) {
            panel->RefreshMemberCount();
            panel->RefreshChat();
          }
        }
      }
      break;
    case MessageId::CS2C_GuildChat:
      if (const auto* chat = OpenBody<Protocol::CS2C_GUILD_CHAT>(buffer); chat && lobby && panel) {
        const auto append = [&user, line = std::string(Text(chat->ChatData()))] {
          auto data = std::make_shared<ChatData>(static_cast<int>(user.guildChatList.size()), line);
          user.guildChatList.push_back(data);
          return data;
        };
        if (panel->IsOpenPanel()) {
          panel->AddChat(append(), true);
        } else {
          panel->SetNewBadge();
          if (lobby->GetMenuState() == Lobby::MenuState::Guild) append();
        }
      }
      break;
    case MessageId::CS2C_GuildMemberChanged:
      if (const auto* change = OpenBody<Protocol::CS2C_GUILD_MEMBER_CHANGED>(buffer)) {
        if (change->TotalMemberCount() != -1) user.guildMemberCount = change->TotalMemberCount();
        user.guildConnectedMemberCount = change->ConnectedMemberCount();
        if (IsPanelOpen(panel)) panel->RefreshMemberCount();
        RefreshGuildPageOnlineCount();
        const std::string_view event = Text(change->EventType());
        if (IsLobbyIn(Lobby::MenuState::Guild) && (event == "GRDCHANGED" || event == "JOIN" || event == "QUIT")) {
          WebServer::Instance()->SendRequestMyGuildInfo({this, [] {
                                                           GameData& state = GameData::Get();
                                                           const auto chat = ChatPanel();
                                                           if (IsPanelOpen(chat) && state.guildData) {
                                                             state.guildMemberCount =
                                                                 state.guildData->GetGuildMemberCount();
                                                             chat->RefreshMemberCount();
                                                           }
                                                           if (const auto home = Lobby::Instance()) {
                                                             home->RefreshMenuDatas();
                                                           }
                                                         }});
        }
      }
      break;
    case MessageId::CS2C_Notification:
      if (const auto* notice = OpenBody<Protocol::CS2C_NOTIFICATION>(buffer)) {
        const std::string_view kind = Text(notice->Type());
        if (kind == "GuildKickout") {
          isGuildKictOut = true;
          if (IsLobbyIn(Lobby::MenuState::Guild)) {
            UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_1"),
                                            {this, &SocketManager::GuildKickOut});
          } else if (IsLobbyIn(Lobby::MenuState::Lobby)) {
            if (lobby->uiLobby) lobby->uiLobby->RefreshGuildData();
          }
        } else if (kind == "InviteGame") {
          const std::string datas(Text(notice->Datas()));
          const bool isMatching = UIMatchLoading::Instance() && UIMatchLoading::Instance()->IsOpen();
          if (lobby && lobby->GetMenuState() != Lobby::MenuState::ChampWating) {
            if (!isMatching) UIGlobalInviteGame::Instance()->Open(datas);
          } else if (GamePlay::Instance()) {
            user.championshipInviteMsg = datas;
          }
        }
      }
      break;
    case MessageId::CS2C_Error:
      if (const auto* error = OpenBody<Protocol::CS2C_ERROR>(buffer)) {
        if (Text(error->ErrCode()) == "invalid_textdata") {
          UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("UI_INVALID_INPUT_UNKNOWN"));
        } else {
          CommSocketDestory();
        }
      }
      break;
    default: break;
  }
}

// ---- Kick-outs

void SocketManager::GuildKickOut() {
  isGuildKictOut = false;
  GameData::Get().QuitGuild();
  if (const auto match = UIMatchLoading::Instance(); match && match->IsOpen() && !match->IsMatched()) match->Close();
  if (const auto panel = ChatPanel()) panel->RefreshStatus(UIGuildChatPanel::Status::Disable);
  if (const auto lobby = Lobby::Instance()) {
    lobby->CloseAllPopup();
    lobby->GoBack();
  }
}

void SocketManager::CheckGuildKictOut(bool isLobby) {
  if (!std::exchange(isGuildKictOut, false)) return;
  if (!isLobby) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_2"));
    return;
  }
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_1"), [] {
    GameData::Get().targetMenu.clear();
    if (const auto scenes = SceneManager::Instance()) scenes->LoadLobbyScene();
  });
}

}  // namespace tambrel
