// From the objects being ready until the runner runs; and the stage's music.

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/random.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/run_front_end.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The loading screen stays this long over the finished stage.
constexpr float kSettleSec = 2;

// Keeps the part before the first underscore: BG3_2 gives BGM_BG3. A code without an underscore is
// used whole, since substr then runs to the end.
std::string MusicOfBackground(std::string_view bgCode) {
  return "BGM_" + std::string(bgCode.substr(0, bgCode.find('_')));
}

std::string MusicOfRun(int stageIndex) {
  const GamePlayData& play = GamePlayData::Get();
  if (GamePlay::IsStoryMode() || GamePlay::IsEpisodeMode() || GamePlay::IsPracticeRunMode() ||
      GamePlay::IsChallengeMode()) {
    return MusicOfBackground(play.readyBgCode);
  }
  // A test play skips the battle tracks and takes its music from the championship backgrounds,
  // even in a battle mode.
  if (!GameData::Get().IsTestPlay()) {
    if (GamePlay::IsSpeedRunMode()) return "BGM_SPEEDRUN";
    if (GamePlay::IsSurvivorMode()) return "BGM_SURVIVAL";
    if (GamePlay::IsHuntingMode()) return "BGM_PICOHUNTING";
  }
  // Checked before the list is indexed, so an empty list or a stage past its end falls back to a
  // fixed track.
  if (stageIndex >= std::ssize(play.readyChampionShipBgs)) return "BGM_BG0";
  return MusicOfBackground(play.readyChampionShipBgs[stageIndex].GetBgCode());
}

// Lets the runner go once it has struck the pose. A tap may have sent it off before or meanwhile.
Task PoseAndRun(Ref<Player> runner, std::string pose, bool isLoop) {
  if (!runner->IsOpeningStatus()) co_return;
  runner->StartAnimation(pose, isLoop, 1);
  // Waits for whichever comes first, the end of the pose or the end of the opening status.
  co_await Until([&] { return !runner->IsOpeningStatus() || runner->charAni->IsAniEndTime(true); });
  // Asked again because the wait may have ended through the status change, and then the runner is
  // already off.
  if (runner->IsOpeningStatus()) runner->SetOpeningToRunStatus();
}

}  // namespace

void GamePlay::StartOpening() {
  const GamePlayData& play = GamePlayData::Get();
  const std::string& script = GameData::Get().lastPlayedEpisodeDataStartScriptID;
  // Runs alongside whatever is started below, which is why the steps there check the opening
  // status again after their waits.
  StartTask(RemoveLoadingProcess());
  if (!IsEpisodeMode() || !play.IsNormalPlay() || script == "RESTART") return;
  // An episode with a script opens with its dialogue, one without on the camera move; a restart
  // gets neither.
  if (script.empty()) {
    StartTask(StartGameCameraMovingProcess());
  } else {
    RunFrontEnd::Current().PlayDialogue(script, RunFrontEnd::Dialogue::Opening, play.readyCharCode, play.readyBgCode,
                                        play.readyTileCode, {});
  }
}

Task GamePlay::RemoveLoadingProcess() {
  co_await StageSeconds(kSettleSec);
  SceneManager::Instance()->HideCubeTransition();
  // In multiplayer this task only lifts the loading screen; it does not send the runner off.
  if (GamePlayData::Get().IsMultiPlay()) co_return;

  if (IsChainedRun() || IsPracticeRunMode() || IsChallengeMode()) {
    co_await PoseAndRun(LocalRunner(), "idle_reaction_" + std::to_string(Random::Range(1, 3)), true);
  } else {
    LocalRunner().SetOpeningToRunStatus();
  }
}

// An episode without a script opens on a close-up of the runner.
Task GamePlay::StartGameCameraMovingProcess() {
  const bool isTestPlay = GameData::Get().IsTestPlay();
  if (isTestPlay) {
    SceneManager::Instance()->ViewLoading();
    // PoseAndRun does nothing for a runner that is no longer opening, so a test play puts it back
    // into that status first.
    LocalRunner().SetOpeningStatus(true);
    co_await StageSeconds(1);
    HidePetAndCapsules();
    UIGamePlayBase::Instance()->uiCommon->HideUIGamePlayCommon();
  } else {
    co_await StageSeconds(kSettleSec);
  }

  if (LocalRunner().IsOpeningStatus()) LocalRunner().StartAnimation("idle", true, 1);
  cameraManager->SetSomeTarget(LocalRunner().GetNode(), 4, 4.5f, 8.5f, 0.5f);
  SceneManager::Instance()->HideCubeTransition();
  // Only the highest level has a transition to wait for.
  if (GameOptions::GetGamePerformanceLevel() > 1) co_await StageSeconds(1);

  co_await PoseAndRun(LocalRunner(), "front_reaction_2", false);
  // Holds the close-up a moment longer after the pose.
  co_await StageSeconds(0.35f);
  constexpr float kZoomOutSec = 0.45f;
  cameraManager->RemoveSomeTarget(kZoomOutSec);
  // Only a test play hid the pet, the capsules and the HUD, so only there is something to bring
  // back.
  if (!isTestPlay) co_return;

  // Waits exactly as long as the zoom takes, so they return when the camera is back: 0.35 + 0.45 =
  // 0.8 seconds after the pose.
  co_await StageSeconds(kZoomOutSec);
  ShowPetAndCapsules();
  UIGamePlayBase::Instance()->uiCommon->ShowUIGamePlayCommon();
}

void GamePlay::Bgm_Start() {
  audioManager->SetVolumeBGM(AudioManager::GetVolumeBgm());
  // The track depends on championShipStageIndex, which has to be set for the new stage before this
  // is called.
  audioManager->PlayBgm(MusicOfRun(championShipStageIndex));
}

void GamePlay::HidePetAndCapsules() {
  if (const Ref<Capsule> capsule = LocalRunner().GetCapsule()) capsule->SetActive(false);
  if (const Ref<Pet> pet = LocalRunner().GetPet()) pet->SetActive(false);
}

void GamePlay::ShowPetAndCapsules() {
  // In a battle, what HidePetAndCapsules switched off stays off.
  if (IsBattle()) return;
  // One that is already active is left alone, so it is not shown a second time.
  if (const Ref<Capsule> capsule = LocalRunner().GetCapsule(); capsule && !capsule->IsActiveSelf()) capsule->Show();
  if (const Ref<Pet> pet = LocalRunner().GetPet(); pet && !pet->IsActiveSelf()) pet->Show();
}

}  // namespace tambrel
