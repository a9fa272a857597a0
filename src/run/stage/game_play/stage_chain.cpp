// How one stage of a championship or thema run leads to the next: the calculate zone, and what changes in it.

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/runner/player.h"
#include "run/stage/game_background.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/launch/group_map_lists.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr int kCutLinePhotosPerStage = 5;
// In columns: what the mini-map assumes when no stage follows, and how early the next background comes in.
constexpr int kLastZoneLength = 161;
constexpr int kBackgroundLead = 10;
constexpr float kMusicFadeSec = 3;
// The share of the volume that is taken away, so a fifth remains at the end of the fade.
constexpr float kMusicFadeShare = 0.8f;
constexpr float kSpeedRampSec = 1;
constexpr float kRedZoneGraceSec = 2;

// Null beyond the last stage.
const ChampionshipBgData* BackgroundOfStage(int index) {
  const std::vector<ChampionshipBgData>& stages = GamePlayData::Get().readyChampionShipBgs;
  // Only the upper end is checked, so the index must not be negative.
  return index < std::ssize(stages) ? &stages[index] : nullptr;
}

void LoadDecoCollection(const std::string& code) {
  GameObjectManager::Instance()->GetDecoSpriteCollectionData(code, true);
}

}  // namespace

// The run's level is the number of its first stage: started at level 3, index 2 is stage 5.
int GamePlay::GetChampionShipStageNum() const {
  return championShipStageIndex + GamePlayData::Get().readyChampionShipLevel;
}

// Past the last background the index stays on the last one, and only the ground is drawn anew.
// With five backgrounds, index 5 goes back to 4. Without any backgrounds the index simply runs on.
void GamePlay::SetNextChampionShipStage(bool init) {
  if (GameData::Get().IsTestPlay()) return;
  const GamePlayData& play = GamePlayData::Get();
  championShipStageIndex = init ? 0 : championShipStageIndex + 1;
  if (!BackgroundOfStage(championShipStageIndex) && !play.readyChampionShipBgs.empty()) {
    championShipStageIndex = static_cast<int>(play.readyChampionShipBgs.size()) - 1;
    Land::SpecialLandTheme() = play.readyChampionShipBgs.back().GetTileCodeRandomOne();
  }
  // When the list of speeds is the shorter one, the last speed read stays in force.
  if (championShipStageIndex < std::ssize(play.readyChampionShipSpeeds)) {
    championShipStageSpeed = play.readyChampionShipSpeeds[championShipStageIndex];
  }
}

void GamePlay::LoadChampionShipBg(bool isFirstLoad) {
  const ChampionshipBgData* current = BackgroundOfStage(championShipStageIndex);
  if (!current) return;
  if (isFirstLoad) {
    // All of them now, so that none has to be loaded while the runner runs. The last to be set up is the one shown.
    for (const auto* later = &GamePlayData::Get().readyChampionShipBgs.back(); later != current; --later) {
      if (!backgroundManager->IsLoadedMap(later->GetBgCode())) backgroundManager->Init(true, later->GetBgCode());
    }
  }
  backgroundManager->Init(true, current->GetBgCode());
}

void GamePlay::LoadChampionShipTheme() {
  const ChampionshipBgData* current = BackgroundOfStage(championShipStageIndex);
  if (!current) return;
  // The tile is drawn at random, so it is stored first and the ground set from the stored value. A
  // second draw could give another tile.
  Land::SpecialLandTheme() = current->GetTileCodeRandomOne();
  SetGroundSetting(Land::SpecialLandTheme(), false);
  SetCurrentPlayRegion();
}

void GamePlay::LoadChampionShipDecos() {
  const std::vector<ChampionshipBgData>& stages = GamePlayData::Get().readyChampionShipBgs;
  if (stages.empty()) return;
  LoadCommDecos();
  for (auto stage = stages.begin(); stage != stages.end(); ++stage) {
    // A code counts where it first occurs: for the backgrounds A, B, A, the third is skipped.
    const bool isFirstUse = std::ranges::find(stages, stage->bgCode, &ChampionshipBgData::bgCode) == stage;
    if (!isFirstUse) continue;
    LoadDecos(stage->GetBgCode());
  }
}

void GamePlay::LoadCommDecos() {
  LoadDecoCollection("C_0");
  LoadDecoCollection("C_1");
}

// The code without its BG names the collection, so BG3_2 loads 3_2. BG1_1 loads 0_1 as well as
// 1_1.
void GamePlay::LoadDecos(const std::string& bgCode) {
  if (bgCode.empty()) return;
  // A few backgrounds borrow another's decorations.
  if (bgCode == "BG5_4") return LoadDecoCollection("5_2");
  if (bgCode == "BG1_1" || bgCode == "BG1_4" || bgCode == "BG2_1") LoadDecoCollection("0_1");
  LoadDecoCollection(ReplaceAll(bgCode, "BG", ""));
}

