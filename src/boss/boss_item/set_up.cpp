// Setting an item up for its code, and its start-up.

#include "boss/boss_item.h"
#include "engine/render/animated_sprite.h"
#include "stage/game_effect.h"

namespace tambrel {

DEFINE_COMPONENT(BossItem) { OPTIONAL_FIELDS(sprAni, spineAnis, bodyEffects, itemEffects, shadowObj); }

// PENDING: boss stages
void BossItem::Init(const std::string& code, float x, float y, float itemScale, float angle, float itemSpeed,
                    float itemLevel) {
  FieldObject::Init();
  bossItemCode = code;
  scale = itemScale;
  speed = itemSpeed;
  level = itemLevel;
  endMovePos = {0, angle, 0};
  SetX(x);
  SetY(y);
}

void BossItem::OnEnable() {}

void BossItem::SetAppearMode() {}

void BossItem::StartSpineAnimation(int /*index*/, std::string_view /*name*/, bool /*loop*/) {}

}  // namespace tambrel
