/*
 * Makes the boss of a stage and runs the objects that belong to it. At loading, StockBoss looks up
 * the ready boss in a table, makes it hidden and fills its pools by spawning. During the run,
 * RefreshBoss moves the boss and its items and switches off what has fallen too far away, and
 * RefreshBossObjects then hands switched-off objects back to their pools and moves shots and
 * minions. Both do nothing while the boss is missing or hidden. The clean-ups at the end either
 * return objects to their pools at once or just switch them off.
 */
#include <optional>
#include <string_view>

#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/boss_c_item.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_d_item.h"
#include "run/boss/boss_e_bullet.h"
#include "run/boss/boss_e_item.h"
#include "run/boss/boss_f_bullet.h"
#include "run/boss/boss_f_item.h"
#include "run/boss/boss_f_monster.h"
#include "run/boss/boss_item.h"
#include "run/objects/bullet.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

using ModeEffect = GameGlobalEffectManager::ModeEffect;

// What a boss stage stocks at loading, besides its boss.
void StockMorro(GameObjectManager& field) {
  // Nothing goes back to the pool between these calls, so the loop leaves ten separate copies
  // behind.
  for (int i = 0; i < 10; ++i) field.SetNewBossItem("SB", kOffStageX, 0, 1, 0, 0, false, 1);
  for (const char* pico : {"PCO_1", "PCO_2"}) {
    for (int i = 0; i < 10; ++i) field.SetNewMonster(pico, kOffStageX, 0);
  }
}

void StockCloudy(GameObjectManager& field) {
  for (int i = 0; i < 10; ++i) field.SetNewBossCItem(BossCItemType::None, 0, 0, 0);
  field.SetNewBossCItemLightning(BossCItemType::Lightning, 0, 0, 0);
}

void StockCube(GameObjectManager& field) {
  for (int i = 0; i < 10; ++i) field.SetNewBossDItem(0, 0, 0, ItemType::NONE);
}

void StockBlueDragon(GameObjectManager& field) {
  for (int i = 0; i < 2; ++i) field.SetNewBossItem("SB", kOffStageX, 0, 1, 0, 0, false, 1);
  for (int i = 0; i < 10; ++i) field.SetNewBossEItem(BossEItemType::None, 0, kOffStageX, 0, 0, 0, 0, 0, {});
  for (int i = 0; i < 3; ++i) field.SetNewBossEBullet(BossEBulletType::None, kOffStageX, 0, 0, 0);
}

void StockStarFish(GameObjectManager& field) {
  for (int i = 0; i < 3; ++i) {
    field.SetNewBossFMonster("1", kOffStageX, 0);
    field.SetNewBossFMonster("2", kOffStageX, 0);
  }
  for (int i = 0; i < 100; ++i) field.SetNewBossFItem("coin1", 0, kOffStageX, 0, false);
  for (int i = 0; i < 5; ++i) field.SetNewBossFBullet(kOffStageX, 0, 0);
  // Room for all the rewards stocked above, so that gathering the bubbled ones does not have to
  // grow the list in the middle of a run.
  field.ReserveBubbledBossFItems(100);
}

// The web server's ids "A" to "F" are the stage's boss codes "1" to "6".
struct BossKind {
  std::string_view id;
  std::string_view code;
  std::string_view resourceName;
  // Empty for "B" and "C"; StockBoss then sets up no mode effect.
  std::optional<ModeEffect> modeEffect;
  // Null when the boss has nothing to stock, as for "B".
  void (*stockObjects)(GameObjectManager&);
};
constexpr BossKind kBossKinds[] = {
    {"A", "1", "BossA", ModeEffect::BossA, StockMorro},      {"B", "2", "BossB", std::nullopt, nullptr},
    {"C", "3", "BossC", std::nullopt, StockCloudy},          {"D", "4", "BossD", ModeEffect::BossD, StockCube},
    {"E", "5", "BossE", ModeEffect::BossE, StockBlueDragon}, {"F", "6", "BossF", ModeEffect::BossF, StockStarFish},
};

