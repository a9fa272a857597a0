#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class CenterOnChild;
class ScrollView;
class UIContentExperience;
class UIEffect;
class WrapContent;

// A trial picker: a strip of values that the player drags, whose value at rest in the middle is the choice. It tells
// the trial popup each value that it centres.
class UIExperienceController final : public Component {
  COMPONENT(UIExperienceController, Component);

 public:
  // Shows the values from the first, with the selected one centred.
  void RefreshData(std::vector<int> values, int selected);
  void RefreshContents();

  void OnCreate() override;

 private:
  Task RefreshContentsProcess();
  void AddRow();
  void OnDragStarted();
  void OnCenter(Ref<Node> centered);

  Ref<ScrollView> uiScrollView;
  Ref<WrapContent> uiWrapContent;
  Ref<CenterOnChild> uiCenterOnChild;
  // The template holds the first; the others are copies of it, kept for later openings.
  std::vector<Ref<UIContentExperience>> uiContents;
  Ref<UIEffect> uiEffectBackground;

  std::vector<int> datas;
  int selectedData = 0;
};

}  // namespace tambrel
