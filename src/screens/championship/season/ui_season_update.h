#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class UIWidgetAlignHelper;

// The scores that reach the five leagues of one step.
class UIContentSeasonUpdateCutline final : public Component {
  COMPONENT(UIContentSeasonUpdateCutline, Component);

 public:
  static constexpr int kLeaguesPerGroup = 5;

  // Groups count from 0.
  void RefreshData(int groupIndex);

 private:
  Ref<Image> sprLeague;
  std::vector<Ref<Label>> lblLeagues;
  std::vector<Ref<Label>> lblCutlines;
};

// Announces a new season and lists its cut lines. Its clip plays as soon as it is shown.
class UISeasonUpdate final : public Component {
  COMPONENT(UISeasonUpdate, Component);

 public:
  void StartUpdateSeasonProcess();

 private:
  Task FillRows();
  void OnCompleteAppearCutline();
  void OnCompleteSeasonUpdate();

  Ref<Label> lblSeasonUpdate;
  Ref<Label> lblSeasonUpdateCutline;
  Ref<Label> lblSeasonUpdateCutlineDesc;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<ScrollView> uiScrollView;
  std::vector<Ref<UIContentSeasonUpdateCutline>> uiCutlines;
  TaskSlot filling{this};
};

}  // namespace tambrel
