// The community connection: presence, the guild's room and chat, member changes, kick-outs and invitations.

#include <flatbuffers/flatbuffers.h>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "protocol/messages.h"
#include "records/tables/parsing.h"
#include "socket/room_front_end.h"
#include "socket/socket_connector.h"
#include "socket/socket_handlers.h"
#include "socket/socket_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Three minutes, handed to commPingObject together with RequestHeartBeat.
constexpr float kHeartBeatSeconds = 180;

}  // namespace

// Splits the web server's "host:port" text, so "example:7000" gives host "example" and port 7000.
// An unreachable host leaves all state as it was, with a popup unless a race is on or over. An
// existing connector also ends the call, so a caller that wants a fresh connection has to drop the
// old one first.
void SocketManager::CommSocketConnect() {
  const std::string& address = WebServer::Instance()->GetCommunityServerAddress();
  const size_t colon = address.find(':');
  const std::string host = address.substr(0, colon);
  if (!Device::Current().CanReach(host)) {
    if (!IsRaceOnOrOver()) UISystemPopup::Instance()->Open(TextDataManager::GetText("TEXT_SOCKET_ERROR_DISCONNECT"));
    return;
  }
  if (tcpCommConnector) return;
  // The port needs at least one character after the colon and the host at least two; the length
  // test on the address also keeps the substr below within bounds.
  if (colon != std::string::npos && colon + 1 < address.size() && host.size() >= 2) {
    const int port = Util::ParseInt(std::string_view(address).substr(colon + 1));
    tcpCommConnector = Connect(SocketConnector::TYPE_COMM, host, port, WebServer::Instance()->GetCommunityServerKey());
  }
  isCommPing = false;
  isCommRetry = false;
  isGuildKictOut = false;
  curCommStatus.clear();
  // Clearing the queues after Connect loses no event of the new connection, because its listeners
  // are called from Tcp::Poll and not from inside Connect. What goes is left over from the
  // connection before.
  commSokcetRequestList.clear();
  commSokcetReceiveList.clear();
  commPingObject = PingObject(kHeartBeatSeconds, {this, &SocketManager::RequestHeartBeat});
  startCommSocekt = true;
}

// Ends the connection without a retry: with startCommSocekt false the fixed step does nothing
// until CommSocketConnect sets it again. Records still queued stay unread and are cleared by that
// connect.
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
  // A packet asked for while the connection is down is dropped, not kept for the next connection.
  if (!IsCommConnected()) return;
  commSokcetRequestList.push_back({id, std::move(body)});
  TryNextCommSend();
}

void SocketManager::TryNextCommSend() {
  if (commPacketState == PacketState::Busy || commSokcetRequestList.empty()) return;
  // Taken out of the queue before the task starts, so that the task owns the request and no later
  // call can send it again.
  SocketRequsetObject request = std::move(commSokcetRequestList.front());
  commSokcetRequestList.pop_front();
  StartTask(SendCommRequest(std::move(request)));
}

// The request is taken by value because the coroutine outlives the call that started it; a
// reference to the caller's local would dangle after the first wait. Once sent, it waits another
// frame, then starts the next queued request itself, so the queue empties without help from the
// fixed step.
Task SocketManager::SendCommRequest(SocketRequsetObject request) {
  co_await NextFrame();
  commPacketState = PacketState::Busy;
  // Checked again here, since the connector may have been destroyed during the wait.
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
  // The login carries the lobby status itself, so it is noted at once; a RequestUpdateStatus with
  // "LB" straight after sends nothing.
  curCommStatus = STATUS_LOBBY;
  flatbuffers::FlatBufferBuilder builder(128);
  const auto login = Protocol::CreateC2CS_REQ_LOGINDirect(builder, userId.c_str(), STATUS_LOBBY);
  SendCommPacket(MessageId::C2CS_ReqLogin, FinishBody(builder, login));
}

void SocketManager::RequestHeartBeat() {
  flatbuffers::FlatBufferBuilder builder(32);
  SendCommPacket(MessageId::C2CS_HeartBeat, FinishBody(builder, Protocol::CreateC2CS_HEARTBEAT(builder)));
}

