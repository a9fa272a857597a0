#include "boss/boss_common.h"
#include "objects/monster.h"
#include "stage/game_object_manager.h"

namespace tambrel {

// PENDING: boss stages. Creates the boss, or sets it up again.
void GameObjectManager::SetNewBoss(const std::string& /*bossCode*/, int /*bossLevel*/) {}

// PENDING: boss stages. The ready boss, its mode effects, and the stock of its objects and picos.
void GameObjectManager::StockBoss() {}

// PENDING: boss stages. What a block sends to heal the cube.
Ref<BossDItem> GameObjectManager::SetNewBossDItem(float, float, float, ItemType) { return {}; }

// PENDING: boss stages. The boss and its items.
void GameObjectManager::RefreshBoss(Player& /*player*/) {}

// PENDING: boss stages. Takes back its items, and refreshes its shots and minions.
void GameObjectManager::RefreshBossObjects(Player& /*player*/) {}

void GameObjectManager::RemoveBossAndItsObjects() {
  if (curBoss) curBoss->SetActive(false);
  // PENDING: boss stages. The dragon's shots, and the items of bosses A, C (with its lightning), E and F.
}

void GameObjectManager::RemoveAllBossFieldObjects() {
  RemoveAllFieldMonsters();
  RemoveAllFieldItems();
  // PENDING: boss stages. The items of bosses A, C (with its lightning) and E.
}

void GameObjectManager::DisableAllBossFieldObjects() {
  monsters.ForEach([](Monster& monster) { monster.SetActive(false); });
  // PENDING: boss stages. The items of bosses A, C (with its lightning), E and F.
}

}  // namespace tambrel
