/*
 * Draws one bonus source and formats amounts, both for itself and for the group's sum. RefreshData
 * keeps a copy of the source, which RefreshRideBonus later uses to switch between the ride's
 * amount and zero without being given the data again.
 */
#include "screens/social/ui_content_user_profile_score_bonus.h"

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr char kPlainColor[] = "7F8598FF";
constexpr char kRideColor[] = "ff6000";

}  // namespace

DEFINE_COMPONENT(UIContentUserProfileScoreBonus) { FIELDS(lblScoreBonusName, lblScoreBonusValue); }

std::string UIContentUserProfileScoreBonus::GetScoreBonusValueStr(int32_t formatType, float value) {
  switch (formatType) {
    case UIProfileScoreBonusData::PERCENTAGE: return Format("+{0}%", ToText(value, "0.#"));
    case UIProfileScoreBonusData::MULTIPLY:
      return Format("+{0} {1}", ToText(value, "0.#"),
                    TextDataManager::GetText("POPUP_PROFILE_BONUS_SOURCE_FORMAT_MULTIPLY"));
    // Half up, truncated toward zero.
    case UIProfileScoreBonusData::ADD: return Format("+{0}", MathDatas::RoundToInt(value));
    default: return {};
  }
}

void UIContentUserProfileScoreBonus::RefreshData(const UIProfileScoreBonusData& row) {
  scoreBonusData = row;
  SetActive(true);
  lblScoreBonusName->SetText(row.name);
  // A while-ride source starts with the ride off, so its colours and its zero amount are set by
  // the ride path instead of the lines below.
  if (row.isWhileRide) {
    RefreshRideBonus(false);
    return;
  }
  lblScoreBonusName->color = Util::HexToColor(kPlainColor);
  lblScoreBonusValue->color = Util::HexToColor(kPlainColor);
  lblScoreBonusValue->SetText(GetScoreBonusValueStr(row.formatType, row.value));
}

void UIContentUserProfileScoreBonus::RefreshRideBonus(bool isRide) {
  // Sources that do not depend on the ride ignore the switch, as does a row that has not been
  // given data yet.
  if (!scoreBonusData || !scoreBonusData->isWhileRide) return;
  const Color color = Util::HexToColor(isRide ? kRideColor : kPlainColor);
  lblScoreBonusName->color = color;
  lblScoreBonusValue->color = color;
  // The stored value stays untouched; with the ride off zero is formatted in its place, in the
  // same format.
  lblScoreBonusValue->SetText(GetScoreBonusValueStr(scoreBonusData->formatType, isRide ? scoreBonusData->value : 0));
}

}  // namespace tambrel
