#include "server/sockets/socket_servers.h"

#include <fmt/format.h>

#include <boost/asio/post.hpp>
#include <future>

#include "server/sockets/community_server.h"
#include "server/sockets/game_server.h"
#include "server/sockets/lobby_server.h"

namespace tambrel::server {

// Everything of the servers happens on their loop's thread, their making and ending too.
template <class Work>
void SocketServers::OnLoop(const Work& work) {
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

SocketServers::SocketServers(SocketServices services) : signIns(services.signIns) {
  OnLoop([&] {
    game = std::make_unique<GameServer>(loop.Context(), services);
    lobby = std::make_unique<LobbyServer>(loop.Context(), services, *game);
    community = std::make_unique<CommunityServer>(loop.Context(), services);
  });
  signIns.SetNotifier([this](int64_t player, const std::string& type, const std::string& datas) {
    boost::asio::post(loop.Context(), [this, player, type, datas] {
      if (community) community->Notify(player, type, datas);
    });
  });
  signIns.SetGuildNotifier([this](const GuildNews& news) {
    boost::asio::post(loop.Context(), [this, news] {
      if (community) community->Tell(news);
    });
  });
  services.signIns.SetAddresses(
      {.lobby = fmt::format("127.0.0.1:{}", LobbyPort()), .community = fmt::format("127.0.0.1:{}", CommunityPort())});
}

SocketServers::~SocketServers() {
  signIns.SetNotifier({});
  signIns.SetGuildNotifier({});
  OnLoop([&] {
    if (community) community->Stop();
    if (lobby) lobby->Stop();
    if (game) game->Stop();
  });
  // What the stop cancelled finishes first, so that nothing that it wakes finds the servers gone.
  OnLoop([&] {
    community.reset();
    lobby.reset();
    game.reset();
  });
}

void SocketServers::StopGame() {
  OnLoop([&] { game->Stop(); });
}

int SocketServers::LobbyPort() const { return lobby->Port(); }
int SocketServers::GamePort() const { return game->Port(); }
int SocketServers::CommunityPort() const { return community->Port(); }

}  // namespace tambrel::server
