#include "bench/modes.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "bench/memory_log.h"
#include "core/app/scene_manager.h"
#include "core/web/state/episode_data.h"
#include "drive/account.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/platform/frame_pacer.h"
#include "engine/scene/screen.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_episode_chapter.h"

namespace tambrel {
namespace {

// As a long game would have left the account: old enough for the challenge, with tickets to spend on it, and the
// story played up to the second chapter of the first episode.
constexpr std::string_view kAccount[] = {"level=25", "tickets=5", "challenge=CHALLENGE01", "story=1_2_1"};
constexpr char kEpisodeStage[] = "1_2_1";
constexpr int kEpisodeChapterTab = 2;

// Each mode's run is shorter than a championship's: this stays clear of its finish.
constexpr float kPlaySeconds = 20;
constexpr float kRasterWarmUpSeconds = 0.5f;
constexpr float kRasterSeconds = 4;
// From the tap on start: the cover, the start request, the stage's making and its loading screen, and a dialogue.
constexpr float kStartPatience = 60;

bool IsTelling() {
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  return dialogue && dialogue->IsDialoguing();
}

bool IsRunEnding() {
  const Ref<GamePlay> run = GamePlay::Instance();
  return !run || run->IsGameEndProcessing();
}

// From the tap on start until the runner runs: a player skips the dialogue that holds it, and taps if asked to.
void UntilRunning(Driver& driver, const GamePlay* earlier) {
  const Vec2 middle = Screen::Size() * Vec2{0.5f, 0.55f};
  for (int frame = 0;; ++frame) {
    if (frame > kStartPatience * kFramesPerSecond) throw StepFailure("the run never got under way");
    const Ref<GamePlay> run = GamePlay::Instance();
    const bool isOurs = run && run.Get() != earlier && run->isGameStarted && !SceneManager::Instance()->IsLoading();
    const bool isAskingForTap = isOurs && !FindVisible("lblTapToStart").empty();
    if (isOurs && !IsTelling() && !isAskingForTap && !run->LocalRunner().IsOpeningStatus()) return;
    if (IsTelling() && driver.CanTap("btnSkip")) {
      driver.Tap("btnSkip");
    } else if (isAskingForTap) {
      driver.Tap(middle);
    } else {
      driver.Step();
    }
  }
}

// ---- From the home screen to each mode's start

// The hub's challenge card, and the challenge of the day.
void OpenChallengePanel(Driver& driver) {
  driver.Tap("uiSpecialButton/btnBase");
  driver.Until("UISpecialPanel");
  driver.Wait(1.5f);
  driver.Tap("uiChallenge/btnSelect");
  driver.Until("UIChallengePanel");
  driver.UntilGone("UIPopupSpecialLoading");
  driver.Wait(0.3f);
}

// The lobby's banners are the league's, the coupon's and then the thema run's.
void OpenThemaPanel(Driver& driver) {
  driver.Tap("btnBanner[3]");
  driver.Until("UIThemaPanel");
  driver.Wait(0.5f);
}

// The first episode's second chapter, at its first stage: a mission stage with a start dialogue.
void OpenEpisodeChapter(Driver& driver) {
  driver.Tap("uiEpisodeButton/btnBase");
  driver.Until("UIEpisodePanel");
  driver.UntilGone("UIPopupEpisodeLoading");
  driver.Wait(0.5f);
  driver.Tap("uiEpisodes[1]/btnEpisode");
  driver.Wait(1.6f);
  const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance();
  if (!view) throw StepFailure("the episode has no chapter view");
  if (view->selectedChapter != kEpisodeChapterTab - 1) {
    driver.Tap(fmt::format("uiEpisodeTabs[{}]", kEpisodeChapterTab));
    driver.Wait(0.3f);
  }
  if (!view->nowStageData || view->nowStageData->id != kEpisodeStage) {
    throw StepFailure(fmt::format("the chapter view is not on {}", kEpisodeStage));
  }
}

struct Mode {
  std::string_view name;
  void (*open)(Driver&);
  std::string_view start;
};

constexpr Mode kModes[] = {
    {"practice_run", OpenPracticeList, "UIPracticeHurdlePanel/btnPlay"},
    {"challenge_run", OpenChallengePanel, "UIChallengePanel/btnStart"},
    {"thema_run", OpenThemaPanel, "UIThemaPanel/btnStart"},
    {"episode_run", OpenEpisodeChapter, "UIEpisodePanel/btnStart"},
};

// One run of the mode, measured as the championship's is: its frames on the steady clock while autoplay runs it,
// then rasterised; and the peak of resident memory from the tap on start.
void MeasureRun(Driver& driver, FrameLog& log, const Mode& mode) {
  const auto line = [&](std::string_view figure) { return fmt::format("{}_{}", mode.name, figure); };
  ClearLobby(driver);
  mode.open(driver);
  ResetPeakMemory();
  const GamePlay* earlier = GamePlay::Instance().Get();
  driver.Tap(mode.start);
  UntilRunning(driver, earlier);

  log.Clear();
  log.isRecording = true;
  Autoplay(driver, kPlaySeconds, IsRunEnding);
  log.isRecording = false;
  const bool isStillRunning = !IsRunEnding();
  Print(line("frame_cpu_ms_median"), isStillRunning ? Median(log.milliseconds) : std::nullopt);
  Print(line("frame_cpu_ms_p99"), isStillRunning ? Percentile99(log.milliseconds) : std::nullopt);
  Print(line("allocations_per_frame_median"), isStillRunning ? Median(log.allocations) : std::nullopt);
  Print(line("draw_calls_median"), isStillRunning ? Median(log.drawCalls) : std::nullopt);

  driver.GetApplication().SetRasterising(true);
  Autoplay(driver, kRasterWarmUpSeconds, IsRunEnding);
  log.Clear();
  log.isRecording = true;
  Autoplay(driver, kRasterSeconds, IsRunEnding);
  log.isRecording = false;
  driver.GetApplication().SetRasterising(false);
  Print(line("software_fps"), IsRunEnding() ? std::nullopt : log.FramesPerSecond());
  Print(line("peak_rss_mb"), MemoryLine("VmHWM"));
}

// Signs in and plays the mode's run once.
void MeasureMode(const Mode& mode) {
  FrameLog log;
  MemoryLog memory;
  Driver* driver = nullptr;
  DriverOptions options;
  options.beforeFrame = [&] { log.Begin(); };
  options.afterFrame = [&] {
    log.End(*driver);
    memory.AfterFrame();
  };
  Driver game(options);
  driver = &game;
  AccountPreset account;
  for (const std::string_view setting : kAccount) account.Set(setting);
  game.StartGame();
  game.FurnishAccount(account);
  SignInToLobby(game);
  MeasureRun(game, log, mode);
}

}  // namespace

bool MeasureModesApart() {
  bool isSound = true;
  for (const Mode& mode : kModes) {
    isSound = MeasureApart(mode.name, [&] { MeasureMode(mode); }) && isSound;
  }
  return isSound;
}

}  // namespace tambrel
