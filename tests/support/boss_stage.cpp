#include "support/boss_stage.h"

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "drive/essentials.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/templates/templates.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// One prefab text serves all six boss names; its root tag names the component declared below.
constexpr std::string_view kStandInBoss = R"(<StandInBoss><CharacterAnimation name="charAni"/></StandInBoss>)";

}  // namespace

DEFINE_COMPONENT(StandInBoss) {}

// The type is the first character of the code as a digit: "3" gives 3, and "12" gives 1. It is set
// after the base Init, so it replaces any type chosen there.
void StandInBoss::Init(const std::string& code, int level) {
  BossCommon::Init(code, level);
  bossType = static_cast<BossType>(code.empty() ? 0 : code.front() - '0');
}

void BossStage::SetUp() {
  StartEssentials();
  SignInSamplePlayer();
  std::vector<ArchiveEntry> standIns;
  for (const char* boss : {"BossA", "BossB", "BossC", "BossD", "BossE", "BossF"}) {
    standIns.push_back({std::string(boss) + ".prefab", std::string(kStandInBoss)});
  }
  // Here the root tag is the kind's own name, so these prefabs use the real components.
  for (const char* kind : {"BossItem", "BossEBullet", "BossFMonster"}) {
    standIns.push_back({std::string(kind) + ".prefab", "<" + std::string(kind) + "/>"});
  }
  AddBundle("boss_stand_ins", standIns);
  // The real boss bundle may be open already, and what is mounted first is found first.
  Assets::Current().MountFiles(standIns);

  const Ref<Node> dormant = Node::Create("dormant");
  dormant->SetActive(false);
  // Fills the instance slot by hand and keeps the same object in play. The node is already
  // inactive when the component is added, so the driver does not start.
  const Ref<GamePlay> play = InstanceSlot<GamePlay>() = dormant->AddComponent<GamePlay>();
  InstanceSlot<MapDataManager>() = dormant->AddComponent<MapDataManager>();
  play->cameraManager = Templates::Instantiate<GameCameraManager>("Stage/Camera");
  play->audioManager = Templates::Instantiate<AudioManager>("System/AudioManager");
  play->audioManager->LoadAudioData(
      ResourceManager::Instance()->GetDownloadAudioList(ResourceManager::DownloadAudio::GamePlay));
  play->audioManager->Init();
  play->backgroundManager = Templates::Instantiate<GameBackgroundManager>("Stage/Background");
  // The inner assignment shares one runner between the play object and the fixture; its parent is
  // the inactive node.
  play->players = {runner = Templates::Instantiate<Player>("Stage/Runner", dormant)};
  Templates::Instantiate("Stage/Effects");
  field = Templates::Instantiate<GameObjectManager>("Stage/Objects");
  world.Step();
}

// Edits a copy of the current version and installs it only once the archive is written; a failed
// write ends the function before that. An entry name that is already linked now points to this
// bundle.
void BossStage::AddBundle(const std::string& name, const std::vector<ArchiveEntry>& entries) {
  ResourceManager& resources = *ResourceManager::Instance();
  AssetVersion version = resources.CurrentVersion();
  for (const ArchiveEntry& entry : entries) version.bundleLink[entry.name] = name;
  // The empty value must match the one given to the path below, since both identify the same saved
  // bundle.
  version.bundle[name] = {};
  ASSERT_TRUE(WriteFile(SavedAssets::GetSaveAssetBundlePath(name, {}), Archive::Write(entries)));
  resources.SetCurrentVersion(std::move(version));
}

Ref<StandInBoss> BossStage::StartBoss(const std::string& code) {
  field->SetNewBoss(code, 1);
  field->SetNewBoss(code, 1);
  return field->GetBoss().As<StandInBoss>();
}

void BossStage::SpawnStarBall(float x) { field->SetNewBossItem("SB", x, 10, 1, 0, 0, false, 1); }

void BossStage::RunStage(float seconds) {
  // Rounded to whole frames: 1 s is 60, and anything under half a frame does nothing. The clock
  // moves before the field is refreshed, so objects see the new time.
  for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) {
    StageClock::Get().deltaTime = 1 / 60.0f;
    StageClock::Get().time += 1 / 60.0f;
    field->RefreshAllElements(*runner);
    world.Step();
  }
}

}  // namespace tambrel
