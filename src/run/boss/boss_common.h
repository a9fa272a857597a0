#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "run/objects/game_time_object.h"
#include "run/runner/field_character.h"

namespace tambrel {

class GameEffect;
class GameGlobalModeEffect;
class GameTrigger;
class Player;
class Renderer;

enum class BossType { None, Morro, Ghost, Cloudy, Cube, BlueDragon, StarFish };

// What all six bosses share: code, level, health, the player's time budget that stands in for the runner's life, the
// two step machines each boss drives, eased moves and turns of the body, the result counters, the clear box, the portal
// by which a boss leaves, boss A's hints and the fast-forward of an opening. Each heading below names the file in
// common/ that holds its operations.
class BossCommon : public FieldCharacter {
  COMPONENT(BossCommon, FieldCharacter);

 public:
  static constexpr int BOSS_HIT_DAMAGE_TOP = 100;
  static constexpr int BOSS_HIT_DAMAGE_BOTTOM = 100;
  static constexpr int BOSS_HIT_DAMAGE_STARBALL = 15;
  static constexpr int BOSS_HIT_DAMAGE_REFLECT = 50;
  static constexpr int BOSS_HIT_DAMAGE_PICO = 20;
  static constexpr int BOSS_HIT_WATCH_TIME = 10;
  static constexpr int BOSS_ATTACK_CRASH = -5;
  static constexpr int BOSS_ATTACK_MISSILE = -2;
  static constexpr int BOSS_ATTACK_PICO = -25;
  static constexpr int BOSS_MAX_LEVEL = 7;
  static constexpr int START = 0;
  static constexpr int OPEN1 = 1;
  static constexpr int OPEN2 = 2;
  static constexpr int END = 3;

  enum class BOSS_STATUS { OPENING, PLAY, CLEAR, OVER };
  // CHAGNE_END is spelled as the bosses' clips and tables know it.
  enum class ACTION_STEP { NONE, OPENING, OPENING_END, IDLE, SKILL_READY, SKILL, SKILL_END, CHANGE, CHAGNE_END, END };
  enum class OPENING_STEP { NONE, START, READY, MOVE_1, MOVE_2, MOVIE, UI, GAMESTART, END };
  // The tens digit is the boss.
  enum class SKILL_TYPE {
    NONE = 0,
    RUSH = 11,
    MISSILE = 12,
    MISSILE_3 = 13,
    PICO = 14,
    AIRPICO = 15,
    BOMB2 = 16,
    BOMB = 17,
    END = 18,
    GHOST_SPEAK = 21,
    GHOST_MONEY = 22,
    GHOST_JACKPOT = 23,
    ONE_CLOUD = 31,
    RAPID_CLOUD = 32,
    BOSS_C_POLYMORPH = 33,
    LIGHTNING = 34,
    BLOCKCOLOR_CHANGE = 41,
    CUBE_BERSERK = 42,
    CUBE_END = 43,
    WATERBALL = 51,
    WATERMIRROR = 52,
    BOSS_E_POLYMORPH = 53,
    ICEBALL = 54,
    ICEMIRROR = 55,
    ICESPEAR = 56,
    INITITEMSET = 61,
    ITEM_SET = 62,
    SPIN = 63,
    ITEM_REMOVE = 64,
    DISAPPEAR = 65,
    BONUSPHASE = 66,
  };

  // The skeleton of each boss is named so, with its code.
  static constexpr std::string_view kSkeletonNameFormat = "BOSS_{0}_1";
  // The boss's home offset ahead of the runner, and its home height, until a boss changes them.
  static constexpr float kBaseDx = 40;
  static constexpr float kBaseDy = 13.4f;
  // How far further ahead a boss waits before its opening.
  static constexpr float kOpeningLead = 55;

  // --- state ---

