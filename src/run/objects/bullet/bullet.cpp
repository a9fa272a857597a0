// What all shots share: their set-up and their flight.

#include "run/objects/bullet.h"

#include <stdexcept>

#include "engine/render/sprite.h"

namespace tambrel {

DEFINE_COMPONENT(Bullet) { FIELDS(bulletObjects, fireballTrail, bubbleSprite); }

void Bullet::CheckContent() {
  // The enum's last value is 9, so the list needs ten entries, with one for None too. An entry may
  // be null; SetGraphicObject skips it.
  if (std::ssize(bulletObjects) != static_cast<int>(Type::AutoBoomerang_6) + 1) {
    throw std::invalid_argument("a bullet needs one of bulletObjects for each BulletType");
  }
}

void Bullet::Init(Type type, float x, float y, float speed, bool goldBubble) {
  FieldObject::Init();
  bulletType = type;
  isGoldBubble = goldBubble;
  bulletStep = Step::Thrown;
  lastHitRingIndexX = 0;
  // StartBubbleScaling changes the scale, so an earlier flight may have left another size behind.
  GetNode().SetLocalScale(Vec3(1));

  // The kind must be stored before this, since SetUpKind picks box and offset by it, and
  // SetGraphicObject needs isGoldBubble as well. A bubble started at 10, 0 appears at 12, 6.5.
  const Vec2 offset = SetUpKind();
  SetGraphicObject();
  SetX(x + offset.x);
  SetY(y + offset.y);
  SetMoveDx(speed);
  SetLand();
  SetAngle(0);
}

Vec2 Bullet::SetUpKind() {
  switch (bulletType) {
    case Type::None: return {};
    case Type::AutoFireball: return SetUpFireball();
    case Type::AutoBubble: hitbox.SetBoxRange(-1, 1, 1, -1); return {2, 6.5f};
    default: hitbox.SetBoxRange(-2, 2, 2, -2.5f); return {4, 3.5f};
  }
}

void Bullet::SetGraphicObject() {
  for (size_t look = 0; look < bulletObjects.size(); ++look) {
    if (bulletObjects[look]) bulletObjects[look]->SetActive(look == static_cast<size_t>(bulletType));
  }
  fireballTrail->SetActive(bulletType == Type::AutoFireball);
  if (bulletType == Type::AutoBubble) bubbleSprite->SetSprite(isGoldBubble ? "Bubble_Circle_Gold" : "Bubble_Circle");
}

// Moves first and tests afterwards, so hits are looked up at this frame's place. AutoR007Bullet
// takes the boomerang's path.
void Bullet::Refresh(Player& runner) {
  RefreshMovingDatas();
  RenderPos();
  hitbox.RefreshData(GetX(), GetY(), 0);
  switch (bulletType) {
    case Type::None: return;
    case Type::AutoFireball: return RefreshAutoFireball(runner);
    case Type::AutoBubble: return RefreshAutoBubble();
    default: return RefreshAutoBoomerang(runner);
  }
}

}  // namespace tambrel
