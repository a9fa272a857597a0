#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "run/ability/game_ability_data.h"
#include "run/objects/item/item_type.h"
#include "run/runner/field_character.h"
#include "run/runner/game_skill_data.h"
#include "run/runner/runner_effect.h"
#include "run/runner/skill_type.h"

namespace tambrel {

class Capsule;
class GameEffect;
class GameGlobalEffect;
class Hurdle;
class Item;
class Monster;
class ParticleEmitter;
class Pet;
class Ride;
class UIGamePlayCommon;
class UIGameSkill;
enum class BossEBulletType;

// A runner: the local one that taps drive, another member of a race, or a story's companion. All of them go through the
// same frame. Each heading below names the file in player/ that holds its operations.
class Player final : public FieldCharacter {
  COMPONENT(Player, FieldCharacter);

 public:
  enum class STATUS { IDLE, RUN, JUMP_UP, JUMP_UP2, JUMP_DOWN, SLIDE, GLIDE, HARDLAND };
  enum class SPEED_STATUS { RESTORE, UPHILL, DOWNHILL, UPHILL_JUMP, RESTORE_DOWNHILL_AIR };
  enum class DIE_TYPE { NONE, FALL, PUSHED, DAMAGE };
  // What the feet kick up.
  enum class ENVIRONMENT { NONE, DUST, LEAF };

  // The speed at which the moves play at time scale 1.
  static constexpr float CHAR_ANI_SPEED_BASE = 22.0f;

  void CheckContent() override;

  // --- What the template supplies ---

  // Carries the character; a ride seats it and a giant scales it.
  Ref<Node> aniBody;
  Ref<Node> effectBody;
  Ref<Node> shieldRoot;
  Ref<Node> controllPlayerMark;
  // By RunnerEffect.
  std::vector<Ref<GameEffect>> gameEffects;

  // --- frame ---

  void Init();
  void Refresh();
  // Takes up the base speed and the move that suits the ground.
  void Run();

  void SetControllPlayer() { isControllPlayer = true; }
  bool GetControllPlayer() const { return isControllPlayer; }
  // Only the controlled runner of a race reports what it does.
  bool IsSocketDataSendable() const;
  void ControllMarkPosChange(bool riding);

  void SetOpeningStatus(bool opening) { isOpeningStatus = opening; }
  bool IsOpeningStatus() const { return isOpeningStatus; }
  // Ignored during a dialogue.
  void SetOpeningToRunStatus();
  void SetEndingStatus();

  GameAbilityData abilityData;
  STATUS aniStatus = STATUS::IDLE;

  // --- scripted_moves ---

  // A remote runner speeds up until it has gained `interval`.
  void StartInterpolation(float interval, float time);
  // Ends `movingX` ahead of where running for `time` would take it.
  void StartMoving(float movingX, float time);

  // --- speed ---

  // The stage's speed.
  float GetBaseSpeed() const { return baseSpeed; }
  void SetBaseSpeed(float value);
  // The base speed, or what a stop, a launcher or a wall has made of it.
  float GetSpeedWithoutRate() const { return speed; }
  // Ignored against a wall.
  void SetSpeed(float value);
  // What the runner moves at, with slopes, buffs and debuffs.
  float GetNowSpeed();
  float GetHillSpeedRate();
  // Turns the runner round where the sum changes its sign.
  void AddSpeed(float change);
  void SetSpeedStatus(SPEED_STATUS status);
  void SetlandingHurdleAdditionalValue(float value) { hurdleBonus.value = value; }
  bool IsLandingHurdleAdditionalValue() const { return hurdleBonus.value != 0; }
  // From 0, the leader.
  void SetRank(int rank);
  float GetLastEndPosX() const { return lastEndPosX; }
  void SetLastEndPosX(float x) { lastEndPosX = x; }

  // --- landing ---

  void Land(float landY, ENVIRONMENT environment = ENVIRONMENT::NONE);
  void DropDownWithDy(float startDy);
  void DropDown() { DropDownWithDy(0); }
  void SetMarginNormal();
  // Both boxes.
  void RefreshHitBox();
  // Flips the art alone.
  void SetDirection(bool forward);

  // For monsters, and for hurdles that block the way.
  FieldHitBox hitbox_Monster;

  // --- map_check ---

  // Whether the next columns all go down, or all go up.
  bool IsSlidable(int columnCount) const;
  bool IsUpHill(int columnCount = 1) const;

  // --- land_hurdles ---

  void SetLandingHurdle(Ref<Hurdle> hurdle, float posY);
  void RemoveLandingHurdle(bool isImmediatlySpeedRestore);
  bool IsLandingOnHurdle() const;
  Ref<Hurdle> GetLandingOnHurdle() const { return landingHurdle; }
  // These are 0 without a hurdle.
  float GetLandingGradientByHurdle() const;
  float GetLandingPosYByHurdle() const;
  float GetLandingPosYByHurdleWithFrontX() const;

