/*
 * Declares a stage cell that keeps the stage it was last given, so that its look and its clicks
 * work from the same data.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class UICustomButton;
class UIEffect;
struct EpisodeStageData;
struct EpisodeStageDetailData;

// One stage in the chapter view's row: its kind, the missions done, and a larger look while it is selected.
class UIContentEpisodeStage final : public Component {
  COMPONENT(UIContentEpisodeStage, Component);

 public:
  void Init();
  void RefreshData(int episodeIndex, int stageIndex, std::shared_ptr<const EpisodeStageData> stage);
  void SetToggle(bool isSelected, bool withEffect);

  void OnCreate() override;

  Ref<UICustomButton> btnStage;
  Ref<Node> objDefault;
  Ref<Image> sprStage;
  std::vector<Ref<Node>> objMissions;
  Ref<UICustomButton> btnSelected;
  Ref<Node> objSelected;
  Ref<Image> sprRunner;
  Ref<Image> sprSelectedStage;
  Ref<Image> sprType;
  Ref<Label> lblType;
  std::vector<Ref<Node>> objSelectedMissions;
  Ref<UIEffect> uiEffect;
  Ref<Animator> animator;

  int episodeIndex = 0;
  int stageIndex = 0;
  // Shared, so the stage stays alive while this cell shows it, whatever the giver does with its
  // own pointer.
  std::shared_ptr<const EpisodeStageData> stageData;
  // Borrowed from the game tables and found by the stage's id; null while no stage is set.
  const EpisodeStageDetailData* stageDetailData = nullptr;

 private:
  bool IsLocked() const;
};

}  // namespace tambrel
