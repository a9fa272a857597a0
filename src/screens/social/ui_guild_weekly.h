/*
 * Declares the weekly ranking page, which keeps its own copy of the guild list so that rows can be
 * filled by index as the scroll moves, and a small component for a battle reward.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextInput;
class UICustomButton;
class UIContentGuild;
class UIRecycleScroll;
struct GuildData;

// The guilds by this week's rank, the player's own guild above them, and a search by name.
class UIGuildWeekly final : public Component {
  COMPONENT(UIGuildWeekly, Component);

 public:
  void RefreshData();
  void RefreshTextDatas();
  void ClearSearchGuild();
  void RefreshGuildDatas();
  void OnRefreshContent(int uiIndex, int dataIndex);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnChangeInput();
  // Submitting from the keyboard takes the same path as the search button, checks included.
  void OnSubmitInput() { OnClickSearch(); }
  void OnClickSearch();
  // Empties the box only; the listed guilds stay until another refresh.
  void OnClickCancelSearch() { ClearSearchGuild(); }
  Task RefreshGuildListProcess();

  Ref<Label> lblSearchText;
  Ref<Label> lblGuideText;
  Ref<TextInput> uiInputSearch;
  Ref<UICustomButton> btnCancelSearch;
  Ref<UICustomButton> btnSearch;
  Ref<UIContentGuild> uiGuild_Me;
  Ref<UIRecycleScroll> uiRecycleScroll;
  // The reused rows, fewer than the guilds when the list is long.
  std::vector<Ref<UIContentGuild>> uiGuilds;
  Ref<Label> lblDesc;

  std::shared_ptr<GuildData> myGuildData;
  // Sorted by RefreshGuildDatas; the scroll's data indices point into this.
  std::vector<std::shared_ptr<GuildData>> guildInfoDatas;

  // Holds the task that fills the scroll, restarted with each refresh of the guilds.
  TaskSlot listing{this};
};

// A guild battle's reward, shown as the template has it.
class UIContentGuildBattleReward final : public Component {
  COMPONENT(UIContentGuildBattleReward, Component);

 public:
  void Disable() { GetNode().SetActive(false); }

 private:
  Ref<Image> sprBackground;
  Ref<Image> sprTrophy;
  Ref<Label> lblTrophyCount;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
};

}  // namespace tambrel
