#pragma once

#include <vector>

#include "core/web/state/game_data.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class UICustomGrid;

// One player's place in a term that has ended.
class UIContentChampionshipLastLeague final : public Component {
  COMPONENT(UIContentChampionshipLastLeague, Component);

 public:
  // `index` counts from 0.
  void RefreshData(int index, const GameUserData& user, bool isMe);
  void Disable() { SetActive(false); }

 private:
  Ref<Label> lblRanking;
  Ref<Label> lblUserName;
  Ref<Label> lblScore;
  Ref<Image> sprBackground;
};

// The final ranking of a term, scrolled to the player's own place.
class UILastLeagueRanking final : public Component {
  COMPONENT(UILastLeagueRanking, Component);

 public:
  // Best first.
  void RefreshRanking(SharedList<GameUserData> users);
  void Disable() { SetActive(false); }

 private:
  Task RefreshProcess();
  // -1 is no row.
  void ScrollToRow(int myIndex);

  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  Ref<UIContentChampionshipLastLeague> uilastLeagueSrc;
  std::vector<Ref<UIContentChampionshipLastLeague>> uiContents;
  SharedList<GameUserData> userDatas;
  TaskSlot refreshing{this};
};

}  // namespace tambrel
