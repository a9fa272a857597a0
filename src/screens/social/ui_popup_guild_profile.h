/*
 * Declares the popup that presents a guild the player may join. Callers hand it a guild through
 * Open, and the popup keeps shared ownership of it, so the guild's data outlives the caller's own
 * pointer. The sort type and mode persist between refreshes, which lets one be changed while the
 * other stays.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/web/state/guild_member_data.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

// Forward declarations are enough here because the members hold these types through Ref or
// shared_ptr; the source file includes the full definitions it uses.
class Image;
class Label;
class UIContentGuildMember;
class UICustomButton;
class UIRecycleScroll;
struct GuildData;

// Another guild: its details and members, and the way in for a player without a guild.
class UIPopupGuildProfile final : public UIPopupBase {
  COMPONENT(UIPopupGuildProfile, UIPopupBase);

 public:
  using SortingType = GuildMemberData::SortingType;
  using SortingTypeAccumulate = GuildMemberData::SortingTypeAccumulate;

  static Ref<UIPopupGuildProfile> Instance() { return WindowInstance<UIPopupGuildProfile>(); }

  // An invitation lets the player join a closed guild, or one whose level they have not reached.
  void Open(const std::shared_ptr<GuildData>& guild, bool isInvited);
  // Stores the type, so a later RefreshLastSortingGuildMembers repeats it. Does nothing until a
  // guild has been set.
  void RefreshAllGuildMemebers(SortingType type);
  void RefreshLastSortingGuildMembers() { RefreshAllGuildMemebers(sortingType); }

  // Null until Open has been given a guild. Closing does not reset it here, so a value does not
  // prove that the popup is showing.
  const std::shared_ptr<GuildData>& GetGuildData() const { return guildData; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshTextDatas();
  void RefreshDetails();
  void RefreshButtons();
  Task RefreshGuildMembersProcess();
  void OnRefreshContent(int row, int index);
  void OnClickJoin();
  void OnJoined();
  void OnClickSotrtingWeek();
  void OnClickSotrtingAll();

  Ref<Label> lblTitle;
  Ref<Image> sprGuildIcon;
  Ref<Label> lblGuildName, lblGuildLevel, lblGuildLevel2, lblGuildDesc;
  Ref<Label> lblGuildMemberCountText, lblGuildMemberCount, lblWeeklyGXPText, lblWeeklyGXP, lblRequireLevelText,
      lblRequireLevel, lblJoinTypeText, lblJoinType, lblGuildIDText, lblGuildID, lblMembersText;
  Ref<UICustomButton> btnJoinGuild;
  Ref<Label> lblJoinGuild;
  Ref<UICustomButton> btnSortingGXP, btnSortingGuildGold, btnSortingDonationCard, btnSortingWeek, btnSortingAll;
  Ref<Image> sprSortingGXP, sprSortingGuildGold, sprSortingDonationCard;
  Ref<UIRecycleScroll> uiRecycleScroll;
  // The pooled row widgets, reused as the list scrolls, so their number says nothing about how
  // many members there are.
  std::vector<Ref<UIContentGuildMember>> uiGuildMembers;

  std::shared_ptr<GuildData> guildData;
  SortingType sortingType = SortingType::GXP;
  SortingTypeAccumulate sortingMode = SortingTypeAccumulate::ALL;
  bool isInvited = false;
  // Holds the one task that sets up the member list; each new sort restarts it.
  TaskSlot filling{this};
};

}  // namespace tambrel
