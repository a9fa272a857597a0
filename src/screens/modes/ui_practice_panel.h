#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Animator;
class Label;
class UIPracticeButton;
class UIWidgetAlignHelper;

// Offers the three kinds of practice, each with the stars earned over its stages.
class UIPracticePanel : public UIPanelBase {
  COMPONENT(UIPracticePanel, UIPanelBase);

 public:
  void Open(bool isAnimation);
  void RefreshPanel() override;

  void OnStart() override;

 private:
  void OnClickPractice(Ref<UIPracticeButton> button);
  void OnClickSkip();
  // Called by the appear clip, for the buttons from left to right.
  void FlipButton(int index);
  // Called by the clip of the end state.
  void ShowAllButtons();
  void CoverAllButtons();

  Ref<Label> lblTitle;
  Ref<UIPracticeButton> uiPracticeHurdle;
  Ref<UIPracticeButton> uiPracticeCharacter;
  Ref<UIPracticeButton> uiPracticePattern;
  Ref<UICustomButton> btnSkip;
  Ref<Animator> animator;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<Label> lblDesc;
};

}  // namespace tambrel
