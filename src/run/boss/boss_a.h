#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "records/tables/parsing.h"
#include "run/boss/boss_common.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class CharacterAnimation;
class UIGamePlayBossA;

// The first boss: a flyer on two boosters that rushes, fires, rings up picos and, after half a minute, turns berserk.
// Its operations are grouped by concern, each group in its own file of boss_a/.
class BossA final : public BossCommon {
  COMPONENT(BossA, BossCommon);

 public:
  // Its effect objects, in the order of the template's list.
  enum EffectIndex {
    EFFECT_INDEX_IDLE_BOOSTER_1,
    EFFECT_INDEX_IDLE_BOOSTER_2,
    EFFECT_INDEX_RUSH_BOOSTER_1,
    EFFECT_INDEX_RUSH_BOOSTER_2,
    EFFECT_INDEX_ATTACK_MISSILE_1,
    EFFECT_INDEX_RUSH_FRONT,
    EFFECT_INDEX_AURORA,
    EFFECT_INDEX_DISSOLVE,
    EFFECT_INDEX_BELL_PIG,
    EFFECT_INDEX_BELL_SOUNDWAVE,
    EFFECT_INDEX_ATTACK_MISSILE_3,
    EFFECT_INDEX_FIRE_EYE,
    EFFECT_INDEX_RETURN,
    EFFECT_INDEX_BERSERKER,
    EFFECT_INDEX_ATTACK_MISSILE_1_LOW,
    EFFECT_COUNT
  };
  // The flight of the item that deals the last blow.
  static constexpr float LAST_BOSS_ATTACK_TIME = 1.0f;

  enum class RUSH_STEP : int32_t { NONE, READY, MOVE, END };

  // --- the boss (boss_a.cpp) ---

  void Init(const std::string& bossCode, int bossLevel) override;
  void SetBossData() override;
  void SetAction(ACTION_STEP step) override;
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1) override;
  void MovingProcessOpening() override;
  void SetBoneObject() override;
  float GetBodyBoneWorldX() const override;
  float GetBodyBoneWorldY() const override;

  // The damage of the items and picos that are on their way to it; doubled while berserk.
  float GetTargetDamage() const { return targetDamage; }
  void AddTargetDamage(float addValue) { targetDamage += IsBerserked() ? 2 * addValue : addValue; }
  // Does nothing without a bell.
  void BellAnimation(bool active, std::string_view name, bool loop);
  void StartIdleBossterEffect();
  void StartRushBossterEffect();
  RUSH_STEP GetRushStep() const { return rushStep; }
  float GetBerserkEndTime() const { return berserkEndTime; }

  // --- each frame, contact and damage (refresh.cpp) ---

  void Refresh(Player& player) override;
  void RefreshEffectObjs() override;
  void Damage(float damage, int type) override;
  void Recovery(float recovery) override;
  void DamagePlayer(float damage, int type) override;

  // --- skills (skills.cpp) ---

  void StartSkill(SKILL_TYPE skillType) override;
  void SkillEnd() override;
  SKILL_TYPE MorroGetRandomSkill(bool hard);
  int GetRandomMissileItemNumber();
  std::string GetMissileItemName();
  std::string GetThreeMissileItemName(bool bullet);
  std::string PicoName();
  void StartSkillBomb();

  // --- transformation and endings (endings.cpp) ---

  void StartBossDie() override;
  void GameOver(bool time) override;
  void StartBreserker();
  void BossHiddenMissionCheck();

  // The HUD of this boss's stage, when there is one.
  static UIGamePlayBossA* Hud();

  // Set in the template; optional.
  Ref<CharacterAnimation> bellAni;

 private:
  void RushRotate(float time, float rotate);
  void AimRush(float speed);
  void CheckHit(Player& player);
  void SwitchEffect(int index, bool on);
  void RestartEffect(int index);
  void PlaceEffectAt(int index, const Bone& bone, float moveX, float moveY, bool withRotation, bool withScale);
  int MuzzleEffect() const;
  float Level(const int (&table)[7]) const;
  // Waits until the stage clock passes the deadline that every task of this boss shares.
  Task Wait(float seconds);
  Task WaitForAnimation();
  void PlaceShot(const std::string& code, float x, float y, float scale, float angle, float speed, int level);
  void SummonPico(float x, float y, const OptionDictionary& options);

  void StartSkillRush();
  void StartSkillMissile();
  void StartSkillThreeMissile();
  void StartSkillPco();
  void StartSkillAirPco();
  void StartSkillBomb2();
  Task StarBallProcess();
  Task SkillRushProcess();
  Task SkillMissileProcess();
  Task SkillThreeMissileProcess();
  Task SkillPcoProcess();
  Task SkillAirPcoProcess();
  Task SkillBomb2Process();
  Task SkillBombProcess();
  Task BerserkerProcess();
  Task DieProcess();
  Task SlowDown(float seconds, float depth);

  float berserkStartTime = 0;
  float berserkEndTime = 0;
  float berserkTotalSec = 30;
  bool isHitChecked = true;
  RUSH_STEP rushStep = RUSH_STEP::NONE;
  Ref<CharacterAnimation> breserkerResources;
  Ref<CharacterAnimation> reBreserkerResources;
  float targetDamage = 0;
  bool useBombSKill = false;
  ACTION_STEP lastActionStep = ACTION_STEP::NONE;
  float dissolveStartTime = 0;
  float dissolveEndTime = 0;
  Bone booster_top;
  Bone booster_down;
  Bone head_front;
  Bone head_back;
  Bone head_eye;
  Bone bell_center;
  Vec3 scaleFlipX{-1, 1, 1};
  GameTimeObject gameTimeObjectA;
  float distanceHitGap = 0;
  Vec2 distanceNormalize;
  Vec2 endMovePos;
  int rushRan = 0;
  float waitingStartTimeBossA = 0;
  float waitingEndTimeBossA = 0;

  // The skills' state.
  int skillStepCount = 0;
  int missileCount = 0;
  float missileSpeed = 0;
  float missileDy = 0;
  std::string missileName;
  int missileItemNumber = 0;
  int pcoSummonCount = 0;
  int tmpPcoCount = 0;
  std::string tmpString;
  int tmpPcoArrow = 0;
  OptionDictionary frontPcoOption;
  OptionDictionary backPcoOption;

  TaskSlot skillTask{this};
  TaskSlot starBallTask{this};
  TaskSlot endingTask{this};
};

}  // namespace tambrel
