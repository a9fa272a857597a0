/*
 * Declares a popup that shows one of three rankings at a time. Open fills the list members,
 * RefreshData picks the tab, and a task held in the filling slot prepares that tab's scroll, which
 * then calls back for the content of its rows.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class UIContentFriend;
class UIContentGuild;
class UICustomToggle;
class UIRecycleScroll;
struct GameUserData;
struct GuildData;

// The server's best hundred: this term's championship, the first season's bests, and the guilds.
class UIPopupTop100 final : public UIPopupBase {
  COMPONENT(UIPopupTop100, UIPopupBase);

 public:
  // The values index the toggles and the text table in the source file, so a new tab needs a place
  // in both, in the same order, and a case in RefreshData.
  enum class State : std::int32_t { Championship = 0, ChampionshipSeason = 1, Guild = 2 };

  static Ref<UIPopupTop100> Instance() { return WindowInstance<UIPopupTop100>(); }

  // The lists are copies of the player's state, taken now.
  void Open();
  // Redraws from the lists already held and does not fetch them again.
  void RefreshData(State tab);
  void OnClickChampionship() { RefreshData(State::Championship); }
  void OnClickChampionshipSeason() { RefreshData(State::ChampionshipSeason); }
  void OnClickGuild() { RefreshData(State::Guild); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshTabs();
  void RefreshDesc();
  void RefreshTop100Championship();
  void RefreshTop100ChampionshipSeason();
  void RefreshTop100Guild();
  // Hides the other lists; false when this one has nothing to show.
  bool ShowList(Ref<Node> holder, bool isEmpty);
  Task RefreshTop100ChampionshipProcess();
  Task RefreshTop100ChampionshipSeasonProcess();
  Task RefreshTop100GuildProcess();
  void OnRefreshContentTop100Championship(int row, int dataIndex);
  void OnRefreshContentTop100ChampionshipSeason(int row, int dataIndex);
  void OnRefreshContentGuild(int row, int dataIndex);

  Ref<Label> lblTitle, lblDesc, lblNoContents;
  Ref<UICustomToggle> tgChampionship, tgChampionshipSeason, tgGuild;
  Ref<Node> objNoContents;
  Ref<Node> objUsers, objSeasonUsers, objGuilds;
  Ref<UIRecycleScroll> uiUsersScroll, uiSeasonUsersScroll, uiGuildsScroll;
  // Row pools, one for each list, kept across tab changes and emptied in OnDestroy.
  std::vector<Ref<UIContentFriend>> uiUsers, uiSeasonUsers;
  std::vector<Ref<UIContentGuild>> uiGuilds;

  State state = State::Championship;
  std::vector<std::shared_ptr<GameUserData>> top100ChampionshipUserDatas;
  std::vector<std::shared_ptr<GameUserData>> top100ChampionshipSeasonUserDatas;
  std::vector<std::shared_ptr<GuildData>> top100GuildDatas;
  // One slot for all three lists, so a fill left waiting by one tab cannot finish after another
  // has started its own.
  TaskSlot filling{this};
};

}  // namespace tambrel
