/*
 * Declares the settings page, which keeps no copy of the options: the widgets show them, and the
 * handlers write them back.
 */
#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class Slider;
class UIPopupOptionToggle;

// The options' page of volumes and settings.
class UIOptionGamePage final : public Component {
  COMPONENT(UIOptionGamePage, Component);

 public:
  // Shows what is stored.
  void Refresh();

  void OnStart() override;

 private:
  // The OnChoose handlers get the zero-based index of the tapped button, and only when it differs
  // from the present choice.
  void OnChooseVideoGuide(int index);
  void OnChooseResolution(int index);
  void OnChooseSkillButtonDirection(int index);
  void OnChoosePush(int index);
  void OnChooseHardLanding(int index);
  void OnDragFinishedBGM();
  void OnDragFinishedSFX();

  Ref<Label> lblBGM;
  Ref<Label> lblSFX;
  Ref<Slider> sldBGM;
  Ref<Slider> sldSFX;
  // Language and performance have no handler above, as both go through a shared
  // confirm-and-restart callback.
  Ref<UIPopupOptionToggle> tgLanguage;
  Ref<UIPopupOptionToggle> tgVideoGuide;
  Ref<UIPopupOptionToggle> tgPerformance;
  Ref<UIPopupOptionToggle> tgResolution;
  Ref<UIPopupOptionToggle> tgSkillButtonDirection;
  Ref<UIPopupOptionToggle> tgPush;
  Ref<UIPopupOptionToggle> tgSkillButtonHardLanding;
};

}  // namespace tambrel
