// From the scene's first frame until the run's objects are ready.

#include <fmt/format.h>

#include <string_view>

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/input_manager.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/platform/memory.h"
#include "engine/render/uploads.h"
#include "run/hud/ui_game_play_base.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "run/stage/stage_screen.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

using DownloadAudio = ResourceManager::DownloadAudio;

constexpr float kStartSpacing = 5;
constexpr float kPowerPerShield = 50;
constexpr float kWideScreenChainZoom = 0.95f;
constexpr int kFirstCutLinePhotoCount = 10;
constexpr char kDefaultCapsuleCode[] = "K001_C1";

std::vector<DownloadAudio> AudioListsOfRun() {
  const GamePlayData& play = GamePlayData::Get();
  std::vector lists{DownloadAudio::GamePlay};
  if (!play.IsNormalPlay()) {
    lists.push_back(DownloadAudio::BossCommon);
    constexpr std::pair<std::string_view, DownloadAudio> kListOfBoss[] = {
        {"A", DownloadAudio::BossA}, {"B", DownloadAudio::BossB}, {"C", DownloadAudio::BossC},
        {"D", DownloadAudio::BossD}, {"E", DownloadAudio::BossE}, {"F", DownloadAudio::BossF},
    };
    for (const auto& [bossId, list] : kListOfBoss) {
      if (bossId == play.readyBossId) lists.push_back(list);
    }
  } else if (GamePlay::IsStoryMode() || GamePlay::IsEpisodeMode()) {
    lists.push_back(DownloadAudio::Story);
  } else if (GamePlay::IsChainedRun() || GamePlay::IsPracticeRunMode() || GamePlay::IsChallengeMode()) {
    lists.push_back(DownloadAudio::Champ);
  }
  if (GamePlay::IsBattle()) lists.push_back(DownloadAudio::Guild_1);
  lists.push_back(DownloadAudio::Voice);
  return lists;
}

// The pages that the run shows only once it is under way go to the driver behind the loading screen, at the sizes its
// draws need, so that none is decoded in the middle of a run: the items on the stage are small but for the plain coin
// and star, and the shields, at less than half their size; the HUD but for its plate, banners and skill buttons, while
// the portraits of the notice bar and the run's effects are shown both large and small; the hurdles are shown at less
// than half their size but for the fire, and the rings of the stage's grade, whose small page comes at its first sight.
// A page held with all its sizes is not decoded again for a smaller one, so those shown large are asked for first.
void PrepareRunPictures() {
  using Uploads::Sizes;
  // The kit's run page is drawn by the loading screen and then not again until the HUD comes in after the opening.
  Uploads::PreparePageOf("UI", "Glyph_Pause", Sizes::WholeAndSmaller);
  Uploads::PrepareCollection("Effects", Sizes::WholeAndSmaller);
  Uploads::PreparePageOf("Items", "Notice_P001", Sizes::WholeAndSmaller);
  Uploads::PreparePageOf("Items", "coin1_1", Sizes::WholeAndSmaller);
  Uploads::PreparePageOf("Items", "shiled_1", Sizes::Half);
  Uploads::PrepareCollection("Items", Sizes::Quarter);
  Uploads::PreparePageOf("Hud", "Gauge_Plate", Sizes::WholeAndSmaller);
  Uploads::PrepareCollection("Hud", Sizes::Half);
  Uploads::PreparePageOf("Hurdles", "fire_1", Sizes::WholeAndSmaller);
  Uploads::PrepareCollection("Hurdles", Sizes::Half);
  // The gates of the start and the finish are drawn whole.
  if (const auto gates = GameObjectManager::Instance()->GetTriggerSpriteCollectionData(Land::SpecialLandTheme())) {
    Uploads::PrepareCollection(gates->Name(), Sizes::Whole);
  }
}

// Each page of a picture set that the run has loaded, such as a pet's skeleton: "<code>_HQ_<page>.png".
void PreparePagesOf(std::string_view code, Uploads::Sizes sizes) {
  if (code.empty()) return;
  for (int page = 0;; ++page) {
    const TexturePtr texture = Texture::Find(fmt::format("{}_HQ_{}.png", code, page));
    if (!texture) return;
    Uploads::Prepare(texture, sizes);
  }
}

