#pragma once

#include <string>
#include <vector>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Label;
class Panel;
class UIContentEpisode;
class UIEpisodeChapter;

// The lobby's story screen: a row of episodes, four at a time, paged by a swipe. Opening one folds the others aside and
// slides in its chapters; back folds it again, and a second back leaves for the lobby.
class UIEpisodePanel final : public UIPanelBase {
  COMPONENT(UIEpisodePanel, UIPanelBase);

 public:
  // Empty, an episode, chapter or stage id to preselect, or "CLEAR@" and the id of a stage just cleared.
  void Open(const std::string& option);
  void GoBack();
  void ExpandEpisodeUI(int episodeIndex, int chapterIndex, int stageIndex);
  void FoldEpisodeUI();
  bool IsSelectedEpisode() const { return isSelectedEpisode; }
  // Presses and releases over the row.
  void Press(bool isPress);
  float GetRelativeValue() const;
  // True pages to the right, showing the next episode.
  void MoveEpisodeButtons(bool isRight);
  void MoveEpisodeButtonsImmediate();
  void RefreshEpisodesImmediate();
  void SetAnimation(bool value) { isAnimation = value; }

  void OnCreate() override;
  void Update() override;

  Ref<Label> lblTitle;
  Ref<UICustomButton> btnFold;
  std::vector<Ref<UIContentEpisode>> uiEpisodes;
  Ref<Node> objEpisodes;
  Ref<UIEpisodeChapter> uiEpisodeChapter;
  Ref<Node> objCover;
  // The clip of the row, as wide as the layouts' frame while no episode is open.
  Ref<Panel> rowClip;

  int totalEpisodeCount = 0;
  bool isSelectedEpisode = false;
  int selectedIndex = 0;
  int initEpisodeIndex = -1;
  int initEpisodeChapterIndex = -1;
  int initEpisodeStageIndex = -1;
  int firstEpisodeIndex = 0;
  bool isAnimation = false;
  float lastEventX = 0;
  // How far left of its 16:9 place the row stands now.
  float rowShift = 0;

 private:
  void ReadOption(const std::string& option);
  float ContainerX() const;
  Task BuildRow();
  Task PageRow();
  Task FoldProcess();

  TaskSlot rowBuilding{this};
  TaskSlot paging{this};
  TaskSlot folding{this};
};

}  // namespace tambrel