// The key picks the column to compare, so one walk serves StockBoss, which knows the id, and
// SetNewBoss, which knows the code. The id "C" and the code "3" both find the third row. The
// answer points into the constant table and stays valid; it is null for an unknown value.
const BossKind* FindBossKind(std::string_view BossKind::* key, std::string_view value) {
  for (const BossKind& kind : kBossKinds) {
    if (kind.*key == value) return &kind;
  }
  return nullptr;
}

// How far behind or ahead of the runner each kind is switched off, with the camera's offsets added.
constexpr float kBossItemsBehind = 30;
constexpr float kCloudsAround = 20;
constexpr float kDragonItemsBehind = 20;
constexpr float kShotsBehind = 40;
constexpr float kShotsAhead = 10;
constexpr float kMinionsBehind = 80;
constexpr float kMinionsAbove = 20;

float TotalOffsetX() { return GameCameraManager::Instance()->GetCameraTotalOffSetX(); }

// With the runner at 100, a distance of 30 and a camera offset of 5, an object is behind once its
// x is below 65.
bool IsBehind(const FieldObject& object, const Player& runner, float distance) {
  return object.GetX() < runner.GetX() - distance - TotalOffsetX();
}

bool IsAhead(const FieldObject& object, const Player& runner, float distance) {
  // The offset widens this side too: with the runner at 100, a distance of 20 and an offset of 5,
  // the limit is 125.
  return object.GetX() > runner.GetX() + distance + TotalOffsetX();
}

// A shot is let go further ahead than behind, past the edge of the view.
template <class T>
void AdvanceShots(auto& shots, Player& runner) {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  const float behindX = runner.GetX() - kShotsBehind - camera.GetCameraTechOffsetX();
  // The tech offset is subtracted from both limits, so it shifts the window without widening it.
  // With the runner at 100, a camera size of 10 and an offset of 4, shots live from 56 to 136.
  const float aheadX = runner.GetX() + kShotsAhead + 3 * camera.GetCameraSize() - camera.GetCameraTechOffsetX();
  shots.ForEach([&](T& shot) {
    shot.Refresh(runner);
    // The walk just switches shots off. They go back together after it, so the list does not
    // change while it is being walked, and shots that ended themselves in Refresh go back as well.
    if (shot.GetX() < behindX || shot.GetX() > aheadX) shot.SetActive(false);
  });
  shots.ReturnInactive();
}

// Its copies stand beside it, off the stage.
template <class T>
bool LoadBossTemplate(Ref<T>& source, std::string_view resourceName, const Ref<Node>& root) {
  // The load happens once. After a failed one the source is still null, so the next spawn tries
  // again.
  if (source) return true;
  source = ResourceManager::Instance()->GetAssetResource<T>(resourceName);
  if (!source) return false;
  Node& node = source->GetNode();
  node.SetParent(root);
  node.SetLocalPosition(kOffStageX, 0);
  node.SetLocalScale(Vec3(1));
  // The template must not show or act on the stage. The lightning is the exception: it is its own
  // template, and Place switches it on again.
  source->SetActive(false);
  return true;
}

// Init comes before the switch-on, so a copy that is used again does not become active with the
// values of its last use.
template <class T>
T& Place(T& object, const auto&... initArguments) {
  object.Init(initArguments...);
  object.SetActive(true);
  object.RenderPos();
  return object;
}

}  // namespace

// The common path of the pooled kinds. The template has to be there before the pool is asked for a
// copy, and a failed load gives an empty reference, which callers must expect.
template <class T>
Ref<T> GameObjectManager::SpawnBossObject(BossObjects<T>& kind, const auto&... initArguments) {
  if (!LoadBossTemplate(kind.source, kind.resourceName, kind.root)) return {};
  return &Place(kind.pool.Take(), initArguments...);
}

// --- the boss ---

