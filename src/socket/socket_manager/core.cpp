// The lobby and game connections: connecting, the queues, the fixed step, pings, time-outs, reconnects, scene changes
// and the application's pauses.

#include <string_view>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "protocol/messages.h"
#include "records/tables/parsing.h"
#include "socket/room_front_end.h"
#include "socket/socket_connector.h"
#include "socket/socket_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr float kPingSeconds = 5;
constexpr float kPositionSeconds = 1;
// Failures of one kind that a request lives through.
constexpr int kMostFailures = 10;

void ShowLoading() {
  if (const auto popups = SystemPopupManager::Instance()) popups->ShowLoading(true);
}

void HideLoading() {
  if (const auto popups = SystemPopupManager::Instance()) popups->HideLoading();
}

bool IsMatchOverlayOpen() {
  const auto popups = SystemPopupManager::Instance();
  return popups && popups->IsOpenMatchingPopup();
}

// Ticks of 100 ns since the start of the year 1, by the local clock.
int64_t PingSendTime() {
  constexpr int64_t kTicksTo1970 = 621355968000000000;
  // The clock counts milliseconds here, and one millisecond is 10,000 ticks of 100 ns, so a count
  // of 2 adds 20,000 ticks to the 1970 offset.
  return kTicksTo1970 + Time::LocalNow().time_since_epoch().count() * 10000;
}

}  // namespace

DEFINE_COMPONENT(SocketManager) {}

SocketManager::SocketManager() = default;
SocketManager::~SocketManager() = default;

void SocketManager::OnCreate() {
  // An instance that fails to claim the singleton stops here and is not kept across scenes.
  if (!ClaimInstance(*this)) return;
  GetNode().KeepAcrossScenes();
}

void SocketManager::OnDestroy() {
  // Only the claimed instance drops its connectors; a duplicate being destroyed leaves everything
  // as it is.
  if (Instance().Get() != this) return;
  tcpLobbyConnector.reset();
  tcpGameConnector.reset();
  tcpCommConnector.reset();
}

bool SocketManager::IsRaceOnOrOver() const {
  return gameState == GAME_STATE::GAME_PLAY || gameState == GAME_STATE::GAME_END;
}

// The connector that serverType selects, which can be null before a connect or after a tear-down,
// so callers must check it.
SocketConnector* SocketManager::CurrentConnector() const {
  return serverType == SEVER_TYPE::GAME ? tcpGameConnector.get() : tcpLobbyConnector.get();
}

std::string SocketManager::CurrentHost() const {
  if (serverType == SEVER_TYPE::GAME) return game_ip;
  const std::string& address = WebServer::Instance()->GetLobbyServerAddress();
  // The lobby address has the form host:port, so "lobby:9000" gives "lobby". Without a colon, find
  // returns npos and substr keeps the whole text.
  return address.substr(0, address.find(':'));
}

bool SocketManager::IsConnected() const {
  const SocketConnector* connector = CurrentConnector();
  return connector && connector->IsConnected();
}

// ---- Requests

void SocketManager::Init() {
  // Everything tied to the previous request goes, both connectors included, so that SocketConnect
  // builds new ones. The comm connection, gameMode and onCancelMatch are left alone. Callers run
  // this before they set their own startType and room number, which it would otherwise wipe.
  game_port = 0;
  isLobbyFristLogin = false;
  isGameFristLogin = false;
  game_ip.clear();
  gameLoginKey.clear();
  lobbyLoginKey.clear();
  joinRoomNumber.clear();
  gameServerRoomNumber.clear();
  serverType = SEVER_TYPE::LOBBY;
  startType = START_TYPE::NONE;
  gameState = GAME_STATE::NONE;
  socketErrorDic.clear();
  packetCount = 0;
  retryStartTime = 0;
  // Either connector may be null, as on the first request, hence the checks.
  if (tcpLobbyConnector) tcpLobbyConnector->Destroy();
  tcpLobbyConnector.reset();
  if (tcpGameConnector) tcpGameConnector->Destroy();
  tcpGameConnector.reset();
}

