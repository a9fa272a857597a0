#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/social/ui_profile_score_bonus_data.h"

namespace tambrel {

class BoxCollider;
class Image;
class Label;
class UICustomGrid;
class UICustomToggle;
class UIContentUserProfileScoreBonus;

// One ability group of the score bonus breakdown: its name and sum on a bar that a tap folds open, and below it the
// sources that make up the sum. It starts folded.
class UIContentUserProfileScoreBonusGroup final : public Component {
  COMPONENT(UIContentUserProfileScoreBonusGroup, Component);

 public:
  static constexpr float FOLD_SEC = 0.3f;
  // The bar's height, and the width of the touch area.
  static constexpr float kFoldedHeight = 45;
  static constexpr float kWidth = 450;

  // Keeps the rows whose value is above 0.
  void Init(const std::string& nameKey, const std::vector<UIProfileScoreBonusData>& rows);
  void RefreshScoreBonus(bool isRideOn);
  void ToggleFold();
  void FoldImmediate();
  void SetFoldDatas(bool isFold);
  void Disable() { SetActive(false); }

  bool IsFolded() const { return isFolded; }
  bool IsFolding() const { return isFolding; }
  float SizeY() const { return sizeY; }
  // The height that it takes in the list now.
  float CurrentHeight() const;

  void OnStart() override;

 private:
  void OnClickFold();
  void SetTouchHeight(float height);
  void Relayout();
  Task FillRows();
  Task FoldProcess();

  Ref<Image> sprFoldBackground;
  Ref<BoxCollider> boxCollider;
  Ref<Label> lblScoreBonusGroupName, lblScoreBonusGroupValue;
  Ref<UICustomToggle> tgFold;
  Ref<Node> objFold;
  // The template is the first.
  std::vector<Ref<UIContentUserProfileScoreBonus>> uiScoreBonuses;

  std::vector<UIProfileScoreBonusData> scoreBonusDatas;
  bool isContainWhileRide = false;
  bool isFolded = true;
  bool isFolding = false;
  float sizeY = kFoldedHeight;
  int32_t formatType = UIProfileScoreBonusData::PERCENTAGE;
  float startTime = 0, endTime = 0, timeRate = 0;
  float startValue = 0, endValue = 0, startScale = 0, endScale = 0;
  TaskSlot filling{this};
  TaskSlot folding{this};
};

}  // namespace tambrel
