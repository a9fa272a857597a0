#pragma once

#include <vector>

#include "engine/base/math.h"
#include "run/boss/boss_object_types.h"
#include "run/objects/game_time_object.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class CharacterAnimation;
class GameEffect;
class Player;

// A cloud or an aura of the cloud boss's stage, or its one lightning bolt. Clouds wait or drift for the runner to
// touch them; auras curve into the boss; the bolt hangs over the runner and strikes every five seconds.
class BossCItem : public FieldObject {
  COMPONENT(BossCItem, FieldObject);

 public:
  using Type = BossCItemType;
  enum class LightningState { None, Appear, Throw, Init, Start, PreCast1, PreCast2, Boom };

  static constexpr int EFFECT_INDEX_RAINBOW_AURA = 0;
  static constexpr int EFFECT_INDEX_DARK_AURA = 1;
  static constexpr int EFFECT_INDEX_LIGHTNING_LINE = 2;
  static constexpr int EFFECT_INDEX_LIGHTNING_CAST = 3;
  static constexpr int SPINE_INDEX_RAINBOW_CLOUD = 0;
  static constexpr int SPINE_INDEX_DARK_CLOUD = 1;
  static constexpr int SPINE_INDEX_LIGHTNING_LEFT = 2;
  static constexpr int SPINE_INDEX_LIGHTNING_RIGHT = 3;
  static constexpr float LIGHTNING_FOLLOW_SPEED = 15;

  void Init(Type type, float x, float y, float dx);
  // Turns it about the vertical axis.
  void SetFlipX(bool isFlip);
  // Sets an aura off on its curve into the boss; the power bends the curve.
  void SetHoming(float power);
  void Refresh(Player& player);
  // Switches it off and ends its wait.
  void Disable();
  Type ItemType() const { return itemType; }
  LightningState GetLightningState() const { return lightningState; }
  bool IsFlipped() const { return isFlipped; }
  const FieldHitBox& GetHitBox() const { return hitbox; }

  // Set in the template.
  std::vector<Ref<GameEffect>> itemEffects;
  std::vector<Ref<CharacterAnimation>> spineAnims;

 private:
  void RefreshCloud(Player& player);
  void RefreshAura();
  void RefreshLightning(Player& player);
  void StepLightningState(Player& player);
  void Strike(Player& player);
  void SwitchEffect(int index, bool on);
  void ShowSpine(int index, bool shown);
  void PlaySpine(int index, std::string_view name, bool loop);

  FieldHitBox hitbox;
  Type itemType = Type::None;
  LightningState lightningState = LightningState::None;
  bool isFlipped = false;
  float homingPower = 0;
  float startTime = 0;
  float passTime = 0;
  float startAngle = 0;
  Vec2 startPos{};
  Vec2 aPos{}, bPos{}, cPos{};
  Vec2 abPos{}, bcPos{}, bezierPos{};
  Vec2 lastPos{}, curPos{};
  GameTimeObject waitTimer;
  bool needFollowPlayer = false;
  Vec2 appearStartPos{-46, 22};
  Vec2 appearEndPos{0, 13};
};

}  // namespace tambrel
