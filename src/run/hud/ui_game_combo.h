#pragma once

#include "run/hud/ui_game_object.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Image;
class Label;
class UIContinuityLabel;

// The count of a monster combo. It slides in from the left and stays for as long as the combo can grow. It also keeps
// the run's best combo.
class UIGameCombo final : public UIGameObject {
  COMPONENT(UIGameCombo, UIGameObject);

 public:
  void Init();
  void StartDisplay(int comboNum);
  void ComboUIOff();
  void Refresh();

 private:
  enum class Step { Idle, SlideIn, Hold, Nudge, SlideOut };

  void SetLook(bool isFever);
  void NextStep();
  void PlaceBody();
  void RefreshPop();
  void EndPop();

  Ref<Node> body;
  Ref<Label> lblCombo;
  Ref<Label> lblComboWord;
  Ref<Image> sprBack;
  Ref<UIContinuityLabel> comboContinuityLabel;
  GameTimeObject displayTimeObject;
  Step step = Step::Idle;
  // The number pops because it has just changed.
  bool isComboAnimation = false;
};

}  // namespace tambrel
