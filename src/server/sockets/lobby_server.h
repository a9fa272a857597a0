#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/records.h"
#include "server/sockets/connections.h"
#include "server/sockets/frame_link.h"
#include "server/sockets/game_server.h"
#include "server/sockets/listener.h"
#include "server/sockets/socket_services.h"

namespace tambrel::server {

// Rooms and matching: a player makes a room or joins one by its number, and its leader starts matching. A player alone
// puts the room in the pool of its kind, until the pool is full or has waited long enough; a room of friends starts
// once every member but its leader is ready, and waits in a pool of its own, so that it races as it stands. Then each
// member is sent to the game server with a key of its own.
class LobbyServer {
 public:
  static constexpr size_t kRoomSize = 4;
  // A pool closes this long after its first room came, by the server's clock, racing whoever it holds.
  static constexpr std::chrono::seconds kPoolWait{8};
  // How often a waiting pool looks at the server's clock.
  static constexpr std::chrono::milliseconds kPoolRecheck{100};
  // Pings come every 5 s, and a room outlives a minute of its client being away.
  static constexpr std::chrono::seconds kSilence{75};
  // In bytes; a line of the room's chat is a short one.
  static constexpr size_t kLongestChat = 300;

  LobbyServer(boost::asio::io_context& context, boost::asio::io_context& accounts, SocketServices services,
              GameServer& game);
  ~LobbyServer();

  int Port() const { return listener.Port(); }
  void Stop();

 private:
  struct Session {
    std::shared_ptr<FrameLink> link;
    GamePlayerRecord member;
    std::string kind;
    std::string battleId;
    std::string room;
  };
  struct Room {
    std::string number;
    Protocol::RoomType type = Protocol::RoomType::RoomType_Coop;
    std::string kind;
    std::string battleId;
    bool isLocked = false;
    bool isMatching = false;
    // The pool that it waits in while it matches.
    std::string pool;
    // The leader first.
    std::vector<int64_t> members;
  };
  struct Pool {
    explicit Pool(boost::asio::io_context& context) : timer(context) {}
    std::vector<std::string> rooms;
    boost::asio::steady_timer timer;
    std::chrono::system_clock::time_point closesAt;
  };

  void Admit(boost::asio::ip::tcp::socket socket);
  void LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame);
  void TurnAway(FrameLink& link);
  void Enter(const std::shared_ptr<FrameLink>& link, int64_t player, const SocketSignIns::LobbyPass& pass,
             const PlayerFacts& facts);
  void Take(int64_t player, uint16_t id, const std::string& body);
  void Drop(int64_t player, const FrameLink* link);

  void Create(int64_t player, const Protocol::C2LS_REQUEST_CREATE_ROOM& request);
  void Join(int64_t player, const Protocol::C2LS_REQUEST_JOIN_ROOM& request);
  void Leave(int64_t player);
  void ChangeSetting(int64_t player, const Protocol::C2LS_REQUEST_CHANGE_PLAYER_SETTING& request);
  void ToggleReady(int64_t player);
  void ToggleLock(int64_t player);
  void StartMatching(int64_t player);
  void StopMatching(int64_t player);
  void Chat(int64_t player, const Protocol::C2LS_CHAT& request);

  void Enter(const std::shared_ptr<Pool>& pool, Room& room);
  bool IsEveryoneReady(const Room& room) const;
  void LeavePool(Room& room);
  void ClosePool(const std::string& key);
  void AwaitPoolClose(const std::string& key, const std::shared_ptr<Pool>& pool);
  void Race(const std::vector<std::string>& roomNumbers);

  // The member as the client sent it, but with who it is from the account.
  GamePlayerRecord MemberOf(const Session& session, const Protocol::GamePlayer* sent) const;
  GameRoomRecord RecordOf(const Room& room) const;
  Room* RoomOf(int64_t player);
  void SendError(int64_t player, Protocol::TBXResult reason);
  void SendToRoom(const Room& room, uint16_t id, const std::string& body);
  void SendMemberChange(const Room& room, int64_t player);

  boost::asio::io_context& context;
  boost::asio::io_context& accounts;
  SocketServices services;
  GameServer& game;
  Listener listener;
  std::mt19937 random{std::random_device{}()};
  std::map<int64_t, Session> sessions;
  std::map<std::string, Room> rooms;
  std::map<std::string, std::shared_ptr<Pool>> pools;
  Connections links;
};

}  // namespace tambrel::server
