#pragma once

#include <array>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/callback.h"
#include "run/boss/boss_object_types.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class Animator;
class BossEBullet;
class Player;

// A water or ice attack of the dragon: a ball, a mirror or a spear. Balls and mirrors carry a power that the runner's
// shots wear down; one whose power runs out breaks and drops a star ball or a watch.
class BossEItem : public FieldObject {
  COMPONENT(BossEItem, FieldObject);

 public:
  using Type = BossEItemType;

  enum EffectIndex {
    ITEM_INDEX_EFFECT_WATERBALL,
    ITEM_INDEX_EFFECT_ICEBALL,
    ITEM_INDEX_EFFECT_WATERMIRROR,
    ITEM_INDEX_EFFECT_ICEMIRROR,
    ITEM_INDEX_EFFECT_WATERMIRROR_ACTIVATE,
    ITEM_INDEX_EFFECT_ICEMIRROR_ACTIVATE,
    ITEM_INDEX_EFFECT_ICESPEAR,
  };
  enum SpineIndex { ITEM_INDEX_SPINE_WATERMIRROR, ITEM_INDEX_SPINE_ICEMIRROR };
  // The animators that shake a mirror when a shot strikes one of its stones.
  enum AnimatorIndex { ITEM_INDEX_ANIMATOR_WATERMIRROR, ITEM_INDEX_ANIMATOR_ICEMIRROR };

  // Weights of what a broken attack drops: a star ball, a watch.
  static constexpr std::array<int, 2> impactItemMakeProb{90, 10};

  void Init(Type itemType, float power, float x, float y, float dx, float dy, float angle, float delay,
            Bone delayFollowBone);
  void Refresh(Player& player);

  Type ItemType() const { return itemType; }
  int ChaseIndex() const { return chaseIndex; }
  void SetChaseIndex(int index) { chaseIndex = index; }
  float GetPower() const { return power; }
  float GetCurScale() const { return curScale; }
  float GetTargetScale() const { return targetScale; }
  bool IsHitPlayer() const { return isHitPlayer; }
  bool IsDelay() const { return isDelay; }

  void AddPower(float value);
  void ChangeScaleByPower(bool isChangeScale);
  void ExchangeDamageWithBullet(BossEBullet& bullet, const FieldHitBox& causeHitbox, bool isNeedEffect);
  void CheckMirrorDied();
  void MakeImpactItem();
  // What a broken attack drops for a draw from 0 to 98: "SB", a star ball, or "WA", a watch.
  static const char* ImpactItemOfDraw(int r);

  std::vector<Ref<Node>> itemEffects;
  std::vector<Ref<Skeleton>> spineAnims;
  std::vector<Ref<Animator>> animators;
  FieldHitBox hitbox;
  FieldHitBox hitboxTop;
  FieldHitBox hitboxBottom;

 private:
  void RefreshBall(Player& player, bool isIce);
  void RefreshMirror(Player& player, bool isIce);
  void RefreshIceSpear(Player& player);
  void OnSpineUpdateComplete(int spine);
  void ShowItemEffect(int index, bool on);
  void RestartItemEffect(int index);
  void StartMirrorSpine(int spine, std::string_view name, bool loop);
  void RefreshBoxes();

  Type itemType = Type::None;
  float power = 0;
  bool isHitPlayer = false;
  float targetScale = 1;
  float curScale = 1;
  float scaleDelta = 0;
  float delayScaleDelta = 0;
  int chaseIndex = -1;
  bool isDelay = false;
  float startTime = 0;
  float delay = 0;
  float delayedDx = 0;
  float delayedDy = 0;
  Bone delayFollowBone;
  bool isActivateDelay = false;
  float activateDelay = 0;
  float lastPower = 0;
  std::array<Signal<std::string_view>::ListenerId, 2> spineListeners{};
};

}  // namespace tambrel
