#pragma once

#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class UIEffect;

// Asked once, on the story's second stage after the first run: back to the lobby, or on with the story. The back key
// does nothing while it is open.
class UIPopupBeginnerGuideEpisode final : public UIPopupBase {
  COMPONENT(UIPopupBeginnerGuideEpisode, UIPopupBase);

 public:
  static Ref<UIPopupBeginnerGuideEpisode> Instance() { return WindowInstance<UIPopupBeginnerGuideEpisode>(); }

  // Never offered again once it has opened, whatever the answer.
  void Open();
  void CloseByEscape() override {}

  void OnStart() override;

  Ref<Label> lblTitle;
  // As many texts as there are labels.
  std::vector<Ref<Label>> lblTexts;
  Ref<UICustomButton> btnNo;
  Ref<UICustomButton> btnYes;
  Ref<UICustomButton> btnBack;
  Ref<UICustomButton> btnStart;
  Ref<Label> lblStart;
  Ref<UIEffect> uiEffectBack;
  Ref<UIEffect> uiEffectStart;

 private:
  void HideQuestion();
  void OnClickNo();
  void OnClickYes();
  void OnClickBack();
  void OnClickStart();
};

}  // namespace tambrel