  // The hurdle that was last run off.
  Ref<Hurdle> Last_landingHurdle;

  // --- walls ---

  void SetWallTileIndex(int index);
  void RemoveWallTileIndex();
  bool IsWallBumped() const { return wallBumpedIndex.has_value(); }
  int GetWallBumpedIndex() const { return wallBumpedIndex.value_or(-1); }
  void SetApproachedWallMonster(Ref<Monster> monster) { approachedWallMonster = monster; }
  void SetApproachedWallHurdle(Ref<Hurdle> hurdle);
  bool IsApproachedWallHurdle() const { return static_cast<bool>(approachedWallHurdle); }

  // --- tap ---

  void Jump();
  // The tap's release.
  void SkipNowJump();
  void SetJumpLock(float lockSec);
  bool IsJumpLock() const;
  float GetLastJumpTime() const { return lastJumpTime; }
  int GetGhostDebuffJumpCount() const { return ghostDebuffJumpCount; }
  void SetGhostDebuffMonster(Ref<Monster> monster) { ghostDebuffMonster = monster; }

  // --- leaps ---

  void JumpFirstLeap(float jumpPower, bool isSendJump);
  void JumpFirstLeap() { JumpFirstLeap(GetFirstJumpPower(), true); }
  void JumpSecondLeap(float jumpPower);
  void JumpSecondLeap() { JumpSecondLeap(GetSecondJumpPower()); }
  void JumpByMonster(bool isDamageMotion, bool isRestoreSpeedStatus);
  // A bump against a monster from below.
  void HeadingByMonster();
  void JumpInAirSmooth();
  void ResetAirData();

  bool IsRideGoat() const { return isRide && baseRideCode == "R002"; }
  float GetFirstJumpPower() const { return IsRideGoat() ? GOAT_JUMP_POWER : PLAYER_JUMP_POWER; }
  float GetSecondJumpPower() const { return IsRideGoat() ? GOAT_JUMP_2ND_POWER : PLAYER_JUMP_2ND_POWER; }
  float GetMonsterJumpPower() const { return IsRideGoat() ? GOAT_MONSTER_JUMP_POWER : PLAYER_MONSTER_JUMP_POWER; }
  float GetHeadingJumpPower() const { return IsRideGoat() ? GOAT_HEADING_JUMP_POWER : PLAYER_HEADING_JUMP_POWER; }

  // 0 after a landing, then 1 and 2 for the leaps, and 3 when no tap is left.
  int GetJumpNum() const { return jumpNum; }
  float GetLastJumpPower() const { return lastJumpPower; }
  // Where the jump began; while falling, the top of its arc.
  float GetJumpTopPosY() const { return jumpTopPosY; }
  void ChangeJumpTopPosY() { jumpTopPosY = GetY(); }
  int GetHeadingMonsterNum() const { return headingMonsterNum; }
  void ResetHeadingMonsterNum() { headingMonsterNum = 0; }

  // --- ride_moves: what a ride makes of the third tap, and flying ---

  void JumpHardLanding();
  void JumpWithMakeRainbow();
  void StartTripleJump();
  void StopGlide();
  bool IsGlide() const { return isGlide; }
  bool IsDash() const { return isDash; }
  bool IsHardLanding() const { return isHardLanding; }
  bool IsTripleJumping() const { return isTripleJumping; }

  // --- rainbow_road ---

  // A road is within reach of a tap.
  void SetAbleRainbow(bool able) { isLandAbleRainbow = able; }
  bool IsLandAbleRainbow() const { return isLandAbleRainbow; }
  // The runner has asked for a road, or is on one.
  void SetLandingRainbow(bool landing) { isLandingRainbow = landing; }
  bool IsLandingRainbow() const { return isLandingRainbow; }
  void RainbowDustEffectOn() { StartGameEffect(RunnerEffect::RAINBOW_DUST); }
  void RainbowDustEffectOff() { StopGameEffect(RunnerEffect::RAINBOW_DUST); }
  void PlayRandomSound_Rainbow() const;
  void StopLoopSound_Rainbow() const;

  // --- spin ---

  void StopRotatingAnimationEffect();
  // These two also turn the ride.
  void SetRotate(float angle);
  void SetRotateAnimationBody(float angle, bool isWithRide);
  void SetJumpSecondEffectColor(float alphaValue);
  void SetActiveBossterDust(bool active);

  // --- kept_items: those that wait for the next jump ---

