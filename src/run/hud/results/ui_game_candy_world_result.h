#pragma once

#include <vector>

#include "core/app/math_datas.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UIResultContinuityLabel;

// Sums up a ride through the candy world while the run goes on, and grants its bonus.
class UIGameCandyWorldResult final : public Component {
  COMPONENT(UIGameCandyWorldResult, Component);

 public:
  void Init();
  void ShowResult();

 private:
  Task MoveProcess();
  Task Slide(MathDatas::EASING easing, float fromX, float toX);

  Ref<Node> objScore, objTotalScore;
  Ref<Label> lblScoreText, lblDistanceText, lblDistanceBonusText, lblTotalScoreText;
  Ref<Label> lblScore, lblDistance, lblBonus;
  Ref<UIResultContinuityLabel> lblTotalScore;
  // One mark for each grade.
  std::vector<Ref<Node>> objCandyWorldDistanceGrades;
};

}  // namespace tambrel
