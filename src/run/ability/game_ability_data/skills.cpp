// The skills of character, pet, capsule and ride.

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/strings.h"
#include "run/ability/game_ability_data.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// In boss and bonus stages the ride is never taken away.
constexpr float kEndlessRideSec = 99999;
constexpr float kDefaultCandyWorldSec = 20;

}  // namespace

// Routes a code by the text before its first '_', so a CHAR, PET or RELIC code never reaches the
// table test for rides. With initSkill set, ride skills are left out too, and such a code falls to
// the last two branches. A code with a value, such as "SHIELD:5" with type 2, is passed on as key
// "SHIELD:52", name "SHIELD" and value 5.
void GameAbilityData::SetAbilityActiveSkills(const std::string& skillCode, int type, bool initSkill) {
  const std::string owner = Split(skillCode, '_')[0];
  if (owner == "CHAR") {
    SetAbilityActiveSkill(skillCode);
  } else if (owner == "PET") {
    SetAbilityPetSkill(skillCode);
  } else if (owner == "RELIC") {
    SetAbilityCapsuleSkill(skillCode);
  } else if (!initSkill && Tables().GetSkillDetailData(skillCode)) {
    SetAbilityRideSkill(skillCode);
  } else if (const std::vector<std::string> parts = Split(skillCode, ':'); parts.size() >= 2) {
    SetAbility(skillCode + std::to_string(type), parts[0], Util::ParseFloat(parts[1]), true);
  } else {
    SetAbility(skillCode, skillCode, 0, true);
  }
}

// A code without a table row leaves the earlier special value as it was; the pet, capsule and ride
// setters do the same.
void GameAbilityData::SetAbilityActiveSkill(const std::string& skillCode) {
  const SkillDetailData* skill = Tables().GetSkillDetailData(skillCode);
  if (!skill) return;
  ChargeSkillOverTime(skillCode, skill->skillvalue_01);
  charSkillSpecialValue = skill->skillvalue_02;
}

void GameAbilityData::SetAbilityPetSkill(const std::string& skillCode) {
  const SkillDetailData* skill = Tables().GetSkillDetailData(skillCode);
  if (!skill) return;
  petSkillSpecialValue_01 = skill->skillvalue_01;
  petSkillSpecialValue_02 = skill->skillvalue_02;
}

void GameAbilityData::SetAbilityCapsuleSkill(const std::string& skillCode) {
  const SkillDetailData* skill = Tables().GetSkillDetailData(skillCode);
  if (!skill) return;
  // The figures live in these two fields; the ability itself is entered with the value 0.
  capsuleSkillPercent = skill->skillvalue_01;
  capsuleSkillSpecialValue = skill->skillvalue_02;
  SetAbility(skillCode, skillCode, 0, true);
}

// The first value goes both into the ability and into a field. The second is what GetRideSec reads
// as the length of a candy world.
void GameAbilityData::SetAbilityRideSkill(const std::string& skillCode) {
  const SkillDetailData* skill = Tables().GetSkillDetailData(skillCode);
  if (!skill) return;
  SetAbility(skillCode, skillCode, skill->skillvalue_01, true);
  rideSkillSpecialValue_01 = skill->skillvalue_01;
  rideSkillSpecialValue_02 = skill->skillvalue_02;
}

// The fields keep their fractions; rounding happens only here, on reading.
int GameAbilityData::GetCharSkillSpecialValue() const { return MathDatas::RoundToInt(charSkillSpecialValue); }
int GameAbilityData::GetPetSkillSpecialValue_01() const { return MathDatas::RoundToInt(petSkillSpecialValue_01); }
int GameAbilityData::GetPetSkillSpecialValue_02() const { return MathDatas::RoundToInt(petSkillSpecialValue_02); }
int GameAbilityData::GetCapsuleSkillSpecialValue() const { return MathDatas::RoundToInt(capsuleSkillSpecialValue); }

// The old ride skill goes first, so an unknown code or a ride without skills leaves no new one in
// its place.
void GameAbilityData::SetAbilityFromRideCode(const std::string& rideCode) {
  RemoveRideSkill();
  auto ride = GameData::Get().GetRideData(rideCode);
  if (!ride) return;
  // The ride chosen for this run may be a trial's, with an awakening of its own.
  if (const auto chosen = GamePlay::Instance()->GetMyRideData(); chosen && chosen->id == ride->id) ride = chosen;

  const std::span<const SkillData> skills = ride->GetSkillDatas();
  if (skills.empty()) return;
  SetRideSkill(skills.front().key);
  // Only the first skill can grant moves. The rest are plain table skills that write the same two
  // special fields, so the last one found in the table wins.
  for (const SkillData& skill : skills.subspan(1)) SetAbilityRideSkill(skill.key);
}

// The whole key must match: "GLIDE" grants a move, while "GLIDE_1" matches no row and is handled
// as a table skill.
void GameAbilityData::SetRideSkill(const std::string& abilityKey) {
  // Rides fire by themselves only in normal play.
  const bool mayFire = GamePlayData::Get().IsNormalPlay();
  const std::pair<std::string_view, RideMoves> movesOfSkill[] = {
      {"GLIDE", {.isGlidable = true}},
      {"RAINBOW", {.isRainbowMakable = true}},
      {"HIGHJUMP", {.isHardLandable = true}},
      {"MARGNET", {.isRideMagnet = true, .isFlyable = true}},
      {"FIREBALL", {.isFlyable = true, .isAutoFireball = mayFire}},
      {"BUBBLE", {.isFlyable = true, .isAutoBubble = mayFire}},
      {"TRIPLEJUMP", {.isTripleJumpable = true}},
      {"CANDYWORLD", {.isCandyWorld = true}},
  };
  // Each row is copied, so the flag carried over below changes the copy and not the table.
  for (auto [key, granted] : movesOfSkill) {
    if (key != abilityKey) continue;
    // Only the bubble ride speaks of automatic bubbles, and it leaves automatic fireballs as they were.
    if (key == "BUBBLE") {
      granted.isAutoFireball = moves.isAutoFireball;
    } else {
      granted.isAutoBubble = moves.isAutoBubble;
    }
    // Replaces all the flags at once, which is why the one to be kept is copied into the new set
    // beforehand.
    moves = granted;
    return;
  }
  SetAbilityRideSkill(abilityKey);
}

// Not const, because a candy world whose length is 0 gets the default written into the field: the
// first call returns 20, and later readers of the field find 20 as well.
float GameAbilityData::GetRideSec() {
  if (!GamePlayData::Get().IsNormalPlay()) return kEndlessRideSec;
  if (!moves.isCandyWorld) return rideSec;
  if (rideSkillSpecialValue_02 == 0) rideSkillSpecialValue_02 = kDefaultCandyWorldSec;
  return rideSkillSpecialValue_02;
}

}  // namespace tambrel
