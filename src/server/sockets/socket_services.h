#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/sockets/socket_sign_ins.h"

namespace tambrel::server {

// What the socket servers take from the rest of the server.
struct SocketServices {
  SocketSignIns& signIns;
  // May wait for the commands' turn; called only at logins and at a change of presence.
  std::function<std::optional<PlayerFacts>(int64_t player)> factsOf;
  std::function<std::chrono::system_clock::time_point()> clock;
  // A guild room's kept lines, oldest first, and a new stamped line to keep; both may wait for the commands' turn.
  std::function<std::vector<std::string>(const std::string& guild)> roomLines;
  std::function<void(const std::string& guild, const std::string& line)> keepLine;

  int64_t NowMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock().time_since_epoch()).count();
  }
};

}  // namespace tambrel::server
