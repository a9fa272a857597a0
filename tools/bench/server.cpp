/*
 * Loads a local server with twenty clients, each playing runs on a thread of its own, and prints
 * the commands answered per second and the 99th percentile of their times. Each client collects
 * its own times, which are merged after the threads have ended. A single failed player voids the
 * whole measurement.
 */
#include "bench/server.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/server_client.h"
#include "bench/server_process.h"
#include "drive/driver.h"
#include "records/run_records.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 20;
constexpr auto kPlayTime = std::chrono::seconds(4);

// Signs a newcomer in, and plays runs until `end`. False at the first command that goes wrong.
bool Play(BenchClient& client, Clock::time_point end) {
  if (!client.SignIn()) return false;
  const auto init = client.Ask(ToS_INIT{});
  if (!init || !init->playSetting || init->playSetting->empty()) return false;
  const P_PlaySetting team = init->playSetting->front();
  // The time is checked between runs, so a run begun just before `end` is still finished after it.
  for (int64_t score = 1; Clock::now() < end; ++score) {
    if (!client.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = team})) return false;
    if (!client.Ask(
            ToS_FINISH_GAME{.mode = "NORMAL", .isClear = true, .playScore = score, .playGold = 10, .playTime = 30})) {
      return false;
    }
  }
  return true;
}

}  // namespace

void MeasureServer() {
  const ServerProcess server;
  std::vector<std::unique_ptr<BenchClient>> clients;
  for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<BenchClient>(server.address));

  std::atomic<int> failed = 0;
  const auto start = Clock::now();
  {
    // Leaving this block joins the threads, so the times and the failure count below are read when
    // nobody writes them any more.
    std::vector<std::jthread> players;
    for (const auto& client : clients) {
      players.emplace_back([&, player = client.get()] {
        if (!Play(*player, start + kPlayTime)) ++failed;
      });
    }
  }
  // Measured rather than taken as four seconds, since the last runs go past the deadline.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (failed > 0)
    throw StepFailure(fmt::format("{} of {} players were refused or not answered", failed.load(), kClients));

  std::vector<double> milliseconds;
  // Sign-in and ToS_INIT are among these times, so the list is not empty once every player has
  // succeeded.
  for (const auto& client : clients)
    milliseconds.insert(milliseconds.end(), client->milliseconds.begin(), client->milliseconds.end());
  std::ranges::sort(milliseconds);
  fmt::print("server_commands_per_s {:.4g}\n", static_cast<double>(milliseconds.size()) / seconds);
  fmt::print("server_command_ms_p99 {:.4g}\n", milliseconds[milliseconds.size() * 99 / 100]);
}

}  // namespace tambrel
