#pragma once

#include <vector>

#include "run/objects/bullet_type.h"
#include "run/objects/game_time_object.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class Monster;
class Player;
class Sprite;

// One of the runner's shots. It flies straight, and acts on what it meets. Its template is the asset resource "Bullet";
// each heading below names the file in bullet/ that holds its operations.
class Bullet final : public FieldObject {
  COMPONENT(Bullet, FieldObject);

 public:
  using Type = BulletType;

  // --- bullet ---

  void CheckContent() override;
  // The position is the shooter's.
  void Init(Type type, float x, float y, float speed, bool goldBubble);
  // With the local runner.
  void Refresh(Player& runner);

  // --- bubble ---

  // Once it is active.
  void StartBubbleScaling();

 private:
  // --- What the template supplies ---
  // By Type; an entry may be empty.
  std::vector<Ref<Node>> bulletObjects;
  Ref<Node> fireballTrail;
  Ref<Sprite> bubbleSprite;

  // --- bullet ---
  // Gives the way from the shooter to where it starts.
  Vec2 SetUpKind();
  void SetGraphicObject();

  Type bulletType = Type::None;
  FieldHitBox hitbox;

  // --- fireball ---
  Vec2 SetUpFireball();
  void RefreshAutoFireball(Player& runner);
  // These two say whether there was anything to act on.
  bool PassRing();
  bool BurnSomething(Player& runner);

  int lastHitRingIndexX = 0;

  // --- bubble ---
  void RefreshAutoBubble() const;
  Task BubbleScalingProcess();

  bool isGoldBubble = false;
  GameTimeObject bubbleScaleTimer;

  // --- boomerang: also the feather of the triple-jump ride, which never turns ---
  enum class Step { Thrown, FlyingOut, Turning, ComingBack };
  void RefreshAutoBoomerang(Player& runner);
  void Throw(Player& runner);
  void Turn();
  void CheckCatch(Player& runner);
  void StrikeMonster(Monster& monster) const;
  void StrikeSurroundings(Player& runner) const;
  // Clockwise, in degrees a second.
  void StartRotation(float speed);
  Task RotationProcess(float speed);

  Step bulletStep = Step::Thrown;
  TaskSlot rotation{this};
};

}  // namespace tambrel