// What the HUD shows once the opening is over, with the pet and the capsule that come out with it: the pet is drawn at
// less than a quarter of its size, the capsule at less than half, and the championship's league medal small.
void PrepareTeamPictures() {
  using Uploads::Sizes;
  const GamePlayData& play = GamePlayData::Get();
  PreparePagesOf(play.readyPetCode, Sizes::Quarter);
  PreparePagesOf(play.readyCapsuleCode, Sizes::Half);
  if (GamePlay::IsChampionShip()) Uploads::PreparePageOf("UI", "Icon_Championship_Unrank", Sizes::Quarter);
}

int BonusShieldCount() {
  if (GamePlay::IsChampionShip()) return GameData::Get().IsTodaySpecialBonus() ? 1 : 0;
  return GamePlay::IsEpisodeMode() ? GameOptions::GetEpisodeRestartBonusShield() : 0;
}

}  // namespace

DEFINE_COMPONENT(GamePlay) {
  FIELDS(players, shadows, pets, capsules, cameraManager, backgroundManager, globalEffectManager, audioManager,
         isUseRelayRun);
}

float& GamePlay::ObjectLoadedProgressValue() {
  struct Progress {
    float value = 0;
  };
  return WorldState<Progress>().value;
}

void GamePlay::OnCreate() { ClaimInstance(*this); }

void GamePlay::OnStart() { Init(); }

// A driver serves one run, so its own fields are still as they were made.
void GamePlay::Init() {
  ObjectLoadedProgressValue() = 0;
  RestartPlayTime();
  StageClock::Get().time = 0;
  StageScreen::Get() = {.screenWidthRateFromDefault = Util::GetScreenWidthRateFromDefault(),
                        .screenHeightRateFromDefault = Util::GetScreenHeightRateFromDefault()};
  GameData::Get().logDatas.clear();
  if (const auto sockets = SocketManager::Instance(); sockets && sockets->IsConnected()) sockets->StartGamePing();

  InitAvailablePetCodes();
  InitCutLines();
  InitCamera();
  InitLand();
  Monster::InitComboDatas();
  Item::InitGroupNums();
  UIGamePlayBase::Instance()->Init();
  InputManager::Instance()->InitEscapeMethod();
  audioManager->StopBgm_Immediate();
  InitMissionData();

  loading.Restart(StartObjecsLoadingProcess());

  if (GameData::Get().IsTestPlay()) backgroundManager->SetBgEffectNormal(0);
  if (IsChampionShip()) {
    scoreData.AddChampionshipStartScore(GamePlayData::Get().readyChampionShipStartScore);
    RefreshScoreUI();
  } else if (IsEpisodeMode()) {
    InitAvailableCharacterCodes();
  }
}

void GamePlay::InitCamera() {
  cameraManager->Init();
  cameraManager->SetLimitRangeLock(false);
  cameraManager->SetFixPosY(false, 0);
  if (EssentialObjectManager::IsHighPerformanceResolutionWithOption()) {
    if (IsChainedRun()) cameraManager->SetGlobalCameraZoom(kWideScreenChainZoom);
    if (IsBattle()) cameraManager->SetGlobalCameraZoom(1 - 0.01f * GamePlayData::Get().readyBattleZoomValue);
  }
  cameraManager->SetCameraSize(CAMERA_DEFAULT_SIZE, 0.4f);
  cameraManager->SetCameraTechOffset(CAMERA_OFFSET_X, 0, 0);
}

void GamePlay::InitLand() {
  const GamePlayData& play = GamePlayData::Get();
  Land::SpecialLandTheme() = -1;
  MapDataManager::Instance()->LoadMapData();
  if (IsChainedRun()) {
    SetNextChampionShipStage(true);
    LoadChampionShipBg(true);
    LoadChampionShipTheme();
    return;
  }
  if (play.readyTileCode >= 0) {
    Land::SpecialLandTheme() = play.readyTileCode;
    SetGroundSetting(play.readyTileCode, false);
  }
  backgroundManager->Init(true, play.readyBgCode);
  if (play.IsNormalPlay()) MapDataManager::Instance()->SetThemeEmptyGameLandData();
}

