#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/play_setting.h"
#include "engine/scene/task.h"
#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class Panel;
class UICustomButton;
class UIEffect;
class UIPreviewEpisodeResult;
class UIShareScreenShot;
struct EpisodeStageData;
struct EpisodeStageDetailData;

// One mission of an episode stage's result: its goal, its reward and a mark once it is done. A mission this run has
// done stamps its mark, turns its goal blue and hands over its reward; one done before shows so at once.
class UIResultEpisodeMission final : public Component {
  COMPONENT(UIResultEpisodeMission, Component);

 public:
  void RefreshData(const std::string& mission, const std::string& missionReward, bool complete,
                   bool completeBeforePlayGame);
  // Only a mission that this run completed.
  void StartMissionCompleteAnimation();

 private:
  Task MissionCompleteAnimationProcess();

  Ref<Image> sprIcon;
  Ref<Image> sprIconComplete;
  Ref<Label> lblMission;
  Ref<Panel> uiPanelReward;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<UIEffect> uiEffectReward;

  bool isComplete = false;
  bool isCompleteBeforePlayGame = false;
  TaskSlot completion{this};
};

// The result of an episode stage: its missions and their rewards, the gold of the run, the stage's character with a
// word for how it went, the shields that a replay brings, and the ways back to the lobby or into the stage again.
class UIResultEpisode final : public UIResultBase {
  COMPONENT(UIResultEpisode, UIResultBase);

 public:
  void Open() override;
  void OnStart() override;

  // Raised by the appear clip once the rows are in place.
  void OnCompleteMissionAppear();
  void OnCompleteCurrency();
  void RefreshNpcText();
  // The character's line for so many missions done: the first with none, the last once the lines run out.
  static std::string NpcLine(const std::string& npcText, int completeMissions);

 private:
  Task MissionCompleteAnimationProcess();
  void ShowBonusShield();
  void OnClickClose();
  void OnClickPlay();
  void OnCompletePlayEpisode();

  Ref<Label> lblTitle;
  std::vector<Ref<UIResultEpisodeMission>> uiMissions;
  Ref<Label> lblGoldText, lblGold;
  Ref<Image> sprGold;
  Ref<UICustomButton> btnClose;
  Ref<Label> lblClose;
  Ref<UICustomButton> btnStartGame;
  Ref<Label> lblStartGame;
  Ref<Label> lblDailyGold;
  Ref<Node> objBonusShield;
  Ref<Label> lblBonusShield;
  Ref<Image> sprBonusShieldBackground;
  std::vector<Ref<Node>> objBonusShieldArr;
  Ref<Animator> animator;
  Ref<UIPreviewEpisodeResult> uiPreview;
  Ref<Label> lblNPCName, lblNPCText;
  Ref<UIShareScreenShot> uiShareScreenShot;

  std::shared_ptr<EpisodeStageData> stageData;
  const EpisodeStageDetailData* stageDetailData = nullptr;
  PlaySetting playSetting;
  TaskSlot completions{this};
};

}  // namespace tambrel
