#pragma once

#include <memory>
#include <string>

#include "server/server_settings.h"

namespace tambrel::server {

class CommandTable;
class Dispatcher;
class HttpListener;
class IoLoop;
class SocketServers;
struct HttpReply;
struct HttpRequest;

// The web and asset server, with the lobby, game and community servers beside it, on this machine's loopback address.
// It serves on threads of its own for as long as it lives, and finishes the commands under way before it goes.
class LocalServer {
 public:
  // Both throw when the port is taken or the data folder cannot be used.
  explicit LocalServer(const ServerSettings& settings);
  LocalServer(const ServerSettings& settings, CommandTable commands);
  ~LocalServer();

  int Port() const;
  // Such as "http://127.0.0.1:41873/".
  std::string Address() const;
  // Such as "127.0.0.1:41874"; the game server's is told with each match.
  std::string LobbyAddress() const;
  std::string CommunityAddress() const;
  // As a game server that is lost: the races' connections are cut, and no other is taken.
  void StopGameServer();

 private:
  struct Routes;

  HttpReply Answer(const HttpRequest& request) const;

  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<Routes> routes;
  std::unique_ptr<IoLoop> loop;
  std::unique_ptr<HttpListener> listener;
  std::unique_ptr<SocketServers> sockets;
};

}  // namespace tambrel::server
