// Points that a party member has given: shown in place of the score, then counted into it.
#include "run/hud/ui_game_score_info.h"

#include <utility>

#include "core/app/util.h"
#include "engine/widgets/label.h"
#include "run/hud/ui_continuity_label.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

constexpr std::string_view kStageClear = "STAGE_CLEAR";
constexpr float kHoldSec = 2;
constexpr float kCountSec = 1;

std::string LineText(std::string_view fromCode, int64_t points) {
  return Format(fromCode == kStageClear ? "[D1ABF9FF]CLEAR BONUS[-] +{0}" : "[D1ABF9FF]PARTY BONUS[-] +{0}",
                Util::GetCommaString(points));
}

}  // namespace

// An entry keeps the points and the total after them as floats, as they are shown.
void UIGameScoreInfo::SetEarnedBonus(std::string fromCode, double bonusPoint) {
  const auto points = static_cast<float>(bonusPoint);
  const auto total = static_cast<float>(points + GamePlay::Instance()->scoreData.GetTotalScore());
  earnedBonusList.push_back({std::move(fromCode), points, total});
  if (isAddBonusScoreEffect || !IsActiveInHierarchy()) return;
  isAddBonusScoreEffect = true;
  earnedBonus.Restart(SetEarnedBonusProcess());
}

// Entries that come during the display join its run. The hold and the count run on the timer that the rate's
// breakdowns share, so a breakdown that starts meanwhile cuts them short or draws them out.
Task UIGameScoreInfo::SetEarnedBonusProcess() {
  for (size_t index = 0; index < earnedBonusList.size(); ++index) {
    ShowEarnedBonus(earnedBonusList[index]);
    for (earnedBonusTime.StartTime(kHoldSec); !earnedBonusTime.IsEndTime();) co_await NextFrame();
    objMainScore->SetActive(true);
    objEarnedBonus->SetActive(false);
    co_await CountEarnedBonus(earnedBonusList[index]);
  }
  earnedBonusList.clear();
  isAddBonusScoreEffect = false;
}

void UIGameScoreInfo::ShowEarnedBonus(const EarnedBonus& bonus) {
  objMainScore->SetActive(false);
  objEarnedBonus->SetActive(true);
  const bool isClearBonus = bonus.fromCode == kStageClear;
  lblStageClear->SetActive(isClearBonus);
  uiScoreBonusFace->SetActive(!isClearBonus);
  if (!isClearBonus) uiScoreBonusFace->SetData(bonus.fromCode, "");

  const auto points = ToInt<int64_t>(bonus.points);
  lblEarnedBonus->SetText(Format("+{0}", Util::GetCommaString(points)));
  lblEarnedBonusSub->SetText(LineText(bonus.fromCode, points));
  lblEarnedBonusSub->GetNode().SetLocalPosition(kLineX, EarnedBonusLineY());
  objEarnedBonusBody->SetLocalX(
      static_cast<float>(ToInt(lblEarnedBonusText->Width()) - ToInt(lblEarnedBonus->Width())) * 0.5f);
}

// Clear of a guild's line.
float UIGameScoreInfo::EarnedBonusLineY() const {
  if (!isAddGuildBuffBonusEffect) return kFirstLineY;
  const Label& guildLine = lblGuildCharBonusSub->Text().empty() ? *lblGuildRegionBonusSub : *lblGuildCharBonusSub;
  const bool isTaken = !guildLine.Text().empty() && guildLine.GetNode().LocalPosition().y >= kFirstLineY;
  return isTaken ? kFirstLineY - kLineHeight : kFirstLineY;
}

// The line counts down as the total climbs, and the score label then rolls on to the score from where this left it.
Task UIGameScoreInfo::CountEarnedBonus(EarnedBonus bonus) {
  const float before = bonus.total - bonus.points;
  for (earnedBonusTime.StartTime(kCountSec, -bonus.points, bonus.points);; co_await NextFrame()) {
    const float left = earnedBonusTime.GetEaseInValue(1);
    const auto shownLeft = ToInt<int64_t>(left + 0.5f);
    if (earnedBonusTime.IsEndTime() || shownLeft < 1) break;
    lblEarnedBonusSub->SetText(LineText(bonus.fromCode, shownLeft));
    const double score = before + (bonus.points - left);
    lblTotalScore->RefreshToSocre(score);
    lblTotalScore->SetNowScore(score);
  }
  lblEarnedBonusSub->SetText("");
}

}  // namespace tambrel
