/*
 * Plays a race of four, one game driven in this process and three in processes of their own, and
 * prints the frame time and allocations of the first. All four wait at the championship panel
 * before any taps quick play, and recording starts only once the local runner is past its opening.
 * A run that ends early or lacks a racer prints its figures without values.
 */
#include "bench/race.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "bench/server_process.h"
#include "drive/autoplay.h"
#include "drive/drive_process.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "engine/platform/frame_pacer.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

constexpr int kOtherRacers = 3;
constexpr float kPlaySeconds = 20;
// Matching, loading and the line-up, in real seconds.
constexpr float kStartPatience = 90;
// Three new players signing in beside one another.
constexpr auto kOthersPatience = 180s;

// The same steps as OpenChampionship, as commands for the other processes. The closing tree
// command puts btnQuickPlay in their output, which is the text isAtPanel looks for.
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

// A run that is already gone counts as ending, so this can be asked at any moment of the teardown.
bool IsRunEnding() {
  const Ref<GamePlay> run = GamePlay::Instance();
  return !run || run->IsGameEndProcessing();
}

void MeasureRace() {
  FrameLog log;
  const ServerProcess server;
  DriverOptions options;
  options.launch.serverAddress = server.address;
  Driver game(log.Timing(options));
  // The driver is built from options the log has prepared, so the log can learn of the driver only
  // afterwards.
  log.driver = &game;
  game.StartGame();
  SignInToLobby(game);
  OpenChampionship(game);

  // Every client waits at the championship's panel, so that all four are matched in one pool.
  std::vector<std::unique_ptr<DriveProcess>> others;
  for (int racer = 0; racer < kOtherRacers; ++racer) {
    // Seeds run from 2 to 4, so the three processes differ from one another.
    others.push_back(
        std::make_unique<DriveProcess>(server.address, std::vector<std::string>{"--seed", std::to_string(racer + 2)}));
    others.back()->Send(kToChampionship);
  }
  // Meanwhile the bench's client goes on at about real speed, so that its connection to the community stays alive.
  const auto end = std::chrono::steady_clock::now() + kOthersPatience;
  // With no wait, this only looks at what has been printed so far, and the loop below is free to
  // keep stepping the game.
  const auto isAtPanel = [](const std::unique_ptr<DriveProcess>& other) {
    return other->AwaitOutput("btnQuickPlay", 0s);
  };
  while (!std::ranges::all_of(others, isAtPanel)) {
    if (std::chrono::steady_clock::now() > end) throw StepFailure("the other racers did not all reach quick play");
    game.Step();
    std::this_thread::sleep_for(1000ms / kFramesPerSecond);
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
  // Counted before playing, because the run may no longer exist once Autoplay returns.
  const size_t runners = GamePlay::Instance()->players.size();

  log.Clear();
  log.isRecording = true;
  Autoplay(game, kPlaySeconds, IsRunEnding);
  log.isRecording = false;
  // IsRunEnding is asked again here, since Autoplay may have stopped before its 20 seconds were
  // up.
  const bool isWhole = !IsRunEnding() && runners == kOtherRacers + 1;
  Print("race_frame_cpu_ms_median", isWhole ? Median(log.milliseconds) : std::nullopt);
  Print("race_frame_cpu_ms_p99", isWhole ? Percentile99(log.milliseconds) : std::nullopt);
  Print("race_allocations_per_frame_median", isWhole ? Median(log.allocations) : std::nullopt);
}

}  // namespace

bool MeasureRaceApart() { return MeasureApart("race", MeasureRace); }

}  // namespace tambrel
