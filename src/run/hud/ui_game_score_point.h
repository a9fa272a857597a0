#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "run/hud/ui_game_object.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Label;

// A score that rises from where it was earned.
class UIGameScorePoint final : public UIGameObject {
  COMPONENT(UIGameScorePoint, UIGameObject);

 public:
  enum class SCORE_TYPE { NORMAL, BONUS, NICE };

  void Init();
  void StartDisplay(SCORE_TYPE type, float score, Vec3 stagePoint, const Camera& stageCamera, float multiple);
  void Refresh();

 private:
  void SetStyle(SCORE_TYPE type, float score);
  void SetStep(float fontSize, const std::vector<Color>& colors);
  void SetMultiple(float multiple);

  Ref<Label> lblScorePoint;
  Ref<Label> lblBonus;
  Ref<Label> lblMultiple;
  // The top and the bottom colour of small, large and huge scores.
  std::vector<Color> colors_Step1;
  std::vector<Color> colors_Step2;
  std::vector<Color> colors_Step3;
  GameTimeObject rise;
};

}  // namespace tambrel
