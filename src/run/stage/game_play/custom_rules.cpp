// The rules that a practice, a challenge or an episode may change.

#include "core/web/state/game_play_data.h"
#include "engine/base/strings.h"
#include "run/stage/game_play.h"

namespace tambrel {

// Reads a comma-separated list. "NOWINGSTAR,SKILLTIME" sets isNoWingStar and the quick skill
// charge. Switches are turned on here but not off, and a name that matches nothing has no effect.
void GamePlay::SetPracticeCustomRules() {
  for (const std::string& rule : Split(GamePlayData::Get().practiceRule, ',')) SetPracticeCustomRule(rule);
}

void GamePlay::SetPracticeCustomRule(std::string_view rule) {
  // Pairs a rule's name with the member it switches on, so a new switch needs a field in
  // CustomRules and a row here.
  constexpr std::pair<std::string_view, bool CustomRules::*> kSwitches[] = {
      {"INFINITYRIDE", &CustomRules::isInfinityRide},           {"CRYSTALWINGSTAR", &CustomRules::isCrystalWingStar},
      {"CRYSTALBALLOON", &CustomRules::isCrystalBalloon},       {"NOWINGSTAR", &CustomRules::isNoWingStar},
      {"NOREWARDBOOMERANG", &CustomRules::isNoRewardBoomerang}, {"PICOPICO", &CustomRules::isGoldenPicoDoubleCount},
  };
  for (const auto& [name, flag] : kSwitches) {
    if (name == rule) rules.*flag = true;
  }
  constexpr float kQuickChargeSec = 5;
  // Not a switch but a rate: SetSkillCondition turns 5 into 900 / 5 = 180 points.
  if (rule == "SKILLTIME") SetSkillCondition(kQuickChargeSec);
}

}  // namespace tambrel
