/*
 * Runs the server as a command-line program: it reads the options, starts a LocalServer, prints
 * the address and sleeps until a signal asks it to stop. A wrong command line ends with status 2
 * and the usage text, another exception with status 1, and a stop by signal with 0.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/base/command_line.h"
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

ServerSettings TakeSettings(CommandLine& commandLine) {
  ServerSettings settings{.dataFolder = commandLine.TakeOption("--data-dir").value_or(""), .port = kDefaultPort};
  if (settings.dataFolder.empty()) throw UsageError("--data-dir is needed");
  if (const auto text = commandLine.TakeOption("--port")) {
    // The type sets the range: the listener later casts the port to uint16_t, which would wrap a
    // larger number.
    const auto port = ParseNumber<uint16_t>(*text);
    if (!port) throw UsageError("--port needs a number from 0 to 65535");
    settings.port = *port;
  }
  if (const auto salt = commandLine.TakeOption("--salt")) settings.salt = *salt;
  return settings;
}

void ServeUntilSignalled(const ServerSettings& settings) {
  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  // Threads started later inherit this mask. A signal that arrives during startup stays pending,
  // and sigwait takes it at once.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const LocalServer server(settings);
  fmt::print("{}\n", server.Address());
  // Output to a pipe is buffered, so without the flush a program waiting for the address would not
  // see it.
  std::fflush(stdout);

  int received = 0;
  // Returning destroys the server, whose destructor lets the commands under way finish.
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace tambrel::server

int main(int argc, char** argv) try {
  tambrel::CommandLine commandLine(argc, argv);
  if (commandLine.TakeFlag("--help")) {
    fmt::print("{}", tambrel::server::kUsage);
    return 0;
  }
  const auto settings = tambrel::server::TakeSettings(commandLine);
  commandLine.Finish();
  tambrel::server::ServeUntilSignalled(settings);
  return 0;
} catch (const tambrel::UsageError& error) {
  fmt::print(stderr, "tambrel-server: {}\n\n{}", error.what(), tambrel::server::kUsage);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "tambrel-server: {}\n", error.what());
  return 1;
}
