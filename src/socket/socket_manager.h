#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/tcp.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/task.h"
#include "socket/ping_object.h"

namespace flatbuffers {
class FlatBufferBuilder;
}

namespace TBX::Protocol {
enum class MessageId : uint16_t;
enum class ChatType : uint16_t;
enum class ActionType : uint16_t;
enum class SystemActionType : uint16_t;
struct GameRoom;
struct GS2C_NOTIFY_ACTION;
struct GS2C_NOTIFY_SYSTEM_ACTION;
}  // namespace TBX::Protocol

namespace tambrel {

namespace Protocol = ::TBX::Protocol;
using Protocol::MessageId;
class SocketConnector;
class SocketHandlers;
struct GamePlayerRecord;
enum class UserStatus;

// The gateway to the socket servers: the lobby and game connections, which take turns as the current server, and the
// community connection beside them. Everything here runs on the main thread: the connectors' listeners only queue
// what they hear, and each fixed step hands on one record of each queue.
class SocketManager final : public Component {
  COMPONENT(SocketManager, Component);

 public:
  enum class GAME_MODE { CHAMPION_SHIP = 0, BATTLE = 1 };
  enum class START_TYPE { NONE = 0, CREATE_ROOM = 1, JOIN_ROOM = 2, QUICK_PLAY = 3 };
  enum class GAME_STATE {
    NONE = 0,
    LOBBY = 1,
    GUILD_ROOM = 2,
    WAITING_ROOM = 3,
    GAME_LOADING = 4,
    GAME_READY = 5,
    GAME_PLAY = 6,
    GAME_END = 7
  };
  enum class SEVER_TYPE { LOBBY = 0, GAME = 1 };
  enum class PacketState { Ready = 0, Busy = 1 };

  // Presence texts of the community server.
  static constexpr char STATUS_LOBBY[] = "LB";
  static constexpr char STATUS_GAME_PLAY[] = "GM";
  static constexpr char STATUS_GUILD_ROOM[] = "GR";
  // Seconds away after which a connection is given up: a championship race, its room, and a battle race.
  static constexpr float ERROR_READY_TIME = 10.0f;
  static constexpr float ERROR_LOBBY_READY_TIME = 60.0f;
  static constexpr float ERROR_BATTLE_READY_TIME = 1.0f;
  // Of an unanswered request, and of a reconnect that does not come through.
  static constexpr float kRequestTimeOut = 10.0f;
  // The result that a give-up reports.
  static constexpr uint16_t kTimeOutResult = 13;

  // One queued send.
  struct SocketRequsetObject {
    MessageId id{};
    std::string byteArray;
  };
  // A received message, or a connection event with a name and no body.
  struct SocketReceiveObject {
    MessageId messageId{};
    std::string buffer;
    std::string type;
    std::string eventName;
  };

  static Ref<SocketManager> Instance() { return InstanceSlot<SocketManager>(); }

  // ---- The lobby and game connections (core.cpp)
  SocketManager();
  ~SocketManager() override;
  void OnCreate() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // To make a room, or with a number to join one. The lobby's address and key come from the last lookup.
  void RequestConnectLobby();
  void RequestConnectLobby(const std::string& roomNumber);
  void RequestQuickPlay(GAME_MODE mode, Callback<> onCancelMatch);
  void RequestConnectGame();
  void SendLobbyPacket(MessageId id, std::string body);
  void SendGamePacket(MessageId id, std::string body);

  // The connection of the current server is open.
  bool IsConnected() const;
  GAME_MODE GetGameMode() const { return gameMode; }
  START_TYPE GetStartType() const { return startType; }
  GAME_STATE GetGameState() const { return gameState; }
  void SetGameState(GAME_STATE state) { gameState = state; }
  SEVER_TYPE GetServerType() const { return serverType; }
  // The game state is GAME_PLAY or GAME_END.
  bool IsRaceOnOrOver() const;
  // Empty outside a room.
  const std::string& GetGameServerRoomNumber() const { return gameServerRoomNumber; }
  int GetPacketCount() const { return packetCount; }
  void StartGamePing();
  void RequestLobbyPing();
  void RequestGamePing();

  void LobbySocketDestory();
  void GameSocketDestory();
  // Back to the title, for a new sign-in.
  void LobbyGameReStart();
  void ReStart();
  // Gives up the connections as an unanswered request does.
  void ErrorTimeOut();
  // When a scene starts loading.
  void ConnectByScene(const std::string& sceneName);
  // Waits, closes the lobby connection, waits again when the second wait is above 0, and closes the match overlay.
  void SocketDisconnectProcess(float waitTime, float delayMatchLoading);