// The startType set here is read only when the lobby answers the login: CREATE_ROOM makes that
// handler ask for a new room.
void SocketManager::RequestConnectLobby() {
  Init();
  gameMode = GAME_MODE::CHAMPION_SHIP;
  startType = START_TYPE::CREATE_ROOM;
  SocketConnect();
}

// Same path as creating a room, but the login reply leads to RequestJoinRoom with the number kept
// in joinRoomNumber.
void SocketManager::RequestConnectLobby(const std::string& roomNumber) {
  Init();
  gameMode = GAME_MODE::CHAMPION_SHIP;
  startType = START_TYPE::JOIN_ROOM;
  joinRoomNumber = roomNumber;
  SocketConnect();
}

// Quick play also creates a room after the login, then starts matching in it at once instead of
// showing the waiting room. The cancel callback is kept until the match overlay opens.
void SocketManager::RequestQuickPlay(GAME_MODE mode, Callback<> onCancel) {
  Init();
  gameMode = mode;
  startType = START_TYPE::QUICK_PLAY;
  onCancelMatch = std::move(onCancel);
  SocketConnect();
}

// Init must not run here: the address, port and key that the match-complete message stored are
// needed for this connect. Once serverType is GAME, lobby messages still in the queue are dropped
// by DispatchPacket and SendLobbyPacket sends nothing.
void SocketManager::RequestConnectGame() {
  serverType = SEVER_TYPE::GAME;
  SocketConnect();
}

std::shared_ptr<SocketConnector> SocketManager::Connect(std::string_view type, const std::string& host, int port,
                                                        const std::string& key) {
  // The listeners are attached before Connect is called, so that no early event is lost. Each one
  // only adds a record to a queue; FixedUpdate does the work later.
  auto connector = SocketConnector::Create();
  connector->onConnect.Add(
      {this, [this](const std::string& connectionType, const std::string&) { OnTcpConnected(connectionType); }});
  connector->onDisconnect.Add(
      {this, [this](const std::string& connectionType, SocketConnector*) { OnTcpDisconnected(connectionType); }});
  connector->onException.Add({this, [this](const std::string& connectionType, const SocketConnector::Error& error,
                                           SocketConnector*, const std::string&) {
                                OnTcpException(connectionType, error.isSocketError, error.code,
                                               error.message == SocketConnector::HASH_CHECK_ERROR);
                              }});
  connector->packetParser.Add({this, [this](const std::string& connectionType, uint16_t id, const std::string& body) {
                                 OnTcpPacketParser(connectionType, static_cast<MessageId>(id), body);
                               }});
  // No socket can use a port out of range, so such a connect fails as one to port 0 does, in the usual way.
  const uint16_t validPort = port > 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0;
  connector->Connect(std::string(type), host, validPort, key);
  return connector;
}

