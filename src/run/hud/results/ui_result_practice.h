#pragma once

#include <optional>
#include <vector>

#include "core/web/state/practice_data.h"
#include "engine/scene/task.h"
#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class UICustomButton;
class UIEffect;
class Panel;
struct P_Popup;
struct PracticeDetailData;

// One mission of the practice result: its goal, its star and its reward. A mission this run has met fills its star,
// turns its goal gold and hands over its reward.
class UIResultPracticeMission final : public Component {
  COMPONENT(UIResultPracticeMission, Component);

 public:
  void RefreshData(const PracticeMissionData& mission, const PracticeDetailData& detailData);
  // Only a mission that this run completed.
  void StartMissionCompleteAnimation();

 private:
  Task MissionCompleteAnimationProcess();

  Ref<Image> sprStar;
  Ref<Image> sprStarComplete;
  Ref<Label> lblMission;
  Ref<Panel> uiPanelReward;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<UIEffect> uiEffectReward;

  std::optional<PracticeMissionData> missionData;
  TaskSlot completion{this};
};

// The result of a practice run: the value the run reached and the stage's missions, whose completions play one after
// another. It leads to the lobby, or straight into the same stage again.
class UIResultPractice final : public UIResultBase {
  COMPONENT(UIResultPractice, UIResultBase);

 public:
  void Open() override;
  void OnStart() override;

  // Raised by the appear clip.
  void OnCompleteMissionIcon();
  void OnCompleteAppear();
  void StartEffect(int index);

 private:
  Task MissionCompleteAnimationProcess();
  void OnClickNext();
  void OnClickPlay();
  void OnCompletePlayPractice();
  void OnErrorPlayPractice(const P_Popup& popup);

  Ref<Label> lblTitle, lblClose, lblStartGame, lblDailyGold;
  Ref<Image> sprMission;
  Ref<Label> lblMission, lblMissionValue;
  std::vector<Ref<UIEffect>> uiEffectMissions;
  std::vector<Ref<UIResultPracticeMission>> uiMissions;
  Ref<UICustomButton> btnClose, btnStartGame;
  Ref<Animator> animator;

  int effectIndex = 0;
  const PracticeDetailData* practiceDetailData = nullptr;
  TaskSlot completions{this};
};

}  // namespace tambrel