void GamePlay::StartCalculateZone() {
  // From here on, AddScore books gains to the zone instead of the base and bonus score.
  isCalculateZoneProcessing = true;
  backgroundManager->OnCameraEffectOff();
  StartTask(StartCalculateZoneProcess());
  StartTask(CalculateZoneBgmProcess());
}

Task GamePlay::StartCalculateZoneProcess() {
  // Loading keeps one stage ahead of the runner.
  if (championShipStageIndex + 1 >= kStagesLoadedAtStart) LoadChampionShipInfinityMapData();
  co_await RealSeconds(0.1f);
  PreloadCutLinePhoto(kCutLinePhotosPerStage);
  co_await StageSeconds(0.4f);

  // Read after the waits, during which the runner has moved on, so the search begins where the
  // runner is now.
  const int column = LocalRunner().GetIndexX();
  const GameElementData* nextStart = MapDataManager::Instance()->FindGoTriggerGameElementData(column);
  if (const auto miniMap = HudPart(&UIGamePlayCommon::miniMap)) {
    // With the next start at column 400, the mini-map's zone ends at 401 and the background
    // changes at 390.
    miniMap->StartCalculate(nextStart ? nextStart->GetIndexX() + 1 : column + kLastZoneLength);
  }
  // The stage index must already stand at the coming stage by now, or the zone would be laid out
  // for the old one. This also runs when no further start is found.
  LoadChampionShipTheme();
  if (!nextStart) co_return;

  const int changeColumn = nextStart->GetIndexX() - kBackgroundLead;
  // The lambda refers to a local variable, which stays valid because the suspended task keeps it
  // alive.
  co_await Until([&] { return LocalRunner().GetIndexX() >= changeColumn; });
  LoadChampionShipBg(false);
  // These levels darken the zone by a tint, which the new background has to share.
  const bool isTinted = GameOptions::GetGamePerformanceLevel() <= GameOptions::GAME_PERFORMANCE_MEDIUM;
  if (isTinted && backgroundManager->background) backgroundManager->background->SetColorDark(0);
}

// The player's volume is read again in each frame, so a change in the options takes effect during
// the fade. Halfway through, 60 percent of it is left.
Task GamePlay::CalculateZoneBgmProcess() {
  GameTimeObject fade;
  for (fade.StartTime(kMusicFadeSec); !fade.IsEndTime(); co_await NextFrame()) {
    audioManager->SetVolumeBGM(AudioManager::GetVolumeBgm() * (1 - kMusicFadeShare * fade.GetTimeRate()));
  }
}

// Moves one stage's maps from the front of the waiting list to the loader. With three maps per
// stage, a list of seven shrinks to four, then to one, and the next call throws that remainder
// away, since it can't fill a stage.
void GamePlay::LoadChampionShipInfinityMapData() {
  GamePlayData& play = GamePlayData::Get();
  std::vector<std::string>& parked = play.readyChampionShipMaps;
  if (parked.size() < kGroupMapsPerStage) return parked.clear();
  // The names are copied out before the erase, which would otherwise destroy them.
  const GroupMapList stage(parked.begin(), parked.begin() + kGroupMapsPerStage);
  parked.erase(parked.begin(), parked.begin() + kGroupMapsPerStage);

  const auto append = [](std::shared_ptr<GameMapData> maps) { MapDataManager::Instance()->AddGameMapData(*maps); };
  ResourceManager::Instance()->LoadMapData_Test(stage, append, play.readyRandomKey, false, GetChampionShipStageNum());
}

// The counters are raised first, because the red zone at the end reads the new step.
Task GamePlay::ChampionShipStageStartProcess() {
  SetRedZoneValue();
  const Ref<MapDataManager> map = MapDataManager::Instance();
  GameTimeObject ramp;
  // The arguments are the duration, the change and the starting value. Going from speed 8 to 10
  // passes 2 and 8, and a slower stage gives a negative change.
  ramp.StartTime(kSpeedRampSec, championShipStageSpeed - map->GetNowSpeed(), map->GetNowSpeed());
  for (; !ramp.IsEndTime(); co_await NextFrame()) map->SetNowSpeed(ramp.GetLinearValue());
  // The loop stops before it writes the final value, so the exact speed is set here.
  map->SetNowSpeed(championShipStageSpeed);

  // Together with the ramp, this gives the runner about three seconds before the red zone closes
  // in.
  co_await StageSeconds(kRedZoneGraceSec);
  SetRedZone(true);
}

}  // namespace tambrel
