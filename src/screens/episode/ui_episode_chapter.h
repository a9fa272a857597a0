#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/episode_data.h"
#include "core/web/state/play_setting.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class TweenScale;
class UICustomButton;
class UIContentEpisodeStage;
class UIEpisodeChapterActor;
class UIEpisodeChapterReward;
class UIEpisodeChapterTab;
class UIEpisodeMission;
class UIEpisodeUnlock;
struct EpisodeChapterDetailData;
struct EpisodeStageDetailData;

// The open episode's chapters: a tab for each, the chosen chapter's stages in a row, the selected stage's cast,
// missions or boss, the chapter's three rewards and the start. A locked chapter shows how to open it instead.
class UIEpisodeChapter final : public UIMovingPanel {
  COMPONENT(UIEpisodeChapter, UIMovingPanel);

 public:
  // The one in the lobby's episode screen, if there is one.
  static Ref<UIEpisodeChapter> Instance();

  void Init();
  // -1 for the chapter or the stage chooses it.
  void ShowChapter(int episodeIndex, int chapterIndex, int stageIndex);
  void HideChapter();
  void RefreshChapter(int chapter, int stageIndex);
  void RefreshChapter() { RefreshChapter(selectedChapter, -1); }
  void RefreshChapterFromTab(int chapter);
  void SelectStage(int index, bool withEffect);
  void RefreshAfterUnlockChapter();
  void RefreshAfterReceiveReward();

  // ---- Starting the selected stage (ui_episode_chapter_start.cpp)

  // Plays the selected stage's lobby dialogues, asks the server to start it, then tells a story stage in the lobby or
  // runs the stage.
  void OnClickStart();

  void OnCreate() override;

  Ref<Node> objBody;
  Ref<Label> lblChapter;
  Ref<Label> lblChapterSub;
  Ref<Label> lblChpterDifficulty;
  Ref<Image> sprChpterDifficulty;
  Ref<UIEpisodeUnlock> uiEpisodeUnlock;
  Ref<Node> objChapterInfo;
  Ref<ScrollView> uiScrollViewStage;
  std::vector<Ref<UIContentEpisodeStage>> uiEpisodeStages;
  Ref<Node> objDummy;
  Ref<Label> lblChapterReward;
  std::vector<Ref<UIEpisodeChapterReward>> uiChapterReward;
  Ref<Label> lblStageDesc;
  Ref<Node> objActor;
  Ref<Label> lblActor;
  std::vector<Ref<UIEpisodeChapterActor>> uiChapterActors;
  Ref<Node> objMission;
  Ref<Label> lblMission;
  std::vector<Ref<UIEpisodeMission>> uiEpisodeMissions;
  Ref<Node> objBoss;
  Ref<Label> lblBoss;
  Ref<Image> sprBoss;
  Ref<Label> lblLevel;
  Ref<Label> lblBossDesc;
  std::vector<Ref<UIEpisodeChapterTab>> uiEpisodeTabs;
  Ref<UIMovingPanel> objStartButton;
  Ref<UICustomButton> btnStart;
  Ref<Label> lblStart;
  Ref<Label> lblDailyGold;
  Ref<TweenScale> uiTweenerStartButton;

  std::vector<std::shared_ptr<EpisodeChapterData>> chapterDatas;
  std::shared_ptr<EpisodeChapterData> nowChapterData;
  const EpisodeChapterDetailData* nowChapterDetailData = nullptr;
  std::vector<std::shared_ptr<EpisodeStageData>> stageDatas;
  std::shared_ptr<EpisodeStageData> nowStageData;
  const EpisodeStageDetailData* nowStageDetailData = nullptr;
  int selectedEpisode = 0;
  int selectedChapter = -1;
  int initStageIndex = -1;
  PlaySetting playSetting;

 private:
  void OnShown();
  void RefreshTabs();
  void StartRewardEffects();
  void StopRewardEffects();
  void ShowStartButton(bool isShown);
  void OpenCardsGained();
  Task BuildTabs();
  Task AnimateTabs();
  Task BuildStages();

  // The steps of a start, in order; each is the completion of the one before.
  void OnCompleteOutGameDialogue();
  void OnCompleteDialogue();
  void OnCompletePlayEpisode();
  void OnCompleteCubeTransition();
  std::string SpeakerId() const;

  TaskSlot tabBuilding{this};
  TaskSlot tabAnimation{this};
  TaskSlot stageBuilding{this};
};

}  // namespace tambrel
