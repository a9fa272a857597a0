#pragma once

#include <array>
#include <string>

#include "engine/animation/skeleton.h"
#include "run/boss/boss_common.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class CharacterAnimation;
class UIGamePlayBossE;

// The dragon of Fridays. It drifts ahead of the runner between six points, fires water balls and sets water mirrors;
// after half a minute it changes, over a fight phase that powers one great shot of the runner, into its ice form with
// ice balls, ice mirrors and ice spears. Its operations are grouped by concern, each group in its own file of
// boss_e/.
class BossE final : public BossCommon {
  COMPONENT(BossE, BossCommon);

 public:
  enum EffectIndex {
    EFFECT_INDEX_WATERBALL_CHARGING,
    EFFECT_INDEX_ICEBALL_CHARGING,
    EFFECT_INDEX_WATERBALL_CAST,
    EFFECT_INDEX_ICEBALL_CAST,
    EFFECT_INDEX_NORAML_FOLLOW,
    EFFECT_INDEX_BERSERK_CAST,
    EFFECT_INDEX_BERSERK_ACTION,
    EFFECT_INDEX_BERSERK_RETURN,
    EFFECT_COUNT
  };

  static constexpr float BACKGROUND_SCROLL_SPEED_BOSS = 1.0f;
  static constexpr int DAMAGETYPE_FIREBALL = 0;
  static constexpr int DAMAGETYPE_STARTBALL = 2;
  static constexpr float PLAYER_DAMAGE_WATERBALL = -5;
  static constexpr float PLAYER_DAMAGE_ICEBALL = -5;
  static constexpr float PLAYER_DAMAGE_FIREBALL = -5;
  static constexpr float PLAYER_CHARGING_TIME_MIN = 0.5f;
  static constexpr float PLAYER_CHARGING_TIME_MAX = 2.0f;
  static constexpr float POWER_FIREBALL_MIN = 10;
  static constexpr float POWER_FIREBALL_MAX = 100;
  static constexpr float POWER_WATERBALL_MIN = 7.5f;
  static constexpr float POWER_WATERBALL_MAX = 75;
  static constexpr float POWER_ICEBALL_MIN = 12.5f;
  static constexpr float POWER_ICEBALL_MAX = 125;
  static constexpr float BERSERK_START_TIME = 30;
  static constexpr float FIGHT_PHASE_TIME = 15;
  static constexpr float FIGHT_PHASE_MIN_DAMAGE = 100;
  static constexpr float FIGHT_PHASE_MAX_DAMAGE = 1000;
  static constexpr float FIGHT_PHASE_COUNT_PER_DAMAGE = 15;
  static constexpr float OPENING_CAMERA_SIZE = 10;
  static constexpr float OPENING_CAMERA_OFFSET_X = -42;
  static constexpr float OPENING_CAMERA_CHANGING_TIME = 1;
  static constexpr int SKILL_PROB_WATERBALL = 75;
  static constexpr int SKILL_PROB_WATERMIRROR = 25;
  static constexpr int SKILL_PROB_ICEBALL = 80;
  static constexpr int SKILL_PROB_ICEMIRROR = 5;
  static constexpr int SKILL_PROB_ICESPEAR = 20;
  static constexpr float NORMAL_DELAY_TIME = 0.3f;
  static constexpr float BERSERK_DELAY_TIME = 0.5f;
  static constexpr float WATERBALL_CHARGING_TIME_MIN = 0.6f;
  static constexpr float WATERBALL_CHARGING_TIME_MAX = 1.2f;
  static constexpr float ICEBALL_CHARGING_TIME_MIN = 0.5f;
  static constexpr float ICEBALL_CHARGING_TIME_MAX = 0.9f;
  static constexpr float WATERBALL_MOVING_DY = 9;
  static constexpr float WATERBALL_MOVING_ANGLE = 9;
  static constexpr float BALL_TARGET_MIN_SCALE = 1.15f;
  static constexpr float BALL_TARGET_SCALE_DELTA = 0.008f;
  static constexpr float WATER_MIRROR_CHARGING_TIME = 1.0f;
  static constexpr float ICEMIRROR_CHARING_TIME = 1.0f;
  static constexpr float MIRROR_MOVING_PIVOT_X = -12;
  static constexpr float MIRROR_MOVING_PIVOT_Y_0 = 3;
  static constexpr float MIRROR_MOVING_PIVOT_Y_1 = -15;
  static constexpr float MIRROR_MOVING_PIVOT_DISTANCE = 8;
  static constexpr float ICESPEAR_MOVING_PIVOT_X = 10;
  static constexpr float ICESPEAR_MOVING_PIVOT_Y = -3;
  static constexpr float ICESPEAR_MOVING_PIVOT_DISTANCE = 10;
  static constexpr float ICESPEAR_POWER = 10;
  static constexpr float HUMAN_NORMAL_TO_BERSERK_TIME = 1.267f;
  static constexpr float DRAGON_BERSERK_TO_INIT_TIME = 1.6f;
  // The home offset ahead of the runner.
  static constexpr float kHomeDx = 50;
  static constexpr float kHomeDy = 17;
  // The tables run over levels 0 to 7; the change raises the level past them, so they are read at most at 7.
  static constexpr int kTopTableLevel = 7;