void GameObjectManager::SetNewBoss(const std::string& bossCode, int bossLevel) {
  // The boss's class was fixed when it was made: a later code sets up that same boss.
  if (curBoss) {
    curBoss->Init(bossCode, bossLevel);
    return;
  }
  // An unknown code or a failed load leaves curBoss empty, so a later call can still make the
  // boss.
  const BossKind* kind = FindBossKind(&BossKind::code, bossCode);
  if (!kind) return;
  curBoss = ResourceManager::Instance()->GetBoss(kind->resourceName, false);
  if (!curBoss) return;
  Node& node = curBoss->GetNode();
  node.SetParent(pnlBossPivot);
  node.SetLocalPosition(0, 0);
  node.SetLocalScale(Vec3(1));
  curBoss->Init(bossCode, bossLevel);
  // It waits hidden until the boss trigger sets it up again.
  curBoss->SetActive(false);
}

// For the id "E" this sets up the BossE effect, makes the boss with code "5" at level 1 and stocks
// the dragon's items and shots. An id that is not in the table leaves the stage without a boss.
void GameObjectManager::StockBoss() {
  const BossKind* kind = FindBossKind(&BossKind::id, GamePlayData::Get().readyBossId);
  if (!kind) return;
  if (kind->modeEffect) GameGlobalEffectManager::Instance()->InitModeEffect(*kind->modeEffect);
  SetNewBoss(std::string(kind->code), 1);
  if (kind->stockObjects) kind->stockObjects(*this);
}

// --- spawning ---

void GameObjectManager::SetNewBossItem(const std::string& bossItemCode, float x, float y, float scale, float angle,
                                       float speed, bool isJumping, float level) {
  const Ref<BossItem> item = SpawnBossObject(bossItems, bossItemCode, x, y, scale, angle, speed, level);
  // The jump is not an argument of Init; it is added once the item has been set up. The item is
  // empty when its template could not be loaded.
  if (item && isJumping) item->SetAppearMode();
}

Ref<BossCItem> GameObjectManager::SetNewBossCItem(BossCItemType type, float x, float y, float dx) {
  return SpawnBossObject(bossCItems, type, x, y, dx);
}

Ref<BossCItem> GameObjectManager::SetNewBossCItemLightning(BossCItemType type, float x, float y, float dx) {
  // No pool is involved: the loaded object itself goes into play, and a second call sets up the
  // same one again.
  if (!LoadBossTemplate(bossCItemLightning, "BossCItemLightning", bossItemRoot)) return {};
  return &Place(*bossCItemLightning, type, x, y, dx);
}

Ref<BossDItem> GameObjectManager::SetNewBossDItem(float x, float y, float dx, ItemType itemType) {
  return SpawnBossObject(bossDItems, x, y, dx, itemType);
}

Ref<BossEItem> GameObjectManager::SetNewBossEItem(BossEItemType itemType, float power, float x, float y, float dx,
                                                  float dy, float angle, float delay, Bone delayFollowBone) {
  return SpawnBossObject(bossEItems, itemType, power, x, y, dx, dy, angle, delay, delayFollowBone);
}

void GameObjectManager::SetNewBossEBullet(BossEBulletType bulletType, float x, float y, float dx, float power) {
  SpawnBossObject(bossEBullets, bulletType, x, y, dx, power);
}

Ref<BossFItem> GameObjectManager::SetNewBossFItem(const std::string& spriteName, int value, float x, float y,
                                                  bool bubble) {
  return SpawnBossObject(bossFItems, spriteName, value, x, y, bubble);
}

Ref<BossFBullet> GameObjectManager::SetNewBossFBullet(float x, float y, float dx) {
  return SpawnBossObject(bossFBullets, x, y, dx);
}