  // Sets the boss up for a fight: at stage load hidden at level 1, and again when the boss trigger fires. Each boss
  // calls this first.
  virtual void Init(const std::string& bossCode, int bossLevel);
  virtual void SetBossData() {}
  // Each boss calls this first, and goes on with its own step.
  virtual void SetAction(ACTION_STEP step) { actionStep = step; }
  // The opening's steps, taken alike by the bosses that call it from their SetAction: its start, its last move home,
  // and the arrival there after it, which starts the fight. True in the step that starts the fight.
  bool StepOpening(ACTION_STEP step, ACTION_STEP lastStep);
  // Plays on the boss skeleton and remembers the name.
  virtual void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1);
  virtual void StartSkill(SKILL_TYPE skillType);
  virtual void SkillEnd() {}
  virtual void SetBoneObject() {}
  virtual float GetBodyBoneWorldX() const { return GetX(); }
  virtual float GetBodyBoneWorldY() const { return GetY(); }
  virtual void StartBossDie() {}
  // True when the clock ran the player's time out, false when a hit took it below zero.
  virtual void GameOver(bool /*isTimeOut*/) {}
  virtual void ActivateBossAction(int /*type*/, float /*x*/, float /*y*/) {}
  virtual void TestSetStatus(BOSS_STATUS /*status*/) {}

  const std::string& GetBossCode() const { return bossCode; }
  BossType GetBossType() const { return bossType; }
  int GetBossLevel() const { return bossLevel; }
  bool IsRush() const { return isRush; }
  bool IsBerserked() const { return isBerserked; }
  float GetStartTime() const { return bossStartTime; }
  float GetMaxHealth() const { return maxHealth; }
  bool IsSpeechRight() const { return isSpeechRight; }
  const Vec3& GetSpeechPosition() const { return speechPosition; }
  bool GetTestMode() const { return testMode; }
  BOSS_STATUS GetStatus() const { return bossStatus; }
  ACTION_STEP GetAction() const { return actionStep; }
  OPENING_STEP GetOpeningStep() const { return openingStep; }
  SKILL_TYPE GetCurSkillType() const { return curSkillType; }
  SKILL_TYPE GetLastSkillType() const { return lastSkillType; }
  const std::string& GetLastAnimationName() const { return lastAnimationName; }

  // A level above BOSS_MAX_LEVEL is lowered to it.
  void SetBossLevel(int level);
  bool IsClear() const { return bossStatus == BOSS_STATUS::CLEAR; }
  bool IsEnd() const { return bossStatus == BOSS_STATUS::CLEAR || bossStatus == BOSS_STATUS::OVER; }
  void SetToggleTestMode();

  // --- health ---

  // Never below 0.
  virtual void Damage(float damage, int type);
  // Never above the full health.
  virtual void Recovery(float recovery);
  bool IsDieDamage(float damage) const { return GetHealth() - damage <= 0; }

  // --- clock ---

  // Adds to the player's seconds left: positive for a gift, negative for a hit. The type is a hit kind that a boss may
  // count; -1 is never counted.
  virtual void DamagePlayer(float damage, int type);
  // Both the full and the left time.
  void SetDurationSec(float sec);
  void AddCurSec(float sec) { durationCurSec += sec; }
  float GetDurationSec() const { return durationTotalSec; }
  float GetBossLeftSec() const { return durationCurSec; }
  // Ends the fight once the seconds left have fallen below 0, and shows 0.
  void CheckTimerOver(bool isTimeOut);
  // Counts down while the fight is played and the boss is not changing form.
  void RefreshTime();

  // --- monsters ---

  virtual void KillMonster(const std::string& /*monsterCode*/) {}
  virtual const std::vector<std::string>* GetKillMonsters() const { return nullptr; }
  // The code that replaces a map's ground ("MONS_1_1", true) or air ("MONS_2_1", false) monster; empty for none.
  virtual std::string GetRandomMonster(bool /*isOnGround*/) const { return {}; }

  // --- refresh ---

  virtual void Refresh(Player& player);
  virtual void RefreshEffectObjs() {}
  virtual void MovingProcessOpening() {}
  virtual void MovingProcessNonOpening() {}
  // After each frame's updates: a held touch runs the opening three times as fast, until its UI step.
  void RefreshOpeningSkip();
  void LateUpdate() override { RefreshOpeningSkip(); }

  // --- moves ---

  // Eases from where the last move ended to that point, after a wait; then takes that action, or asks the boss to go
  // on with its opening or its fight.
  void StartMoving(ACTION_STEP nextAction, float endX, float endY, float time, float waitingSec);
  void StopMoving() { moving.Stop(); }
  bool IsMoving() const { return moving.IsRunning(); }
  void StartRotating(float rotateTime, float rotateValue);
  void StopRotating();
  void SetAngle(float angle);
  float GetMoveX() const { return moveX; }
  float GetMoveY() const { return moveY; }

