#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/server_settings.h"

namespace httplib {
class Server;
}

namespace tambrel::server {

class CommandTable;
class Dispatcher;

// The web and asset server, on this machine's loopback address. It serves on threads of its own for as long as it
// lives, and finishes the commands under way before it goes.
class LocalServer {
 public:
  // Both throw when the port is taken or the data folder cannot be used.
  explicit LocalServer(const ServerSettings& settings);
  LocalServer(const ServerSettings& settings, CommandTable commands);
  ~LocalServer();

  int Port() const { return port; }
  // Such as "http://127.0.0.1:41873/".
  std::string Address() const;

 private:
  void Bind(int wantedPort);
  void RouteCommands();
  void RoutePictures(const Path& ownContent);
  void RoutePublisherLog(const Path& dataFolder);
  void RouteAssets(const Path& bundleFolder);
  void StartListening();

  int port = 0;
  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<httplib::Server> http;
  std::thread listener;
};

}  // namespace tambrel::server