// Serves first connects and reconnects alike. A connector is made only where none exists, so a
// caller that wants a fresh one must reset the old one first, as Init and RetryConnect do.
void SocketManager::SocketConnect() {
  const std::string lobbyAddress = WebServer::Instance()->GetLobbyServerAddress();
  // Leaving here changes no flags, timers or queues. During or after a race there is no popup, so
  // play is not covered.
  if (!Device::Current().CanReach(CurrentHost())) {
    if (!IsRaceOnOrOver()) UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::DISCONNECT));
    return;
  }
  // A match overlay or a running race must not be hidden behind the loading overlay.
  if (!IsMatchOverlayOpen() && !IsRaceOnOrOver()) ShowLoading();

  if (serverType == SEVER_TYPE::GAME) {
    if (!tcpGameConnector) tcpGameConnector = Connect(SocketConnector::TYPE_GAME, game_ip, game_port, gameLoginKey);
  } else if (!tcpLobbyConnector) {
    const size_t colon = lobbyAddress.find(':');
    const std::string lobbyHost = lobbyAddress.substr(0, colon);
    // Refuses an address with no colon, with nothing after it ("lobby:"), or with a host shorter
    // than two characters.
    if (colon == std::string::npos || colon + 1 == lobbyAddress.size() || lobbyHost.size() < 2) {
      // Without this the blocking overlay shown above would stay for good: nothing will answer to take it away.
      HideLoading();
      UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::ERROR));
      return;
    }
    lobbyLoginKey = WebServer::Instance()->GetLobbyLoginServerKey();
    tcpLobbyConnector = Connect(SocketConnector::TYPE_LOBBY, lobbyHost,
                                Util::ParseInt(std::string_view(lobbyAddress).substr(colon + 1)), lobbyLoginKey);
  }

  // Pings stay off until the login reply turns them on again. Clearing isRetryConnect lets
  // FixedUpdate go back to dispatching records, which it needs to do to see the "Connected" event.
  isGamePing = false;
  isLobbyPing = false;
  isRetryConnect = false;
  lobbyPingObject = PingObject(kPingSeconds, {this, &SocketManager::RequestLobbyPing});
  gamePingObject = PingObject(kPingSeconds, {this, &SocketManager::RequestGamePing});
  playerPingObject = PingObject(kPositionSeconds, {this, &SocketManager::SendPosition});

  // Requests meant for the previous connection are dropped; the login is queued afresh once this
  // one is up.
  sokcetRequestList.clear();
  socketErrorDic.clear();
  // A game connect keeps the received records, while a reconnect has already emptied the list in
  // RetryConnect.
  if (serverType == SEVER_TYPE::LOBBY) sokcetReceiveList.clear();
  startSocket = true;
  // Restarting replaces a timer still running from an earlier attempt. The "Connected" event stops
  // it; otherwise ErrorTimeOut gives the connect up.
  connectTimeOut.Restart(ConnectTimeOut());
}

Task SocketManager::ConnectTimeOut() {
  co_await Seconds(kRequestTimeOut);
  ErrorTimeOut();
}

// ---- Sending

void SocketManager::SendLobbyPacket(MessageId id, std::string body) {
  // While the game server is current, or before a lobby connector exists, the request is dropped
  // silently.
  if (serverType != SEVER_TYPE::LOBBY || !tcpLobbyConnector) return;
  // A connector that exists but has lost its connection is reported to the player, and the popup's
  // callback goes back to the title scene.
  if (!tcpLobbyConnector->IsConnected()) {
    UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::DISCONNECT),
                                    {this, &SocketManager::LobbyGameReStart});
    return;
  }
  sokcetRequestList.push_back({id, std::move(body)});
  Drain();
}

void SocketManager::SendGamePacket(MessageId id, std::string body) {
  // Unlike the lobby version, this one drops the packet without a popup, so a race is not
  // interrupted by it.
  if (serverType != SEVER_TYPE::GAME || !tcpGameConnector || !tcpGameConnector->IsConnected()) return;
  sokcetRequestList.push_back({id, std::move(body)});
  Drain();
}

// Sends the queue in order. The Busy state guards against re-entry: if a send leads to another
// Send call, that call only queues its request and this loop picks it up.
void SocketManager::Drain() {
  while (packetState == PacketState::Ready && !sokcetRequestList.empty()) {
    SocketRequsetObject request = std::move(sokcetRequestList.front());
    sokcetRequestList.pop_front();
    packetState = PacketState::Busy;
    // Every request except a ping restarts the answer time-out, which DispatchPacket clears on the
    // next message. Pings are left out so that they cannot keep pushing the deadline back.
    if (request.id != MessageId::C2LS_Ping && request.id != MessageId::C2GS_Ping) retryStartTime = Time::RealNow();
    if (SocketConnector* connector = CurrentConnector())
      connector->Send(static_cast<uint16_t>(request.id), request.byteArray);
    packetState = PacketState::Ready;
  }
}

void SocketManager::RequestLobbyPing() {
  flatbuffers::FlatBufferBuilder builder(32);
  SendLobbyPacket(MessageId::C2LS_Ping, FinishBody(builder, Protocol::CreateC2LS_PING(builder, PingSendTime())));
}

