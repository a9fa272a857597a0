#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/scene/ref.h"
#include "run/ability/bonus_kind.h"

namespace tambrel {

class Player;

// Everything that a runner's team grants it for one run: bonuses, the moves of its ride, and the numbers of its skills.
// A value arrives as a source (who grants it), a key and a number. Each source counts once for a kind of bonus, with
// the largest value that it gave.
class GameAbilityData {
 public:
  static constexpr float CLEAR_BONUS_PERCENT_BASE = 5.0f;

  GameAbilityData() { Init(); }

  // For a new run. The skills' numbers and the active skill's code stay.
  void Init();
  void SetPlayer(Ref<Player> player) { abilityPlayer = player; }

  // --- Intake ---

  // Ignored in battles. With a key that is not known, the source is tried as the code of an effect.
  void SetAbility(std::string_view abilitySrc, std::string_view abilityKey, float value, bool isAutoCalculate);
  // The totals count the value until they are next calculated.
  void RemoveAbility(std::string_view abilitySrc, std::string_view abilityKey);
  void CalculateAllBonuses();

  // --- Skills ---

  // `type` is 1 for a character, 2 a ride, 3 a pet, 4 a capsule. A ride's skills come with `initSkill` at the start of
  // the run, and take effect only when it is mounted.
  void SetAbilityActiveSkills(const std::string& skillCode, int type, bool initSkill);
  void SetAbilityActiveSkill(const std::string& skillCode);
  void SetAbilityPetSkill(const std::string& skillCode);
  void SetAbilityCapsuleSkill(const std::string& skillCode);
  void SetAbilityRideSkill(const std::string& skillCode);

  const std::string& GetActiveSkillCode() const { return activeSkillCode; }
  int GetCharSkillSpecialValue() const;
  float GetRideSkillSpecialValue_01() const { return rideSkillSpecialValue_01; }
  float GetRideSkillSpecialValue_02() const { return rideSkillSpecialValue_02; }
  int GetPetSkillSpecialValue_01() const;
  int GetPetSkillSpecialValue_02() const;
  float GetPetSkillSpecialValueToFloat_02() const { return petSkillSpecialValue_02; }
  float GetCapsuleSkillPercent() const { return capsuleSkillPercent; }
  int GetCapsuleSkillSpecialValue() const;
  float GetCapsuleSkillSpecialValueToFloat() const { return capsuleSkillSpecialValue; }

  // The number of the capsule whose relic skill is on, such as 3 for K003; 0 for none.
  int GetRelicSkill() const { return relicSkill; }
  void RelicSkillOff() { relicSkill = 0; }

  // --- The ride ---

  void SetAbilityFromRideCode(const std::string& rideCode);
  void SetRideSkill(const std::string& abilityKey);
  // The moves end with the ride; its bonuses and numbers stay.
  void RemoveRideSkill() { moves = {}; }

  bool IsRideMagnet() const { return moves.isRideMagnet; }
  bool IsGlidable() const { return moves.isGlidable; }
  bool IsFlyable() const { return moves.isFlyable; }
  bool IsHardLandable() const { return moves.isHardLandable; }
  bool IsRainbowMakable() const { return moves.isRainbowMakable; }
  bool IsTripleJumpable() const { return moves.isTripleJumpable; }
  bool IsAwakeTripleJumpable() const { return moves.isAwakeTripleJumpable; }
  bool IsCandyWorld() const { return moves.isCandyWorld; }
  bool IsAutoFireball() const { return moves.isAutoFireball; }
  bool IsAutoBubble() const { return moves.isAutoBubble; }
  float GetGlideSec() const { return kGlideSec; }
  float GetRideSec();
  void SetRideSec(float sec) { rideSec = sec; }

  // --- Bonuses by number, counted from 1; 0 for a number that there is none of ---

  // In per cent.
  float GetRegionScoreBonus(int regionNumber) const { return NumberedTotal(Numbered::Region, regionNumber); }
  float GetCharacterScoreBonus(int charNumber) const { return NumberedTotal(Numbered::Character, charNumber); }
  // A fraction.
  float GetRideScoreBonus(int rideNumber) const { return NumberedTotal(Numbered::Ride, rideNumber) * kPerCent; }
  // Seconds.
  float GetAddRideTimeValue(int rideNumber) const;
  // Points.
  float GetRescueScoreValue(int petNumber) const;

