// A fireball scores the rings that it passes, and clears its line of dangers.

#include "run/objects/bullet.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr int kCrystalRingGrade = 5;

}  // namespace

// A giant runner's ride scales box, trail and offset alike. With a size of 2 the box is -6, 0.4,
// 4, -4, the trail's scale 4 and the offset 20, 9.
Vec2 Bullet::SetUpFireball() {
  const Player& runner = GamePlay::Instance()->LocalRunner();
  const float size = runner.IsGiant() ? runner.GetRideGiantSize() : 1;
  hitbox.SetBoxRange(-3 * size, 0.2f * size, 2 * size, -2 * size);
  fireballTrail->SetLocalScale(Vec3(2 * size));
  return Vec2(10, 4.5f) * size;
}

// A ring comes first: in the frame that scores one, nothing is burnt, and a boss stage does not
// spend the fireball.
void Bullet::RefreshAutoFireball(Player& runner) {
  if (PassRing()) return;
  // Only in a boss stage is it spent by a hit.
  if (BurnSomething(runner) && GameObjectManager::Instance()->GetBoss()) SetActive(false);
}

bool Bullet::PassRing() {
  const Ref<Hurdle> ring = GameObjectManager::Instance()->GetHitRingHurdle(hitbox);
  // The box can overlap one ring for several frames. Remembering its column scores it once.
  if (!ring || ring->GetIndexX() == lastHitRingIndexX) return false;
  lastHitRingIndexX = ring->GetIndexX();

  MissionCounters& counters = GamePlay::Instance()->counters;
  ++counters.breathRingCount;
  ++counters.ringCount_inplay;
  if (ring->GetGrade() == kCrystalRingGrade) ++counters.crystalringCount_inplay;
  ring->AddScore();
  ring->StartEffectRingSuccess();
  return true;
}

// Burns at most one thing a frame, in the order hurdle, monster, pet, star. The result tells
// RefreshAutoFireball whether there was a hit.
bool Bullet::BurnSomething(Player& runner) {
  const GameObjectManager& field = *GameObjectManager::Instance();
  if (const Ref<Hurdle> hurdle = field.GetHitDangerousHurdle(hitbox)) {
    if (hurdle->GetHurdleType() == Hurdle::TYPE::STONE) hurdle->Die();
    hurdle->HurdleOff();
  } else if (const Ref<Monster> monster = field.GetHitUsingMonster(hitbox)) {
    monster->SoundPlay_MonsterDie();
    monster->SetLastDamageTypeFireball();
    monster->DieWithWingStar(true);
  } else if (const Ref<Pet> pet = field.GetHitUsingPet(hitbox)) {
    pet->StartAcquire(runner, true);
  } else if (const Ref<Item> star = field.GetHitWingStar(hitbox); star && star->IsBubbleChanged()) {
    star->StartAquire(runner, false);
  } else {
    // A wing star that no bubble has changed ends up here too, so it does not spend the fireball.
    return false;
  }
  return true;
}

}  // namespace tambrel
