#pragma once

#include <vector>

#include "core/resources/game_tables.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;
class Tween;
class UIEffect;
class UIPageButton;

// Chooses the stage at which a run starts, as far as the player's league allows. The choice is kept in the settings.
class UIChampionshipStageWarp final : public Component {
  COMPONENT(UIChampionshipStageWarp, Component);

 public:
  static constexpr int MAXIMUM_AVAILABLE_STAGE = 8;

  void Init();
  // From 0.
  int SelectedStage() const { return selectedStage; }

  void OnStart() override;

 private:
  int GetMaximumPlayableStage() const;
  void RefreshSelectedStage(bool isNext);
  void RefreshData();

  Ref<Label> lblTitleText;
  Ref<Label> lblRequirementText;
  Ref<Label> lblScoreBonusText;
  Ref<Label> lblGoldBonusText;
  Ref<Label> lblRequirement;
  Ref<Label> lblScoreBonus;
  Ref<Label> lblGoldBonus;
  Ref<Label> lblStage;
  Ref<UIPageButton> btnPrev;
  Ref<UIPageButton> btnNext;
  // Draws the eye to a later stage that is open.
  Ref<Tween> uiTweenerNext;
  Ref<UIEffect> warpEff;

  int selectedStage = 0;
  int limitedStage = 0;
  std::vector<ChampionshipData> championshipDatas;
};

}  // namespace tambrel
