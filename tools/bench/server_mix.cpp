#include "bench/server_mix.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/server_client.h"
#include "bench/server_process.h"
#include "drive/driver.h"
#include "engine/base/random.h"
#include "records/run_records.h"
#include "records/social_records.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 10'000;
constexpr int kSeeders = 50;
constexpr int kClients = 50;
constexpr int kFriends = 20;
constexpr auto kMixTime = std::chrono::seconds(20);
constexpr int kAloneRounds = 15;

// A run's score, spread so that rankings have ties and gaps, and well inside what a run of its time can make.
int64_t ScoreOf(int number) { return 1'000 + (static_cast<int64_t>(number) * 7'919) % 40'000; }

// Signs a new player in and brings them past the title, with a name and one run, as rankings, friend lists and
// recommendations show players. False at the first command that goes wrong.
bool Settle(BenchClient& client, int number, P_PlaySetting& team) {
  if (!client.SignIn()) return false;
  const auto init = client.Ask(ToS_INIT{.lang = "en"});
  if (!init || !init->playSetting || init->playSetting->empty()) return false;
  team = init->playSetting->front();
  if (!client.Ask(ToS_CHANGE_PROFILE{.nickname = fmt::format("Bench{}", number), .userpic = "C003_C1"})) return false;
  if (!client.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = team})) return false;
  return client
      .Ask(ToS_FINISH_GAME{
          .mode = "NORMAL", .isClear = true, .playScore = ScoreOf(number), .playGold = 10, .playTime = 90})
      .has_value();
}

// The ids of `kAccounts` players, made by `kSeeders` clients at once.
std::vector<int64_t> Seed(const std::string& address) {
  std::vector<int64_t> ids(kAccounts);
  std::atomic<int> next = 0;
  std::atomic<int> failed = 0;
  {
    std::vector<std::jthread> seeders;
    for (int i = 0; i < kSeeders; ++i) {
      seeders.emplace_back([&] {
        BenchClient client(address);
        P_PlaySetting team;
        for (int number = next++; number < kAccounts && failed == 0; number = next++) {
          if (!Settle(client, number, team)) ++failed;
          ids[number] = client.UserId();
          client.milliseconds.clear();
        }
      });
    }
  }
  if (failed > 0) throw StepFailure("the server refused or did not answer a new player");
  return ids;
}

// One of the fifty: a settled player with friends among the others, who asks for the screens in turn and runs.
struct MixClient {
  MixClient(const std::string& address, uint32_t seed) : client(address), random(seed) {}

  bool Befriend(const std::vector<int64_t>& others) {
    for (int added = 0; added < kFriends; ++added) {
      const int64_t other = others[random.Range(0, static_cast<int>(others.size()))];
      // One drawn twice is listed already, which is no refusal.
      if (!client.Ask(ToS_ADD_FRIEND{.friendId = std::to_string(other)})) return false;
    }
    return true;
  }

  // Every command of the mix once, in the order of the lobby's screens.
  bool Round(const std::vector<int64_t>& others, int64_t score) {
    const std::string someone = std::to_string(others[random.Range(0, static_cast<int>(others.size()))]);
    return client.Ask(ToS_REFRESH_TIME{}) && client.Ask(ToS_REFRESH_TERMRECORD{}) && client.Ask(ToS_TOP_RANKING{}) &&
           client.Ask(ToS_FRIEND_DATAS{}) &&
           client.Ask(ToS_USERINFO_DETAIL{.infoType = "CHAMPIONSHIP", .reqUserId = someone}) &&
           client.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = team}) &&
           client.Ask(
               ToS_FINISH_GAME{.mode = "NORMAL", .isClear = true, .playScore = score, .playGold = 10, .playTime = 90});
  }

  BenchClient client;
  RandomSource random;
  P_PlaySetting team;
};

// Each command's median time, for one client with the server to itself.
void MeasureAlone(MixClient& mix, const std::vector<int64_t>& others) {
  const char* const kNames[] = {"REFRESH_TIME",    "REFRESH_TERMRECORD", "TOP_RANKING", "FRIEND_DATAS",
                                "USERINFO_DETAIL", "PLAY_GAME",          "FINISH_GAME"};
  constexpr size_t kCommands = std::size(kNames);
  std::vector<std::vector<double>> times(kCommands);
  for (int round = 0; round < kAloneRounds; ++round) {
    mix.client.milliseconds.clear();
    if (!mix.Round(others, ScoreOf(round))) throw StepFailure("a command alone was refused or not answered");
    for (size_t i = 0; i < kCommands; ++i) times[i].push_back(mix.client.milliseconds.at(i));
  }
  double worst = 0;
  for (size_t i = 0; i < kCommands; ++i) {
    std::ranges::sort(times[i]);
    const double median = times[i][times[i].size() / 2];
    worst = std::max(worst, median);
    fmt::print("server_alone_{}_ms {:.4g}\n", kNames[i], median);
  }
  fmt::print("server_alone_worst_ms {:.4g}\n", worst);
}

}  // namespace

void MeasureServerMix() {
  const ServerProcess server;
  const auto seedStart = Clock::now();
  const std::vector<int64_t> others = Seed(server.address);
  fmt::print("server_mix_accounts {}\n", others.size());
  fmt::print("server_mix_seed_s {:.4g}\n", std::chrono::duration<double>(Clock::now() - seedStart).count());

  std::vector<std::unique_ptr<MixClient>> clients;
  for (int i = 0; i < kClients; ++i) {
    auto& mix = clients.emplace_back(std::make_unique<MixClient>(server.address, static_cast<uint32_t>(i + 1)));
    if (!Settle(mix->client, kAccounts + i, mix->team) || !mix->Befriend(others)) {
      throw StepFailure("a player of the mix could not be settled");
    }
    mix->client.milliseconds.clear();
  }

  MeasureAlone(*clients.front(), others);
  clients.front()->client.milliseconds.clear();

  std::atomic<int> failed = 0;
  const auto start = Clock::now();
  {
    std::vector<std::jthread> players;
    for (const auto& mix : clients) {
      players.emplace_back([&, player = mix.get()] {
        for (int64_t score = 1; Clock::now() < start + kMixTime; ++score) {
          if (!player->Round(others, ScoreOf(static_cast<int>(score)))) {
            ++failed;
            return;
          }
        }
      });
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (failed > 0)
    throw StepFailure(fmt::format("{} of {} players were refused or not answered", failed.load(), kClients));

  std::vector<double> milliseconds;
  for (const auto& mix : clients) {
    milliseconds.insert(milliseconds.end(), mix->client.milliseconds.begin(), mix->client.milliseconds.end());
  }
  fmt::print("server_mix_commands_per_s {:.4g}\n", static_cast<double>(milliseconds.size()) / seconds);
  fmt::print("server_mix_command_ms_p99 {:.4g}\n", Percentile99(milliseconds));
}

}  // namespace tambrel
