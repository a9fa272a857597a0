/*
 * Changes what the runner can do: height limits, stops, the jump lock, skill points and a shield.
 * Apart from the shield, these steps run from ActiveTrigger and read their options at that moment.
 * The shield is given straight from CheckRule.
 */
#include "engine/base/strings.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/objects/trigger.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kSkillPointsGiven = 900;
constexpr float kShieldPower = 50;

}  // namespace

// A number sets a limit and "R" removes it.
void GameTrigger::LimitHeight() {
  Player& runner = GamePlay::Instance()->LocalRunner();
  // The two limits are independent, and an absent option leaves its limit as it was. "R" is not a
  // number, so one option never both sets and removes.
  if (const auto y = ParseNumber<float>(OptionText("MAXY"))) runner.SetLimitMaxY(*y);
  if (OptionIs(options, "MAXY", "R")) runner.RemoveLimitMaxY();
  if (const auto y = ParseNumber<float>(OptionText("MINY"))) runner.SetLimitMinY(*y);
  if (OptionIs(options, "MINY", "R")) runner.RemoveLimitMinY();
}

void GameTrigger::StopRunner() {
  GamePlay::Instance()->LocalRunner().HitStopTrigger(IntOption(options, "S_TYPE", 0), FloatOption(options, "S_SEC", 1),
                                                     FloatOption(options, "S_DEL", 1), IsOptionOn("S_SEE_R"),
                                                     OptionText("D_ID"), OptionText("S_ANI"));
}

// Any value but "Y", or none, releases the lock.
void GameTrigger::LockJump() { GamePlay::Instance()->SetJumpLock(IsOptionOn("JL")); }

void GameTrigger::ChargeSkill() {
  Player& runner = GamePlay::Instance()->LocalRunner();
  runner.AddSkillPoint(kSkillPointsGiven, false);
  // The points go to every runner, but only one with an overlapping skill also gets its maximum
  // count and has the button's gauge set to match.
  if (!runner.IsOverlapSkill()) return;
  runner.AddSkillCount(runner.GetMaxSkillCount(), false);
  if (const auto button = HudPart(&UIGamePlayCommon::uiSkill)) button->SetSkillCountGauge(1);
}

void GameTrigger::GiveShield(Player& runner) {
  // ActiveTrigger is not involved, so the status is set here; without it the power would be added
  // again on each refresh.
  triggerStatus = STATUS::ACTIVATED;
  runner.AddPower(kShieldPower);
  if (const auto banner = HudPart(&UIGamePlayCommon::gettingItemInfo)) banner->StartDisplayItem("shiled");
}

}  // namespace tambrel
