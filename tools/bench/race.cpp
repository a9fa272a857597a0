#include "bench/race.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "bench/server_process.h"
#include "drive/autoplay.h"
#include "drive/drive_process.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "runner/player.h"
#include "stage/game_play.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

constexpr int kOtherRacers = 3;
constexpr float kPlaySeconds = 20;
// Matching, loading and the line-up, in real seconds.
constexpr float kStartPatience = 90;

constexpr char kToChampionship[] = R"(signin
tap uiChampionshipButton/btnBase
until objUnRankRoot
gone UIPopupLeagueLoading
tree btnQuickPlay)";

void OpenChampionship(Driver& game) {
  game.Tap("uiChampionshipButton/btnBase");
  game.Until("objUnRankRoot");
  game.UntilGone("UIPopupLeagueLoading");
}

bool IsRunEnding() {
  const Ref<GamePlay> run = GamePlay::Instance();
  return !run || run->IsGameEndProcessing();
}

void MeasureRace() {
  FrameLog log;
  Driver* driver = nullptr;
  const ServerProcess server;
  DriverOptions options;
  options.launch.serverAddress = server.address;
  options.beforeFrame = [&] { log.Begin(); };
  options.afterFrame = [&] { log.End(*driver); };
  Driver game(options);
  driver = &game;
  game.StartGame();
  SignInToLobby(game);
  OpenChampionship(game);

  // Every client waits at the championship's panel, so that all four are matched in one pool.
  std::vector<std::unique_ptr<DriveProcess>> others;
  for (int racer = 0; racer < kOtherRacers; ++racer) {
    others.push_back(
        std::make_unique<DriveProcess>(server.address, std::vector<std::string>{"--seed", std::to_string(racer + 2)}));
    others.back()->Send(kToChampionship);
  }
  for (const auto& other : others) {
    if (!other->AwaitOutput("btnQuickPlay", 180s)) throw StepFailure("another racer did not reach quick play");
  }
  game.Tap("btnQuickPlay");
  for (const auto& other : others) other->Send("tap btnQuickPlay\n autoplay 120");

  const bool isStarted = game.StepUntil(
      [] {
        const Ref<GamePlay> run = GamePlay::Instance();
        return run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
      },
      kStartPatience);
  if (!isStarted) throw StepFailure("the race of four never got under way");
  const size_t runners = GamePlay::Instance()->players.size();

  log.Clear();
  log.isRecording = true;
  Autoplay(game, kPlaySeconds, IsRunEnding);
  log.isRecording = false;
  const bool isWhole = !IsRunEnding() && runners == kOtherRacers + 1;
  Print("race_frame_cpu_ms_median", isWhole ? Median(log.milliseconds) : std::nullopt);
  Print("race_frame_cpu_ms_p99", isWhole ? Percentile99(log.milliseconds) : std::nullopt);
  Print("race_allocations_per_frame_median", isWhole ? Median(log.allocations) : std::nullopt);
}

}  // namespace

bool MeasureRaceApart() { return MeasureApart("race", MeasureRace); }

}  // namespace tambrel