  // ---- The lobby's rooms and the hand-over to the game server (lobby_dispatch.cpp)
  void RequestLogin();
  void RequestCreateRoom();
  void RequestJoinRoom(const std::string& roomId);
  void RequestLeaveRoom();
  void RequestChangePlayerSetting();
  void RequestToggleGameReady();
  void RequestToggleLockSlot();
  void RequestStartMatch(Callback<> onCancel);
  void RequestStopMatch();
  // A line of text, or an emoticon's animation name.
  void RequestChat(Protocol::ChatType chatType, const std::string& msg);
  void RequestEcho();
  void RequestTest();
  // The stage of a race has loaded.
  void RequestLoadFinish();
  void DispatchPacket(MessageId messageId, const std::string& buffer, const std::string& type,
                      const std::string& eventName);
  // What the messages of the lobby and game servers do in the socket client.
  static void AddRoomHandlers(SocketHandlers& handlers);
  // Handles a result of the lobby or game server, or the give-up's time-out.
  void NotifyError(uint16_t result);
  void RefreshRoomUserDatas();

  // ---- The community connection (community.cpp)
  void CommSocketConnect();
  void CommSocketDestory();
  bool IsCommConnected() const;
  void CommRetryConnect() { isCommRetry = true; }
  void SendCommPacket(MessageId id, std::string body);
  void RequestCommLogin();
  void RequestHeartBeat();
  // Sends only a status other than the one the server last confirmed.
  void RequestUpdateStatus(const std::string& status);
  void RequestGuildRoom();
  void RequestGuildChat(const std::string& chatMsg);
  static UserStatus GetPlayerStatus(const std::string& status);
  // The community server's clock now, in ms.
  int64_t GetCommServerTimeMS() const;
  void CheckGuildKictOut(bool isLobby);
  void GuildKickOut();
  // What the community server's messages do in the socket client.
  static void AddCommunityHandlers(SocketHandlers& handlers);
  void DispatchCommPacket(MessageId messageId, const std::string& buffer, const std::string& type,
                          const std::string& eventName);
  const std::string& GetCurCommStatus() const { return curCommStatus; }

  // ---- The race (race.cpp)
  // Named values, in the order they travel in.
  using ActionOptions = std::vector<std::pair<std::string, std::string>>;
  // Sent only while the own race is on; a chat line also before it.
  void SendAction(Protocol::ActionType actionType, float x, float y, float speed,
                  const ActionOptions* options = nullptr);
  void SendSystemAction(Protocol::SystemActionType systemActionType, float x, float y, float speed);
  void StartSingleInGame();
  void StartMultiInGame();
  void SocketDisconnectGamePlaying(int type);
  // Waits, closes the game connection, and hides the other runners.
  void GameSocketDestory(float delay);
  void RefreshPartyBonus();
  void SendPause(float x, float y);
  void SendContinue();
  // An emoticon of the waiting information, 1 to 4, for the others; allowed before the race runs.
  void SendGameChat(int aniNum);
  void SendLauncherFire(float x, float y);
  void SendStartGameTriger();
  void SendFristStartTriger();
  void SendStartTriger();
  void SendPoint(float point);
  void SendGlideStart(float x, float y);
  void SendGlideEnd(float x, float y);
  void SendFlyStart(float x, float y);
  void SendFlyEnd(float x, float y);
  void SendHardLanding(float x, float y);
  void SendMakeRainbow(float x, float y);
  void SendTripleJump(float x, float y);
  void SendLandRainBowStart(float x, float y);
  void SendLandRainBowEnd(float x, float y);
  void SendHeading(float x, float y);
  void SendWarpEnd(float x, float y);
  void SendDamage(float x, float y);
  void SendStartResurrection(float x, float y);
  void SendJump(float x, float y, int jumpNum, float power);
  void SendJumpByMonster(float x, float y, bool isRestoreSpeedStatus);
  // `options` is the launcher's option text with its place already added (";MX#x;MY#y"), and travels as it is.
  void SendLauncherStart(float x, float y, const std::string& hurdleCode, const std::string& options);
  void SendWarpStart(float x, float y, float targetX, float targetY, float totalSec);
  void SendResurrection(float x, float y, float pointX, float pointY, const std::string& dieType, bool isRelayRun);
  void SendDie(int stageNum, float distanceRate, float playTime, float x, float y);
  void RefreshPlayerAsync(const std::string& runnerName);
  void SendDebuff(int skillType, float totalSec);
  void SendEndDebuff(int skillType);
  void SendRide(float x, float y, const std::string& rideCode);
  void SendChampionShipEndTriger(int stageNum, float partyBonus);
  void SendBattleEndTriger(float playTime, int point);
  void SendRetire();
  void SendPosition();
  void SendBonusSocre(float bonus);
  void SortBattleRanking();
  // The height that the last re-sync of a runner landed it at.
  float GetLandingPosY() const { return landingPosY; }
  void SendPublicLog(const std::string& log);

