#pragma once

#include <string_view>

#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class CharacterAnimation;

// A field object that lives: it has an animation, a hit box and health.
class FieldCharacter : public FieldObject {
  COMPONENT(FieldCharacter, FieldObject);

 public:
  // The share of its last step by which a character's hit box trails.
  static constexpr float kHitBoxSweep = 0.4f;

  void Init();

  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1);
  // Puts another animation into `resourcePivotBody`. An empty one is ignored.
  void ChangeCharAniObject(Ref<CharacterAnimation> animation, bool destroyOld);
  // A skin that the skeleton lacks is ignored.
  void SetSkin(std::string_view skinName);

  float GetCenterX() const { return GetX() + centerDx; }
  float GetCenterY() const { return GetY() + centerDy; }
  void RefreshHitBox() { hitbox.RefreshData(GetX(), GetY(), GetDx() * kHitBoxSweep); }

  float GetHealth() const { return health; }
  void SetHealth(float value) { health = value; }
  // Never below 0.
  void AddHealth(float change);
  float GetDamagePower() const { return damagePower; }
  void SetDamagePower(float power) { damagePower = power; }

  // Either may be absent.
  Ref<CharacterAnimation> charAni;
  Ref<Node> centerObj;
  FieldHitBox hitbox;

 protected:
  // From the centre marker's place at Init; a boss whose marker moves sets them again.
  float centerDx = 0;
  float centerDy = 0;

 private:
  float health = 0;
  float damagePower = 0;
};

}  // namespace tambrel
