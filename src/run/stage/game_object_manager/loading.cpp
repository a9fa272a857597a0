/*
 * Fills the object pools before a run, so that play can reuse waiting objects instead of cloning
 * templates. InitAsync starts a coroutine that resets the field, spawns a stock of each kind off
 * the stage, loads the scenery, hands the objects back and then calls the callback. It pauses
 * between steps, which spreads the work over frames and lets the reported progress move. The
 * performance level decides on decos, bubble material and which effects are stocked.
 */
#include <initializer_list>
#include <span>
#include <utility>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_collection.h"
#include "run/objects/bullet.h"
#include "run/objects/calculate_zone_rainbow_way.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/npc.h"
#include "run/objects/trigger.h"
#include "run/runner/pet.h"
#include "run/runner/ride.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_element_data.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/land_deco.h"
#include "run/stage/scenery/game_gradation_back_ground.h"

namespace tambrel {
namespace {

struct EffectStock {
  EffectKind kind;
  int count;
};

using enum EffectKind;
// Counts of repeated kinds add up: both monster hits and the jump are listed three times with 1,
// so three of each are made.
constexpr EffectStock kPickupEffects[] = {
    {STAR, 40},         {COIN, 20}, {MONSTER_HIT_1, 1}, {MONSTER_HIT_2, 1}, {JUMP, 1}, {MONSTER_HIT_1, 1},
    {MONSTER_HIT_2, 1}, {JUMP, 1},  {MONSTER_HIT_1, 1}, {MONSTER_HIT_2, 1}, {JUMP, 1}};
constexpr EffectStock kFullEffects[] = {{STONE_HIT_1, 7},    {STONE_HIT_2, 7},    {STARCHANGE, 40},
                                        {COINCHANGE, 20},    {SCORE_TICKET_1, 3}, {SCORE_TICKET_2, 3},
                                        {SCORE_TICKET_3, 3}, {SCORE_TICKET_4, 3}, {SCORE_TICKET_5, 3}};
// Stocked in place of both lists above, not on top of them. It has no star or coin effects.
constexpr EffectStock kLightEffects[] = {{STONE_HIT_1_LOW, 7},    {STONE_HIT_2_LOW, 7},    {SCORE_TICKET_1_LOW, 3},
                                         {SCORE_TICKET_2_LOW, 3}, {SCORE_TICKET_3_LOW, 3}, {SCORE_TICKET_4_LOW, 3},
                                         {SCORE_TICKET_5_LOW, 3}};

// A count of 0 or less spawns nothing, so a code that the map does not use costs nothing.
void Repeat(int count, const auto& spawn) {
  for (int i = 0; i < count; ++i) spawn();
}

// As many times as the map ever needs that code at once.
void RepeatFor(std::string_view code, const auto& spawn) { Repeat(GameElementData::AvailableObjectCount(code), spawn); }

void StockEffects(std::span<const EffectStock> stocks) {
  for (const EffectStock& stock : stocks) {
    Repeat(stock.count, [&] { GameGlobalEffectManager::Instance()->CreateEffectForObjPool(stock.kind); });
  }
}

bool HasFullVisuals() { return GameOptions::GetGamePerformanceLevel() == 2; }

// Stores the progress at once and returns the awaitable, so the pause comes only from the co_await
// at the call.
NextFrame Report(float progress) {
  GamePlay::ObjectLoadedProgressValue() = progress;
  return {};
}

// Whether the runner, or a ride that the map offers, can shoot.
bool NeedsBullets() {
  const auto& rides = GameElementData::AvailableRideCodeDic();
  return GamePlayData::Get().readyCharCode.starts_with("C007") || rides.contains("R005") || rides.contains("R006") ||
         rides.contains("R007");
}

template <class T>
Ref<T> LoadBelow(std::string_view path, Ref<Node> parent) {
  // A failed load gives an empty reference, which callers must check. The pose is reset after the
  // parent is set, so the object ends up at its new parent's origin.
  const Ref<T> loaded = ResourceManager::LoadResource<T>(path);
  if (!loaded) return {};
  loaded->GetNode().SetParent(parent);
  loaded->GetNode().ResetLocalPose();
  return loaded;
}

}  // namespace

DEFINE_COMPONENT(GameObjectManager) {
  FIELDS(landRoot, landSrc, decoRoot, bulletRoot, pnlBossPivot, bossItemRoot, itemSrc, itemStarSrc, itemCoinSrc,
         itemBoxSrc, itemBalloonSrc, itemBubbleSrc, rideSrc, monsterSrc, petSrc, npcSrc);
  FIELDS(hurdleSrc, fireballSrc, iceballSrc, squidballSrc, ringHurdleSrc, maceHurdleSrc, survivalRedZoneSrc, triggerSrc,
         triggerPcoSrc, triggerReverseSrc, triggerEndSrc, triggerGoSrc, sprCollections_Iceroad);
  OPTIONAL_FIELDS(coinSampleAni, decoPrefabSources);
}

// The pools keep references to the template fields, so those may still be unbound here. The hurdle
// hook runs as a hurdle goes back to its pool: without it, the wall registered under the hurdle's
// code would outlast the hurdle on the stage.
GameObjectManager::GameObjectManager()
    : bubbleMaterial(std::make_shared<Material>()),
      bubbleSkillMaterial(std::make_shared<Material>()),
      pets(petSrc, [](Pet& pet) { pet.StopHouseEffect(); }),
      hurdles(hurdleSrc, [this](Hurdle& hurdle) {
        hurdle.Disable();
        walls.RemoveWall(hurdle.GetUniqueCode());
      }) {}

void GameObjectManager::OnCreate() { ClaimInstance(*this); }

// The callback is moved into the coroutine's own parameter, so it lives until the last step calls
// it.
void GameObjectManager::InitAsync(Callback<> onInitFunc) { loading.Restart(InitAsyncProcess(std::move(onInitFunc))); }

// The stock is spawned off the stage, and then all handed back.
Task GameObjectManager::InitAsyncProcess(Callback<> onInitCompleted) {
  ResetField();
  co_await Report(0.4f);
  PrepareLand();
  co_await Report(0.5f);

  // Nothing is handed back between these calls. An object returned early would be taken again by
  // the next spawn, and the stock would stay smaller than the counts say.
  Repeat(10, [&] { SetNewItem(ItemType::NONE, kOffStageX, 0); });
  StockStars();
  // A chained run stocks 200 stars instead of 100, with a frame between the two halves.
  if (GamePlay::IsChainedRun()) {
    co_await NextFrame();
    StockStars();
  }
  StockCoinsAndBoxes();
  co_await Report(0.6f);
  if (HasFullVisuals()) Repeat(100, [&] { SetNewDeco("", kOffStageX, 0); });
  co_await Report(0.7f);
  StockHurdlesAndTriggers();
  co_await Report(0.8f);
  StockCompanions();
  co_await NextFrame();

  if (HasFullVisuals()) {
    StockEffects(kPickupEffects);
    co_await NextFrame();
    StockEffects(kFullEffects);
  } else {
    StockEffects(kLightEffects);
  }
  co_await Report(0.9f);

  StockMonsters();
  if (!GamePlayData::Get().IsNormalPlay()) StockBoss();
  LoadStageScenery();
  // Must come after the last spawn. It turns the stock into waiting objects, and the reservations
  // are cleared after it so that the run starts with none.
  RemoveAllFieldObjects();
  wingStarReservationCreationData.clear();
  co_await NextFrame();
  // Progress still stands at 0.9 here; this coroutine does not report 1.
  onInitCompleted();
}

void GameObjectManager::ResetField() {
  landBuildedIndex = -1;
  isPerformanceCareZone = false;
  rainbowMakeIndex = 0;
  landRing.Reset(landSrc);
  // The templates are only there to be cloned, so they are hidden and do not appear on the stage
  // themselves. Each one listed must be bound by now.
  const std::initializer_list<Ref<Component>> templates = {
      itemSrc,     itemStarSrc, itemCoinSrc,  itemBoxSrc,    itemBalloonSrc,    itemBubbleSrc,      hurdleSrc,
      fireballSrc, iceballSrc,  squidballSrc, ringHurdleSrc, maceHurdleSrc,     survivalRedZoneSrc, rideSrc,
      monsterSrc,  petSrc,      triggerSrc,   triggerPcoSrc, triggerReverseSrc, triggerEndSrc,      triggerGoSrc,
      npcSrc};
  for (const Ref<Component>& source : templates) source->SetActive(false);
}

void GameObjectManager::PrepareLand() {
  for (const MaterialPtr& material : {bubbleMaterial, bubbleSkillMaterial}) {
    material->values.SetFloat("_IsUseBubble", HasFullVisuals() ? 1 : 0);
  }
  // Dropping the cached collections makes the new stage fetch just those it asks for, and releases
  // the manager's hold on those of the last one.
  sprCollectionDic.clear();
  triggerSprCollectionDic.clear();
  decoSprCollectionDic.clear();
  landRing.Grow();
}

void GameObjectManager::StockStars() {
  Repeat(100, [&] { SetNewItemStar(ItemType::NONE, kOffStageX, 0); });
}

void GameObjectManager::StockCoinsAndBoxes() {
  // Boss "B" doubles the coin stock from 40 to 80.
  Repeat(GamePlayData::Get().readyBossId == "B" ? 80 : 40, [&] { SetNewItemCoin(ItemType::NONE, kOffStageX, 0); });
  RepeatFor("CB", [&] { SetNewItemBox(kOffStageX, 0); });
  RepeatFor("WB", [&] { SetNewItemBalloon(kOffStageX, 0); });
  RepeatFor("BUBBLE", [&] { SetNewItemBubble(kOffStageX, 0); });
}

void GameObjectManager::StockHurdlesAndTriggers() {
  Repeat(200, [&] { SetNewHurdle("BB", "", kOffStageX, 0); });
  // The same count serves twice: if the map needs 4 of "FB" at once, 4 fireballs and 4 squid balls
  // are made, ready for either setting.
  RepeatFor("FB", [&] { SetNewFireball("FB", "", kOffStageX, 0); });
  // Underground, the map's fireballs are squid balls.
  RepeatFor("FB", [&] { SetNewSquidball("SB", "", kOffStageX, 0); });
  RepeatFor("IB", [&] { SetNewIceball("IB", "", kOffStageX, 0); });
  RepeatFor("RNG", [&] { SetNewRingHurdle("", kOffStageX, 0); });
  RepeatFor("MACE", [&] { SetNewMaceHurdle("", kOffStageX, 0); });
  RepeatFor("TRG_PCO", [&] { SetNewPcoTrigger(kOffStageX, 0); });
  RepeatFor("TRG_REV", [&] { SetNewReverseTrigger(kOffStageX, 0); });
  RepeatFor("TRG_END", [&] { SetNewEndTrigger(kOffStageX, 0); });
}

void GameObjectManager::StockCompanions() {
  for (const std::string& code : GameElementData::AvailablePetCodes()) SetNewPet({}, code, kOffStageX, 0);
  // Rides are stocked per costume: a ride with counts of 2 and 1 for two costumes gets three
  // objects. Pets get one for each listed code.
  for (const auto& [ride, costumes] : GameElementData::AvailableRideCodeDic()) {
    for (const auto& [costume, count] : costumes) Repeat(count, [&] { SetNewRide(ride, kOffStageX, 0, costume); });
  }
  if (NeedsBullets()) Repeat(5, [&] { SetNewBullet(BulletType::None, kOffStageX, 0, 0, false); });
}

void GameObjectManager::StockMonsters() {
  for (const char* code : {"MONS_1_1", "MONS_2_1", "MONS_3_1", "MONS_4_1", "MONS_5_1", "MONS_6_1", "GHOST", "PCO_1"}) {
    RepeatFor(code, [&] { SetNewMonster(code, kOffStageX, 0); });
  }
  // These two codes get one monster each, without asking the map for a count.
  SetNewMonster("BMONS_1", kOffStageX, 0);
  SetNewMonster("BMONS_2", kOffStageX, 0);
}

// Loads only what the mode needs. An object that fails to load leaves its field empty, and loading
// goes on without it.
void GameObjectManager::LoadStageScenery() {
  GamePlay& game = *GamePlay::Instance();
  if (!GamePlayData::Get().IsNormalPlay()) {
    gradationBackGround = LoadBelow<GameGradationBackGround>("Object/GameGradationBackGround",
                                                             GameBackgroundManager::Instance()->GetNode());
    if (gradationBackGround) gradationBackGround->Init();
  }
  // A test play gets the same zone tiles and rainbow way as a chained run. The championship decos
  // also need full visuals.
  if (GamePlay::IsChainedRun() || GameData::Get().IsTestPlay()) {
    LoadTileSpriteCollectionData_CalculateZone();
    calculateZoneRainbowWay = LoadBelow<CalculateZoneRainbowWay>("Object/CalculateZoneRainbowWay", landRoot);
    if (calculateZoneRainbowWay) {
      calculateZoneRainbowWay->SetActive(true);
      calculateZoneRainbowWay->Init();
    }
    if (HasFullVisuals()) game.LoadChampionShipDecos();
  }
  // These four modes load the common decos and then those of the chosen background, at any
  // performance level.
  if (GamePlay::IsStoryMode() || GamePlay::IsEpisodeMode() || GamePlay::IsChallengeMode() ||
      GamePlay::IsPracticeRunMode()) {
    game.LoadCommDecos();
    game.LoadDecos(GamePlayData::Get().readyBgCode);
  }
}

}  // namespace tambrel
