#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/task.h"
#include "run/objects/game_time_object.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class AnimatedSprite;
class Animator;
class BossFBullet;
class BossFMonster;
class Player;

// A reward of the starfish's stage: a coin, crystal or ruby that hangs on one of its arms, rides in a mini monster's
// mouth or, once a bubble shot has hit it, floats in a bubble above the view until the end sends it to the runner.
class BossFItem : public FieldObject {
  COMPONENT(BossFItem, FieldObject);

 public:
  static constexpr float kItemScale = 0.75f;

  void Init(const std::string& spriteName, int value, float x, float y, bool bubbled);
  // Makes it the reward of that arm in that spinning phase.
  void SetBossSlot(int phase, int slot);
  // Its bubble-shot test on the boss's arm, and in a mini monster's mouth; each place sets its position first.
  void RefreshBossAttached();
  void RefreshMonsterAttached();
  void SetParentMonster(Ref<BossFMonster> monster);
  Ref<BossFMonster> GetParentMonster() const { return parentMonster; }
  // The monster has let go of it: hidden after the mouth closed.
  void ReleaseFromMonster();
  // At a phase's end: one that was not bubbled vanishes.
  void RemoveItem();
  // Sends a bubble to the runner.
  void StartAquire();
  void Refresh();

  bool IsBubbled() const { return isBubbled; }
  bool IsBubbleHit() const { return isBubbleHit; }
  bool IsBossAttached() const { return isBossAttached; }
  void SetBossAttached(bool attached) { isBossAttached = attached; }
  bool IsFlyingToRunner() const { return static_cast<bool>(tmpPlayer); }
  const std::string& GetItemCode() const { return itemCode; }
  float GetSpriteScale() const;
  // The band its bubble rises to, and when it has reached it.
  const Vec3& GetAquireEndPos() const { return endAquireEffectPos; }
  bool IsDrifting() const { return bubbledRefresh; }

  // --- What the template supplies ---
  Ref<Node> bubbleSprite;
  Ref<AnimatedSprite> itemSprite;

 private:
  void BubbleChange();
  void BubbleHit();
  void GiveReward();
  void PlaySprite(const std::string& code);
  Task BubbleAquiringProcess();
  Task SetBossSlotProcess();
  Task RemoveItemProcess();
  Task AquireProcess();

  FieldHitBox hitBox;
  Vec3 startAquireEffectPos{};
  Vec3 endAquireEffectPos{};
  float startAquireEffectTime = 0;
  float endAquireEffectTime = 0;
  float totalAquireEffectSec = 0.3f;
  int value = 0;
  Ref<Animator> ani;
  Ref<BossFBullet> hitBossFBullet;
  Ref<Player> tmpPlayer;
  float magnetTotalSec = 0;
  float magnetStartTime = 0;
  float magnetEndTime = 0;
  Vec3 magnetStartPos{};
  Vec3 magnetMovePos{};
  Ref<BossFMonster> parentMonster;
  bool bubbledRefresh = false;
  bool isBubbled = false;
  bool isBubbleHit = false;
  GameTimeObject timeObject;
  bool isBossAttached = false;
  std::string itemCode;

  TaskSlot motion{this};
};

}  // namespace tambrel