  // --- the boss (boss_e.cpp) ---

  void Init(const std::string& bossCode, int bossLevel) override;
  void SetAction(ACTION_STEP step) override;
  void Refresh(Player& player) override;
  void MovingProcessOpening() override;
  void MovingProcessNonOpening() override;
  void StartSkill(SKILL_TYPE skillType) override;
  void SkillEnd() override;
  void SetBoneObject() override;
  float GetBodyBoneWorldX() const override;
  float GetBodyBoneWorldY() const override;
  void Damage(float damage, int type) override;
  void KillMonster(const std::string& monsterCode) override;
  // Plays on the form that is shown; it does not hide the base's, which its Init uses.
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1) override;

  static float GetValuePerTime(float valueMax, float valueMin, float timeMax, float timeMin, float t);
  static float GetScaleByPower(float power);
  // The great shot after the fight phase: 100, and 15 more for each right answer, up to 1000.
  static float FightPhaseShotPower(int successCount);
  // The first index whose running sum of weights passes a draw below maxNum; 0 when none does.
  static int GetRandomIndex(int maxNum, const int* weights, int count);
  int GetMirrorExistCount() const;
  void InitMirrorExsit();
  bool CheckStartBerserkTime() const;
  void OnCompleteFightPhaseDirection() { isFightPhaseDirection = false; }
  void MoveRandomBossPostion();

  // The two weighted draws, for the mirrors that stand.
  SKILL_TYPE DrawNormalSkill();
  SKILL_TYPE DrawBerserkSkill();
  int LevelIndex() const;
  float WaterMirrorPower() const;
  float IceMirrorPower() const;

  // Each starts its sequence at once, for trying a skill out.
  void StartSkillWaterBall();
  void StartSkillWaterMirror();
  void StartSkillIceBall();
  void StartSkillIceMirror();
  void StartSkillIceSpear();
  void StartBerserk();

  // --- the runner's controls and the shots (skills.cpp) ---

  void FireWaterBall(int angleIndex, float power);
  void FireIceBall(int angleIndex, float power);
  void FireIceSpear(int angleIndex, float power);
  void RefreshTargetPlayer(Player& player);

  // --- endings (endings.cpp) ---

  void StartBossDie() override;
  void GameOver(bool isTimeOut) override;
  void BossHiddenMissionCheck();

  static UIGamePlayBossE* Hud();

  bool IsPlayerControll() const { return isPlayerControll; }
  bool IsMirrorExists(int slot) const { return mirrorExists.at(slot); }
  int GetFightPhaseSuccessCount() const { return fightPhaseSuccessCount; }
  float GetBaseSpeed() const { return baseSpeed; }
  float GetSkillPower() const { return skillPower; }
  int GetLastPosIndex() const { return lastPosIndex; }
  const Ref<CharacterAnimation>& GetBerserkAni() const { return berserkAni; }
  // The shown form's skeleton renderers take this whiteness.
  float GetWhiteRate(bool berserkForm) const { return berserkForm ? berserkWhiteRate : normalWhiteRate; }

  // Per-level tables, levels 0 to 7.
  static constexpr std::array<float, 8> randomBossMovingSpeed{0, 60, 60, 60, 60, 60, 60, 60};
  static constexpr std::array<float, 8> randomBossMovingDelayTime{0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<float, 8> waterBallMovingSpeed{0, -10, -10, -10, -10, -10, -10, -10};
  static constexpr std::array<float, 8> waterMirrorPower{0, 40, 60, 80, 100, 100, 100, 100};
  static constexpr std::array<float, 8> iceBallMovingSpeed{0, 0, 0, -10, -10, -10, -10, -10};
  static constexpr std::array<float, 8> iceMirrorPower{0, 0, 0, 80, 85, 90, 95, 100};
  static constexpr std::array<float, 8> iceSpearMovingSpeed{0, 0, 0, 400, 400, 400, 400, 400};
  static constexpr std::array<float, 6> randomBossPositionX{0, -1.5f, 1.5f, 3, -12, -12};
  static constexpr std::array<float, 6> randomBossPositionY{0, 3, -4, -10, 1.5f, -6};
  static constexpr std::array<int, 2> waterBallTypeProb{65, 35};
  static constexpr std::array<int, 4> iceSpearAngleProb{25, 25, 25, 25};

 private:
  // --- boss_e.cpp ---
  void ShowEffect(int index, bool on);
  void RestartEffect(int index);
  void PlaceEffectOnBone(int index, const Bone& bone);
  void SetWhiteRate(bool berserkForm, float rate);
  void ShowForm(bool berserkForm);
  Ref<CharacterAnimation> ShownAni() const;
  void UnlockRunner(Player& runner);
  void HoldRunner(Player& runner);
  // Waits on the stage clock.
  static Task Wait(float seconds);

  // --- opening.cpp ---
  Task OpeningProcess();

  // --- skills.cpp ---
  Task SkillWaterBallProcess();
  Task SkillIceBallProcess();
  Task BallProcess(bool isIce);
  Task SkillWaterMirrorProcess();
  Task SkillIceMirrorProcess();
  Task MirrorProcess(bool isIce);
  Task SkillIceSpearProcess();
  void FireBall(bool isIce, int angleIndex, float power);

  // --- change.cpp ---
  Task StartBerserkProcess();
  Task WhiteFade(bool berserkForm, float from, float to, float seconds);

  // --- endings.cpp ---
  Task DieProcess();

  Ref<CharacterAnimation> berserkAni;
  bool isRandomBossMoving = false;
  bool isPlayerControll = false;
  bool isPhaseChangeLockPos = false;
  bool isFightPhaseDirection = false;
  int fightPhaseSuccessCount = 0;
  float baseSpeed = 0;
  std::array<bool, 2> mirrorExists{};
  bool isUsingPreMoveSkill = false;
  GameTimeObject waitTimer;
  Vec3 folllowEffectPos{};
  ACTION_STEP lastActionStep = ACTION_STEP::NONE;
  Bone boneBossCenter;
  Bone boneNormalEffect1;
  Bone boneAttack1;
  Bone boneAttack2;
  float saveCameraSize = 0;
  float saveCameraTechOffsetX = 0;
  float saveCameraTechOffsetY = 0;
  float skillRandTime = 0;
  float skillStartTime = 0;
  float skillWaitingTime = 0;
  float skillAfterWaitingTime = 0;
  int lastPosIndex = 0;
  float skillPower = 0;
  float skillDy = 0;
  float skillAngle = 0;
  Vec3 skillPos{};
  int mirrorIndex = 0;
  float preMoveTime = 0;
  Vec2 playerMovingStart{};
  Vec2 playerMovingEnd{};
  float normalWhiteRate = 0;
  float berserkWhiteRate = 1;

  TaskSlot coSkill{this};
  TaskSlot openingTask{this};
  TaskSlot dieTask{this};
  TaskSlot damageReturn{this};
};

}  // namespace tambrel
