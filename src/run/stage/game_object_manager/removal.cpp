/*
 * Takes objects off the stage in bulk, either whole pools at once or only those that meet a
 * condition. Whole pools are emptied with ReturnAll, while the selective methods let monsters die
 * or hide and leave them in their pool. Those that end up inactive go back when ReturnSwitchedOff
 * next runs.
 */
#include "run/objects/bullet.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/trigger.h"
#include "run/runner/pet.h"
#include "run/runner/ride.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/land_deco.h"

namespace tambrel {

void GameObjectManager::RemoveAllFieldObjects() {
  RemoveAllFieldItems();
  boxes.ReturnAll();
  balloons.ReturnAll();
  decos.ReturnAll();
  monsters.ReturnAll();
  pets.ReturnAll();
  for (auto* pool : {&hurdles, &rings, &fireballs, &iceballs, &squidballs}) pool->ReturnAll();
  rides.ReturnAll();
  for (auto* pool : {&triggers, &picoTriggers, &reverseTriggers}) pool->ReturnAll();
  // The end trigger is a single object and has no pool to return to, so it is switched off
  // instead.
  triggerEndSrc->SetActive(false);
  RemoveBossAndItsObjects();
}

void GameObjectManager::RemoveAllFieldObjects_Undeco() {
  // Unlike RemoveAllFieldObjects, this leaves the decorations, rings, plain triggers and end
  // trigger where they are.
  RemoveAllFieldItems();
  boxes.ReturnAll();
  balloons.ReturnAll();
  monsters.ReturnAll();
  pets.ReturnAll();
  for (auto* pool : {&hurdles, &fireballs, &iceballs, &squidballs}) pool->ReturnAll();
  rides.ReturnAll();
  picoTriggers.ReturnAll();
  reverseTriggers.ReturnAll();
  RemoveBossAndItsObjects();
}

void GameObjectManager::RemoveAllFieldItems() {
  for (auto* pool : {&items, &stars, &coins}) pool->ReturnAll();
}

void GameObjectManager::RemoveAllFieldMonsters() { monsters.ReturnAll(); }

void GameObjectManager::RemoveAllFieldHurdles() { hurdles.ReturnAll(); }

void GameObjectManager::RemoveAllDangerousFieldObjects(float maxPosX) {
  // The limit itself is excluded throughout: with maxPosX at 50, a monster at 49 dies and one at
  // 50 lives.
  monsters.ForEach([&](Monster& monster) {
    if (monster.GetX() < maxPosX) monster.DieWithWingStar(true);
  });
  hurdles.ReturnIf([&](Hurdle& hurdle) {
    if (hurdle.GetX() >= maxPosX) return false;
    // A stone is told to die but stays in the pool, a stake goes straight back, and other types
    // are left alone.
    if (hurdle.GetHurdleType() == Hurdle::TYPE::STONE) hurdle.Die();
    return hurdle.GetHurdleType() == Hurdle::TYPE::STAKE;
  });
  for (auto* pool : {&fireballs, &iceballs, &squidballs}) {
    pool->ReturnIf([&](Hurdle& ball) {
      if (ball.GetX() >= maxPosX) return false;
      // The score must be added before true is returned, since that hands the ball back to its
      // pool.
      ball.AddScore();
      return true;
    });
  }
  stars.ReturnIf([&](Item& star) {
    // Only stars that were changed from bubbles are collected; ordinary stars stay on the field.
    if (star.GetX() >= maxPosX || !star.IsBubbleChanged()) return false;
    star.Aquire();
    return true;
  });
}

void GameObjectManager::RemoveInnerCameraMosters() {
  monsters.ForEach([](Monster& monster) {
    if (IsInnerCamera(monster) && !monster.IsHitChecked()) monster.DieWithWingStar(false);
  });
}

void GameObjectManager::HideAllFieldMonsters(const Monster& spared) {
  monsters.ForEach([&](Monster& monster) {
    // Only monsters with the same code as the spared one are hidden. The address is compared as
    // well, because the spared monster shares that code.
    if (&monster != &spared && monster.GetMonsterCode() == spared.GetMonsterCode()) monster.SetActive(false);
  });
}

}  // namespace tambrel
