/*
 * Runs the lobby's endless background scene. StartLobbyGame picks a setup and hands a task to
 * `process`, which fills the pools, builds the first tiles, reports back and then turns into the
 * per-frame loop of GameProcess. That loop lays ground ahead of the runner, and decorations at
 * high performance, moves the cast, and returns to the pools what is too far behind or, for
 * bullets, too far ahead. The setup must be chosen first, since the weather, map and tiles read
 * it. A pause stops the loop's work but not the loop.
 */
#include "screens/lobby/run/lobby_game.h"

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/resources/game_map_data.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer_listener.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_background_manager.h"
#include "screens/lobby/run/lobby_player.h"

namespace tambrel {
namespace {

constexpr float kCameraSize = 15;
// The runner's x alone is added to this: at x = 100 the camera stands at 114.2, and its height
// stays 10.7 through a leap.
constexpr Vec3 kCameraOffset{14.2f, 10.7f, -100};

constexpr int kColumnsPerTile = 4;
// 6.4 / 4 = 1.6, so the 40 bare columns make a gap of 64 units.
constexpr float kColumnWidth = LobbyObject::TILE_WIDTH / kColumnsPerTile;
// Bare ground before each round of the decorations.
constexpr int kLeadInColumns = 40;

// Made while the lobby loads, so that the first frames make none.
constexpr int TILE_POOL_SIZE = 15;
// How many tiles are built at first, and how far ahead of the character after that.
constexpr int kFirstTiles = 14;
// With tiles 0 to 13 laid at first, the next is not needed until the runner reaches tile 5, when
// the target becomes 15.
constexpr int TILE_REFRESH_INDEX = 10;
constexpr int kDecoTilesAhead = 20;

// How far from the character things go back to their pools.
constexpr float kLandBehind = 30;
constexpr float kRainbowBehind = 40;
constexpr float kDecoBehind = 80;
constexpr float kBulletAhead = 70;

bool IsHighPerformance() { return GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH; }

// The list must not be empty, as one element is read in any case.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// Null leaves the caller with its present setup. Otherwise the text is RANDOM, for a row from the
// whole table, or a comma-separated list of keys, of which one is drawn.
const LobbyGameData* DrawSetup(const std::string& lobbyArea) {
  if (lobbyArea.empty()) return nullptr;
  if (lobbyArea != "RANDOM") return Tables().GetLobbyGameData(AnyOf(Split(lobbyArea, ',')));
  const std::vector<LobbyGameData>& rows = Tables().GetLobbyGameDatas();
  return rows.empty() ? nullptr : &AnyOf(rows);
}

void ShowCompanion(LobbyCompanion& companion, const std::string& id) {
  if (id.empty()) {
    companion.Disable();
  } else if (const auto animation = ResourceManager::Instance()->GetCharacterAnimation(id)) {
    companion.Show(animation);
  }
}

}  // namespace

DEFINE_COMPONENT(LobbyGame) {
  FIELDS(stage, cam, bgManager, btnTouchScreen, player, pet, capsule, shadow, globalEffectManager, landSrc, decoSrc,
         rainbowSrc, bulletSrc, weather);
  OPTIONAL_FIELDS(decoPrefabSources);
}

void LobbyGame::OnStart() {
  // Press and release share one handler, because some moves last only while the screen is held.
  PointerListener::Of(*btnTouchScreen).onPress = {
      this, [this](Ref<Node>, bool isPressed) { isPressed ? player->Jump() : player->SkipNowJump(); }};
}

void LobbyGame::StartLobbyGame(Callback<> onComplete) {
  ChooseBackground();
  ShowWeather();
  process.Restart(LoadProcess(std::move(onComplete)));
  LoadMapDatas();
  RefreshCameraSizeRateFromUI();
}

void LobbyGame::ChooseBackground() {
  if (const LobbyGameData* row = DrawSetup(GameData::Get().lobbyGameGmap)) setup = *row;
  Node& root = *bgManager->bgRoot;
  root.SetLocalPosition(0, setup.posY, 0);
  root.SetLocalScale(Vec3(setup.scale));
}

void LobbyGame::ShowWeather() {
  std::string shown = IsHighPerformance() ? "objEffect_" + setup.bg.substr(0, 3) : "";
  // Standing after the performance check, this overrides it: BG0_9 shows the BG2 effect at every
  // level. A setup of BG1_1 is cut to BG1 and shows objEffect_BG1 at high performance.
  if (setup.bg == "BG0_9") shown = "objEffect_BG2";
  for (const Ref<Node>& effect : weather->Children()) effect->SetActive(effect->Name() == shown);
}

void LobbyGame::LoadMapDatas() {
  const auto onLoaded = [this](std::shared_ptr<GameMapData> maps) {
    AddDecoDatas(maps->elementDatas.empty() ? "" : maps->elementDatas.front());
  };
  ResourceManager::Instance()->LoadMapData_Test({setup.gmap}, {this, onLoaded});
}

// Commas part the columns, bars the entries of a column, and colons an entry's number, code and
// optional options. An entry with fewer than two parts is dropped, but its column still counts, so
// later ones keep their places. The blank columns in front also keep the list from being empty,
// which the remainder in RefreshDecos relies on.
void LobbyGame::AddDecoDatas(const std::string& elementText) {
  gameElementDatas.assign(kLeadInColumns, {});
  for (const std::string& columnText : Split(elementText, ',')) {
    const int column = static_cast<int>(gameElementDatas.size());
    std::vector<GameElementData>& elements = gameElementDatas.emplace_back();
    for (const std::string& entry : Split(columnText, '|')) {
      const std::vector<std::string> parts = Split(entry, ':');
      if (parts.size() >= 2)
        elements.emplace_back(parts[1], column, Util::ParseInt(parts[0]), parts.size() > 2 ? parts[2] : "");
    }
  }
}

Task LobbyGame::LoadProcess(Callback<> onComplete) {
  landSrc->SetActive(false);
  rainbowSrc->SetActive(false);
  co_await NextFrame();

  while (std::ssize(lands.Active()) < TILE_POOL_SIZE) SetNewLand(0);
  co_await NextFrame();

  if (IsHighPerformance()) {
    while (std::ssize(decos.Active()) < TILE_POOL_SIZE) decos.Take().Show("", 0, 0, {});
  }
  // The objects taken above were only to fill the pools. They all go back, and the ground is then
  // laid anew from tile 0.
  lands.ReturnAll();
  decos.ReturnAll();
  landBuildedIndex = 0;
  RefreshLands(kFirstTiles);
  co_await NextFrame();

  RefreshObjectCostume();
  bgManager->Init(false, setup.bg);
  // This has to come before GameProcess, which never finishes.
  onComplete();
  co_await GameProcess();
}

void LobbyGame::SetNewLand(int index) {
  LobbyLand& land = lands.Take();
  land.SetTile(GetTileSpriteCollectionData(setup.tile));
  land.ShowAt(static_cast<float>(index) * LobbyObject::TILE_WIDTH, 0);
}

// The character goes first: LobbyPlayer::Show puts the runner on foot and clears the skill, so in
// the other order it would undo RideOn.
void LobbyGame::RefreshObjectCostume() {
  const PlaySetting team = GameData::Get().CurPlaySetting();
  ResourceManager& resources = *ResourceManager::Instance();
  if (const auto character = resources.CreateCharacterAnimation(team.character)) player->Show(character);
  if (team.ride.empty()) {
    player->RideOff();
  } else if (const auto ride = resources.GetCharacterAnimation(team.ride)) {
    player->RideOn(team.ride, ride);
  }
  ShowCompanion(*pet, team.pet);
  ShowCompanion(*capsule, team.capsule);
}

void LobbyGame::PauseLobbyGame() {
  SetPaused(true);
  player->StopRotatingAnimationEffect();
}

void LobbyGame::ResumeLobbyGame() {
  SetPaused(false);
  RefreshObjectCostume();
}

void LobbyGame::SetPaused(bool paused) {
  isPaused = paused;
  btnTouchScreen->SetActive(!paused);
  stage->SetActive(!paused);
}

void LobbyGame::RefreshCameraSizeRateFromUI() {
  cam->orthographicSize = kCameraSize * EssentialObjectManager::GetUiScaleFromDefaultRate();
}

Task LobbyGame::GameProcess() {
  for (;;) {
    // The wait stands before the pause check. After it, a paused loop would spin without ever
    // letting the frame end.
    co_await NextFrame();
    if (isPaused) continue;
    RefreshLands(player->GetIndexX() + TILE_REFRESH_INDEX);
    // The rainbow comes before the runner, since its tail may start a leap that the runner's
    // Refresh then carries out in the same frame. The companions, shadow and camera come after, to
    // use the new position.
    RefreshRainbows();
    RefreshBullets();
    if (IsHighPerformance()) RefreshDecos(player->GetIndexX() + kDecoTilesAhead);
    player->Refresh();
    pet->Refresh(*player);
    capsule->Refresh(*player);
    shadow->Refresh(player->GetX(), player->GetY(), player->IsRide());
    globalEffectManager->Refresh(*player);
    RefreshCameraPos();
  }
}

void LobbyGame::RefreshLands(int targetIndex) {
  for (; landBuildedIndex < targetIndex; ++landBuildedIndex) {
    SetNewLand(landBuildedIndex);
    // Tiles go back only as new ones are laid. With the runner at x = 32, tile 14 is laid at 89.6,
    // and tile 0 returns because 0 < 32 - 30.
    lands.ReturnIf([&](const LobbyLand& old) { return old.GetX() < player->GetX() - kLandBehind; });
  }
}

void LobbyGame::RefreshDecos(int targetIndex) {
  const int length = static_cast<int>(gameElementDatas.size());
  // decoIndex grows without end and only the lookup wraps: with 140 columns, index 180 reads
  // column 40 again but is placed at 180 * 1.6 = 288.
  for (; decoIndex < kColumnsPerTile * targetIndex; ++decoIndex) {
    for (const GameElementData& element : gameElementDatas[decoIndex % length]) {
      if (element.elementType != GameElementData::ElementType::DECO) continue;
      decos.Take().Show(element.elementCode, decoIndex * kColumnWidth, element.GetY(), element.options);
    }
  }
  decos.ForEach([&](LobbyDeco& deco) { deco.Refresh(*player); });
  decos.ReturnIf([&](const LobbyDeco& deco) { return deco.GetXWithBody() < player->GetX() - kDecoBehind; });
}

void LobbyGame::MakeSkillRainbow(float x, float y, int length) {
  for (int i = 0; i < length; ++i)
    rainbows.Take().Show(i, i == 0, i == length - 1, x + LobbyRainbow::RAINBOW_WIDTH * i, y);
}

void LobbyGame::RefreshRainbows() {
  rainbows.ForEach([&](LobbyRainbow& piece) { piece.Refresh(*player); });
  rainbows.ReturnIf([&](const LobbyRainbow& piece) { return piece.GetX() < player->GetX() - kRainbowBehind; });
}

void LobbyGame::SetNewBullet(float x, float y, float speed) {
  // A waiting bullet is used again only while another waits beside it.
  constexpr size_t kLeastReadyToReuse = 2;
  // Counted once before Take, so the answer is the same whichever bullet it is asked about.
  const bool isReused = bullets.Ready().size() >= kLeastReadyToReuse;
  LobbyObject& bullet = bullets.Take([&](const LobbyObject&) { return isReused; });
  bullet.SetMoveDx(speed);
  bullet.ShowAt(x, y);
}

void LobbyGame::RefreshBullets() {
  bullets.ForEach([](LobbyObject& bullet) {
    bullet.RefreshMovingDatas();
    bullet.RenderPos();
  });
  // A bullet at 112.5 a second gains 87.5 on a runner at 25. Starting 1.5 behind, it passes this
  // mark after about 0.8 s.
  bullets.ReturnIf([&](const LobbyObject& bullet) { return bullet.GetX() > player->GetX() + kBulletAhead; });
}

void LobbyGame::RefreshCameraPos() {
  const Vec3 position = kCameraOffset + Vec3(player->GetX(), 0, 0);
  cam->GetNode().SetLocalPosition(position);
  bgManager->Refresh(false, position.x, position.y, setup.scale);
}

SpriteCollectionPtr LobbyGame::GetTileSpriteCollectionData(int tileCode) const {
  return SpriteCollection::Load("Tile/Tiles_" + std::to_string(std::max(tileCode, 0)));
}

Ref<Node> LobbyGame::GetDecoPrefabObject(int index, Node& parent) const {
  // LobbyDeco passes its PREFAB number less one, so number 0 arrives here as -1 and gets no copy.
  if (index < 0 || index >= std::ssize(decoPrefabSources)) return {};
  const Ref<Node> copy = decoPrefabSources[index]->Clone(parent, true);
  copy->ResetLocalPose();
  return copy;
}

}  // namespace tambrel
