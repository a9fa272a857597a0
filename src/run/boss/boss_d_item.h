#pragma once

#include "engine/scene/task.h"
#include "run/objects/item/item_type.h"
#include "run/runner/field_object.h"

namespace tambrel {

class AnimatedSprite;
class BossCommon;
class BossD;
class Player;
class Trail;

// What a block of the cube's colour sends flying into the cube: its coin, ruby or crystal, which heals it by half a
// point on arrival. It is moved by its own flight, never by the stage's refresh.
class BossDItem final : public FieldObject {
  COMPONENT(BossDItem, FieldObject);

 public:
  static constexpr float kFlightSec = 0.27f;
  static constexpr float kStaySec = 0.15f;
  static constexpr float kRecovery = 0.5f;

  // NONE hides the item: the stage stocks some so.
  void Init(float x, float y, float dx, ItemType itemType);
  void SetItemSprite(ItemType itemType);
  void StartBossAttackProcess();

  Ref<Trail> trailRenderer;
  Ref<Node> itemObj;
  Ref<AnimatedSprite> itemSprite;

 private:
  Task BossAttackProcess();
  // Where the cube takes it in, which follows the cube's shape.
  Vec3 HitPoint() const;

  Ref<Player> targetPlayer;
  Ref<BossCommon> targetBoss;
  Ref<BossD> bossD;
  Vec3 startBossAttackPos{};
  Vec3 endBossAttackPos{};
  float startBossAttackTime = 0;
  float endBossAttackTime = 0;
  float totalBossAttackSec = kFlightSec;
  float waitingStartTime = 0;
  float waitingEndTime = 0;
  float calculatePos_x = 3;
  TaskSlot flight{this};
};

}  // namespace tambrel