  void InitKeepItems();
  // Its place in the row, or -1 when one of its type is kept already.
  int AddKeepItem(Ref<Item> item);
  void ReadyToKeepItems() { isReadyToKeepItems = true; }
  // Only once they are ready.
  void UseAllKeepItems();
  bool IsHavedKeepItems() const { return !keepItems.empty(); }
  void SetJumpGetItem(Ref<Item> item);

  // --- launcher: a cannon or a moving cloud that holds the runner ---

  void SetLauncher(Ref<Hurdle> launcher);
  bool IsLaunched() const { return static_cast<bool>(launcherObject); }
  // A boss that carries the runner moves it itself, as a launcher would.
  void SetBossHold(bool isHeld) { isBossHeld = isHeld; }
  bool IsBossHeld() const { return isBossHeld; }
  Ref<Hurdle> GetLauncher() const { return launcherObject; }
  // Tells the race about the capture.
  void SetLauncherData(const std::string& hurdleCode, float hurdleX, float hurdleY, const std::string& hurdleOptions);
  // A tap while held.
  void FireLauncher();
  void RemoveLauncher();
  // Lets go, but the cloud keeps the runner above itself until it lands.
  void ChangeLauncherToJump();
  void ShootLauncher(float startDy);

  // --- warp ---

  void Warp(float targetX, float targetY, float totalSec);
  void FastWarp(float targetX, float targetY);
  bool IsWarp() const { return isWarp; }

  // --- stop_trigger ---

  // Brakes over `time` and stands for `delay`. Type 0 then runs on; any other waits to be released.
  void HitStopTrigger(int type, float time, float delay, bool seeRight, std::string textBoxId, std::string ani);
  bool IsHitStopTrigger() const { return isHitStopTrigger; }
  // For a tap: true when the stop swallows it. Once the delay is over, that tap releases the runner.
  bool IsStopTriggerEndTime();
  void EndStopTrigger();

  // --- end_trigger_jump ---

  void JumpForEndTrigger();

  // --- power: every 50 are one life, worn as a shield ---

  void SetStartPower();
  float GetMaxPower() const { return maxPower; }
  void SetMaxPower(float value) { maxPower = value; }
  float GetPower() const { return GetHealth(); }
  // Leaves the shield as it looks.
  void SetPower(float power);
  void AddPower(float change);
  int GetLife() const;
  int GetResurrectionNum() const;

  // --- damage ---

  void DamageWithAnimation(float damage);
  // Charges that each absorb one hit.
  void AddShield(int addNum);
  bool IsShield() const { return shieldNum >= 1 && IsSkillOn(SkillType::SHIELD); }
  int GetShieldNum() const { return shieldNum; }
  // A gliding ride has struck something.
  void DamageToSomethingEffect();

  // --- shield_effects ---

  void SetShieldVisible(bool isVisible);
  bool IsShieldVisible() const;

  // --- scroll_damage: how far the runner lags behind the camera ---

  float GetScrollDamage() const { return scrollDamage; }
  void NotScrollDamage() { isScrollDamage = false; }

  // --- death ---

  void StartDie(DIE_TYPE type);
  void StartDieSurvivalRedZoneHit();
  // The race says so. Without the process, the runner just vanishes.
  void MultiPlayerDie(bool isStartDieProcess);
  void StartDieProcess();
  // Also while it is flown back into the stage.
  bool IsDying() const { return isDieProcessing; }

  // --- resurrection ---

  void StartResurrection(bool isEndPoint, bool isRelayRun);
  // A report whose kind of death is not known is dropped.
  void MultiPlayerResurrection(std::string_view dieTypeName, float x, float y);

  // --- relay ---

  // Loads the relay character ahead of need.
  void SetRelayCharAni(const std::string& relayCharCode);
  Ref<CharacterAnimation> GetRelayCharAni() const { return relayLoadedAni; }
  void ChangeRelayCharAni();
  void StartRelayRun();

  // --- hit_log ---

  void SetLogDataDictionary() const;

  // --- skill_slots ---

  void ResetSkillDatas();
  // The seconds add to what is left; -1 is unlimited. These two ignore a type that is not known.
  void StartSkill(SkillType type, float totalSec);
  void StopSkill(SkillType type);
  const GameSkillData& FindSkillData(SkillType type) const { return skills[type]; }
  bool IsSkillOn(SkillType type) const;
  // -1 once it is over.
  float GetSkillLeftSec(SkillType type) const;
  float GetSkillTotalSec(SkillType type) const;

