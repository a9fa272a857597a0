/*
 * Answers which object on the stage a hit box touches. Queries walk the active objects of one or
 * more pools and return the first match, or an empty reference; only GetHitUsingMonster_Bubble
 * gathers every match. An object can be hidden a while before its pool takes it back, which is why
 * many of the tests also ask IsActiveSelf.
 */
#include <initializer_list>

#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/pet.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

using enum Hurdle::TYPE;

bool Touches(Item& item, const FieldHitBox& box) { return item.IsActiveSelf() && item.GetHitbox().IsHit(box); }

// A monster can still be active after its death, so being shown is not enough to be hit.
bool Touches(Monster& monster, const FieldHitBox& box) {
  return monster.IsActiveSelf() && monster.IsAlive() && monster.hitbox.IsHit(box);
}

bool Any(const Hurdle&) { return true; }

// The order of the pools is a priority: a hit in an earlier pool wins over one in a later pool,
// whatever their ages. For each hurdle, counts runs before the box is tested, so it may also bring
// the box up to date.
Ref<Hurdle> FirstHit(std::initializer_list<const Pool<Hurdle>*> pools, const FieldHitBox& box, const auto& counts) {
  for (const auto* pool : pools) {
    const auto hit = pool->Find([&](Hurdle& hurdle) { return counts(hurdle) && hurdle.GetHitBox().IsHit(box); });
    if (hit) return hit;
  }
  return {};
}

}  // namespace

Ref<Item> GameObjectManager::GetHitWingStar(const FieldHitBox& hitbox) const {
  return stars.Find([&](Item& star) { return star.IsWingStar() && Touches(star, hitbox); });
}

Ref<Item> GameObjectManager::GetHitBubble(const FieldHitBox& hitbox) const {
  return bubbles.Find([&](Item& bubble) { return Touches(bubble, hitbox); });
}

Ref<Monster> GameObjectManager::GetHitUsingMonster(const FieldHitBox& hitbox) const {
  return monsters.Find([&](Monster& monster) { return Touches(monster, hitbox); });
}

// The result refers to a list that the manager owns and the next call clears. Copy it if it must
// last longer.
const std::vector<Ref<Monster>>& GameObjectManager::GetHitUsingMonster_Bubble(const FieldHitBox& hitbox) {
  hitMonsterBubbleList.clear();
  monsters.ForEach([&](Monster& monster) {
    if (Touches(monster, hitbox)) hitMonsterBubbleList.emplace_back(monster);
  });
  return hitMonsterBubbleList;
}

Ref<Pet> GameObjectManager::GetHitUsingPet(const FieldHitBox& hitbox) const {
  return pets.Find([&](Pet& pet) { return pet.IsActiveSelf() && pet.IsHitable() && pet.hitbox.IsHit(hitbox); });
}

// Balls are searched only when no stake, stone or mace is touched, so a solid hurdle wins when
// both overlap the box. Candy stakes do not count here; GetHitStakeHurdle finds them.
Ref<Hurdle> GameObjectManager::GetHitDangerousHurdle(const FieldHitBox& hitbox) const {
  const Ref<Hurdle> solid = FirstHit({&hurdles}, hitbox, [](const Hurdle& hurdle) {
    const Hurdle::TYPE type = hurdle.GetHurdleType();
    return type == STAKE || type == STONE || type == MACE;
  });
  return solid ? solid : FirstHit({&fireballs, &iceballs, &squidballs}, hitbox, Any);
}

Ref<Hurdle> GameObjectManager::GetHitRingHurdle(const FieldHitBox& hitbox) const {
  return FirstHit({&rings}, hitbox, [](const Hurdle& ring) { return ring.GetHurdleType() == RING; });
}

Ref<Hurdle> GameObjectManager::GetHitFireBall(const FieldHitBox& hitbox) const {
  return FirstHit({&fireballs}, hitbox, Any);
}

Ref<Hurdle> GameObjectManager::GetHitBallHurdle(const FieldHitBox& hitbox) const {
  return FirstHit({&iceballs, &fireballs, &squidballs}, hitbox, [](const Hurdle& ball) { return ball.IsActiveSelf(); });
}

Ref<Hurdle> GameObjectManager::GetHitStakeHurdle(const FieldHitBox& hitbox) const {
  // This test has a side effect: it places the box at the hurdle's position. It relies on FirstHit
  // calling it before IsHit; the other way round, the hit would be judged on the old box.
  return FirstHit({&hurdles}, hitbox, [](Hurdle& hurdle) {
    const Hurdle::TYPE type = hurdle.GetHurdleType();
    if (type != CANDYSTAKE && (type != STAKE || !hurdle.IsActiveSelf())) return false;
    // A stake that the runner is far from has not placed its box.
    hurdle.GetHitBox().RefreshData(hurdle.GetX(), hurdle.GetY(), 0);
    return true;
  });
}

Ref<Hurdle> GameObjectManager::GetHitStoneHurdle(const FieldHitBox& hitbox) const {
  return FirstHit({&hurdles}, hitbox,
                  [](const Hurdle& hurdle) { return hurdle.IsActiveSelf() && hurdle.GetHurdleType() == STONE; });
}

// Tells whether the body's front edge passed a stone's x in this move. With range 10 and a stone
// at x 100, a move from 85 to 95 takes the edge from 95 to 105 and counts; a move from 95 to 99
// does not, as the edge was already beyond.
bool GameObjectManager::StoneBoundCheck(float x, float y, float lastX, float lastY, float hitboxRange) const {
  return static_cast<bool>(hurdles.Find([&](Hurdle& stone) {
    if (stone.GetHurdleType() != STONE) return false;
    const float top = stone.GetY() + stone.GetHitBox().GetTopBase();
    // With a stone from y 0 to a top of 40 and range 10, a body at 45 is level, since its lower
    // edge is at 35, but one at 55 passes above. Both the old and the new y must be level.
    const auto isLevelWith = [&](float bodyY) { return stone.GetY() < bodyY && bodyY - hitboxRange < top; };
    return lastX + hitboxRange < stone.GetX() && stone.GetX() < x + hitboxRange && isLevelWith(lastY) && isLevelWith(y);
  }));
}

// Stops at the first hurdle that accepts the item, so later hurdles are not asked.
bool GameObjectManager::CheckLandingHurdle_Item(Item& item) {
  return static_cast<bool>(hurdles.Find([&](Hurdle& hurdle) { return hurdle.CheckLanding(item); }));
}

}  // namespace tambrel
