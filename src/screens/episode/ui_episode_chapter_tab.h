#pragma once

#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

class Animator;
class Image;
class Label;

// One chapter of the open episode, in the column of tabs beside the chapter view.
class UIEpisodeChapterTab final : public UICustomToggle {
  COMPONENT(UIEpisodeChapterTab, UICustomToggle);

 public:
  // `index` counts from 0. A locked chapter shows its lock in place of its number.
  void RefreshData(int index, bool isLock, bool isLast, bool isBadge);
  void SetToggle(bool isOn);
  void StartInitAnimation();

  void OnCreate() override;

  int chapter = 0;
  bool isLock = false;

  Ref<Animator> animator;
  Ref<Image> sprBackground;
  Ref<Label> lblChapter;
  Ref<Image> sprLock;
  Ref<Image> sprLine;
  Ref<Node> objBadge;
};

}  // namespace tambrel