  // A getter's name does not tell its scale: Fraction is per cent made a fraction, Total is as the tables give it.

  // --- The run as a whole ---
  float GetClearBonusPercent() const { return Fraction("CLEAR_BONUS"); }
  float GetScoreBonusPercent() const { return Fraction("SCORE_BONUS"); }
  float GetScoreBonusWhileRidePercent() const { return Fraction("SCORE_BONUS_WHILE_RIDE"); }
  float GetScoreBonusWhileJumpWithRideRate() const { return Fraction("SCORE_BONUS_WHILE_JUMP_WITH_RIDE"); }
  float GetScoreBonusItemActivationPercent() const { return Total("SCORE_BONUS_ITEM_ACTIVATION"); }

  // --- What is collected ---
  float GetStarScoreBonusPercent() const { return Fraction("STAR_SCORE_BONUS"); }
  float GetstarScoreBonusWhileRideRate() const { return Fraction("STAR_SCORE_BONUS_WHILE_RIDE"); }
  float GetStarGroupScoreBonusPercent() const { return Fraction("STAR_GROUP_SCORE_BONUS"); }
  float GetRingStarScoreBonusPercent() const { return Fraction("RING_SCORE_BONUS"); }
  float GetRingScoreBonusWhileRideRate() const { return Fraction("RING_SCORE_BONUS_WHILE_RIDE"); }
  float GetCoinScoreBonusPercent() const { return Fraction("ADD_COIN_SCORE"); }
  float GetTicketScoreBonus() const { return Fraction("TICKET_SCORE_BONUS"); }
  float GetTicketScoreBonusWhileRidePercent() const { return Fraction("TICKET_SCORE_BONUS_WHILE_RIDE"); }
  float GetCandyScoreBonus() const { return Fraction("CANDY_SCORE_BONUS"); }
  float GetCandyScoreBonusWhileRidePercent() const { return Fraction("CANDY_SCORE_BONUS_WHILE_RIDE"); }
  float GetScoreBonusWhileMagnetPercent() const { return Fraction("SCORE_BONUS_BY_MAGNET"); }
  float GetWingStarScoreBonusRate() const { return Total("WINGSTAR_SCORE_BONUS"); }
  float GetWingstarScoreBonusWhileRideRate() const { return Total("WINGSTAR_SCORE_BONUS_WHILE_RIDE"); }
  float GetWingStarScoreBonusByPetRate() const { return Total("WINGSTAR_SCORE_BONUS_BY_PET"); }
  float GetScoreBonusWhileRideMagnetRate() const { return Total("SCORE_BONUS_WHILE_RIDE_WITH_MAGNET"); }

  // --- Monsters, combos and ride actions ---
  float GetMonsterScoreBonusPercent() const { return Fraction("MONSTER_SCORE_BONUS"); }
  float GetMonsterScoreBonusWhileRideRate() const { return Fraction("MONSTER_SCORE_BONUS_WHILE_RIDE"); }
  float GetComboScoreBonusPercent() const { return Fraction("COMBO_SCORE_BONUS"); }
  float GetScoreBonusWhileGlideWithRideRate() const { return Fraction("SCORE_BONUS_WHILE_RIDE_WITH_GLIDE"); }
  float GetScoreBonusWhileDashWithRideRate() const { return Fraction("SCORE_BONUS_WHILE_RIDE_WITH_DASH"); }
  float GetComboTimeBonusValue() const { return Total("ADD_COMBO_TIME"); }
  float GetScoreBonusWhileStampWithRideRate() const { return Total("MONSTER_SCORE_BONUS_WHILE_RIDE_WITH_STAMP"); }
  float GetScoreBonusByFireballPercent() const { return Total("SCORE_BONUS_WHILE_RIDE_WITH_FIREBALL"); }

