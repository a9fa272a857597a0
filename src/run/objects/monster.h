#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world_state.h"
#include "records/tables/parsing.h"
#include "run/runner/field_character.h"

namespace tambrel {

class GameEffect;
class GameGlobalEffect;
class Hurdle;
class Player;
class Sprite;
enum class EffectKind;
struct MonsterKind;

// A creature that the runner stomps or avoids. Monsters are pooled by code, and the table in monster/monster_kind.cpp
// says what sets the codes apart. Each heading below names the file in monster/ that holds its operations.
class Monster final : public FieldCharacter {
  COMPONENT(Monster, FieldCharacter);

 public:
  enum class ACTION_STEP { IDLE, ALARM, MOVE };
  // What a side does to a runner who meets it. NONE hurts too.
  enum class APPROACH_TYPE { NONE, OK, DAMAGE, PUSH };
  enum class DAMAGE_TYPE { PRESS, HEADING, CRASH, STAMP, POWERHEADING, FIREBALL, GLIDECRASH, BOOMERANG };
  enum class TRIGGER_TYPE { NONE, NORMAL, PICO };

  // The effects of its animation.
  static constexpr int NORMAL_EFFECT_INDEX_ANGRY = 0;
  static constexpr int NORMAL_EFFECT_INDEX_RUNAWAY = 1;
  static constexpr int NORMAL_EFFECT_INDEX_WAKEUP = 2;
  // Among `gameEffects`.
  static constexpr int EFFECT_INDEX_MONSTER_GOLDCHANGE = 0;

  // --- set_up ---

  // It must be active. The options are copied.
  void Init(const std::string& code, float x, float y, const OptionDictionary& elementOptions);
  void MonsterOff();

  // A grade change renames it.
  const std::string& GetMonsterCode() const { return monsterCode; }
  bool IsAlive() const { return state.isAlive; }
  bool IsDie() const { return !state.isAlive; }
  bool IsFlyObject() const { return state.isFlyObject; }
  bool IsGoldenMonster() const;
  bool IsPcoMonster() const;
  float GetScorePoint() const;
  // Null when absent.
  const std::string* GetOptionValue(std::string_view key) const { return options.Find(key); }
  static APPROACH_TYPE GetApproachType(std::string_view text);

  // --- frame ---

  // With the local runner.
  void Refresh(Player& runner);

  // --- walking ---

  void SetLandingHurdle(Ref<Hurdle> hurdle, float landY);
  void RemoveLandingHurdle() { state.landingHurdle = {}; }
  bool IsLandingOnHurdle() const;
  // 0 without a hurdle.
  float GetLandingPosYByHurdle() const;
  // Turns it to face that way.
  void SetMovingDxWithDir(float speed);

  // --- alarm ---

  void StartAlarm();
  bool IsPicoTriggerReady() const { return state.triggerType == TRIGGER_TYPE::PICO; }

  // --- gold ---

  void GradeChange();

  // --- bubble ---

  // Wraps it in a bubble that floats off, and leaves a bubble box in its place.
  void BubbleChange(bool golden);
  // A bubble box.
  bool IsBubble() const;
  // Wrapped.
  bool IsBubbleChanged() const { return state.isBubbleChanged; }
  bool IsGoldBubble() const { return state.isGoldBubble; }

  // --- ghost ---

  // The runner that it clings to has tapped.
  void GhostDebuffMonsterScaleChange();
  // In degrees.
  float GetLookAtAngle(Vec2 target) const;

  // --- contact ---

  // Another player's runner bounces off it and does it no harm.
  void RefreshMultiPlayer(Player& remote);
  // It has had its one contact with the local runner.
  bool IsHitChecked() const { return state.isHitChecked; }
  void AllApproachChangeOk();
  void Damage(float value) { AddHealth(-value); }
  void DebuffToPlayer(Player& runner);
  void SetDamageEffect(FieldHitBox::SIDE side);

  // --- death ---

  void DieWithWingStar(bool isAddScore);
  // Without wing stars or score.
  void Die();
  void SoundPlay_MonsterDie() const;
  void SetLastDamageTypeFireball() { state.lastDamageType = DAMAGE_TYPE::FIREBALL; }
  void SetLastDamageTypeBooMerang() { state.lastDamageType = DAMAGE_TYPE::BOOMERANG; }

  // --- score ---

  // The local runner's chain of kills.
  struct ComboState {
    // What a reset falls back to.
    float monsterComboStartNum = 0;
    float monsterComboNum = 0;
    // A kill before this stage time goes on with the chain.
    float monsterComboTime = 0;
  };
  static ComboState& Combo() { return WorldState<ComboState>(); }
  static int GetComboNum() { return static_cast<int>(Combo().monsterComboNum); }
  static void InitComboDatas() { Combo() = {}; }
  static void ComboReset();
  void AddScore();

 private:
  using SIDE = FieldHitBox::SIDE;
  struct Approaches {
    APPROACH_TYPE up = APPROACH_TYPE::OK;
    APPROACH_TYPE down = APPROACH_TYPE::OK;
    APPROACH_TYPE left = APPROACH_TYPE::DAMAGE;
    APPROACH_TYPE right = APPROACH_TYPE::DAMAGE;
  };
  struct BubbleFlight {
    float speed = 0;
    float startTime = 0;
    float startY = 0;
    float endY = 0;
    // What it hovers about, once it has risen.
    bool isHovering = false;
    float baseY = 0;
  };
  // What every use begins with.
  struct State {
    bool isAlive = true;
    bool isHitChecked = false;
    bool isFlyObject = false;
    bool isBossObject = false;
    // Of a hunting race.
    bool isBattleObject = false;
    bool isSkillMonster = false;
    // It has still to make its one jump.
    bool isJumpingMonster = false;

