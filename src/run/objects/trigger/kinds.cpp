/*
 * Turns a trigger's code into behaviour through a table of two steps. SetUpKind runs at the end of
 * Init, stores the firing step and calls the set-up step, which may change the rule, the lead and
 * the waiting or remote handlers. CheckRule, ActiveTrigger and RefreshMultiPlayer later act on the
 * state left here.
 */
#include <algorithm>

#include "run/boss/boss_b.h"
#include "run/objects/trigger.h"

namespace tambrel {

// A new kind needs a row here and the operations it names. A null setUp keeps the defaults, so
// "TRG_STOP" fires when the runner's x reaches its own. A null onFire adds nothing at firing:
// "TRG_CROW" has done its work at set-up, and "TRG_SD" gives its shield from CheckRule.
void GameTrigger::SetUpKind() {
  struct Kind {
    std::string_view code;
    Step setUp;
    Step onFire;
  };
  // Any other code does only what the options of every trigger ask for: camera, speed and boss.
  static constexpr Kind kKinds[] = {
      {"TRG_GO", &Self::SetSpriteGoTrigger, &Self::PassGoGate},
      {"TRG_END", &Self::SetSpriteEndTrigger, &Self::PassEndGate},
      {"TRG_ZN", nullptr, &Self::ChangeZone},
      {"TRG_LIMIT", nullptr, &Self::LimitHeight},
      {"TRG_STOP", nullptr, &Self::StopRunner},
      {"TRG_JL", nullptr, &Self::LockJump},
      {"TRG_SC", nullptr, &Self::ChargeSkill},
      {"TRG_SD", &Self::SetUpShield, nullptr},
      {"TRG_BG", nullptr, &Self::ChangeBackground},
      {"TRG_UIEF", nullptr, &Self::ShowBackgroundOverlay},
      {"TRG_MAPUP", nullptr, &Self::GoAboveGround},
      {"TRG_MAPDOWN", nullptr, &Self::GoUnderGround},
      {"TRG_SOUND", nullptr, &Self::PlaySounds},
      {"TRG_PCO", &Self::SetUpPicoAlarm, &Self::SoundPicoAlarm},
      {"TRG_RZ", nullptr, &Self::ShowRedZone},
      {"TRG_RZSPD", &Self::SetUpRedZoneSpeed, &Self::ChangeRedZoneSpeed},
      {"TRG_REV", &Self::SetUpReverse, &Self::StartReverseTriger},
      {"TRG_CROW", &Self::PlaceCrow, nullptr},
      {"TRG_NPC", nullptr, &Self::DirectNpc},
      {"TRG_SB", &Self::SetUpText, &Self::ShowSpeechBubbles},
      {"TRG_CV", nullptr, &Self::SetCinematicView},
      {"TRG_EI", nullptr, &Self::RefreshEpisodeInfo},
      {"TRG_TUTO", &Self::SetUpText, &Self::StartTutorial},
      {"TRG_T_JL", nullptr, &Self::LockTutorialJump},
      {"TRG_TUTORAINBOWOFF", nullptr, &Self::StopTutorialRainbow},
      {"TRG_GUID", nullptr, &Self::StartVideoGuide},
      {"TRG_ARROW", &Self::SetUpArrow, &Self::LightArrow},
      {"TRG_TAP", &Self::SetUpTap, &Self::StartTapCheck},
      {"TRG_DC", nullptr, &Self::DirectDummyPlayer},
      {"TRG_DCJ", &Self::SetUpDummyJump, nullptr},
      {"TRG_GT", &Self::SetUpGuideTrail, nullptr},
      {"TRG_BB", &Self::SetUpBossBox, &Self::SetBossBoxAni},
      {"TRG_B2", nullptr, &Self::ClearBossKills},
  };
  // Whole codes are compared, so "TRG_T_JL" is never taken for "TRG_JL".
  const Kind* kind = std::ranges::find(kKinds, triggerCode, &Kind::code);
  if (kind == std::end(kKinds)) return;
  // Stored before the set-up step runs, so that step has the last word on the state.
  state.onFire = kind->onFire;
  if (kind->setUp) (this->*kind->setUp)();
}

}  // namespace tambrel