  bool IsMagnet() const { return IsSkillOn(SkillType::MAGNET) || IsRideMagnet(); }
  bool IsRideMagnet() const { return IsSkillOn(SkillType::RIDEMAGNET); }
  bool IsGhost() const { return IsSkillOn(SkillType::GHOST); }
  bool IsGiant() const { return IsSkillOn(SkillType::GIANT); }
  bool IsStrong() const { return isRide || IsGiant(); }
  bool IsFlyable() const { return IsSkillOn(SkillType::FLY); }
  bool IsGlidable() const { return IsSkillOn(SkillType::GLIDE); }
  bool IsHardLandable() const { return IsSkillOn(SkillType::HARDLANDING); }
  bool IsRainbowMakable() const { return IsSkillOn(SkillType::RAINBOWMAKE); }
  bool IsTripleJump() const { return IsSkillOn(SkillType::TRIPLEJUMP); }
  bool IsCandyWorld() const { return IsSkillOn(SkillType::CANDYWORLD); }
  bool IsGhostDebuff() const { return IsSkillOn(SkillType::GHOST_DEBUFF); }
  bool IsSlowDebuff() const { return IsSkillOn(SkillType::SLOW_DEBUFF); }
  bool IsIceDebuff() const { return IsSkillOn(SkillType::ICE_DEBUFF); }
  bool IsPoison() const { return IsSkillOn(SkillType::POISON_DEBUFF); }
  bool IsFastBuff() const { return IsSkillOn(SkillType::FAST_BUFF); }
  bool IsItemBubble() const { return IsSkillOn(SkillType::ITEMBUBBLE); }
  bool IsAbsoluteBubble() const { return IsSkillOn(SkillType::ABSOLUTEBUBBLE); }
  bool IsItemCandy() const { return IsSkillOn(SkillType::CANDYCHANGE); }
  bool IsGradeChangeObject() const { return IsSkillOn(SkillType::OBJECTGRADECHANGE); }
  bool IsGradeChangeStar() const { return IsSkillOn(SkillType::STARGRADECHANGE); }
  bool IsGradeChangeWingStar() const { return IsSkillOn(SkillType::WINGSTARGRADECHANGE); }
  bool IsGradeChangeMonster() const { return IsSkillOn(SkillType::MONSTERGRADECHANGE); }
  bool IsGradeChangeRing() const { return IsSkillOn(SkillType::RINGGRADECHANGE); }
  bool IsCoinBonus() const { return IsSkillOn(SkillType::COINBONUS); }
  bool IsComboFever() const { return IsSkillOn(SkillType::COMBOFEVER); }
  bool IsScoreBonus() const { return IsSkillOn(SkillType::SCOREBONUS); }
  bool IsRideScoreBonus() const { return IsSkillOn(SkillType::RIDESCOREBUFF); }
  bool IsRideSkillActving() const { return isRide && (IsFlyable() ? isFly : IsGlidable() && isGlide); }

  // --- item_skills ---

  // Only the small and the plain items of six kinds stand for a skill.
  void StartSkill(ItemType type, float time);
  // The HUD shows it under the icon of `displayCode`, if there is one.
  void StartRandomSkill(float time, const std::string& displayCode);

  // --- skill_gauge ---

  float GetMaxSkillPoint() const { return maxSkillPoint; }
  float GetCurSkillPoint() const { return curSkillPoint; }
  float GetSkillGaugeValue() const { return curSkillPoint / maxSkillPoint; }
  void SetMaxSkillPoint();
  void AddSkillPoint(float addValue, bool isFastCharging);
  void Start_TimeSkillPointProcess();
  void Stop_TimeSkillPointProcess();
  int GetMaxSkillCount() const { return maxSkillCount; }
  int GetCurSkillCount() const { return curSkillCount; }
  bool IsOverlapSkill() const { return maxSkillCount > 1; }
  // True while another charge can be stored.
  bool IsMaxSkillCount() const { return curSkillCount < maxSkillCount; }
  void SetMaxSkillCount();
  void AddSkillCount(int addValue, bool resetSkillPoint);
  void SetSkillBtnGauge(bool isFastCharging);

  // --- character_skills ---

  void StartActiveSkill();
  void TestSkillSetting();
  void StartSkillAwakePet();

  bool isStoryEndTriggerFlag = false;

  // --- giant ---

  void StartSkillGiantPlayer(float giantPlayTime);
  void EndSkillGiantPlayer(bool isGhostSkill, bool endEffect);
  float GetRideGiantSize() const;

  // --- buffs ---

  void StartGhostSkill(bool isShieldCheck, float damageGhostSec);
  void StopDebuffSkills();
  void StopItemSkills();

  // --- candy_bike ---

  void AddCandyBikeTime();
  void BikeArrowSpeedChange(bool accel);
  float GetCandyBikeSpeedRate() const { return candyBikeSpeedRate; }

  // --- shots: a boss stage's HUD drives the ride's attack ---

