// Fills the local runner's ability table from its team, the player's costumes and the guild's fairies.

#include <fmt/format.h>
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "core/web/state/object_base_data.h"
#include "records/object_payloads.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The points of a full skill gauge.
constexpr float kSkillGaugePoints = 900;

// As GameAbilityData numbers them.
enum class Role { Character = 1, Ride, Pet, Capsule };

int AbilityLevelOf(const ObjectBaseData& object) {
  const bool hasDailySpecials = GamePlay::IsChampionShip() && !GamePlay::IsExperienceMode();
  const int bonusLevel = hasDailySpecials ? GameData::Get().GetChampionshipTodaySpecialBonusLevel(object.id) : 0;
  return object.level + object.equipmentLevel + bonusLevel;
}

void AddTeamMember(GameAbilityData& table, const ObjectBaseData* member, Role role) {
  if (!member) return;
  for (const SkillData& skill : member->GetSkillDatas()) {
    table.SetAbilityActiveSkills(skill.key, static_cast<int>(role), role == Role::Ride);
  }
  const int level = AbilityLevelOf(*member);
  for (const AbilityData& ability : member->GetAbilityDatas()) {
    table.SetAbility(member->id, ability.key, ability.GetValue(level), false);
  }
}

// A pet left at home still raises the score for rescuing its own kind.
void AddPetsAtHome(GameAbilityData& table) {
  const std::string chosenId = GamePlayData::Get().readyPetCode.substr(0, 4);
  for (const auto& pet : GameData::Get().petDataList) {
    if (!pet->isOpen || pet->id == chosenId) continue;
    const std::string rescueKey = fmt::format("ADD_{}_RESCUE_SCORE", pet->id);
    for (const AbilityData& ability : pet->GetAbilityDatas()) {
      if (ability.key == rescueKey) table.SetAbility(pet->id, rescueKey, ability.GetValue(AbilityLevelOf(*pet)), false);
    }
  }
}

void AddCostumes(GameAbilityData& table) {
  for (const CostumeData& costume : GameData::Get().GetAllObjectsCostumeDatas()) {
    table.SetAbility(costume.id, costume.GetAbilityKey(), costume.GetAbilityValue(), false);
  }
}

// A source counts once for a kind of bonus, and two fairies may give the same kind, so each ability of each fairy is
// a source of its own: named by the sum of the two places, the first fairy's second ability and the second fairy's
// first would be one source, and the smaller of their bonuses would be lost.
void AddFairies(GameAbilityData& table) {
  int source = 0;
  for (const auto& fairy : GameData::Get().guildFairyDatas) {
    for (const AbilityData& ability : fairy->GetAbilityDatas()) {
      table.SetAbility(std::to_string(source++), ability.key, ability.GetValue(fairy->level), true);
    }
  }
}

template <class Kind>
std::shared_ptr<Kind> MakeTrialObject(const std::string& costumeCode) {
  const GamePlayData& play = GamePlayData::Get();
  P_ObjBase record;
  record.open = "OPEN";
  record.level = play.readyExperienceLevel;
  record.awakenCount = play.readyExperienceAwaken;
  return std::make_shared<Kind>(costumeCode.substr(0, 4), record);
}

}  // namespace

void GamePlay::SetAbilities() {
  const GamePlayData& play = GamePlayData::Get();
  const GameData& user = GameData::Get();
  myCharData = user.GetCharacterData(play.readyCharCode);
  myRideData = user.GetRideData(play.readyRideCode);
  myPetData = user.GetPetData(play.readyPetCode);
  myCapsuleData = user.GetCapsuleData(play.readyCapsuleCode);
  FillAbilityTable();
}

void GamePlay::SetAbilities_Experience() {
  const GamePlayData& play = GamePlayData::Get();
  myCharData = MakeTrialObject<CharacterData>(play.readyCharCode);
  myRideData = MakeTrialObject<RideData>(play.readyRideCode);
  myPetData = MakeTrialObject<PetData>(play.readyPetCode);
  myCapsuleData = MakeTrialObject<CapsuleData>(play.readyCapsuleCode);
  FillAbilityTable();
}

void GamePlay::FillAbilityTable() {
  GameAbilityData& table = LocalRunner().abilityData;
  table.Init();
  AddTeamMember(table, myCharData.get(), Role::Character);
  AddTeamMember(table, myRideData.get(), Role::Ride);
  AddTeamMember(table, myPetData.get(), Role::Pet);
  if (!IsExperienceMode()) AddPetsAtHome(table);
  AddTeamMember(table, myCapsuleData.get(), Role::Capsule);
  AddCostumes(table);
  table.CalculateAllBonuses();
  AddFairies(table);
}

void GamePlay::SetSkillCondition(float recoverValue) {
  recoverSkillPoint = recoverValue > 0 ? kSkillGaugePoints / recoverValue : kSkillGaugePoints;
}

void GamePlay::CantRideTimer() { cantRideTimer.Restart(CantRideTimerProcess()); }

Task GamePlay::CantRideTimerProcess() {
  isCantRide = true;
  co_await StageSeconds(LocalRunner().abilityData.GetRideSec());
  isCantRide = false;
}

}  // namespace tambrel
