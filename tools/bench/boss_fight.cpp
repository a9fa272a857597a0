/*
 * Runs a boss stage in its own game and prints the figures logged from its frames. The constructor
 * brings the game to a cleared lobby, Start enters the stage, and the Print methods report what
 * the log then holds. A failed measure still prints its names, but without values.
 */
#include "bench/boss_fight.h"

#include <fmt/format.h>

#include "bench/game_steps.h"
#include "core/resources/game_tables.h"
#include "core/web/state/play_setting.h"
#include "drive/sign_in.h"
#include "records/tables/static_data.h"
#include "run/stage/game_start_manager.h"

namespace tambrel {
namespace {

constexpr float kStartPatience = 60;

}  // namespace

BossFight::BossFight() {
  DriverOptions options;
  // The hooks reach the logs through this, so the object has to stay where it was built.
  options.beforeFrame = [this] { log.Begin(); };
  options.afterFrame = [this] {
    log.End(*game);
    memory.AfterFrame();
  };
  game.emplace(options);
  game->StartGame();
  SignInToLobby(*game);
  ClearLobby(*game);
}

bool BossFight::Start(std::string_view bossId, const BossData* record) {
  const BossDetailData* row = Tables().GetBossDetailData(bossId);
  // An unknown boss is turned down before the peak memory is reset or a stage started.
  if (!row) return false;
  PlaySetting team;
  team.character = row->character + "_C1";
  team.ride = row->ride;
  ResetPeakMemory();
  GameStartManager::Instance()->StartBossGame(record, *row, team);
  return game->StepUntil(
      [] {
        // While the stage loads there may be no object manager or boss yet, which counts as not
        // begun.
        const Ref<GameObjectManager> objects = GameObjectManager::Instance();
        const Ref<BossCommon> boss = objects ? objects->GetBoss() : nullptr;
        return boss && boss->GetStatus() == BossCommon::BOSS_STATUS::PLAY;
      },
      kStartPatience);
}

void BossFight::PrintFrames(std::string_view name, bool isMeasured) const {
  Print(fmt::format("{}_frame_cpu_ms_median", name), isMeasured ? Median(log.milliseconds) : std::nullopt);
  Print(fmt::format("{}_frame_cpu_ms_p99", name), isMeasured ? Percentile99(log.milliseconds) : std::nullopt);
  Print(fmt::format("{}_allocations_per_frame_median", name), isMeasured ? Median(log.allocations) : std::nullopt);
}

void BossFight::PrintDrawCalls(std::string_view name, bool isMeasured) const {
  Print(fmt::format("{}_draw_calls_median", name), isMeasured ? Median(log.drawCalls) : std::nullopt);
}

void BossFight::PrintRasterised(std::string_view name, std::optional<double> softwareFps) {
  Print(fmt::format("{}_software_fps", name), softwareFps);
  // Without a frame rate the drawing did not succeed, so the peak memory is left out too.
  Print(fmt::format("{}_peak_rss_mb", name), softwareFps ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace tambrel