void SocketManager::RequestGamePing() {
  flatbuffers::FlatBufferBuilder builder(32);
  SendGamePacket(MessageId::C2GS_Ping, FinishBody(builder, Protocol::CreateC2GS_PING(builder, PingSendTime())));
}

// The first ping goes out at once; FixedUpdate sends the later ones through gamePingObject.
void SocketManager::StartGamePing() {
  isGamePing = true;
  RequestGamePing();
}

// ---- The listeners: they only queue

void SocketManager::Enqueue(const std::string& type, SocketReceiveObject record) {
  // Comm records go to a list of their own, handled by CommFixedStep, so clearing the lobby and
  // game list never loses them.
  record.type = type;
  (type == SocketConnector::TYPE_COMM ? commSokcetReceiveList : sokcetReceiveList).push_back(std::move(record));
}

// A non-empty eventName marks a connection event; records of real messages leave it empty, and
// DispatchPacket tells them apart by that.
void SocketManager::OnTcpConnected(const std::string& type) { Enqueue(type, {.eventName = "Connected"}); }

void SocketManager::OnTcpDisconnected(const std::string& type) { Enqueue(type, {.eventName = "DisConnected"}); }

void SocketManager::OnTcpPacketParser(const std::string& type, MessageId id, std::string body) {
  Enqueue(type, {.messageId = id, .buffer = std::move(body)});
}

void SocketManager::OnTcpException(const std::string& type, bool isSocketError, int code, bool isHashError) {
  // A failed hash check gets its own event because it must not lead to a reconnect, as other
  // exceptions do.
  if (isHashError) return Enqueue(type, {.eventName = "OnHashTcpException"});
  if (!isSocketError) code = 0;
  std::string name = "OnTcpException";
  // The code travels inside the name: socket error 104 becomes "OnTcpException|104". Errors that
  // are not socket errors, and codes below 1, carry no suffix and so are not counted by
  // OnConnectionEvent.
  if (type != SocketConnector::TYPE_COMM && code >= 1) name += "|" + std::to_string(code);
  Enqueue(type, {.eventName = std::move(name)});
}

// ---- The fixed step

void SocketManager::FixedUpdate() {
  if (startSocket) {
    // While a reconnect is pending, nothing is dispatched and no ping is sent.
    if (isRetryConnect) {
      RetryConnect();
    } else {
      // One record at most is handled per step, in order of arrival. It is moved out and popped
      // before the dispatch because a handler may start a connect that clears the list.
      if (!sokcetReceiveList.empty()) {
        SocketReceiveObject record = std::move(sokcetReceiveList.front());
        sokcetReceiveList.pop_front();
        DispatchPacket(record.messageId, record.buffer, record.type, record.eventName);
      }
      const float now = Time::RealNow();
      if (isLobbyPing) lobbyPingObject.PingChecking(now);
      if (isGamePing) {
        gamePingObject.PingChecking(now);
        // Positions are sent only while game pings run, so they stop with them when the connection
        // is torn down or retried.
        if (isPlayerPing && gameState == GAME_STATE::GAME_PLAY) playerPingObject.PingChecking(now);
      }
    }
    // Checked during a pending reconnect too; this is what ends one whose host stays unreachable.
    RetryTimeCheck();
  }
  // The comm connection has its own step and runs even when startSocket is false.
  CommFixedStep();
}

void SocketManager::RetryTimeCheck() {
  // Zero means that no request is waiting for an answer.
  if (retryStartTime != 0 && Time::RealNow() > retryStartTime + kRequestTimeOut) ErrorTimeOut();
}