  // --- Bubbles ---
  float GetBubbleScorePercent() const { return Fraction("BUBBLE_SCORE_BONUS"); }
  float GetBubbleScoreWhileRidePercent() const { return Fraction("BUBBLE_SCORE_BONUS_WHILE_RIDE"); }
  float GetBubbleChangePercent() const { return Total("BUBBLE_CHANGE"); }
  float GetGoldBubbleChance() const { return Total("GOLDBUBBLE_CHANGE"); }
  float GetGoldBubbleBulletChance() const { return Total("GOLDBUBBLE_BULLET_CHANGE"); }
  float GetFeatherBulletChance() const { return Total("TRIPLEJUMP_AWAKE"); }

  // --- Rescued pets ---
  float GetPetRescueScoreBonusValue() const { return Fraction("ADD_ALL_PET_RESCUE_SCORE"); }
  float GetAddRescueScoreWhileRideValue() const { return Fraction("ADD_RESCUE_SCORE_WHILE_RIDE"); }

  // --- Power, the skill gauge and capsule energy ---
  float GetPowerMaxBonusValue() const { return Total("ADD_POWER") * kPowerPerPoint; }
  float GetSkillChargeBonusPercent() const { return Fraction("SKILL_CHARGE_BONUS"); }
  float GetPowerRecoverBonusPercent() const { return Fraction("POWER_RECOVER_BONUS"); }
  float GetDamageReduceBonusPercent() const { return Fraction("DAMAGE_REDUCTION_BONUS"); }
  float GetCapsuleEnergyBonusValue() const { return Total("ADD_CAPSULE_ENERGY"); }
  float GetRecoverCapsuleEnergyWhenGetGiant_StarValue() const {
    return Total("RECOVER_CAPSULE_ENERGY_WHEN_GET_GIANT_STAR");
  }
  float GetRecoverCapsuleEnergyWhenGetGiant_CoinValue() const {
    return Total("RECOVER_CAPSULE_ENERGY_WHEN_GET_GIANT_COIN");
  }
  float GetRecoverCapsuleEnergyWhenGetGiant_WingstarValue() const {
    return Total("RECOVER_CAPSULE_ENERGY_WHEN_GET_GIANT_WINGSTAR");
  }
  float GetRecoverCapsuleEnergyWhenGet_KillGoldenMonsterValue() const {
    return Total("RECOVER_CAPSULE_ENERGY_WHEN_GET_KILL_GOLDEN_MONSTER");
  }
  float GetRecoverCapsuleEnergyWhenGet_RescueValue() const { return Total("RECOVER_CAPSULE_ENERGY_WHEN_GET_RESCUE"); }

  // --- How long items and rides last ---
  float GetAddItemTimeAll() const { return Fraction("ADD_ITEM_TIME_ALL"); }
  float GetAddItemTimeMagnet() const { return Fraction("ADD_ITEM_TIME_MAGNET"); }
  float GetAddItemTimeMonsterGradeChange() const { return Fraction("ADD_ITEM_TIME_MGC"); }
  float GetAddItemTimeObjectGradeChange() const { return Fraction("ADD_ITEM_TIME_OGC"); }
  float GetAddItemTimeFever() const { return Fraction("ADD_ITEM_TIME_FEVER"); }
  float GetAddItemTimeScore() const { return Fraction("ADD_ITEM_TIME_SCORE"); }
  float GetAddItemTimeBubble() const { return Fraction("ADD_ITEM_TIME_BUBBLE"); }
  float GetAddItemTimeCandy() const { return Fraction("ADD_ITEM_TIME_CANDY"); }
  float GetAddItemTimeToRide() const { return Total("ADD_ITEM_TIME_ALL_RIDE"); }

