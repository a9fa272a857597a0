#include "bench/game.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "bench/dialogue.h"
#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "bench/memory_log.h"
#include "bench/practice_list.h"
#include "bench/server_process.h"
#include "bench/special_hub.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/run.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/input/key.h"
#include "engine/platform/frame_pacer.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

// A dense stage near the end of the championship, with the whole team awakened.
const RunPlan kLateStage{.ride = "R002", .pet = "P001", .level = 30, .stage = 9};
// Long enough to cross into the next stage.
constexpr float kPlaySeconds = 50;
constexpr float kRasterSeconds = 4;
// Rasterised but not counted, so that the frame rate is the steady one: the first frames upload what the run had not
// drawn yet.
constexpr float kRasterWarmUpSeconds = 0.5F;
// In real time, as each frame waits for its sixtieth of a second.
constexpr float kPacedSeconds = 10;
constexpr int kRounds = 20;
constexpr int kFirstRoundWeighed = 3;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// From the tap on the home screen's shop button to the end of the first frame that shows the shop's first page, the
// price request included; then back home.
std::optional<double> TimeFirstShopOpening(Driver& game) {
  game.Until("UILobby/btnShop");
  const Clock::time_point start = Clock::now();
  game.Tap("UILobby/btnShop");
  game.Until([] { return !FindVisible("UIShopCard").empty(); }, "the shop's card page", 10);
  const double opening = Milliseconds(Clock::now() - start);
  game.PressKey(Key::Escape);
  game.UntilGone("UIShopPanel");
  return opening;
}

bool IsRunReady() {
  const Ref<GamePlay> run = GamePlay::Instance();
  return run && run->isGameStarted;
}

}  // namespace

void MeasureGame() {
  FrameLog log;
  MemoryLog memory;
  // From the lobby's start request until the end of the first frame after which the run is ready.
  std::optional<Clock::time_point> loadStart;
  std::optional<double> stageLoad;
  Driver* driver = nullptr;
  const ServerProcess server;
  DriverOptions options;
  options.launch.serverAddress = server.address;
  // Frames that follow real time, as a window's and a race's do, wait here, before they are timed.
  std::optional<FramePacer> pacer;
  options.beforeFrame = [&] {
    if (pacer) pacer->WaitForFrame();
    log.Begin();
  };
  options.afterFrame = [&] {
    log.End(*driver);
    memory.AfterFrame();
    if (loadStart && !stageLoad && IsRunReady()) stageLoad = Milliseconds(Clock::now() - *loadStart);
  };
  Driver game(options);
  driver = &game;
  game.StartGame();
  SignInToLobby(game);
  const std::optional<double> shopOpening = TimeFirstShopOpening(game);

  // On the simulated clock, a fade or a timed wait costs only the work of its frames; the server's answers are waited
  // for in real time, as a player waits for them.
  loadStart = Clock::now();
  StartRun(game, kLateStage);

  log.isRecording = true;
  Autoplay(game, kPlaySeconds);
  log.isRecording = false;
  Print("frame_cpu_ms_median", Median(log.milliseconds));
  Print("frame_cpu_ms_p99", Percentile99(log.milliseconds));
  Print("draw_calls_median", Median(log.drawCalls));
  Print("allocations_per_frame_median", Median(log.allocations));
  Print("stage_load_ms", stageLoad);
  Print("shop_first_open_ms", shopOpening);

  game.GetApplication().SetRasterising(true);
  Autoplay(game, kRasterWarmUpSeconds);
  log.Clear();
  log.isRecording = true;
  Autoplay(game, kRasterSeconds);
  game.GetApplication().SetRasterising(false);
  log.isRecording = false;
  Print("software_fps", log.FramesPerSecond());

  // The same run with each frame after a wait for its time, which lets the rest of the machine use the caches between
  // frames: the figure that a race's frames, paced so that its clients agree, are set beside.
  const auto isRunEnding = [] { return !GamePlay::Instance() || GamePlay::Instance()->IsGameEndProcessing(); };
  pacer.emplace();
  log.Clear();
  log.isRecording = true;
  Autoplay(game, kPacedSeconds, isRunEnding);
  log.isRecording = false;
  pacer.reset();
  const bool isPacedWhole = !isRunEnding();
  Print("paced_frame_cpu_ms_median", isPacedWhole ? Median(log.milliseconds) : std::nullopt);
  Print("paced_frame_cpu_ms_p99", isPacedWhole ? Percentile99(log.milliseconds) : std::nullopt);

  // Round after round of lobby, run and result, on a short course.
  if (GamePlay::Instance() && !GamePlay::Instance()->IsGameEndProcessing()) Autoplay(game, 900);
  BackToLobby(game);
  std::optional<double> weighed;
  std::optional<double> growth;
  for (int round = 1; round <= kRounds; ++round) {
    StartRun(game, {.course = kShortCourse});
    BackToLobby(game);
    const std::optional<double> resident = MemoryLine("VmRSS");
    if (round == kFirstRoundWeighed) weighed = resident;
    if (round == kRounds && weighed && resident) growth = *resident - *weighed;
  }
  Print("peak_rss_mb", MemoryLine("VmHWM"));
  Print("rss_growth_mb", growth);

  MeasurePracticeList(game);
  MeasureSpecialHub(game);
  // Last, since it ends in a run.
  MeasureDialogues(game);
}

}  // namespace tambrel