void SocketManager::OnConnectionEvent(const std::string& type, const std::string& eventName) {
  // A reconnect arrives here as well and logs in again; the first-login flags then decide how much
  // the reply does.
  if (eventName == "Connected") {
    connectTimeOut.Stop();
    RequestLogin();
  } else if (eventName == "DisConnected") {
    // A lost game connection ends the request only in battle mode; in other modes this event alone
    // changes nothing but the packet count.
    if (type == SocketConnector::TYPE_LOBBY || (type == SocketConnector::TYPE_GAME && gameMode == GAME_MODE::BATTLE)) {
      ErrorTimeOut();
    }
  } else if (eventName.starts_with("OnTcpException")) {
    if (type == SocketConnector::TYPE_LOBBY) ShowLoading();
    // The first failure of a request starts its time-out; those after it do not push it back. Were each one to start
    // it again, and the reconnect to clear it, a connect that fails at once (an unreachable host) would be tried again
    // at every step for ever, behind an overlay that nothing takes away: each connect also counts its failures afresh
    // and starts its own connect time-out anew.
    if (retryStartTime == 0) retryStartTime = Time::RealNow();
    // The reconnect itself waits for the next fixed step, where RetryConnect takes the place of
    // dispatching.
    isRetryConnect = true;
    if (const size_t bar = eventName.find('|'); bar != std::string::npos) {
      // Failures are counted per code, so with a limit of 10 it is the eleventh with the same code
      // that gives up.
      if (++socketErrorDic[eventName.substr(bar + 1)] > kMostFailures) {
        ErrorTimeOut();
        return;
      }
    }
  } else if (eventName == "OnHashTcpException") {
    HideLoading();
    if (type == SocketConnector::TYPE_LOBBY) {
      UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::ERROR),
                                      {this, &SocketManager::LobbyGameReStart});
    }
  }
  ++packetCount;
}

void SocketManager::RetryConnect() {
  // The retry flag stays set, so this is tried again every step until the host can be reached or
  // the time-out ends it.
  if (!Device::Current().CanReach(CurrentHost())) return;
  // Only the connection goes. The room and the first-login flag stay, so that the login that follows only hides the
  // overlay; and the time-out keeps running from the request's first failure, across its reconnects, so that a
  // reconnect that never completes is given up.
  std::shared_ptr<SocketConnector>& connector = serverType == SEVER_TYPE::GAME ? tcpGameConnector : tcpLobbyConnector;
  // Without the reset SocketConnect would find a connector and make no new one.
  if (connector) connector->Destroy();
  connector.reset();
  (serverType == SEVER_TYPE::GAME ? isGamePing : isLobbyPing) = false;
  // Records of the old connection, such as further exceptions, would otherwise trigger another
  // reconnect.
  sokcetReceiveList.clear();
  SocketConnect();
}

// Shared end of the connect time-out, the answer time-out and too many failures. NotifyError then
// shows the popup, leaves the current game state and closes the connections.
void SocketManager::ErrorTimeOut() {
  isRetryConnect = false;
  isLobbyFristLogin = false;
  NotifyError(kTimeOutResult);
}

// ---- Tear-downs

void SocketManager::LobbySocketDestory() {
  // With no connector the whole tear-down is skipped, the timer and the waiting room included, so
  // repeated calls do nothing.
  if (!tcpLobbyConnector) return;
  tcpLobbyConnector->Destroy();
  tcpLobbyConnector.reset();
  isLobbyFristLogin = false;
  isLobbyPing = false;
  retryStartTime = 0;
  RoomFrontEnd::Current().LeaveWaitingRoom();
  // After the hand-over the game connection still needs the fixed step, so it is stopped only
  // while the lobby is current.
  if (serverType == SEVER_TYPE::LOBBY) startSocket = false;
}

void SocketManager::GameSocketDestory() {
  if (!tcpGameConnector) return;
  startSocket = false;
  isGamePing = false;
  retryStartTime = 0;
  // The pause totals belong to one game connection, so the next race starts counting from zero.
  isTimeOut = false;
  savePausedTime = 0;
  tcpGameConnector->Destroy();
  tcpGameConnector.reset();
}

void SocketManager::LobbyGameReStart() {
  LobbySocketDestory();
  GameSocketDestory();
  ReStart();
}

void SocketManager::ReStart() {
  CommSocketDestory();
  HideLoading();
  if (const auto scenes = SceneManager::Instance()) scenes->LoadScene(SceneManager::TITLE);
}

