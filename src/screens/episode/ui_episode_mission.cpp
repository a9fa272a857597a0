/*
 * Fills one mission row in a fixed order: the goal, the look for done or open, then the reward. A
 * finished mission returns before its reward text is even split.
 */
#include "screens/episode/ui_episode_mission.h"

#include <string>
#include <vector>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

struct MissionLook {
  uint32_t icon;
  uint32_t label;
  float fontSize;
};

constexpr MissionLook kDone{0x2BB2FF, 0x079BF0, 19};
constexpr MissionLook kOpen{0xC5CBE0, 0x83899B, 16};

}  // namespace

DEFINE_COMPONENT(UIEpisodeMission) { FIELDS(sprIcon, lblMission, uiAlignReward, sprReward, lblReward, objComplete); }

void UIEpisodeMission::RefreshData(std::string_view mission, std::string_view missionReward, bool isComplete) {
  // A mission without a text leaves the label as it was.
  if (const std::string goal = UIUtil::GetEpisodeMissionText(mission); !goal.empty()) lblMission->SetText(goal);
  const MissionLook& look = isComplete ? kDone : kOpen;
  sprIcon->color = Color::FromRgb(look.icon);
  lblMission->color = Color::FromRgb(look.label);
  lblMission->fontSize = look.fontSize;
  uiAlignReward->SetActive(!isComplete);
  objComplete->SetActive(isComplete);
  if (isComplete) return;
  // "GOLD:50" gives the icon of GOLD and "x50"; with fewer than two parts, icon and amount stay
  // unchanged.
  const std::vector<std::string> reward = Split(missionReward, ':');
  if (reward.size() >= 2) {
    sprReward->SetSprite(UIUtil::GetCurrencyIconSpriteName(reward[0], false));
    lblReward->SetText("x" + reward[1]);
  }
  // Comes last, once the row's new icon and amount are set.
  uiAlignReward->Reposition();
}

}  // namespace tambrel
