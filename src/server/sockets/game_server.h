#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/records.h"
#include "server/sockets/connections.h"
#include "server/sockets/frame_link.h"
#include "server/sockets/listener.h"
#include "server/sockets/socket_services.h"

namespace tambrel::server {

// Where a match is raced: its members log in with the keys that the lobby gave them, load, start together, and hear
// each other's actions. It has a loop of its own, on which nothing waits for the accounts.
class GameServer {
 public:
  // How long members may take to load, from the match's making; and how much longer the others wait once one of them
  // has loaded.
  static constexpr std::chrono::seconds kLoadTime{60};
  static constexpr std::chrono::seconds kLateLoadTime{20};
  // Pings come every 5 s; a paused championship sends none while its pause lasts.
  static constexpr std::chrono::seconds kSilence{60};

  // The members in running order, as the lobby's room showed them.
  struct Plan {
    Protocol::RoomType roomType = Protocol::RoomType::RoomType_Coop;
    std::string kind;
    std::string battleId;
    std::vector<GamePlayerRecord> members;
  };

  GameServer(boost::asio::io_context& context, SocketServices services);
  ~GameServer();

  int Port() const { return listener.Port(); }
  // Makes the match and hands each member a key for it; the number names it as a room. From any thread: the game
  // server's own never waits for another's.
  std::string Open(const Plan& plan);
  // Closes every connection, at once.
  void Stop();

 private:
  struct Seat {
    GamePlayerRecord member;
    std::shared_ptr<FrameLink> link;
    bool hasStartedLoading = false;
  };
  struct Match {
    explicit Match(boost::asio::io_context& context) : deadline(context) {}
    std::string number;
    Protocol::RoomType roomType = Protocol::RoomType::RoomType_Coop;
    std::string kind;
    std::string battleId;  // Empty for a race that is no battle.
    std::string mapKey;
    std::vector<Seat> seats;
    bool hasStarted = false;
    bool hasShortDeadline = false;
    boost::asio::steady_timer deadline;
  };

  std::string OpenHere(const Plan& plan);
  void Admit(boost::asio::ip::tcp::socket socket);
  void LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame);
  void Take(const std::string& number, int64_t player, uint16_t id, const std::string& body);
  void Leave(const std::string& number, int64_t player, const FrameLink* link);

  void StartLoading(Match& match, Seat& seat);
  void FinishLoading(Match& match, Seat& seat);
  void Relay(Match& match, const Seat& seat, uint16_t id, const std::string& body);
  void SetDeadline(Match& match, std::chrono::seconds after);
  void StartIfLoaded(Match& match);
  void Start(Match& match);
  void KeepBattle(const Match& match);
  void SendRoom(const Match& match);
  void ForgetIfEmpty(const std::string& number);

  static Seat* SeatOf(Match& match, int64_t player);

  boost::asio::io_context& context;
  SocketServices services;
  Listener listener;
  std::mt19937 random{std::random_device{}()};
  std::map<std::string, std::unique_ptr<Match>> matches;
  Connections links;
};

}  // namespace tambrel::server
