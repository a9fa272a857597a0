#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "screens/social/ui_profile_score_bonus_data.h"

namespace tambrel {

class Label;

// One source of a score bonus group: its name and its amount. A while-ride source counts, and lights up, only with
// the ride on.
class UIContentUserProfileScoreBonus final : public Component {
  COMPONENT(UIContentUserProfileScoreBonus, Component);

 public:
  // "+12.3%", "+2 times", "+150"; empty for an unknown format.
  static std::string GetScoreBonusValueStr(int32_t formatType, float value);

  void RefreshData(const UIProfileScoreBonusData& row);
  void RefreshRideBonus(bool isRide);
  void Disable() { SetActive(false); }

 private:
  Ref<Label> lblScoreBonusName, lblScoreBonusValue;
  std::optional<UIProfileScoreBonusData> scoreBonusData;
};

}  // namespace tambrel
