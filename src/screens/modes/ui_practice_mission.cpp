/*
 * Draws one mission line from two records: the player's mission gives the goal, reward and
 * completion, and the table row gives the wording. Completion picks the colour and shows either
 * the reward or the completed label, never both.
 */
#include "screens/modes/ui_practice_mission.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/practice_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/stage_rows.h"

namespace tambrel {
namespace {

constexpr uint32_t kDoneColor = 0x6E7498;
constexpr uint32_t kOpenColor = 0x36B1FF;
// The reward's right edge, with the label centred on its node.
constexpr float kRewardRight = 164;

}  // namespace

DEFINE_COMPONENT(UIPracticeMission) {
  FIELDS(sprDot, lblText, objReward, sprReward, lblReward, objComplete, lblComplete);
}

void UIPracticeMission::RefreshData(const PracticeMissionData& mission, const PracticeDetailData& row) {
  const Color color = Color::FromRgb(mission.isComplete ? kDoneColor : kOpenColor);
  sprDot->color = color;
  lblText->color = color;
  lblText->SetText(Format(TextDataManager::GetText(row.missionText), mission.goal));
  objReward->SetActive(!mission.isComplete);
  objComplete->SetActive(mission.isComplete);
  if (mission.isComplete) {
    lblComplete->SetText(TextDataManager::GetText("TEXT_COMMON_COMPLETE"));
    return;
  }
  sprReward->SetSprite(UIUtil::GetCurrencyIconSpriteName(mission.rewardType, false));
  lblReward->SetText("x" + Util::GetCommaString(mission.rewardCount));
  // The text must be set before this, as the position depends on its width. A label 40 wide is
  // centred at 164 - 20 = 144, so its right edge stays at 164 whatever the count.
  objReward->SetLocalPosition(kRewardRight - lblReward->Width() * 0.5f, 0);
}

}  // namespace tambrel
