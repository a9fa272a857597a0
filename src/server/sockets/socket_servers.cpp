#include "server/sockets/socket_servers.h"

#include <fmt/format.h>

#include <boost/asio/post.hpp>
#include <future>

#include "server/sockets/community_server.h"
#include "server/sockets/game_server.h"
#include "server/sockets/lobby_server.h"

namespace tambrel::server {

// Everything of a server happens on its loop's thread, its making and ending too.
template <class Work>
void SocketServers::OnLoop(IoLoop& loop, const Work& work) {
  std::promise<void> done;
  boost::asio::post(loop.Context(), [&] {
    try {
      work();
      done.set_value();
    } catch (...) {
      done.set_exception(std::current_exception());
    }
  });
  done.get_future().get();
}

SocketServers::SocketServers(SocketServices services)
    : signIns(services.signIns), accountsLoop(std::make_unique<IoLoop>()) {
  OnLoop(raceLoop, [&] { game = std::make_unique<GameServer>(raceLoop.Context(), services); });
  OnLoop(meetingLoop, [&] {
    lobby = std::make_unique<LobbyServer>(meetingLoop.Context(), accountsLoop->Context(), services, *game);
    community = std::make_unique<CommunityServer>(meetingLoop.Context(), accountsLoop->Context(), services);
  });
  signIns.SetNotifier([this](int64_t player, const std::string& type, const std::string& datas) {
    boost::asio::post(meetingLoop.Context(), [this, player, type, datas] {
      if (community) community->Notify(player, type, datas);
    });
  });
  signIns.SetGuildNotifier([this](const GuildNews& news) {
    boost::asio::post(meetingLoop.Context(), [this, news] {
      if (community) community->Tell(news);
    });
  });
  services.signIns.SetAddresses(
      {.lobby = fmt::format("127.0.0.1:{}", LobbyPort()), .community = fmt::format("127.0.0.1:{}", CommunityPort())});
}

SocketServers::~SocketServers() {
  signIns.SetNotifier({});
  signIns.SetGuildNotifier({});
  // The lobby first, which hands matches to the game server.
  OnLoop(meetingLoop, [&] {
    if (community) community->Stop();
    if (lobby) lobby->Stop();
  });
  OnLoop(raceLoop, [&] {
    if (game) game->Stop();
  });
  // The work asked of the accounts finishes, lines of the rooms are kept, and what it found comes back to servers that
  // have stopped.
  OnLoop(*accountsLoop, [] {});
  accountsLoop.reset();
  // What the stops cancelled finishes first, so that nothing that it wakes finds the servers gone.
  OnLoop(meetingLoop, [&] {
    community.reset();
    lobby.reset();
  });
  OnLoop(raceLoop, [&] { game.reset(); });
}

void SocketServers::StopGame() {
  OnLoop(raceLoop, [&] { game->Stop(); });
}

int SocketServers::LobbyPort() const { return lobby->Port(); }
int SocketServers::GamePort() const { return game->Port(); }
int SocketServers::CommunityPort() const { return community->Port(); }

}  // namespace tambrel::server
