// The HUD's parts that are only declared so far.
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "hud/results/ui_game_candy_world_result.h"
#include "hud/results/ui_result_base.h"
#include "hud/results/ui_result_championship.h"
#include "hud/results/ui_result_experience.h"
#include "hud/results/ui_result_thema_run.h"
#include "hud/ui_continuity_label.h"
#include "hud/ui_game_character_info.h"
#include "hud/ui_game_mini_map.h"
#include "hud/ui_game_open_box.h"
#include "hud/ui_game_ride_open_label.h"
#include "hud/ui_game_score_info.h"
#include "hud/ui_game_skill.h"
#include "hud/ui_getting_item_info.h"
#include "hud/ui_guide_popup.h"
#include "hud/ui_speechbubble.h"
#include "hud/ui_tutorial.h"
#include "hud/ui_video_guide_popup.h"
#include "screens/championship/ui_game_waiting_info.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {

// PENDING: HUD gauges
DEFINE_COMPONENT(UIGameCharacterInfo) { FIELDS(lblGold); }

// PENDING: HUD gauges
DEFINE_COMPONENT(UIGameScoreInfo) {}

// PENDING: HUD gauges
DEFINE_COMPONENT(UIGameMiniMap) {}

// PENDING: HUD gauges
DEFINE_COMPONENT(UIGameSkill) {
  FIELDS(objTutoiral, sprSkillbtn01, barSkillGauge, barSubSkillGauge, lblSkillCount, effect_skill_on, effect_skill_off);
}

// PENDING: HUD gauges
DEFINE_COMPONENT(UIGettingItemInfo) {}

// PENDING: HUD gauges
DEFINE_COMPONENT(UIGameRideOpenLabel) {}

// PENDING: results
DEFINE_COMPONENT(UIGameCandyWorldResult) {}

// PENDING: results
DEFINE_COMPONENT(UIResultBase) {}

// PENDING: results
DEFINE_COMPONENT(UIResultChampionship) {}

// PENDING: thema runs
DEFINE_COMPONENT(UIResultThemaRun) {}

// PENDING: trial runs
DEFINE_COMPONENT(UIResultExperience) {}

// PENDING: races
DEFINE_COMPONENT(UIGameWaitingInfo) {}

// PENDING: boss stages
DEFINE_COMPONENT(UIGameOpenBox) {}

// PENDING: tutorials
DEFINE_COMPONENT(UITutorial) {}

// PENDING: guides
DEFINE_COMPONENT(UIGuidePopup) {}

// PENDING: video guides
DEFINE_COMPONENT(UIVideoGuidePopup) {}

// PENDING: speech bubbles
DEFINE_COMPONENT(UISpeechbubble) {}

}  // namespace tambrel
