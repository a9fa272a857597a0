#pragma once

#include <cstdint>
#include <memory>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Label;
class UIGuildFairy;
class UIGuildInfo;
class UIGuildMission;
class UIGuildTab;
class UIGuildWeekly;
struct MissionData;

// The player's own guild: four tabs down its side, and the page of the chosen one. Each page is made the first time
// its tab is shown and kept, hidden, while another is.
class UIGuildPanel final : public UIPanelBase {
  COMPONENT(UIGuildPanel, UIPanelBase);

 public:
  enum class GuildTabType : std::int32_t { GUILD_INFO = 0, GUILD_MISSION = 1, GUILD_FAIRY = 2, GUILD_WEELKY = 3 };

  void Open(GuildTabType tab);
  void Close() override;
  void RefreshPanel() override;

  // After a guild mission's reward: the mission page keeps its list until the scroll has closed over the mission.
  void RefreshGuildMissionAfterReceive(const std::shared_ptr<MissionData>& mission);
  // After a donation, on the fairy page.
  void StartDonatedAnimation();

  GuildTabType GetTabType() const { return tabType; }
  Ref<UIGuildInfo> GetGuildInfo() const { return uiGuildInfo; }

  void OnStart() override;

 private:
  void RefreshTextDatas();
  void RefreshTabs();
  void RefreshUI(bool isInit);
  void OnClickGuildInfo();
  void OnClickGuildMission();
  void OnClickGuildFairy();
  void OnClickGuildWeekly();

  Ref<Label> lblTitle;
  Ref<UIGuildTab> tabGuildInfo, tabGuildMission, tabGuildFairy, tabGuildWeekly;
  Ref<Node> objUI;

  GuildTabType tabType = GuildTabType::GUILD_INFO;
  Ref<UIGuildInfo> uiGuildInfo;
  Ref<UIGuildMission> uiGuildMission;
  Ref<UIGuildFairy> uiGuildFairy;
  Ref<UIGuildWeekly> uiGuildWeekly;
};

}  // namespace tambrel
