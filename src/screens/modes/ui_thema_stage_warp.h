#pragma once

#include <vector>

#include "core/resources/game_tables.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UIEffect;
class UIPageButton;

// Chooses the stage at which a thema run starts; a run covers it and the two after it. Every league may start as far
// as the eighth stage. The choice is kept in the settings, one for every thema.
class UIThemaStageWarp final : public Component {
  COMPONENT(UIThemaStageWarp, Component);

 public:
  static constexpr int kLimitedStage = 7;

  void Init();
  // From 0.
  int selectedStage() const { return _selectedStage; }
  static int GetMaximumPlayableStage(int /*league*/) { return kLimitedStage; }
  void OnClickInfo() {}

  void OnStart() override;

 private:
  void RefreshSelectedStage(bool isNext);
  void RefreshData();

  Ref<Label> lblTitleText;
  Ref<Label> lblScoreBonusText;
  Ref<Label> lblGoldBonusText;
  Ref<Label> lblScoreBonus;
  Ref<Label> lblGoldBonus;
  Ref<Label> lblStage;
  Ref<UIPageButton> btnPrev;
  Ref<UIPageButton> btnNext;
  Ref<UIEffect> warpEff;

  int _selectedStage = 0;
  int _limitedStage = kLimitedStage;
  std::vector<ChampionshipData> championshipDatas;
};

}  // namespace tambrel