    TRIGGER_TYPE triggerType = TRIGGER_TYPE::NONE;
    ACTION_STEP actionStep = ACTION_STEP::IDLE;
    int optionTriggerIndexX = 0;
    float optionDx = 0;
    float optionDy = 0;

    Approaches approach;
    DAMAGE_TYPE lastDamageType = DAMAGE_TYPE::PRESS;
    Ref<Player> lastHitPlayer;
    Ref<Hurdle> landingHurdle;

    // The abilities have had their one draw for it.
    bool isCheckGoldenChangeSKill = false;
    bool isChangedMonster = false;
    bool isBubbleChanged = false;
    bool isCreatedBubble = false;
    bool isGoldBubble = false;
    BubbleFlight flight;

    // It keeps its place ahead of the runner, and later clings to it.
    bool isGhostHold = false;
    bool isGhostDebuff = false;
  };
  enum class Outcome { None, MonsterHurt, RunnerPushed, RunnerHurt, RunnerBounced, RunnerBumpedHead };

  // --- What the template supplies ---
  Ref<Node> aniRoot;
  Ref<Sprite> bubbleSprite;
  Ref<Sprite> bubbleSprite_square;
  std::vector<Ref<GameEffect>> gameEffects;

  // --- set_up ---
  void ForgetLastUse();
  void SetCode(std::string_view code);
  void SetUpBody();
  void ReadOptions();
  void SetUpTrigger();
  void AttachEffect(EffectKind effect);
  void ReleaseEffectsAndWall();
  bool IsOptionOn(std::string_view key) const;

  std::string monsterCode;
  const MonsterKind* kind = nullptr;
  OptionDictionary options;
  State state;
  std::vector<Ref<GameGlobalEffect>> globalEffets;

  // --- looks ---
  void LoadAni();
  Ref<CharacterAnimation> LoadSet(std::string_view code);
  void ShowSet(Ref<CharacterAnimation> animation);
  void SetAniScale(Vec3 scale);
  void FaceRight(bool right);

  // Its pool's own set, and that of its golden twin if it has one. `charAni` is the one that is shown.
  Ref<CharacterAnimation> ownCharAni;
  Ref<CharacterAnimation> goldcharAni;

  // --- hunting ---
  void SetUpHunting();
  static bool MakeGuildBattleGoldMonster();
  static bool MakeGuildBattleBigMonster();
  void CheckHuntingJump(const Player& runner);
  void AddHuntingPoint() const;

  // --- frame ---
  void VideoGuideMonster();
  void CheckChangePowers(const Player& runner);

  // --- walking ---
  void Walk();
  void CheckLanding(float landY);
  void WalkOnHurdle();
  void StepOffHurdle();
  void StepOntoNextTile(float landY);
  void CheckWall();

  // Of the wall that it has become for those behind it; empty for none.
  std::string wallCode;

  // --- alarm ---
  void CheckTrigger(const Player& runner);
  Task AlarmAndMoveProcess();
  Task Startle();
  void SetAlarmAnimation();
  void StartMoveAnimation();
  void StartAnimationMoving();
  void StartAnimationMovingAnger();
  bool IsAheadOfRunner() const;

  // The length of a waking, for a box that has no animation to time it.
  static constexpr float kAlarmSec = 0.367f;
  TaskSlot alarm{this};

  // --- gold ---
  Task GradeChangeProcess();

  // --- bubble ---
  void SetUpCreatedBubble();
  Task BubbleAlarmProcess(float seconds);
  OptionDictionary BoxOptions() const;
  void MakeBubbleGold();
  void CheckBubbleSkill(const Player& runner);
  void CheckPetTouch(const Player& runner);
  bool HasRisen() const;
  void PopBubble();
  void FlyBubble();
  void RefreshBubbleHoverMoving();

  // --- ghost ---
  static bool IsGhostGuidePending();
  void HoldAhead(const Player& runner);
  Task HoldAndDive();
  void ClingToRunner();
  Task GhostDebuffProcess();
  Task GhostDebuffMonsterScaleChangeProcess();

  TaskSlot pulse{this};

  // --- contact ---
  void CheckContact(Player& runner);
  SIDE FindHitSide(Player& runner);
  Outcome Judge(const Player& runner, SIDE side) const;
  void TakeHit(Player& runner, SIDE side);
  DAMAGE_TYPE TakeStomp(Player& runner);
  DAMAGE_TYPE TakeHeading(Player& runner);
  DAMAGE_TYPE TakeCenterHit(Player& runner) const;
  void BounceRunner(Player& runner) const;
  void BumpRunnerHead(Player& runner) const;
  void HurtRunner(Player& runner);
  static void Poison(Player& runner);
  // A runner passes through these as it kills them.
  bool IsWeightless() const { return state.isSkillMonster || state.isBubbleChanged; }

  // --- death ---
  void CountKill() const;
  void Fling();
  Task DieProcess();
  Task GiantProcess(DAMAGE_TYPE type);
  Task Swell(float from, float change, float seconds);

  // --- bosses ---
  // True when the bonus stage's boss has counted the kill.
  bool ReportBonusKill() const;
  void DieAsBossObject();
  void PoisonForBoss(Player& runner);
  Task BossAttackProcess();
  Task BonusDieProcess();
  Task LandAndSquash();

  // --- score ---
  void BubbleAddScore() const;
  void AddBubbleLikeScore(float base) const;
  void RecoverCapsuleEnergy() const;

  // --- wing_stars ---
  void CreateWingStar() const;
};

}  // namespace tambrel