  void StartBossESkill(BossEBulletType type, float power);
  void StopBossESkill();
  void StartBossFSkill();
  void StopBossFSkill() { StopBossESkill(); }

  // --- mode_skills ---

  void StartHuntingSkill();
  void StartSpeedRunSkill();
  // One boomerang comes back.
  void AddSkillCount();
  void AddGuildBattleSkillPoint(ItemType type, int addValue);

  // --- riding ---

  void SetRide(Ref<Ride> newRide);
  void RemoveRide(bool withGhostSkill);
  void RefreshRideTransforms();
  Ref<Ride> GetRide() const { return ride; }
  bool IsRide() const { return isRide; }
  // Of the last ride, also after it has gone.
  const std::string& GetRideBaseCode() const { return baseRideCode; }

  // --- ride_skills ---

  // The ride goes with them.
  void RemoveRideSkills();

  // --- companions ---

  void SetPet(Ref<Pet> newPet);
  Ref<Pet> GetPet() const { return pet; }
  void RemovePet();
  void SetCapsule(Ref<Capsule> newCapsule);
  Ref<Capsule> GetCapsule() const { return capsule; }
  void RemoveCapsule();
  // Hiding also ends the runner's tasks.
  void Hide() { SetActive(false); }
  void Show() { SetActive(true); }

  // --- animation ---

  // A ride plays the move, while its rider sits.
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1);
  void DropDownAnimation();
  void SetAnimationTimeScale(float scale);
  void SetPlayerAlphaColor(float alpha);
  void ChangeCharAniObject(Ref<CharacterAnimation> animation);
  void CheckCharAnimationNames();
  // The character's code, such as "C001".
  std::string GetCharAniName() const;
  const std::string& GetBaseCharCode() const { return baseCharCode; }

  // --- acting ---

  // Plays one animation and then loops another.
  void StartAnimationProcess(std::string startAni, std::string endAni, bool isScaling);
  void StopTextBoxAniProcess();

  // --- effects: the lowest performance level has only the shield's ---

  void StartGameEffect(RunnerEffect effect);
  void StopGameEffect(RunnerEffect effect);
  bool IsActiveGameEffect(RunnerEffect effect) const;
  Ref<Node> GetGameEffectObj(RunnerEffect effect) const;
  void StartScoreRingEffect();
  void StartBossPickUpClockEffect();

  // --- trails ---

  void SetRareTrailEffect();
  void TrailEffectControlActive(bool active);
  void StartGuideTarilEffect();
  void EndGuideTarilEffect();

  // --- voice ---

  void PlaySound_Go() const;
  void PlaySound_IDLE() const;
  void PlaySound_SLIP() const;
  void PlaySound_DAMAGE() const;
  void PlaySound_CONFUSION(bool onlyControllPlayer) const;
  void PlaySound_HAPPY(bool onlyControllPlayer) const;
  void PlaySound_CURIOUS(bool onlyControllPlayer) const;
  void PlaySound_SPECIAL(bool onlyControllPlayer) const;

 private:
  // --- frame ---
  void ResetMotion();
  void ResetStatus();
  void Advance();
  void Render();
  bool IsClimbing() const;
  // The stage's first runner, which keeps the hit log.
  bool IsFirstRunner() const;
  // Only the controlled runner is heard.
  void PlayOwnSound(std::string_view name) const;

  bool isControllPlayer = false;
  bool isOpeningStatus = false;
  bool isEndingStatus = false;
  // A factor of the moves' time scale.
  float rideSpeedRate = 1;

  // --- scripted_moves ---
  Task InterpolationProcess(float interval);
  Task MovingProcess(float endX, float totalSec);

  TaskSlot interpolation{this};
  TaskSlot scriptedMove{this};

  // --- speed ---
  // A factor of the speed on its way from one value to another.
  struct LandSpeedRate {
    float At(float time) const;

    float startTime = 0;
    float totalSec = 0;
    float startValue = 1;
    float endValue = 1;
  };
  // What a land hurdle adds to that factor.
  struct HurdleBonus {
    float At(float time) const;

    float value = 0;
    // When the hurdle was left.
    std::optional<float> fadeStartTime;
  };
  void CheckSpeedStatus();
  SPEED_STATUS SpeedStatusOfGround() const;
  bool IsCandyBikeSpeed() const;

  float baseSpeed = 0;
  float speed = 0;
  float rankValue = 0;
  float lastEndPosX = 0;
  SPEED_STATUS speedStatus = SPEED_STATUS::RESTORE;
  LandSpeedRate landSpeedRate;
  HurdleBonus hurdleBonus;

