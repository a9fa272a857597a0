#pragma once

#include <memory>

#include "server/http/io_loop.h"
#include "server/sockets/socket_services.h"

namespace tambrel::server {

class CommunityServer;
class GameServer;
class LobbyServer;

// The lobby, game and community servers, on free ports of the loopback address, for as long as this lives. Their
// addresses go into the sign-ins that the web server hands out. The races have a thread of their own, so that a
// relayed action waits for nobody else's work; the lobby and the community share another, and hand what reads or
// keeps the accounts to a third.
class SocketServers {
 public:
  // Throws when no port can be had.
  explicit SocketServers(SocketServices services);
  // Cuts every connection.
  ~SocketServers();

  int LobbyPort() const;
  int GamePort() const;
  int CommunityPort() const;
  // The game server goes away: every race's connection is cut, and no other is taken.
  void StopGame();

 private:
  template <class Work>
  static void OnLoop(IoLoop& loop, const Work& work);

  SocketSignIns& signIns;
  IoLoop raceLoop;
  IoLoop meetingLoop;
  std::unique_ptr<IoLoop> accountsLoop;
  std::unique_ptr<GameServer> game;
  std::unique_ptr<LobbyServer> lobby;
  std::unique_ptr<CommunityServer> community;
};

}  // namespace tambrel::server
