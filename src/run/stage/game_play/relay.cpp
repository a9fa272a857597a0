// In a championship, a second character takes over once from the one that fell.

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_skill.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

void RemoveAbilitiesOf(const CharacterData& character, GameAbilityData& table) {
  for (const AbilityData& ability : character.GetAbilityDatas()) table.RemoveAbility(character.id, ability.key);
}

// Skills go in with the value 0. Abilities take their value at the sum of both levels, so level 30
// with equipment level 5 reads the value for 35.
void AddAbilitiesOf(const CharacterData& character, GameAbilityData& table) {
  for (const SkillData& skill : character.GetSkillDatas()) table.SetAbility(character.id, skill.key, 0, false);
  for (const AbilityData& ability : character.GetAbilityDatas()) {
    table.SetAbility(character.id, ability.key, ability.GetValue(character.level + character.equipmentLevel), false);
  }
}

// The skill gauge is handed on as it stands.
void HandOver(Player& runner) {
  float gauge = runner.GetSkillGaugeValue();
  // C007 stores charges where others have a full gauge.
  if (runner.GetCharAniName() == "C007" && runner.GetCurSkillCount() > 0) {
    // The runner's points are filled up to match the full gauge that the button is given below, so
    // a stored charge is not lost in the change.
    runner.AddSkillPoint(runner.GetMaxSkillPoint(), false);
    gauge = 1;
  }
  runner.ChangeRelayCharAni();
  runner.SetMaxSkillCount();
  runner.Start_TimeSkillPointProcess();
  if (const auto skillPanel = HudPart(&UIGamePlayCommon::uiSkill)) {
    // The skill code comes from the table that ChangeRelayRun has already refilled, so this must
    // not run before the abilities are exchanged.
    skillPanel->ChangeRelayRunSkillBtn(runner.abilityData.GetActiveSkillCode(), gauge);
  }
}

}  // namespace

// This only answers the question. ChangeRelayRun does not ask it again, so a caller has to do so
// first.
bool GamePlay::IsCanRelayRun() const {
  const std::string& relayCode = GamePlayData::Get().readyRelayCharCode;
  if (!IsChampionShip() || relayCount > 0 || relayCode.empty()) return false;
  const auto relay = GameData::Get().GetCharacterData(relayCode);
  return relay && relay->isOpen;
}

// Takes the first character's abilities out of the runner's table and puts the second one's in.
// The runner object stays the same; only its character changes.
void GamePlay::ChangeRelayRun() {
  const GamePlayData& play = GamePlayData::Get();
  Player& runner = LocalRunner();
  if (const auto first = GameData::Get().GetCharacterData(play.readyCharCode)) {
    RemoveAbilitiesOf(*first, runner.abilityData);
  }
  myCharData = GameData::Get().GetCharacterData(play.readyRelayCharCode);
  if (myCharData) AddAbilitiesOf(*myCharData, runner.abilityData);

  // Without an animation for the second character there is nobody to hand over to, and the run
  // ends instead.
  if (runner.GetRelayCharAni()) {
    HandOver(runner);
  } else {
    StartGameEnd(false, 0.5f);
  }
  // The totals are worked out once, after all removals and additions, and also when the run is
  // ending.
  runner.abilityData.CalculateAllBonuses();
}

}  // namespace tambrel
