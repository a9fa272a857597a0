#pragma once

#include <memory>
#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class TextInput;
class UIContentGuild;
class UIRecycleScroll;
struct GuildData;

// Finds a guild to join, by name or among those the server recommends, and leads to founding one.
class UIPopupGuildSearch final : public UIPopupBase {
  COMPONENT(UIPopupGuildSearch, UIPopupBase);

 public:
  static Ref<UIPopupGuildSearch> Instance() { return WindowInstance<UIPopupGuildSearch>(); }

  // Lists the guilds that the last search brought.
  void Open();
  void RefreshGuilds();
  static bool SortGuildByCount(const std::shared_ptr<GuildData>& a, const std::shared_ptr<GuildData>& b);
  void OnRefreshContent(int uiIndex, int dataIndex);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void ClearSearch();
  void OnChangeInput();
  void OnClickSearch();
  void OnClickFoundation();
  Task RefreshGuildListProcess();

  Ref<Label> lblTitleText;
  Ref<Label> lblSearchGuideText;
  Ref<Label> lblFoundationText;
  Ref<TextInput> inputSearch;
  Ref<UICustomButton> btnCancelSearch;
  Ref<UICustomButton> btnSearch;
  Ref<UICustomButton> btnFoundation;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentGuild>> uiGuilds;

  std::vector<std::shared_ptr<GuildData>> guildDatas;

  TaskSlot listing{this};
};

}  // namespace tambrel
