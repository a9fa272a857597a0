#include "bench/camp.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/account.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostFrames = 60 * 10;
// Back and forth across the ring, each turn followed by its spin and snap.
constexpr int kTurns = 6;
constexpr float kTurnSeconds = 0.1f;
constexpr float kTurnWidth = 0.3f;

Ref<UICampPanel> Camp() {
  const Ref<Lobby> lobby = Lobby::Instance();
  return lobby ? lobby->uiCampPanel : nullptr;
}

// Every object of the tab has its own preview loaded: a pooled one still showing another tab's object does not count.
bool IsLoaded() {
  const Ref<UICampPanel> camp = Camp();
  if (!camp || !camp->IsActiveInHierarchy()) return false;
  const auto& objects = camp->GetObjDatas();
  std::vector<bool> loaded(objects.size(), false);
  camp->GetNode().Walk(Search::ActiveOnly, [&](Node& each) {
    const Ref<UIPreviewCamp> preview = each.GetComponent<UIPreviewCamp>();
    constexpr std::string_view kPrefix = "UICampPreview: ";
    if (!preview || !each.Name().starts_with(kPrefix)) return;
    const std::size_t index = std::stoul(each.Name().substr(kPrefix.size()));
    if (index < objects.size() && GameData::GetCode(preview->objectID) == objects[index]->id) loaded[index] = true;
  });
  return !objects.empty() && std::ranges::all_of(loaded, [](bool each) { return each; });
}

void MeasureCamp() {
  FrameLog log;
  const DriverOptions options;
  Driver game(log.Timing(options));
  log.driver = &game;
  AccountPreset account;
  account.Set("level=10");
  game.StartGame();
  game.FurnishAccount(account);
  SignInToLobby(game);
  ClearLobby(game);
  // Reflections are drawn at the highest level only.
  GameOptions::SetGamePerformanceLevel(GameOptions::GAME_PERFORMANCE_HIGH);

  ResetPeakMemory();
  const auto tapped = Clock::now();
  game.Tap("btnCamp");
  int frames = 0;
  for (; frames < kMostFrames && !IsLoaded(); ++frames) game.Step();
  const double toLastPreview = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
  Print("camp_button_to_last_preview_ms", IsLoaded() ? std::optional(toLastPreview) : std::nullopt);

  game.Tap("btnPet");
  for (frames = 0; frames < kMostFrames && !IsLoaded(); ++frames) game.Step();
  const bool isRing = IsLoaded() && Camp()->GetObjDatas().size() == 15;

  const Vec2 middle = game.Aim("objTouchArea");
  const Vec2 across{kTurnWidth * static_cast<float>(options.size.x), 0};
  int turn = 0;
  // A fling, and its spin and snap: each turn goes the other way.
  const auto fling = [&] {
    const Vec2 way = turn++ % 2 == 0 ? across : -across;
    game.Drag(middle + way * 0.5f, middle - way * 0.5f, kTurnSeconds);
    for (int spun = 0; spun < kMostFrames && Camp()->IsScrolling(); ++spun) game.Step();
  };
  log.Clear();
  log.isRecording = true;
  while (turn < kTurns) fling();
  log.isRecording = false;
  Print("camp_pet_ring_frame_cpu_ms_median", isRing ? Median(log.milliseconds) : std::nullopt);
  Print("camp_pet_ring_frame_cpu_ms_p99", isRing ? Percentile99(log.milliseconds) : std::nullopt);
  Print("camp_pet_ring_allocations_per_frame_median", isRing ? Median(log.allocations) : std::nullopt);

  // The same flings, drawn: the previews' render textures, their blur and reflections.
  const std::optional<double> fps = SoftwareFps(game, log, fling, [] { return false; });
  Print("camp_pet_ring_software_fps", isRing ? fps : std::nullopt);
  // The lobby under the camp, the camp's pages and fifteen previews in their textures.
  Print("camp_pet_ring_peak_rss_mb", isRing ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureCampApart() { return MeasureApart("camp", MeasureCamp); }

}  // namespace tambrel