Ref<BossFMonster> GameObjectManager::SetNewBossFMonster(const std::string& monsterCode, float x, float y) {
  // The copies stand beside the common monsters; so does the template, switched off.
  if (!bossFMonsterRoot) bossFMonsterRoot = monsterSrc->GetNode().Parent();
  // The root must be set before this line, because the template is hung below it. The holder
  // refers to bossFMonsterRoot itself and so sees the node assigned above. SpawnBossObject does
  // not fit here, since this pool also needs the code to pick a copy of the right kind.
  if (!LoadBossTemplate(bossFMonsters.source, bossFMonsters.resourceName, bossFMonsters.root)) return {};
  return &Place(bossFMonsters.pool.Take(monsterCode), monsterCode, x, y);
}

Ref<BossEBullet> GameObjectManager::GetHitPlayerBossEBullet(const FieldHitBox& hitbox) const {
  for (const Ref<BossEBullet>& shot : bossEBullets.pool.Active()) {
    // A shot that has been switched off stays in the active list until the next refresh takes it
    // back, so being listed is not enough to count as a hit.
    if (shot->IsActiveSelf() && shot->IsHavePlayer() && shot->hitbox.IsHit(hitbox)) return shot;
  }
  return nullptr;
}

Ref<BossFBullet> GameObjectManager::GetHitPlayerBossFBullet(const FieldHitBox& hitbox) const {
  return bossFBullets.pool.Find(
      [&](const BossFBullet& shot) { return shot.IsActiveSelf() && shot.GetHitbox().IsHit(hitbox); });
}

int GameObjectManager::GetBossFBulletsCount() const {
  int count = 0;
  // Shots that are switched off but not yet taken back are left out of the count.
  bossFBullets.pool.ForEach([&](const BossFBullet& shot) { count += shot.IsActiveSelf() ? 1 : 0; });
  return count;
}

const std::vector<Ref<BossFItem>>& GameObjectManager::GetBubbledBossFItems() {
  bubbledBossFItems.clear();
  bossFItems.pool.ForEach([&](BossFItem& item) {
    // Switched-off rewards can still be found here because RefreshBossObjects does not take back a
    // bubbled one.
    if (item.IsBubbled()) bubbledBossFItems.emplace_back(&item);
  });
  return bubbledBossFItems;
}

void GameObjectManager::HideAllFieldBossAItems(const BossItem& spared) {
  bossItems.pool.ForEach([&](BossItem& item) {
    // Compared by address, so another item with the same code is still hidden. The items stay in
    // the list, which keeps a walk over it intact.
    if (&item != &spared) item.SetActive(false);
  });
}

// --- refresh ---

void GameObjectManager::RefreshBoss(Player& player) {
  if (!curBoss || !curBoss->IsActiveSelf()) return;
  curBoss->Refresh(player);
  bossItems.pool.ForEach([&](BossItem& item) {
    item.Refresh(player);
    // Tested after the item has moved, so its new position decides.
    if (IsBehind(item, player, kBossItemsBehind)) item.SetActive(false);
  });
  switch (curBoss->GetBossType()) {
    case BossType::Cloudy:
      bossCItems.pool.ForEach([&](BossCItem& item) {
        item.Refresh(player);
        if (IsBehind(item, player, kCloudsAround) || IsAhead(item, player, kCloudsAround)) item.SetActive(false);
      });
      if (bossCItemLightning) bossCItemLightning->Refresh(player);
      break;
    case BossType::BlueDragon:
      bossEItems.pool.ForEach([&](BossEItem& item) {
        item.Refresh(player);
        if (IsBehind(item, player, kDragonItemsBehind)) item.SetActive(false);
      });
      break;
    case BossType::StarFish:
      bossFItems.pool.ForEach([](BossFItem& item) {
        // A reward attached to the boss is passed over until it comes loose.
        if (!item.IsBossAttached()) item.Refresh();
      });
      break;
    default: break;
  }
}