  // --- landing ---
  // In the modes whose missions count landings and hits.
  static bool AreMovesCounted();
  void ShowLanding();
  // Drops, with a moment's grace for a late tap.
  void WalkOffEdge();

  ENVIRONMENT landingEnvironment = ENVIRONMENT::DUST;
  // The vertical speed that the slope gives a runner who walks off it.
  float expectedDropDownDy = 0;
  bool isSlide = false;
  bool isUpHillAnimationRotatable = false;

  // --- map_check ---
  void CheckMapMoving();
  void CheckInAir();
  void CheckFalling();
  void CheckRising();
  void CheckOnGround();
  bool IsStepUpWallAhead() const;
  void CheckOnLand();
  void FollowLand();
  void CheckLandSlope();
  bool IsFrontInLand() const;
  bool IsCorrectLanding() const;
  bool CanFrontLand() const;
  void LandOnFront();

  // The column whose height the runner has taken, if any.
  std::optional<int> nowLandingIndex;

  // --- land_hurdles ---
  void CheckOnHurdle();
  void LeaveHurdleAtFront();
  void StepOntoLinkedHurdle(Ref<Hurdle> next);
  bool StepOntoHurdleAtEdge();
  void AttachToHurdle(Ref<Hurdle> hurdle);
  void StandOnHurdle(float x);
  void CheckHurdleSlope();

  Ref<Hurdle> landingHurdle;

  // --- walls ---
  void PushBackAtWallMonster();
  void PushBackAtWallHurdle();
  // False once the runner is clear of the obstacle.
  bool HoldBefore(float obstacleX, const FieldHitBox& obstacle);

  std::optional<int> wallBumpedIndex;
  Ref<Monster> approachedWallMonster;
  Ref<Hurdle> approachedWallHurdle;

  // --- tap ---
  void ShakeOffGhost();
  void Leap();
  void ThirdTap();
  bool IsEarlyFall() const;

  float lastJumpTime = 0;
  std::optional<float> jumpLockTime;
  // When the runner walked off an edge.
  std::optional<float> startEarlyFallTime;
  int ghostDebuffJumpCount = 0;
  Ref<Monster> ghostDebuffMonster;

  // --- leaps ---
  void TakeOff(float jumpPower);
  void StartRisingAnimation();
  void ShowAirLeap() const;

  int jumpNum = 0;
  int headingMonsterNum = 0;
  float lastJumpPower = 0;
  float jumpTopPosY = 0;

  // --- ride_moves ---
  void StartGlide();
  void EndGlide();
  void StartRideScoreBuff();
  void StartFly();
  void EndFly();
  void LockFlySinking();

  // Each is allowed once between two landings.
  bool hasGlided = false;
  bool hasMadeRainbow = false;
  float glideEndTime = 0;
  bool isGlide = false;
  bool isDash = false;
  bool isFly = false;
  bool isHardLanding = false;
  bool isTripleJumping = false;

  // --- rainbow_road ---
  Task SetLandPosRainbow(float roadY);
  void LeaveRainbowRoad();

  bool isLandAbleRainbow = false;
  bool isLandingRainbow = false;
  TaskSlot rainbowLanding{this};

  // --- spin ---
  void StartRotatingAnimationEffect();
  Task RotatingAnimationEffectProcess();

  TaskSlot spin{this};
  // The swirl's emitter, looked for once in the swirl's tree, and the swirl it was found in.
  Ref<ParticleEmitter> swirlEmitter;
  Ref<Node> swirlOfEmitter;

  // --- kept_items ---
  // Unless a calculate zone is under way.
  void SpendKeptItems();
  void OfferJumpItem();
  Task JumpGetItemProcess(Ref<Item> item);
  Task JumpGetItemGainProcess();

  std::vector<Ref<Item>> keepItems;
  bool isReadyToKeepItems = false;
  Ref<Item> jumpGetItem;
  float getItemTime = 0;
  bool isJumpGetItem = false;
  TaskSlot jumpItemGain{this};

  // --- launcher ---
  Ref<Hurdle> launcherObject;
  bool isBossHeld = false;
  Ref<Hurdle> launcherObjectForJumping;

  // --- warp ---
  Task WarpProcess(Vec2 target, float totalSec);
  void ShowAt(Vec2 place);

  bool isWarp = false;
  TaskSlot warp{this};

  // --- stop_trigger ---
  struct Stop {
    bool waitsForRelease;
    float brakeSec;
    float standSec;
    bool seeRight;
    std::string textBoxId;
    std::string arrivalAni;
  };
  Task StopTriggerProcess(Stop stop);
  Task Brake(float totalSec, std::string arrivalAni);

  bool isHitStopTrigger = false;
  TaskSlot stopTrigger{this};

  // --- end_trigger_jump ---
  Task EndTriggerJumpProcess();