// Leaves curCommStatus alone; the server's CS2C_StatusUpdated changes it. With "LB" current,
// asking for "GM" sends a packet, and asking again before the answer sends another.
void SocketManager::RequestUpdateStatus(const std::string& status) {
  if (status == curCommStatus) return;
  flatbuffers::FlatBufferBuilder builder(64);
  const auto update = Protocol::CreateC2CS_UPDATE_STATUSDirect(builder, status.c_str());
  SendCommPacket(MessageId::C2CS_UpdateStatus, FinishBody(builder, update));
}

// Sent when the server confirms the guild room status; the answer refills the member counts and
// the chat list in GameData.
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
  // An empty or unknown status counts as offline.
  return UserStatus::OFF;
}

int64_t SocketManager::GetCommServerTimeMS() const {
  const float elapsed = Time::RealNow() - addCommServerTimeMS;
  return commServerTimeMS + static_cast<int64_t>(elapsed * 1000.0f);
}

// ---- The fixed step

void SocketManager::CommFixedStep() {
  if (!startCommSocekt) return;
  // While a retry is pending, nothing received is dispatched and no heartbeat is checked, as both
  // belong to the connection about to be replaced.
  if (isCommRetry) return CommRetry();
  if (!commSokcetReceiveList.empty()) {
    // Moved out of the queue before the dispatch, so the body stays valid for handlers even if one
    // of them closes the connection.
    SocketReceiveObject record = std::move(commSokcetReceiveList.front());
    commSokcetReceiveList.pop_front();
    DispatchCommPacket(record.messageId, record.buffer, record.type, record.eventName);
  }
  if (isCommPing) commPingObject.PingChecking(Time::RealNow());
}

