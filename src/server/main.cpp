#include <fmt/format.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "server/local_server.h"

namespace tambrel::server {
namespace {

// Where a client looks when it is told nothing else.
constexpr int kDefaultPort = 27650;

constexpr std::string_view kUsage = R"(Usage: tambrel-server --data-dir DIR [--port N] [--salt TEXT]

Serves Tambrel's accounts and bundles to this machine, and prints its address once it is ready.

  --data-dir DIR   where the accounts are kept
  --port N         the port to listen on, 27650 unless given; 0 takes a free one
  --salt TEXT      the salt that clients sign their requests with
)";

std::optional<ServerSettings> ParseArguments(const std::vector<std::string_view>& arguments) {
  if (arguments.size() % 2 != 0) return std::nullopt;
  ServerSettings settings{.port = kDefaultPort};
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    const std::string_view value = arguments[i + 1];
    if (option == "--data-dir") {
      settings.dataFolder = value;
    } else if (option == "--salt") {
      settings.salt = value;
    } else if (const auto port = ParseNumber<uint16_t>(value); option == "--port" && port) {
      settings.port = *port;
    } else {
      return std::nullopt;
    }
  }
  if (settings.dataFolder.empty()) return std::nullopt;
  return settings;
}

void ServeUntilSignalled(const ServerSettings& settings) {
  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const LocalServer server(settings);
  fmt::print("{}\n", server.Address());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace tambrel::server

int main(int argc, char** argv) {
  using namespace tambrel::server;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments.front() == "--help") {
    fmt::print("{}", kUsage);
    return 0;
  }
  const std::optional<ServerSettings> settings = ParseArguments(arguments);
  if (!settings) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  try {
    ServeUntilSignalled(*settings);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tambrel-server: {}\n", error.what());
    return 1;
  }
}
