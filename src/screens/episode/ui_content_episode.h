#pragma once

#include "engine/widgets/pointer_target.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class Slider;
class UICustomButton;
class UIEffect;

// One episode in the story screen's row: its title, number, picture and progress.
class UIContentEpisode final : public UIMovingPanel {
  COMPONENT(UIContentEpisode, UIMovingPanel);

 public:
  void RefreshData(int episodeIndex);
  void RefreshEpisodeProgress();
  void HideWidgets() { ShowWidgets(false); }
  void ShowWidgets() { ShowWidgets(true); }
  void StartInitAnimation();
  // Where it goes while another episode, or this one, is open; with R the row's offset.
  void GoLeft();
  void GoSelected();
  void GoRight();
  void GoBack();

  void OnCreate() override;

  Ref<Animator> animator;
  Ref<Label> lblTitle;
  Ref<Label> lblIndex;
  Ref<Image> sprCharacter;
  Ref<Label> lblProgress;
  Ref<Label> lblPercentage;
  Ref<Slider> sldProgress;
  Ref<UICustomButton> btnEpisode;
  Ref<UIEffect> uiEffect;
  int index = 0;
  Vec3 originPos{0};

 private:
  void ShowWidgets(bool isShown);
  void GoTo(float x);
};

// A touch area over the episode row that tells the screen of every press and release on it.
class UIEpisodeDetector final : public Component, public PointerTarget {
  COMPONENT(UIEpisodeDetector, Component);

 public:
  void OnPress(const Touch& touch, bool pressed) override;
};

}  // namespace tambrel
