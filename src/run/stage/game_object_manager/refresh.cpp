/*
 * Brings the stage's active objects up to date against one runner and clears away those it has
 * passed. The pass for each kind calls the object's own Refresh first and then tests its new
 * position, many of them through Advance. An object that fails the test is only switched off; it
 * stays in its pool until ReturnSwitchedOff runs, so the pools are not emptied while they are
 * being walked. RefreshAllElements fixes that order, while RefreshNpcs does both steps for its own
 * pool. The Multi methods only pass a runner on to certain objects and switch nothing off.
 */
#include <functional>

#include "run/objects/bullet.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/npc.h"
#include "run/objects/trigger.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land_deco.h"

namespace tambrel {
namespace {

// How far behind the runner an object is switched off, when the camera has no offset.
constexpr float kNear = 40;
// Rides and monsters are kept twice as long as the kinds that use kNear.
constexpr float kFar = 80;
// Reverse balls start from behind.
constexpr float kBallsFar = 100;
// Decorations are measured from the runner alone, without the camera's offset.
constexpr float kDecosBehind = 135;
constexpr float kDecosAhead = 500;

bool IsLeftBehind(const FieldObject& object, const Player& runner, float distance) {
  // The camera's offset widens the margin: with the runner at 200, a distance of 40 and an offset
  // of 10, an object goes once its x is below 150.
  return object.GetX() < runner.GetX() - distance - GameCameraManager::Instance()->GetCameraTotalOffSetX();
}

bool HasFallen(const FieldObject& object) { return object.GetY() < GamePlay::Instance()->GetDieLimitMinPosY(); }

void Hide(Component& object) { object.SetActive(false); }

// Refreshes each object of the pool, and switches off those that are then too far behind.
template <class T>
void Advance(const Pool<T>& pool, Player& runner, float distance, const auto& switchOff) {
  // The refresh comes first because it may move the object, and the test must see the new
  // position. std::invoke lets switchOff be a lambda, a plain function such as Hide or a member
  // function such as Hurdle::HurdleOff.
  pool.ForEach([&](T& object) {
    object.Refresh(runner);
    if (IsLeftBehind(object, runner, distance)) std::invoke(switchOff, object);
  });
}

}  // namespace

void GameObjectManager::RefreshAllElements(Player& player) {
  RefreshItems(player);
  RefreshDecos(player);
  RefreshCreatures(player);
  RefreshHurdles(player);
  RefreshTriggers(player);
  RefreshBoss(player);
  RefreshBullets(player);
  // This must follow the passes above, which leave their switched-off objects in the pools.
  ReturnSwitchedOff();
  RefreshBossObjects(player);
}

void GameObjectManager::RefreshItems(Player& player) {
  Advance(items, player, kNear, [](Item& item) {
    item.ItemOff();
    item.RemoveGuideGroupData();
  });
  Advance(stars, player, kNear, [](Item& star) {
    star.ItemOff();
    star.RemoveMyStarGroupData();
    star.RemoveGuideGroupData();
  });
  Advance(coins, player, kNear, [](Item& coin) {
    // A coin whose acquiring timer is running stays on even when it is left behind, but it still
    // loses its guide group data.
    if (!coin.IsAquiringTimer()) coin.ItemOff();
    coin.RemoveGuideGroupData();
  });
  // Runs after the walk over the stars, so the new star gets its first refresh on the next call.
  CreateQueuedWingStar();
  for (const auto* pool : {&boxes, &balloons, &bubbles}) Advance(*pool, player, kNear, &Item::ItemOff);
}

void GameObjectManager::RefreshDecos(Player& player) {
  decos.ForEach([&](LandDeco& deco) {
    deco.Refresh(player);
    const float x = deco.GetXWithBody();
    // With the runner at 200, a decoration is kept while its x lies from 65 to 700.
    if (x < player.GetX() - kDecosBehind || x > player.GetX() + kDecosAhead) Hide(deco);
  });
}

void GameObjectManager::RefreshCreatures(Player& player) {
  Advance(rides, player, kFar, Hide);
  monsters.ForEach([&](Monster& monster) {
    monster.Refresh(player);
    if (IsLeftBehind(monster, player, kFar) || HasFallen(monster)) monster.MonsterOff();
  });
  pets.ForEach([&](Pet& pet) {
    pet.Refresh(player);
    // A pet outside field mode is refreshed but never hidden here, however far behind or low it
    // is.
    if (pet.IsFieldMode() && (IsLeftBehind(pet, player, kNear) || HasFallen(pet))) Hide(pet);
  });
}

void GameObjectManager::RefreshHurdles(Player& player) {
  Advance(hurdles, player, kNear, &Hurdle::HurdleOff);
  for (const auto* pool : {&fireballs, &iceballs, &squidballs}) Advance(*pool, player, kBallsFar, &Hurdle::HurdleOff);
  for (const auto* pool : {&rings, &maces}) Advance(*pool, player, kNear, &Hurdle::HurdleOff);
}

void GameObjectManager::RefreshTriggers(Player& player) {
  Advance(triggers, player, kNear, &GameTrigger::TriggerOff);
  for (const auto* pool : {&picoTriggers, &reverseTriggers}) Advance(*pool, player, kNear, Hide);

  if (survivalRedZoneObj && GamePlay::IsSurvivorRedZoneMode()) {
    survivalRedZoneObj->Refresh(player);
    if (survivalRedZoneSpeedTrigger)
      survivalRedZoneSpeedTrigger->RefreshSuvivalRedZoneSpeedTrigger(*survivalRedZoneObj);
  }
  // These two gates are single objects outside the pools, so they are checked for being active by
  // hand, and hiding them is enough to retire them.
  for (const Ref<GameTrigger>& gate : {triggerEndSrc, triggerGoSrc}) {
    if (!gate->IsActiveSelf()) continue;
    gate->Refresh(player);
    if (IsLeftBehind(*gate, player, kNear)) Hide(*gate);
  }
}

void GameObjectManager::RefreshBullets(Player& player) {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  // With the runner at 100, a camera size of 10 and an offset of 2, bullets are hidden past 100 +
  // 4 + 30 - 2 = 132.
  const float beyondViewX = player.GetX() + 4 + 3 * camera.GetCameraSize() - camera.GetCameraTechOffsetX();
  bullets.ForEach([&](Bullet& bullet) {
    bullet.Refresh(player);
    if (IsLeftBehind(bullet, player, kNear) || bullet.GetX() > beyondViewX) Hide(bullet);
  });
}

void GameObjectManager::ReturnSwitchedOff() {
  for (auto* pool : {&items, &stars, &coins, &boxes, &balloons, &bubbles}) pool->ReturnInactive();
  decos.ReturnInactive();
  rides.ReturnInactive();
  monsters.ReturnInactive();
  // A hidden pet that is not in field mode keeps its place in the pool, so it can be shown again.
  pets.ReturnIf([](Pet& pet) { return !pet.IsActiveSelf() && pet.IsFieldMode(); });
  for (auto* pool : {&hurdles, &fireballs, &iceballs, &squidballs, &rings, &maces}) pool->ReturnInactive();
  for (auto* pool : {&triggers, &picoTriggers, &reverseTriggers}) pool->ReturnInactive();
  bullets.ReturnInactive();
}

void GameObjectManager::RefreshNpcs(Player& player) {
  npcs.ForEach([&](Npc& npc) {
    npc.Refresh(player);
    // NPCs use the camera's tech offset, not the total offset that IsLeftBehind subtracts.
    if (npc.GetX() < player.GetX() - kNear - GameCameraManager::Instance()->GetCameraTechOffsetX()) Hide(npc);
  });
  npcs.ReturnInactive();
}

void GameObjectManager::MultiLandableHurdlesRefresh(Player& player) {
  hurdles.ForEach([&](Hurdle& hurdle) {
    if (hurdle.IsMultiLandble()) hurdle.RefreshMultiPlayer(player);
  });
}

void GameObjectManager::MultiMonsterElementsRefresh(Player& player) {
  monsters.ForEach([&](Monster& monster) { monster.RefreshMultiPlayer(player); });
}

void GameObjectManager::MultiTriggerRefresh(Player& player) {
  triggers.ForEach([&](GameTrigger& trigger) {
    if (trigger.IsMultiTrigger()) trigger.RefreshMultiPlayer(player);
  });
}

}  // namespace tambrel