Task GamePlay::StartObjecsLoadingProcess() {
  const GamePlayData& play = GamePlayData::Get();
  ObjectLoadedProgressValue() = 0.1f;
  loadingStep = LOADING_STEP::LOADING;
  if (const auto animation = ResourceManager::Instance()->CreateCharacterAnimation(play.readyCharCode)) {
    LocalRunner().ChangeCharAniObject(animation);
    LocalRunner().StartAnimation("front_idle", true, 1);
  }
  if (!play.readyRelayCharCode.empty()) LocalRunner().SetRelayCharAni(play.readyRelayCharCode);
  co_await NextFrame();

  if (play.IsMultiPlay()) SetMultiPlayer();
  co_await NextFrame();

  LoadSounds();
  PrepareRunPictures();
  ObjectLoadedProgressValue() = 0.2f;
  GameObjectManager::Instance()->InitAsync({this, &GamePlay::OnCompleteGameObjectsReady});
}

void GamePlay::LoadSounds() {
  for (const DownloadAudio list : AudioListsOfRun()) {
    audioManager->LoadAudioData(ResourceManager::Instance()->GetDownloadAudioList(list), true);
  }
  audioManager->Init();
}

void GamePlay::OnCompleteGameObjectsReady() {
  GamePlayData& play = GamePlayData::Get();
  isGroundSettingLock = false;
  ObjectLoadedProgressValue() = 1;
  PlaceRunners();
  StartOpening();

  for (const Ref<Pet>& pet : pets) {
    if (pet) pet->Init({}, "", 0, 0);
  }
  if (IsChainedRun() && play.readyCapsuleCode.empty()) play.readyCapsuleCode = kDefaultCapsuleCode;
  if (!IsChampionshipMulti() && !play.readyPetCode.empty()) {
    Player& runner = LocalRunner();
    GameObjectManager::Instance()->SetNewPet(runner, play.readyPetCode, runner.GetX(), runner.GetY());
  }

  if (play.IsMultiPlay()) {
    SetMultiPlayerReady();
  } else {
    isGameStarted = true;
  }
  if (IsChampionShip()) PreloadCutLinePhoto(kFirstCutLinePhotoCount);
  PrepareTeamPictures();

  LocalRunner().SetControllPlayer();
  loadingStep = LOADING_STEP::COMPLETED;
  StartGameProcess();
  GameObjectManager::Instance()->DrawMap(MAP_PREDRAW_NORMAL);
  EquipLocalRunner();
  // What the run's frames read is made by now.
  KeepOnLargePages();
}

void GamePlay::PlaceRunners() {
  for (size_t i = 0; i < players.size(); ++i) {
    if (!players[i]) continue;
    players[i]->Init();
    players[i]->SetX(PLAYER_START_X - kStartSpacing * static_cast<float>(i));
  }
}

void GamePlay::EquipLocalRunner() {
  Player& runner = LocalRunner();
  if (!IsBattle()) {
    IsExperienceMode() ? SetAbilities_Experience() : SetAbilities();
    runner.SetStartPower();
    runner.SetMaxSkillPoint();
    runner.SetMaxSkillCount();
  } else if (IsSurvivorMode()) {
    runner.SetMaxPower(PLAYER_SURVIVOR_BASE_POWER);
    runner.SetPower(PLAYER_SURVIVOR_BASE_POWER);
  } else if (IsHuntingBoomerangMode()) {
    runner.SetMaxSkillCount();
  }

  if (const std::string& capsuleCode = GamePlayData::Get().readyCapsuleCode; !capsuleCode.empty()) {
    capsules.at(0)->Init(capsuleCode);
    runner.SetCapsule(capsules[0]);
  }
  if (!IsChampionshipMulti()) HidePetAndCapsules();
  if (!GameData::Get().IsTestPlay()) runner.SetRareTrailEffect();
  if (const int shields = BonusShieldCount(); shields > 0)
    runner.AddPower(kPowerPerShield * static_cast<float>(shields));
}

}  // namespace tambrel
