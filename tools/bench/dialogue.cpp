#include "bench/dialogue.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/game_steps.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/web_server/web_server.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "screens/episode/dialogue_manager.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDialogues = 20;
constexpr int kFirstDialogueWeighed = 3;
// One of each layout: the wide window, the two windows and the small one.
constexpr const char* kLobbyDialogues[] = {"DLG_1_1_2_START", "DLG_1_1_2_OUT", "DLG_1_1_4_OUT"};
constexpr char kFirstStage[] = "1_1_1";
constexpr int kNormalStageType = 0;
// The start dialogue waits 3 s for the stage to settle, and its lines take some seconds more.
constexpr float kDialoguePatience = 30;
constexpr float kTapEvery = 0.5f;
// The longest of them, its taps waited for, takes about half a minute.
constexpr float kTellingPatience = 120;

bool IsDialogueOnScreen() {
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  return dialogue && dialogue->IsDialoguing() && dialogue->mainCam->IsEnabled() && !dialogue->IsCoverUp();
}

// Plays one dialogue over the lobby to its end, skipping nothing.
void TellInLobby(Driver& driver, const char* dialogueId) {
  bool isOver = false;
  DialogueManager::Instance()->SetDialogue(dialogueId, DialogueManager::DialogueType::INTRO, "C001", "", 1,
                                           [&isOver] { isOver = true; });
  float waited = 0;
  while (!isOver) {
    if (waited > kTellingPatience) throw StepFailure(std::string("the dialogue ") + dialogueId + " never ended");
    driver.Wait(kTapEvery);
    waited += kTapEvery;
    // A line that waits for a tap gets one once no box shows; a tap while a line counts would start it again.
    if (IsDialogueOnScreen() && FindVisible("dialogueBox/body").empty()) driver.Tap("btnNext");
  }
}

}  // namespace

void MeasureDialogues(Driver& driver) {
  ClearLobby(driver);
  std::optional<double> weighed;
  std::optional<double> growth;
  for (int round = 1; round <= kDialogues; ++round) {
    TellInLobby(driver, kLobbyDialogues[round % std::size(kLobbyDialogues)]);
    const std::optional<double> resident = MemoryLine("VmRSS");
    if (round == kFirstDialogueWeighed) weighed = resident;
    if (round == kDialogues && weighed && resident) growth = *resident - *weighed;
  }
  Print("dialogue_rss_growth_mb", growth);

  // Started as the title starts a new player's first run.
  PlaySetting team;
  team.character = "C001_C1";
  bool isStarted = false;
  WebServer::Instance()->SendPlayEpisodeGame(kFirstStage, kNormalStageType, team.GetPlaySetting(),
                                             [&isStarted] { isStarted = true; }, {});
  driver.Until([&isStarted] { return isStarted; }, "the stage's start", 10);
  const EpisodeStageDetailData* stage = Tables().GetEpisodeStageData(kFirstStage);
  std::vector<double> milliseconds;
  if (stage) {
    GameData::Get().lastPlayedEpisodeDataStartScriptID = stage->scriptStartgame;
    GameData::Get().lastPlayedEpisodeDataEndScriptID = stage->scriptEndgame;
    GameStartManager::Instance()->StartEpisodeModeGame(*stage, team);
    driver.Until(IsDialogueOnScreen, "the start dialogue", kDialoguePatience);
    // Drawn for real: the windows are render textures over a blurred stage.
    driver.GetApplication().SetRasterising(true);
    // Its lines play by themselves; a line that waited for a tap would hold it past its patience.
    while (IsDialogueOnScreen()) {
      if (std::ssize(milliseconds) > kDialoguePatience * kFramesPerSecond) {
        throw StepFailure("the start dialogue never ended");
      }
      const auto start = Clock::now();
      driver.Step();
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    driver.GetApplication().SetRasterising(false);
  }
  Print("start_dialogue_frame_ms_median", Median(milliseconds));
  Print("start_dialogue_frame_ms_p99", Percentile99(milliseconds));
}

}  // namespace tambrel
