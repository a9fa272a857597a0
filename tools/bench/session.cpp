#include "bench/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include "bench/game_steps.h"
#include "bench/memory_log.h"
#include "core/app/scene_manager.h"
#include "drive/driver.h"
#include "drive/run.h"
#include "drive/sign_in.h"
#include "engine/platform/frame_pacer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_router.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kControlPatience = 60;
// The championship draws the world of the first run, which is left from the pause; five with results follow, on a
// short course each.
constexpr int kOtherWorlds[] = {2, 3, 4, 5, 6};
constexpr float kSecondsOnEachScreen = 1;
// The cube transition that covers the lobby before the run is asked for, as the design times it.
constexpr double kCoverSeconds = 2;

// What the player sees from the championship's Start until the runner answers a tap. The design times the transitions,
// the loading screen's stay over the finished stage and the opening; the rest is the game's own work.
enum class Phase { Leaving, ChangingScene, Building, Settling, Opening, Handover };

struct PhaseName {
  Phase phase;
  std::string_view name;
  // At most so much of the phase's time the design times; the rest is the game's own.
  double timedSeconds;
};

constexpr double kUntimed = 0;
constexpr double kAllTimed = 1e9;
constexpr PhaseName kPhaseNames[] = {
    {Phase::Leaving, "leaving_lobby", kCoverSeconds}, {Phase::ChangingScene, "changing_scene", kUntimed},
    {Phase::Building, "building_run", kUntimed},      {Phase::Settling, "loading_screen", kAllTimed},
    {Phase::Opening, "opening", kAllTimed},           {Phase::Handover, "handover", kUntimed},
};

Phase PhaseNow() {
  const Ref<GamePlay> run = GamePlay::Instance();
  if (!run) return Scenes::CurrentName() == SceneManager::LOBBY ? Phase::Leaving : Phase::ChangingScene;
  if (run->loadingStep != GamePlay::LOADING_STEP::COMPLETED) return Phase::Building;
  if (SceneManager::Instance()->IsLoading()) return Phase::Settling;
  if (run->LocalRunner().IsOpeningStatus()) return Phase::Opening;
  return Phase::Handover;
}

// The run's own rules for a tap, and a finger in the middle of the screen reaching the run's touch area.
bool DoesTapJump() {
  const Ref<GamePlay> run = GamePlay::Instance();
  if (!run || !run->isGameStarted || run->isJumpLock || run->IsGameEndProcessing()) return false;
  const Player& runner = run->LocalRunner();
  if (runner.IsOpeningStatus() || runner.IsLaunched() || runner.IsWarp() || runner.IsDying()) return false;
  const Ref<Node> touchArea = Scenes::FindActive("btnTouchScreen");
  const PointerHit hit = PointerRouter::HitTest(Screen::Size() / 2.0f);
  return touchArea && hit && &hit.collider->GetNode() == touchArea.Get();
}

// Each frame as a window shows it, in real time: never sooner than the frame rate allows, and as late as its work,
// uploads and waits for the server make it; a late frame moves the game's clocks on by as much.
class Handover {
 public:
  void Begin() {
    isTiming = true;
    lastFrameEnd = Clock::now();
  }

  void AfterFrame() {
    if (!isTiming) return;
    const double seconds = std::chrono::duration<double>(Clock::now() - lastFrameEnd).count();
    if (DoesTapJump()) {
      isTiming = false;
      isDone = true;
      return;
    }
    Spent& spent = spentIn[static_cast<size_t>(PhaseNow())];
    spent.seconds += seconds;
    spent.beyondRate += std::max(0.0, seconds - kFrameStep);
    lastFrameEnd = Clock::now();
  }

  bool IsDone() const { return isDone; }

  void Report() const {
    double total = 0;
    double timed = 0;
    for (const auto& [phase, name, timedSeconds] : kPhaseNames) {
      const Spent& spent = spentIn[static_cast<size_t>(phase)];
      Print(fmt::format("start_to_control_{}_s", name), spent.Seconds());
      Print(fmt::format("start_to_control_{}_beyond_rate_s", name), spent.beyondRate);
      total += spent.Seconds();
      timed += std::min(timedSeconds, spent.Seconds());
    }
    Print("start_to_control_timed_s", timed);
    Print("start_to_control_ours_s", total - timed);
    Print("start_to_control_s", total);
  }

 private:
  struct Spent {
    double Seconds() const { return seconds; }

    double seconds = 0;
    double beyondRate = 0;
  };

  bool isTiming = false;
  bool isDone = false;
  Clock::time_point lastFrameEnd;
  std::array<Spent, std::size(kPhaseNames)> spentIn{};
};

void OpenOptions(Driver& game) {
  ClearLobby(game);
  game.Tap("btnMenu");
  game.Tap("btnOption");
  game.Wait(kSecondsOnEachScreen);
}

void LeaveRunByPause(Driver& game) {
  game.Tap("btnPause");
  game.Tap("btnGotoMain");
  game.Tap("UIPopupGoOutGame/btnOk");
  game.Until("Lobby");
}

}  // namespace

void MeasureSession() {
  Handover handover;
  MemoryLog memory;
  const ServerProcess server;
  DriverOptions options;
  options.launch.serverAddress = server.address;
  options.paced = true;
  options.afterFrame = [&] {
    handover.AfterFrame();
    memory.AfterFrame();
  };
  Driver game(options);
  // Every frame is drawn, as in a window: what the driver uploads and holds counts.
  game.GetApplication().SetRasterising(true);
  game.StartGame();
  SignInToLobby(game);

  game.Tap("uiChampionshipButton/btnBase");
  game.Until("UIChampPanel");
  game.UntilGone("UIPopupLeagueLoading");
  game.Wait(kSecondsOnEachScreen);
  const Vec2 start = game.Aim("btnSinglePlay");
  handover.Begin();
  game.Tap(start);
  game.Until([&] { return handover.IsDone(); }, "a tap to make the runner jump", kControlPatience);
  handover.Report();
  LeaveRunByPause(game);

  for (const int world : kOtherWorlds) {
    StartRun(game, {.world = world, .course = kShortCourse});
    BackToLobby(game);
  }

  OpenOptions(game);
  game.Tap("tgLanguage/buttons[1]");
  game.Tap("UISystemPopup/btnOK");
  game.UntilGone("Lobby");
  SignInToLobby(game);
  OpenOptions(game);
  game.PressKey(Key::Escape);
  game.Until("UILobby");
  game.Wait(kSecondsOnEachScreen);
  Print("session_peak_rss_mb", MemoryLine("VmHWM"));
}

bool MeasureSessionApart() { return MeasureApart("a session", MeasureSession); }

}  // namespace tambrel