void GameObjectManager::RefreshBossObjects(Player& player) {
  if (!curBoss || !curBoss->IsActiveSelf()) return;
  switch (curBoss->GetBossType()) {
    case BossType::Morro:
      // In the other stages a switched-off boss item waits in the list for a clean-up.
      bossItems.pool.ReturnInactive();
      break;
    case BossType::Cloudy:
      bossCItems.pool.ReturnInactive();
      // The lightning has no pool to go back to, so Disable takes the place of a return.
      if (bossCItemLightning && !bossCItemLightning->IsActiveSelf()) bossCItemLightning->Disable();
      break;
    case BossType::BlueDragon:
      bossEItems.pool.ReturnInactive();
      AdvanceShots<BossEBullet>(bossEBullets.pool, player);
      break;
    case BossType::StarFish: {
      // One that is attached to the boss or bubbled is still in play. So is one that a minion still holds: taken back
      // while it waits hidden in the mouth, it would be handed out again as another reward while the minion still
      // shows it and pays it.
      bossFItems.pool.ReturnIf([](const BossFItem& item) {
        // All four tests must agree. A reward that is switched off but bubbled stays listed, for
        // instance, so that GetBubbledBossFItems can still report it.
        return !item.IsActiveSelf() && !item.IsBossAttached() && !item.IsBubbled() && !item.GetParentMonster();
      });
      AdvanceShots<BossFBullet>(bossFBullets.pool, player);
      const float topY = GameCameraManager::Instance()->GetY() + kMinionsAbove;
      // A minion switched off in this walk goes back at the next frame.
      bossFMonsters.pool.ReturnIf([&](BossFMonster& monster) {
        // One that is already off goes back without another Refresh.
        if (!monster.IsActiveSelf()) return true;
        monster.Refresh();
        // With the camera at height 5, a minion is dropped above 25. With the runner at 200 and an
        // offset of 5, it is dropped left of 115.
        if (monster.GetY() > topY || IsBehind(monster, player, kMinionsBehind)) {
          // The reward is released before the minion goes, since the test above keeps a reward out
          // of its pool for as long as a minion holds it.
          monster.LetGoOfItem();
          monster.SetActive(false);
        }
        return false;
      });
      break;
    }
    default: break;
  }
}

// --- clean-ups ---

void GameObjectManager::RemoveFieldBoss() {
  // The boss is hidden but kept, so the next SetNewBoss sets up this same one.
  if (curBoss) curBoss->SetActive(false);
}

void GameObjectManager::RemoveAllFieldBossCItems() {
  bossCItems.pool.ReturnAll();
  // ReturnAll does not reach the lightning, which stands outside the pool.
  if (bossCItemLightning) bossCItemLightning->Disable();
}

void GameObjectManager::RemoveBossAndItsObjects() {
  RemoveFieldBoss();
  bullets.ReturnAll();
  bossEBullets.pool.ReturnAll();
  bossItems.pool.ReturnAll();
  RemoveAllFieldBossCItems();
  bossEItems.pool.ReturnAll();
  // Unlike the refresh, this does not ask whether a reward is attached, bubbled or held.
  bossFItems.pool.ReturnAll();
}

// The boss itself and the shots stay in play.
void GameObjectManager::RemoveAllBossFieldObjects() {
  RemoveAllFieldMonsters();
  RemoveAllFieldItems();
  bossItems.pool.ReturnAll();
  RemoveAllFieldBossCItems();
  bossEItems.pool.ReturnAll();
}

// Switched-off objects stay in their lists until a later refresh or clean-up takes them back.
// Rewards that are attached, bubbled or held wait longer, because the refresh passes over them.
void GameObjectManager::DisableAllBossFieldObjects() {
  monsters.ForEach([](Monster& monster) { monster.SetActive(false); });
  bossItems.pool.ForEach([](BossItem& item) { item.SetActive(false); });
  bossCItems.pool.ForEach([](BossCItem& item) { item.SetActive(false); });
  if (bossCItemLightning) bossCItemLightning->Disable();
  bossEItems.pool.ForEach([](BossEItem& item) { item.SetActive(false); });
  bossFItems.pool.ForEach([](BossFItem& item) { item.SetActive(false); });
}

}  // namespace tambrel
