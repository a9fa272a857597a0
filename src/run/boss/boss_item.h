#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/math.h"
#include "run/objects/game_time_object.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class AnimatedSprite;
class BossCommon;
class GameEffect;
class Player;

// An item of the boss stages, known by a short code: the star ball "SB", the star-ball box "SBB", the watch "WA", the
// bullets "BL1" and "BL2", the time-up bombs "BB1" and "BB1_B", the dash bomb "BB2" and the poison pico's healing
// "RV". A star ball or a shot that the runner sends back flies into the boss. Each heading below names the file in
// boss_item/ that holds its operations.
class BossItem final : public FieldObject {
  COMPONENT(BossItem, FieldObject);

 public:
  static constexpr int SPINE_INDEX_BULLET_1 = 0;
  static constexpr int SPINE_INDEX_BULLET_2 = 1;
  static constexpr int SPINE_INDEX_WATCH = 2;
  static constexpr int SPINE_INDEX_BOMB = 3;
  static constexpr int SPINE_INDEX_BOMB_B = 4;
  static constexpr int SPINE_INDEX_STARBALL_BOX = 5;
  static constexpr int BODY_EFFECT_RECOVERY = 0;
  static constexpr int EFFECT_INDEX_IDLE_BOOSTER = 0;
  static constexpr int EFFECT_INDEX_RUSH_BOOSTER = 1;
  static constexpr int EFFECT_INDEX_BULLET_BOOSTER = 2;
  static constexpr int EFFECT_INDEX_BOMB_FRONT = 3;
  static constexpr int EFFECT_INDEX_STARBALL = 4;
  static constexpr int EFFECT_INDEX_STARBALL_BOX = 5;
  // The flight of a killing blow.
  static constexpr float LAST_BOSS_ATTACK_TIME = 1;

  // IDLE: not aimed yet; MOVE: flying on its velocity; READY: moved by a task.
  enum class ACTION_STEP { IDLE, MOVE, READY };
  // The dash bomb's phases.
  enum class BOMB_STEP { NONE, MAKE, MOVE_DOWN, READY, MOVE };

  // --- set_up ---

  // For each new use. The angle is the height the item flies at, not a turn.
  void Init(const std::string& bossItemCode, float x, float y, float scale, float angle, float speed, float level);
  // The start-up of its code.
  void OnEnable() override;
  // Jumps out, as the box's star balls do.
  void SetAppearMode();
  void StartSpineAnimation(int index, std::string_view name, bool loop);

  const std::string& GetBossItemCode() const { return bossItemCode; }
  ACTION_STEP GetActionStep() const { return actionStep; }
  BOMB_STEP GetBombStep() const { return bombStep; }
  bool IsAlive() const { return isAlive; }
  bool IsHitChecked() const { return isHitChecked; }
  bool IsAppearing() const { return isAppearing; }
  bool IsAppearJumpLand() const { return isAppearJumpLand; }
  bool IsLastAttack() const { return lastAttack; }
  float GetItemScale() const { return scale; }
  float GetTotalBossAttackSec() const { return totalBossAttackSec; }
  const FieldHitBox& GetHitBox() const { return hitbox; }

  // --- refresh ---

  void Refresh(Player& player);

  // --- flights ---

  // Into the boss of the stage: boss A or boss E; in any other stage nothing.
  void StartBossAttackProcess();
  // Off to the top right, past a rushing boss.
  void StartStarBallProcess();

  // --- looks ---

  void StartRotating(float time, float value);
  void StopRotating();
  void StartScaling(float time, float value);
  void StopScaling();
  void EffectObjsRenderPos(int index, float x, float y, float z, float rot, float scaleX, float scaleY);

  // --- What the template supplies ---

  Ref<AnimatedSprite> sprAni;
  std::vector<Ref<Skeleton>> spineAnis;
  std::vector<Ref<GameEffect>> bodyEffects;
  std::vector<Ref<GameEffect>> itemEffects;
  Ref<Node> shadowObj;

 private:
  // --- set_up ---
  void SetUpByCode();
  void SetBulletAngle();
  void ShowSkeleton(int index);
  void SetItemEffect(int index, bool on);
  void SetBodyEffect(int index, bool on);
  void ShowShadow(bool on);
  void HideLooks();

  // --- refresh ---
  void RefreshAppearing();
  void LandingTest();
  void RefreshLying(Player& player);
  void RefreshFlying(Player& player);
  void AimAtRunner(Player& player);
  void TouchRunner(Player& player);

  // --- flights ---
  Vec2 BossBodyPoint() const;
  // In a straight line, within the time, to a point that is asked again each frame as its target moves.
  Task FlyTo(float totalSec, std::function<Vec2()> endPoint);
  void HitBoss(float damage, int type);
  Task BossAttackProcess();
  Task BossEAttackProcess();
  Task StarBallProcess();
  Task StartBoxOpenProcess();
  Task PlayerDropDownProcess();
  Task MovingProcess();
  Task FindBoneProcess();
  void StartSpin();
  // The spin, the shadow and the star ball's sparkle give way to a flight.
  void StartFlightLooks();

  // --- looks ---
  Task RotationProcess();
  Task RotatingProcess();
  Task ScalingProcess();

  ACTION_STEP actionStep = ACTION_STEP::IDLE;
  BOMB_STEP bombStep = BOMB_STEP::NONE;
  Ref<Player> targetPlayer;
  Ref<BossCommon> targetBoss;
  // The bombs' exhaust; kept from the last use.
  Bone booster_down;
  FieldHitBox hitbox;
  std::string bossItemCode;
  bool isHitChecked = false;
  bool isAlive = true;
  bool isRotating = false;
  bool isTargeting = false;
  float speed = 0;
  float scale = 1;
  float dir = -1;
  float addPlayerX = 0;
  float level = 1;
  float changeSacle = 1.7f;
  FieldHitBox::SIDE tmpHitDir = FieldHitBox::SIDE::NONE;
  Vec3 distanceNormalize{};
  Vec3 endMovePos{};
  GameTimeObject tmpTimeObject;
  float bombSpeed = 0;
  float waitingStartTime = 0;
  float waitingEndTime = 0;
  bool lastAttack = false;
  Vec3 flipVec{-1, 1, 1};
  // Kept from the last use, as a pooled object is.
  float totalBossAttackSec = 0.35f;
  float dyingAngle = 0;
  float rotValue = 0;
  float tmpRotateTime = 0;
  float tmpRotateValue = 0;
  float startRotateTime = 0;
  float endRotateTime = 0;
  Vec3 scalingVec{1, 1, 1};
  float tmpScaleTime = 0;
  float tmpScaleValue = 0;
  float startScaleTime = 0;
  float endScaleTime = 0;
  Vec3 effectPos{};
  Vec3 effectScale{1, 1, 1};
  bool isAppearing = false;
  bool isAppearJumpLand = false;
  float appearLastJump = 0;

  TaskSlot attack{this};
  TaskSlot boxOpen{this};
  TaskSlot dropDown{this};
  TaskSlot bombMove{this};
  TaskSlot findBone{this};
  TaskSlot spin{this};
  TaskSlot turn{this};
  TaskSlot growth{this};
};

}  // namespace tambrel
