/*
 * Builds just enough of a stage for one runner on a generated map and then moves it frame by
 * frame. Start fills the play with a camera, a background and audio, loads the map, and sets the
 * runner going. From then on time passes through Step alone, which the other run helpers call, so
 * nothing moves between a test's own lines. Start has to come first, because the play and the
 * runner are empty until then.
 */
#include "lone_runner.h"

#include "core/app/audio/audio_manager.h"
#include "core/resources/game_map_data.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "drive/essentials.h"
#include "engine/templates/templates.h"
#include "run/runner/shadow.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

template <class T>
Ref<T> Load(std::string_view path) {
  return Templates::Instantiate(path)->GetComponentInChildren<T>();
}

// It answers questions, but its hooks never run.
template <class T>
Ref<T> Dormant() {
  const Ref<Node> node = Node::Create("dormant");
  // Comes before the component is added, since an active node could run the component's hooks at
  // once.
  node->SetActive(false);
  // Fills the slot by hand and hands back the same reference.
  return InstanceSlot<T>() = node->AddComponent<T>();
}

}  // namespace

std::string LoneRunner::Fields(const std::string& field, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += field + ',';
  return line;
}

void LoneRunner::Start(const std::string& land) {
  StartEssentials();
  SignInSamplePlayer();
  ResourceManager& resources = *ResourceManager::Instance();

  play = Dormant<GamePlay>();
  play->isCameraRefresh = false;
  play->cameraManager = Load<GameCameraManager>("Stage/Camera");
  play->backgroundManager = Load<GameBackgroundManager>("Stage/Background");
  play->audioManager = Load<AudioManager>("System/AudioManager");
  play->audioManager->LoadAudioData(resources.GetDownloadAudioList(ResourceManager::DownloadAudio::GamePlay));
  play->audioManager->Init();
  Templates::Instantiate("Stage/Effects");
  Dormant<GameObjectManager>();

  const auto map = GamePlayData::Get().readyMapData = std::make_shared<GameMapData>();
  // The ten fields of lead-in, 6.4 each, end at 64. The last character of `land` is cut off as the
  // comma that Fields leaves, so land written by hand must end in a comma too.
  map->AddMap("THEME:1", Fields("0:1", 10) + land.substr(0, land.size() - 1), "");
  Dormant<MapDataManager>()->LoadMapData();

  runner = Load<Player>("Stage/Runner");
  play->players = {runner};
  play->shadows = {Load<Shadow>("Stage/Shadow")};
  play->cameraManager->Init();
  play->cameraManager->SetCameraSize(CAMERA_DEFAULT_SIZE, 0);
  world.Step(kFrame);
  runner->ChangeCharAniObject(resources.CreateCharacterAnimation("C001_C1"));
  runner->Init();
  runner->SetControllPlayer();
  runner->SetStartPower();
  // Until the protection that a runner starts with has worn off.
  Run(1.5f);
  runner->SetOpeningToRunStatus();
  Step();
}

void LoneRunner::Step() {
  StageClock& clock = StageClock::Get();
  clock.deltaTime = kFrame;
  clock.time += kFrame;
  // The play is dormant and refreshes nobody, so the runner is refreshed here, after the clock is
  // set, so that it sees this frame's time.
  runner->Refresh();
  world.Step(kFrame);
}

void LoneRunner::Run(float seconds) {
  // Rounded, because 0.35 / kFrame may come out just below 21 and would lose a frame if cut.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Step();
}

bool LoneRunner::RunUntil(const std::function<bool()>& condition) {
  // Asks before each step, so a condition that already holds costs no time. 600 frames are 10
  // seconds.
  for (int frame = 0; frame < 600 && !condition(); ++frame) Step();
  // Asked once more after the loop, so a condition must bear being called twice in one frame.
  return condition();
}

bool LoneRunner::RunTo(float x) {
  return RunUntil([&] { return runner->GetX() >= x; });
}

bool LoneRunner::RunToLanding() {
  // Returns at once for a runner on the ground; call it after the leap or the fall.
  return RunUntil([&] { return !runner->IsAir(); });
}

}  // namespace tambrel
