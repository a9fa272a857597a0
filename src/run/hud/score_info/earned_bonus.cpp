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

void UIGameScoreInfo::SetEarnedBonus(std::string fromCode, double bonusPoint) {
  earnedBonusList.push_back({std::move(fromCode), bonusPoint, GamePlay::Instance()->scoreData.GetTotalScore()});
  if (isAddBonusScoreEffect || !IsActiveInHierarchy()) return;
  isAddBonusScoreEffect = true;
  earnedBonus.Restart(SetEarnedBonusProcess());
}

Task UIGameScoreInfo::SetEarnedBonusProcess() {
  for (size_t index = 0; index < earnedBonusList.size(); ++index) {
    ShowEarnedBonus(earnedBonusList[index]);
    co_await StageSeconds(kHoldSec);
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
  objEarnedBonusBody->SetLocalX((lblEarnedBonusText->Width() - lblEarnedBonus->Width()) / 2);
}

// Clear of a guild's line.
float UIGameScoreInfo::EarnedBonusLineY() const {
  if (!isAddGuildBuffBonusEffect) return kFirstLineY;
  const Label& guildLine = lblGuildCharBonusSub->Text().empty() ? *lblGuildRegionBonusSub : *lblGuildCharBonusSub;
  const bool isTaken = !guildLine.Text().empty() && guildLine.GetNode().LocalPosition().y >= kFirstLineY;
  return isTaken ? kFirstLineY - kLineHeight : kFirstLineY;
}

Task UIGameScoreInfo::CountEarnedBonus(EarnedBonus bonus) {
  // The points and the total are kept as they came, not read back from text as 32-bit floats: without this a total
  // past 16,777,216 would end some points off the score. The count has a timer of its own, for the same reason: were
  // it shared with the rate's breakdowns, one started meanwhile would restart it and throw the shown total off.
  GameTimeObject count;
  for (count.StartTime(kCountSec, -1, 1); !count.IsEndTime(); co_await NextFrame()) {
    const double left = bonus.points * count.GetEaseInValue(1);
    const auto shownLeft = ToInt<int64_t>(left + 0.5);
    if (shownLeft < 1) break;
    lblEarnedBonusSub->SetText(LineText(bonus.fromCode, shownLeft));
    const double score = bonus.scoreBefore + (bonus.points - left);
    lblTotalScore->RefreshToSocre(score);
    lblTotalScore->SetNowScore(score);
  }
  lblEarnedBonusSub->SetText("");
}

}  // namespace tambrel