  // --- effects ---

  void StopAllEffects();
  void EffectObjsRenderPos(int index, float x, float y, float z, float rot, float scaleX, float scaleY);
  void ChangeDissolveValue(float value);

  // --- results ---

  void InitBossResultObjects(int count);
  // Adds to the counter. An index outside the counters is ignored.
  void SetBossItemCount(int index, int value);
  // 0 outside the counters.
  int GetBossItemCount(int index) const;

  // --- endings ---

  // The runner has reached the clear box: it stops by it and the box screen opens.
  void BossClearBoxOpen(Ref<GameTrigger> trigger);
  // The portal by which the boss leaves after its death or game over.
  void BossPortalEffect(float posX, float posY, float delay);

  // --- hints ---

  // Boss A's hints: each once a fight, and only at the lowest levels.
  void TutorialText(const std::string& key);
  const std::vector<std::string>& GetTutorialTexts() const { return tutorialTexts; }

  // --- sample ---

  // A demonstration of the moves and the dissolve, for trying out a rig.
  void SampleCode(Player& player);

  // --- What the template supplies ---

  std::vector<Ref<GameEffect>> effectObjs;
  std::string testBossLevel;
  float testBossPlayTime = 0;
  float testBossHp = 0;

 protected:
  // --- state ---
  BOSS_STATUS bossStatus = BOSS_STATUS::OPENING;
  Ref<Player> targetPlayer;
  float durationTotalSec = 0;
  float durationCurSec = 0;
  std::string bossCode;
  BossType bossType = BossType::None;
  int bossLevel = 1;
  float maxHealth = 0;
  bool isBerserked = false;
  ACTION_STEP actionStep = ACTION_STEP::NONE;
  OPENING_STEP openingStep = OPENING_STEP::NONE;
  Ref<Renderer> spineRenderer;
  bool isRush = false;
  float baseDx = kBaseDx;
  float baseDy = kBaseDy;
  float moveX = 0;
  float moveY = 0;
  float lastMoveX = 0;
  float lastMoveY = 0;
  SKILL_TYPE curSkillType = SKILL_TYPE::NONE;
  SKILL_TYPE lastSkillType = SKILL_TYPE::NONE;
  float bossStartTime = 0;
  Ref<GameGlobalModeEffect> bossResultEffects;
  bool isSpeechRight = false;
  Vec3 speechPosition{};
  std::vector<std::string> tutorialTexts;
  std::string lastAnimationName;
  bool testMode = false;
  bool isCanSkip = false;

  // --- moves ---
  float startMovingX = 0;
  float startMovingY = 0;
  float endMovingX = 0;
  float endMovingY = 0;
  ACTION_STEP nextAction = ACTION_STEP::NONE;
  float startMoveingTime = 0;
  float endMoveingTime = 0;
  float totalMoveingSec = 0;
  float waitingStartTime = 0;
  float waitingEndTime = 0;
  float waitingSec = 0;
  float tmpRotateTime = 0;
  float tmpRotateValue = 0;
  float startRotateTime = 0;
  float endRotateTime = 0;

  // --- effects ---
  Vec3 effectPos{};
  Vec3 effectScale{1, 1, 1};
  Vec3 angleVec{};

  // --- sample ---
  float testStartTime = 0;
  float testEndTime = 0;
  float testTotalSec = 0;
  int testMovingStep = 0;
  float testStartX = 0;
  float testEndX = 0;
  float testTotalDX = 0;
  float totalMovingDx = 0;

  // --- results ---
  std::vector<int> bossResultObject;

  // --- endings ---
  Ref<GameTrigger> boxTrigger;
  GameTimeObject gameTimeObject;
  float portalDelay = 0;
  float portalPosX = 0;
  float portalPosY = 0;

 private:
  // --- state ---
  void LoadSkeleton();
  void LoadPortalEffects();
  void TakeLevelTimeAndHealth(int level);

  // --- moves ---
  Task MovingProcess();
  Task RotatingProcess();

  // --- endings ---
  Task BossClearBoxOpenProcess();
  Task BossPortalEffectProcess();

  TaskSlot moving{this};
  TaskSlot rotating{this};
  TaskSlot clearBoxOpen{this};
  TaskSlot portalEffect{this};
};

}  // namespace tambrel