  bool isEndTriggerAnimation = false;
  TaskSlot endTriggerJump{this};

  // --- power ---
  float maxPower = 50;

  // --- damage ---
  void TakeHit(float damage);
  void Damage(float damage);
  void DamageShield(int damageNum);
  void ReactToHit(bool isFatal);

  int shieldNum = 0;

  // --- shield_effects ---
  void RenderShieldPos();
  void StartShieldDamageEffect();
  void StartShieldEndEffect();
  void StartShieldPickupEffect();
  void FlashShieldEffect(RunnerEffect effect, int firstTinted);
  void TintShieldEffect(RunnerEffect effect, int firstTinted);

  Color shieldColor;

  // --- scroll_damage ---
  void AddScrollDamagePerFrame();
  void AddScrollDamagePerFrameGhost();
  void AddScrollDamagePerFrame_Accelland();
  void RecoveryScrollDamagePerFrame();
  void CheckDieFromCameraRange();

  float scrollDamage = 0;
  bool isScrollDamage = true;
  bool isScrollDamagedThisFrame = false;

  // --- death ---
  // True when the death costs less than the run, and has been dealt with.
  bool ForgiveDeath();
  void LoseRide();
  void DieOutOfView();
  Task DieProcess();
  Task DieArc();
  static void LoseRun();
  void ControllPlayerDie();
  void ReportDeathToRace();

  DIE_TYPE dieType = DIE_TYPE::NONE;
  bool isDieProcessing = false;
  bool isMuitlPlayerDie = false;
  TaskSlot death{this};

  // --- resurrection ---
  Task ResurrectionProcess(Vec2 target);
  bool CanBeRevived() const;
  void ShedForResurrection();
  float ResurrectionSec(float targetX) const;
  Task FlyBack(Vec2 target, float totalSec);

  // The real time at which a remote runner fell out of the stage.
  std::optional<float> startFallInterval;
  bool isGiantResurrection = false;
  bool isRelayRunResurrection = false;
  TaskSlot resurrection{this};

  // --- relay ---
  bool IsRelayDue() const;
  void AnnounceRelay();

  Ref<CharacterAnimation> relayLoadedAni;

  // --- hit_log ---
  void LogHit(std::string_view kind);

  std::string hitLog;
  int hitCount = 0;

  // --- skill_slots ---
  void CheckSkills();
  // With the team's bonuses.
  float CalculateSkillTime(SkillType type, float sec) const;
  // Sets the slot, and the HUD's timer for it.
  void SetSkillDuration(SkillType type, float sec);
  void StopSkills(std::initializer_list<SkillType> types);
  void OnSkillStarted(SkillType type);
  void OnSkillStopped(SkillType type);
  void ShowPoison(bool isPoisoned);
  void WarnOfRideEnd(float leftSec);
  // Empty for all but the controlled runner.
  Ref<UIGamePlayCommon> OwnHud() const;

  SkillSlots skills;
  float rideLeftSec = 0;

  // --- item_skills ---
  void StartRideRandomSkill();
  void ShowRandomSkill(const std::string& sourceCode) const;

  std::string randomSkillUICode;

  // --- skill_gauge ---
  // The one character that stores several charges.
  static constexpr std::string_view kBoomerangCharacter = "C007";

  Ref<UIGameSkill> SkillButton() const;
  Task Time_SkillPoint_Process();
  void BeginNextCharge();
  bool IsActiveSkillReady() const;
  void SpendActiveSkill();

  float maxSkillPoint = 900;
  float curSkillPoint = 0;
  // What was earned beyond the maximum.
  float leftSkillPoint = 0;
  int maxSkillCount = 0;
  int curSkillCount = 0;
  TaskSlot skillCharging{this};

  // --- character_skills ---
  // Takes the skill's value from its table row.
  using CharacterSkill = void (Player::*)(float);
  // Null for a character without one.
  static CharacterSkill FindCharacterSkill(std::string_view charCode);
  void StartSkillGiantStar(float count);
  void StartSKillGoldenPico(float count);
  void StartSkillGiantWingStar(float count);
  void StartSkillCoinRush(float coinCount);
  void StartSkillAllItems(float sec);
  Task SummonProcess(float count, float topAboveCamera, float intervalSec, void (*summon)(float x, float y));

  bool testskillFlag = false;
  TaskSlot summoning{this};

  // --- giant ---
  void InitGiantSkillEffect();
  float GiantSize() const;
  Task GiantPlayerProcess(float giantPlayTime);
  Task EndGiantPlayerProcess();
  void SetPlayerScale(float size);
  void ScaleBody(float size, float effectY);
  void StartGiantFlash();
  Task StartGiantRideEffectProcess();
  void RecycleGiantPuff();