// Returns at once; the waits run in a task of their own.
void SocketManager::SocketDisconnectProcess(float waitTime, float delayMatchLoading) {
  StartTask(DisconnectAfter(waitTime, delayMatchLoading));
}

Task SocketManager::DisconnectAfter(float waitTime, float delayMatchLoading) {
  // A connection that the next room or match opens meanwhile is not the one that was left, and stays: closing it would
  // end the player's new room or match a moment after it began.
  const bool wasConnected = tcpLobbyConnector != nullptr;
  const std::weak_ptr<SocketConnector> leaving = tcpLobbyConnector;
  co_await Seconds(waitTime);
  // If the old connector is gone and none replaced it, both sides are null and the task goes on to
  // close the overlay. If a new one took its place they differ, and the task ends.
  if (wasConnected && leaving.lock() != tcpLobbyConnector) co_return;
  LobbySocketDestory();
  // The game login passes 0.1 and 1.9, so the lobby closes after 0.1 s and the overlay about 2 s
  // after the call.
  if (delayMatchLoading > 0) co_await Seconds(delayMatchLoading);
  RoomFrontEnd::Current().CloseMatchOverlay();
}

// ---- Scenes and the application

void SocketManager::ConnectByScene(const std::string& sceneName) {
  const auto closeStaleGame = [this] {
    // Covers two cases: a live game connection that is current, and a game connector left over
    // while the lobby is current and connected.
    const bool gameCurrent = serverType == SEVER_TYPE::GAME && tcpGameConnector && tcpGameConnector->IsConnected();
    const bool lobbyCurrent =
        serverType == SEVER_TYPE::LOBBY && tcpLobbyConnector && tcpLobbyConnector->IsConnected() && tcpGameConnector;
    if (gameCurrent || lobbyCurrent) GameSocketDestory();
  };
  if (sceneName == SceneManager::LOBBY) {
    if (IsCommConnected()) {
      RequestUpdateStatus(STATUS_LOBBY);
    } else {
      CommSocketConnect();
    }
    closeStaleGame();
  } else if (sceneName == SceneManager::TITLE || sceneName == SceneManager::SPLASH) {
    closeStaleGame();
    if (IsCommConnected()) CommSocketDestory();
  } else if (sceneName == SceneManager::GAME_PLAY) {
    // The comm connection is told of the race but not opened here; the lobby scene does that.
    if (IsCommConnected()) RequestUpdateStatus(STATUS_GAME_PLAY);
    RoomFrontEnd::Current().HideGameInvitation();
  }
}

void SocketManager::OnApplicationPause(bool paused) {
  // Without a connection there is nothing to time out, and no pause start is recorded.
  if (!IsConnected()) return;
  const float now = Time::RealNow();
  if (paused) {
    pausedTime = now;
    return;
  }
  const float away = now - pausedTime;
  if (gameMode == GAME_MODE::BATTLE) {
    const bool isSpeedRun = RoomFrontEnd::Current().IsSpeedRun();
    // Time away adds up only during the race, or in a speed run that is ready to start.
    if (gameState == GAME_STATE::GAME_PLAY || (gameState == GAME_STATE::GAME_READY && isSpeedRun)) {
      isTimeOut = away >= ERROR_BATTLE_READY_TIME;
      // One absence as long as the limit ends the race with 100. Shorter ones are summed: two of
      // 60% of the limit make 120% and end it with 101.
      savePausedTime += away;
    }
    if (isTimeOut) {
      SocketDisconnectGamePlaying(100);
    } else if (savePausedTime > ERROR_BATTLE_READY_TIME) {
      SocketDisconnectGamePlaying(101);
    }
    return;
  }
  // Outside battle each absence is judged alone, against the limit of the server in use.
  const float limit = serverType == SEVER_TYPE::GAME ? ERROR_READY_TIME : ERROR_LOBBY_READY_TIME;
  if (away >= limit) {
    isTimeOut = true;
    ErrorTimeOut();
  }
}

void SocketManager::OnApplicationQuit() {
  LobbySocketDestory();
  GameSocketDestory();
  CommSocketDestory();
}

}  // namespace tambrel
