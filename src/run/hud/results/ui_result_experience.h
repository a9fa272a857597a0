#pragma once

#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Label;
class TextureImage;
class UICustomButton;
class UIResultContinuityLabel;
class UIWidgetAlignHelper;

// The result of a trial run: the team that was lent with its awakening, and the score counting up for a second. It
// pays nothing; leaving goes back to the lobby, which opens where the trial was chosen.
class UIResultExperience final : public UIResultBase {
  COMPONENT(UIResultExperience, UIResultBase);

 public:
  void Open() override;
  // Shows the final score and the way out at once.
  void SkipAllProcess();

  void OnStart() override;

 private:
  void OnClickClose();

  Ref<Label> lblTitleText, lblTitleInfo;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<UICustomButton> btnSkip;
  Ref<UICustomButton> btnClose;
  Ref<Label> lblClose;
  Ref<TextureImage> textureIconChar, textureIconRide, textureIconPet, textureIconCap;
  Ref<Label> lblLevelChar, lblLevelRide, lblLevelPet, lblLevelCap;
  Ref<Label> lblScoreResultText;
  Ref<UIResultContinuityLabel> lblScore;

  double score = 0;
};

}  // namespace tambrel
