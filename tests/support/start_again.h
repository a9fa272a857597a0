#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace tambrel {

// Starts a server again on the port that it had, which its clients still address. In the moment that it was down, a
// connection of another test running beside it may have taken that port for its own end: wait for the port to be let
// go, rather than fail.
template <class Server, class... Args>
void StartAgainOnItsPort(std::optional<Server>& server, const Args&... args) {
  using namespace std::chrono_literals;
  for (auto waited = 0ms;; waited += 50ms) {
    try {
      server.emplace(args...);
      return;
    } catch (const std::runtime_error&) {
      if (waited >= 5s) throw;
      std::this_thread::sleep_for(50ms);
    }
  }
}

}  // namespace tambrel
