#pragma once

#include <memory>
#include <vector>

#include "core/web/state/guild_member_data.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UIContentGuildMember;
class UICustomButton;
class UIRecycleScroll;
struct GuildData;

// The guild panel's first page: the player's guild, its members ranked by what they have given, its settings and
// the way out of it.
class UIGuildInfo final : public Component {
  COMPONENT(UIGuildInfo, Component);

 public:
  using SortingType = GuildMemberData::SortingType;
  using SortingTypeAccumulate = GuildMemberData::SortingTypeAccumulate;

  // Takes the player's guild again, ranked by experience over all time.
  void RefreshData();
  void RefreshAllGuildMemebers(SortingType type);
  // The members on line, as the community server last counted them: the figure that the guild chat's header shows.
  void RefreshOnlineCount();

  SortingType GetSortingType() const { return sortingType; }
  SortingTypeAccumulate GetSortingMode() const { return sortingMode; }

  void OnStart() override;

 private:
  void RefreshTextDatas();
  void RefreshDetails();
  void RefreshAccumulateButton();
  void RefreshSortingButton();
  void RefreshMyRow();
  Task RefreshGuildMembersProcess();
  void OnRefreshContent(int uiIndex, int dataIndex);

  void OnClickSetting();
  void OnClickLeave();
  void LeaveGuild();
  void OnLeftGuild();
  void OnClickSortingGXP() { RefreshAllGuildMemebers(SortingType::GXP); }
  void OnClickSortingGuildGold() { RefreshAllGuildMemebers(SortingType::GuildGold); }
  void OnClickSortingDonationCard() { RefreshAllGuildMemebers(SortingType::DonationCard); }
  void OnClickSotrtingWeek();
  void OnClickSotrtingAll();

  Ref<Image> sprGuildIcon;
  Ref<Label> lblGuildName, lblGuildMasterUserName, lblGuildLevel, lblGuildLevel2, lblGuildMemberOnline,
      lblGuildMemberOnlineCount, lblGuildDesc;
  Ref<UICustomButton> btnGuildSetting, btnGuildLeave;
  Ref<Label> lblGuildSettingText, lblGuildLeaveText;
  Ref<Label> lblGuildMemberCountText, lblGuildMemberCount, lblWeeklyGXPText, lblWeeklyGXP, lblRequireLevelText,
      lblRequireLevel, lblJoinTypeText, lblJoinType, lblGuildIDText, lblGuildID, lblMembersText;
  Ref<UICustomButton> btnSortingGXP, btnSortingGuildGold, btnSortingDonationCard, btnSortingWeek, btnSortingAll;
  Ref<Image> sprSortingGXP, sprSortingGuildGold, sprSortingDonationCard;
  Ref<UIContentGuildMember> uiGuildMember_Me;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentGuildMember>> uiGuildMembers;

  std::shared_ptr<GuildData> guildData;
  SortingType sortingType = SortingType::GXP;
  SortingTypeAccumulate sortingMode = SortingTypeAccumulate::ALL;
  TaskSlot filling{this};
};

}  // namespace tambrel