  Ref<GameEffect> giantSkillEffect;
  // Borrowed from the stage's pool.
  Ref<GameGlobalEffect> giantPuff;
  TaskSlot giant{this};
  TaskSlot giantFlash{this};

  // --- bubbles ---
  void StartSkillAbsoluteBubble(float sec);
  void InitBubbleSkillEffect();
  Task AbsoluteBubbleEffectProcess();
  void PopAbsoluteBubble();
  Task BubbleChangeSizeProcess();

  Ref<Node> bubbleSkillEffect;
  TaskSlot bubbleWave{this};

  // --- buffs ---
  void SetComboFever(float comboNum, float time);
  Task BurnProcess();

  // --- candy_bike ---
  void EnterCandyWorld(float sec);
  void LeaveCandyWorld();
  void RefreshCandyBikeSpeedRate();
  void AddCandyBikeSpeedRate(float change);
  void DropBikeFromHurdle();

  float candyBikeSpeedRate = 1;

  // --- shots ---
  void StartPreAutoFireball();
  void StartAutoFireball();
  void StartAutoBubble();
  void StartPostAutoFireball();
  void ShowFireBreath(float scale);
  void StartAutoR007Bullet();
  void StartSkillBoomerang(float charges = 0);

  // --- mode_skills ---
  void SetGuildBattleSkillPoint(float points);
  Task BoosterSoundProcess();
  void StartHuntingBoomerangSkill();
  void ShowHuntingBoomerangs() const;

  float curGuildBattleSkillPoint = 0;
  TaskSlot boosterSound{this};

  // --- riding ---
  static constexpr std::string_view kSeatedPose = "boarding";
  static constexpr float kGhostSecAfterRide = 1.2f;

  void CountRide() const;
  void AnnounceMount();
  void DismissRide();
  void SetMarginRide(std::string_view rideCode);
  void InitRideTransforms();

  Ref<Ride> ride;
  bool isRide = false;
  std::string baseRideCode;
  // When the ride was mounted, and where it lay.
  float mountTime = 0;
  Vec2 mountedFrom{};

  // --- ride_skills ---
  void SetRideSkills();
  float RideSec();
  void StartRideMovement(SkillType movement, float sec);

  // --- companions ---
  Ref<Pet> pet;
  Ref<Capsule> capsule;

  // --- dust ---
  enum class RunType { Run, Slide1, Slide2, Other };
  void KickUpGround();
  void MarkSmallistFrame();
  void InitRunEffect();
  void SetRunEffect(RunType runType);
  void HideRunEffects();
  Task RunEffectControllProcessC006();

  // The dust of the characters that have their own, by RunType.
  std::vector<Ref<Node>> runEffect;
  std::optional<RunType> lastRunType;
  float lastRunPhase = 0;
  // Set on a frame that comes at least 0.017 s after the last one so set; a slide puffs its dust on the frame after.
  bool isSmallistFrame = false;
  float time_Last = 0;
  TaskSlot runDustCycle{this};

  // --- animation ---
  // The body's lean on a slope, in degrees, which takes a moment to change.
  struct Tilt {
    float Follow(float target, float now);

    float angle = 0;
    std::optional<float> startTime;
  };
  std::string_view ChooseMoveAnimation(std::string_view aniName);
  void RefreshAnimations();
  void FinishThrow();
  void RefreshTilt();

  std::string baseCharCode;
  // As it was asked for.
  std::string lastAnimationName;
  RunType slideVariant = RunType::Slide1;
  Tilt tilt;

  // --- acting ---
  Task TextBoxAniProcess(std::string startAni, std::string endAni, bool isScaling);
  Task SwellProcess(bool grows);
  Task StartEmotionCuriousProcess();
  void HideEmoticon();

  Ref<CharacterAnimation> emoticonAni;
  TaskSlot acting{this};
  TaskSlot swell{this};
  TaskSlot emoticon{this};

  // --- effects ---
  void InitEffects();
  GameEffect& EffectSlot(RunnerEffect effect) const;
  void PlaceMagnetEffect(bool riding);

  // --- trails ---
  void RefreshTrailEffect();
  void SwitchTrail(Ref<Node> trail, float z);

  Ref<Node> costumeTrail;
  Ref<Node> guideTrail;
  // Whichever of the two is in use.
  Ref<Node> trailEffect;
  std::string_view trailBoneName;

  // --- voice ---
  void Say(std::string_view mood, bool onlyControllPlayer = true) const;
  void PlaySound_SKILL() const;
  void PlaySound_RIDE() const;
  void PlaySound_LEAVE() const;
  void PlaySound_Bullet() const;
};

}  // namespace tambrel