 private:
  // core.cpp
  void Init();
  void SocketConnect();
  std::shared_ptr<SocketConnector> Connect(std::string_view type, const std::string& host, int port,
                                           const std::string& key);
  void Enqueue(const std::string& type, SocketReceiveObject record);
  void OnTcpConnected(const std::string& type);
  void OnTcpDisconnected(const std::string& type);
  void OnTcpPacketParser(const std::string& type, MessageId id, std::string body);
  void OnTcpException(const std::string& type, bool isSocketError, int code, bool isHashError);
  void OnConnectionEvent(const std::string& type, const std::string& eventName);
  void RetryConnect();
  void RetryTimeCheck();
  void Drain();
  Task ConnectTimeOut();
  Task DisconnectAfter(float waitTime, float delayMatchLoading);
  SocketConnector* CurrentConnector() const;
  std::string CurrentHost() const;

  // lobby_dispatch.cpp
  void SetPlayerData();
  void GoChapWating(const Protocol::GameRoom& roomInfo);
  void OnGameRoomInfo(const Protocol::GameRoom& roomInfo);
  void OnWebPlayGame();
  void StartLoadingMultiGame();
  Task LoadStart();

  // community.cpp
  void CommFixedStep();
  void CommRetry();
  Task SendCommRequest(SocketRequsetObject request);
  void TryNextCommSend();

  // race.cpp
  void SetDic();
  void OnRaceAction(const Protocol::GS2C_NOTIFY_ACTION& action);
  void OnRaceSystemAction(const Protocol::GS2C_NOTIFY_SYSTEM_ACTION& action);
  void RefreshPlayerTriger(const std::string& playerId, float x, float y, const std::string& type);
  void RefreshMove(const std::string& playerId, float x, float y, float speed);
  void RefreshPlayerTrigerFinish(const std::string& playerId, const std::string& endData, const std::string& endPoint);
  void RefreshPlayerTrigerRetire(const std::string& playerId);
  ActionOptions& Dic(const char* name);
  Task DelayedGameSocketDestory(float delay);

  GAME_MODE gameMode = GAME_MODE::CHAMPION_SHIP;
  START_TYPE startType = START_TYPE::NONE;
  GAME_STATE gameState = GAME_STATE::NONE;
  SEVER_TYPE serverType = SEVER_TYPE::LOBBY;
  PacketState packetState = PacketState::Ready;

  std::string game_ip;
  int game_port = 0;
  std::string gameLoginKey;
  std::string lobbyLoginKey;
  std::string joinRoomNumber;
  std::deque<SocketRequsetObject> sokcetRequestList;
  std::deque<SocketReceiveObject> sokcetReceiveList;
  std::shared_ptr<SocketConnector> tcpLobbyConnector;
  std::shared_ptr<SocketConnector> tcpGameConnector;
  // Real time of the last send that expects an answer; 0 when none is pending.
  float retryStartTime = 0;
  bool isLobbyFristLogin = false;
  bool isGameFristLogin = false;
  bool isRetryConnect = false;
  bool isLobbyPing = false;
  bool isGamePing = false;
  bool isPlayerPing = false;
  PingObject lobbyPingObject;
  PingObject gamePingObject;
  PingObject playerPingObject;
  bool startSocket = false;
  Callback<> onCancelMatch;
  std::string gameServerRoomNumber;
  int packetCount = 0;
  // Failures by socket error code, across the reconnects of one request.
  std::map<std::string, int> socketErrorDic;
  // When the failures of the present request began: a connection that keeps failing is given up after a while.
  float firstFailureTime = 0;
  bool isTimeOut = false;
  float pausedTime = 0;
  float savePausedTime = 0;
  TaskSlot connectTimeOut{this};
  TaskSlot loadStart{this};

  // Room and race
  // The own member, as the room requests carry it.
  std::shared_ptr<GamePlayerRecord> gamePlayer;
  int gameRoomInfoCount = 0;
  std::map<std::string, ActionOptions> actionOptions;
  std::unique_ptr<flatbuffers::FlatBufferBuilder> actionBuilder;
  std::unique_ptr<flatbuffers::FlatBufferBuilder> systemActionBuilder;
  float landingPosY = 0;
  // The party bonus's counts: object kinds, members by guild in the order first met, levels, the same-guild value.
  std::vector<std::string> championshipPartyObjects;
  std::vector<std::pair<std::string, int>> championshipPartyGulids;
  int64_t championshipPartyTotalUserLevel = 0;
  int championshipPartyTotalSameGuild = 0;

  // Community
  std::shared_ptr<SocketConnector> tcpCommConnector;
  bool startCommSocekt = false;
  std::deque<SocketRequsetObject> commSokcetRequestList;
  std::deque<SocketReceiveObject> commSokcetReceiveList;
  PacketState commPacketState = PacketState::Ready;
  std::string curCommStatus;
  bool isCommPing = false;
  PingObject commPingObject;
  bool isCommRetry = false;
  bool isGuildKictOut = false;
  int64_t commServerTimeMS = 0;
  float addCommServerTimeMS = 0;
};

}  // namespace tambrel