  // --- Chances, in per cent, that objects change or appear ---
  float GetGoldenMonsterChangePercent() const { return Total("GOLDEN_MONSTER_CHANCE"); }
  float GetSpecialGiftChangePercent() const { return Total("SPECIAL_GIFT_CHANCE"); }
  float GetPurpleStarGroupChangePercent() const { return Total("PURPLE_STAR_GROUP_CHANCE"); }
  float GetPurpleRingChangePercent() const { return Total("PURPLE_RING_CHANCE"); }
  float GetPurpleWingStarChangePercent() const { return Total("PURPLE_WINGSTAR_CHANCE"); }
  float GetPurpleObjcetChangePercent() const { return Total("OGC_CHANCE"); }
  float GetGoldWingStarChangePercent() const { return Total("GOLD_WINGSTAR_CHANCE"); }
  float GetAdditionalWingStarPercent() const { return Total("ADDITIONAL_WINGSTAR_CHANCE"); }
  float GetAddWingStarCreatePercent() const { return Total("ADD_WINGSTAR_CREAT"); }
  float GetCoinPassRingCount() const { return Total("GET_COIN_PASS_RING"); }

  // --- Chances of a random item ---
  float GetRandomItemPassRingPercent() const { return Total("GET_RANDOMITEM_PASS_RING"); }
  float GetRandomItemAcquireCrystalStarPercent() const { return Total("GET_RANDOMITEM_ACQUIRE_CRYSTALSTAR"); }
  float GetRandomItemAcquireCoinPercent() const { return Total("GET_RANDOMITEM_ACQUIRE_COIN"); }
  float GetRandomItemAcquireRescuePercent() const { return Total("GET_RANDOMITEM_ACQUIRE_RESCUE"); }
  float GetRandomItemAcquireCandyBallPercent() const { return Total("GET_RANDOMITEM_ACQUIRE_CANDYBALL"); }
  float GetRandomItemUseBoomerangSec() const { return Total("GET_RANDOMITEM_USE_BOOMERANG"); }
  float GetAddSkillPointAcquireCandyballValue() const { return Total("ADD_SKILLPOINT_ACQUIRE_CANDYBALL"); }

 private:
  static constexpr float kPerCent = 0.01f;
  static constexpr float kPowerPerPoint = 50.0f;
  static constexpr float kGlideSec = 1.0f;
  static constexpr float kDefaultRideSec = 10.0f;

  enum class Numbered { Region, Character, Ride, Count };

  struct Bonus {
    void Calculate(float base);

    OrderedMap<std::string, float> valueOfSource;
    float total = 0;
  };

  struct RideMoves {
    bool isRideMagnet = false;
    bool isGlidable = false;
    bool isFlyable = false;
    bool isHardLandable = false;
    bool isRainbowMakable = false;
    bool isAutoFireball = false;
    bool isAutoBubble = false;
    bool isTripleJumpable = false;
    bool isAwakeTripleJumpable = false;
    bool isCandyWorld = false;
  };

  float Total(BonusKind kind) const { return bonuses[kind.index].total; }
  float Fraction(BonusKind kind) const { return Total(kind) * kPerCent; }
  float NumberedTotal(Numbered kind, int number) const;
  float TotalInRange(BonusKind first, BonusKind last, int number) const;
  // Null for a key that feeds no bonus, and for a numbered key past the slots.
  Bonus* FindBonus(std::string_view key);
  // A key for a bonus by number, even one that there is no slot for.
  static bool IsNumberedKey(std::string_view key);

  // These return false for a key that is not of their kind.
  bool TakeCharacterSkillKey(std::string_view key);
  bool TakeRelicSkillKey(std::string_view key);
  void ActiveSkillProcess(std::string_view activeCode, float value);
  void ChargeSkillOverTime(std::string_view skillCode, float seconds);

  std::array<Bonus, BonusKind::kCount> bonuses;
  // Each has a slot for every character in the player's list, the rides' too.
  std::array<std::vector<Bonus>, static_cast<int>(Numbered::Count)> numberedBonuses;
  RideMoves moves;
  float rideSec = kDefaultRideSec;
  int relicSkill = 0;
  Ref<Player> abilityPlayer;

  std::string activeSkillCode;
  float charSkillSpecialValue = 0;
  float rideSkillSpecialValue_01 = 0;
  float rideSkillSpecialValue_02 = 0;
  float petSkillSpecialValue_01 = 0;
  float petSkillSpecialValue_02 = 0;
  float capsuleSkillPercent = 0;
  float capsuleSkillSpecialValue = 0;
};

}  // namespace tambrel