void SocketManager::CommRetry() {
  const std::string& address = WebServer::Instance()->GetCommunityServerAddress();
  // isCommRetry stays set, so each fixed step tries again until the host can be reached, without a
  // popup.
  if (!Device::Current().CanReach(address.substr(0, address.find(':')))) return;
  if (tcpCommConnector) {
    // The old connector has to go first, or CommSocketConnect would return at its check for an
    // existing one. That call also clears isCommRetry, which ends the retry.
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
  // A record is either a connection event, which has a name and no body, or a message, which has
  // an id and no name. Only messages go on to the handler table.
  if (!eventName.empty()) {
    if (eventName == "Connected") {
      RequestCommLogin();
    } else if (eventName == "DisConnected") {
      // Nothing: the dead connector stays until the chat panel, finding it down, closes it and connects again.
    } else if (eventName.starts_with("OnTcpException")) {
      // Only a flag: the connector is replaced in the next fixed step by CommRetry, not in the
      // middle of this dispatch.
      isCommRetry = true;
    } else if (eventName == "OnHashTcpException") {
      if (const auto popups = SystemPopupManager::Instance()) popups->HideLoading();
    }
    return;
  }

  SocketHandlers::Game(SocketHandlers::Connection::Community).Handle(*this, messageId, buffer);
}

namespace {
// Its construction at start-up is what registers the handlers; nothing else refers to it.
const SocketHandlers::Adding kCommunityHandlers{SocketHandlers::Connection::Community,
                                                &SocketManager::AddCommunityHandlers};
}  // namespace

void SocketManager::AddCommunityHandlers(SocketHandlers& handlers) {
  using Layer = SocketHandlers::Layer;
  handlers.Add<Protocol::CS2C_RESP_LOGIN>(Layer::Socket, MessageId::CS2C_RespLogin,
                                          [](SocketManager& socket, const auto& reply) {
                                            // Server time and local time are taken together, as
                                            // GetCommServerTimeMS measures from this pair.
                                            // Heartbeats start only now, after the server has
                                            // answered the login.
                                            socket.commServerTimeMS = reply.ServerTimeMS();
                                            socket.addCommServerTimeMS = Time::RealNow();
                                            socket.isCommPing = true;
                                          });
  handlers.Add<Protocol::CS2C_STATUS_UPDATED>(Layer::Socket, MessageId::CS2C_StatusUpdated,
                                              [](SocketManager& socket, const auto& update) {
                                                // An update about another player must not change the
                                                // own status.
                                                if (Text(update.PlayerId()) != WebServer::Instance()->UserID()) return;
                                                std::string status(Text(update.Status()));
                                                if (status == STATUS_GUILD_ROOM) socket.RequestGuildRoom();
                                                // Last, because the move empties the local string
                                                // that the comparison above reads.
                                                socket.curCommStatus = std::move(status);
                                              });
  handlers.Add<Protocol::CS2C_RESP_GUILD_ROOM>(
      Layer::Socket, MessageId::CS2C_RespGuildRoom, [](SocketManager&, const auto& room) {
        GameData& user = GameData::Get();
        user.guildConnectedMemberCount = room.ConnectedMemberCount();
        user.guildMemberCount =
            user.guildData ? user.guildData->GetGuildMemberCount() : GuildData::MAX_GUILD_MEMBER_COUNT;
        // The reply replaces the list, so entering the room again does not double its lines.
        user.guildChatList.clear();
        const std::vector<std::string> lines = ReadTexts(room.ChatList());
        for (size_t index = 0; index < lines.size(); ++index) {
          user.guildChatList.push_back(std::make_shared<ChatData>(static_cast<int>(index), lines[index]));
        }
        if (user.guildChatList.empty()) {
          // With no chat yet, the list still gets one entry, so it is not empty after a reply.
          user.guildChatList.push_back(std::make_shared<ChatData>(0, "|GuildCreated|POPUP_GUILD_CREATED"));
        }
      });
  handlers.Add<Protocol::CS2C_GUILD_MEMBER_CHANGED>(Layer::Socket, MessageId::CS2C_GuildMemberChanged,
                                                    [](SocketManager&, const auto& change) {
                                                      GameData& user = GameData::Get();
                                                      // A total of -1 leaves the known member count as it
                                                      // is; the connected count is taken either way.
                                                      if (change.TotalMemberCount() != -1) {
                                                        user.guildMemberCount = change.TotalMemberCount();
                                                      }
                                                      user.guildConnectedMemberCount = change.ConnectedMemberCount();
                                                    });
  handlers.Add<Protocol::CS2C_NOTIFICATION>(Layer::Socket, MessageId::CS2C_Notification,
                                            [](SocketManager& socket, const auto& notice) {
                                              // Only noted here; the player hears of it when
                                              // CheckGuildKictOut is next called.
                                              if (Text(notice.Type()) == "GuildKickout") socket.isGuildKictOut = true;
                                            });
  handlers.Add<Protocol::CS2C_ERROR>(
      Layer::Socket, MessageId::CS2C_Error, [](SocketManager& socket, const auto& error) {
        // Rejected text costs only a popup and the connection stays up. Any other error code
        // closes it, and no retry follows.
        if (Text(error.ErrCode()) == "invalid_textdata") {
          UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("UI_INVALID_INPUT_UNKNOWN"));
        } else {
          socket.CommSocketDestory();
        }
      });
}

// ---- Kick-outs

void SocketManager::GuildKickOut() {
  // Cleared so that a later CheckGuildKictOut does not report the same kick-out again.
  isGuildKictOut = false;
  GameData::Get().QuitGuild();
  RoomFrontEnd::Current().LeaveGuild();
}

void SocketManager::CheckGuildKictOut(bool isLobby) {
  // Reads and clears the flag in one step, so one notice gives one popup however often this is
  // called.
  if (!std::exchange(isGuildKictOut, false)) return;
  if (!isLobby) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_2"));
    return;
  }
  // From the lobby the popup also gets a callback that clears the target menu before it loads the
  // lobby scene again; elsewhere the popup only informs.
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_1"), [] {
    GameData::Get().targetMenu.clear();
    if (const auto scenes = SceneManager::Instance()) scenes->LoadLobbyScene();
  });
}

}  // namespace tambrel
