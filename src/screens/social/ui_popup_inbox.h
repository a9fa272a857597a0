#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class ScrollView;
class UICustomGrid;
class UICustomToggle;
class UIContentInvite;
class UIContentLetter;
class UIContentSystem;
struct MessageData;

// The player's messages: letters and presents, invitations to a room or a guild, and the game's own notices, each
// kind on a tab of its own.
class UIPopupInbox final : public UIPopupBase {
  COMPONENT(UIPopupInbox, UIPopupBase);

 public:
  static Ref<UIPopupInbox> Instance() { return WindowInstance<UIPopupInbox>(); }

  // `Default` opens the first tab that has something in it.
  enum class State : std::int32_t { Default = 0, Letter = 1, Invite = 2, System = 3 };

  void Open(State tab);
  void RefreshDatas(State tab);
  // The tab shown, again, after a message was taken or the list reloaded.
  void RefreshDatas() { RefreshDatas(state); }
  // Takes away the invitation to that room or guild once it is answered; with `closePopup` the inbox and the side
  // menu close after.
  void RemoveInviteMessage(const std::string& id, bool closePopup);
  void RefreshBadges();
  State GetState() const { return state; }

  void Close() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<ScrollView> uiScrollView;

 private:
  enum Badge { kLetterBadge, kInviteBadge, kSystemBadge, kBadgeCount };

  void OnClickTab(State tab);
  void OnClickReceiveAll();
  void ShowReceiveAll(bool show);
  void ConfirmShownMessages();
  template <class Row>
  Task FillProcess(Ref<Row> source, std::vector<Ref<Row>>* pool, std::string namePrefix);

  Ref<UICustomButton> btnReceiveAll;
  Ref<Label> lblReceiveAllText;
  Ref<UICustomToggle> tgLetter, tgInvite, tgSystem;
  Ref<Label> lblLetterText, lblInviteText, lblSystemText;
  Ref<Label> lblTitle;
  Ref<UICustomGrid> uiCustomGrid;
  Ref<UIContentLetter> letterSrc;
  Ref<UIContentInvite> inviteSrc;
  Ref<UIContentSystem> systemSrc;
  Ref<Node> noMessage;
  Ref<Label> lblNoMessage;
  Ref<Label> lblMessageInfo;
  std::vector<Ref<Node>> badgeCount;
  std::vector<Ref<Label>> lblBadgeCount;

  State state = State::Letter;
  std::vector<std::shared_ptr<MessageData>> messageDatas;
  std::vector<std::shared_ptr<MessageData>> curMessageDatas;
  std::vector<Ref<UIContentLetter>> letterList;
  std::vector<Ref<UIContentInvite>> inviteList;
  std::vector<Ref<UIContentSystem>> systemList;
  bool isClosePopup = false;
  TaskSlot filling{this};
};

}  // namespace tambrel
