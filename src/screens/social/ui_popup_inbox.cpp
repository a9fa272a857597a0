/*
 * Shows the player's messages under three tabs, letters, invitations and system messages, and
 * accepts them through the server. Nearly all paths meet in RefreshDatas: it copies the message
 * list from the game state, updates tabs and badges, filters the messages of the chosen tab and
 * starts a task that fills pooled rows. Replies to accept requests run it again, so the view
 * follows the game state and is not patched by hand. The badges are counted from the copied list,
 * so that copy must be fresh before they are redrawn.
 */
#include "screens/social/ui_popup_inbox.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/message_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/social/ui_content_inbox.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

constexpr char kTabOn[] = "50c3d8";
constexpr char kTabOff[] = "ebf3f7";
constexpr float kInfoY = -252;
constexpr float kLetterInfoX = -465;

bool IsLetter(const MessageData& message) { return message.messageType == MessageData::MessageType::Friend; }
bool IsInvitation(const MessageData& message) { return message.messageType == MessageData::MessageType::Invite; }

// Keeps the order and skips null entries. The result shares the message objects, so a change to
// one is seen through both lists.
template <class Keep>
std::vector<std::shared_ptr<MessageData>> Filter(const std::vector<std::shared_ptr<MessageData>>& messages, Keep keep) {
  std::vector<std::shared_ptr<MessageData>> kept;
  for (const auto& message : messages) {
    if (message && keep(*message)) kept.push_back(message);
  }
  return kept;
}

// Dereferences each entry without a test, so unlike Filter it needs a list free of nulls.
template <class Counted>
int Count(const std::vector<std::shared_ptr<MessageData>>& messages, Counted counted) {
  return static_cast<int>(std::ranges::count_if(messages, [&](const auto& message) { return counted(*message); }));
}

}  // namespace

DEFINE_COMPONENT(UIPopupInbox) {
  FIELDS(btnReceiveAll, lblReceiveAllText, tgLetter, tgInvite, tgSystem, lblLetterText, lblInviteText, lblSystemText);
  FIELDS(lblTitle, uiScrollView, uiCustomGrid, letterSrc, inviteSrc, systemSrc, noMessage, lblNoMessage, lblMessageInfo,
         badgeCount, lblBadgeCount);
}

void UIPopupInbox::OnStart() {
  Base::OnStart();
  btnReceiveAll->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceiveAll->SetDelegateOnClick({this, &UIPopupInbox::OnClickReceiveAll});
  tgLetter->SetDelegateOnClick({this, [this] { OnClickTab(State::Letter); }});
  tgInvite->SetDelegateOnClick({this, [this] { OnClickTab(State::Invite); }});
  tgSystem->SetDelegateOnClick({this, [this] { OnClickTab(State::System); }});
}

void UIPopupInbox::OnDestroy() {
  letterList.clear();
  inviteList.clear();
  systemList.clear();
  Base::OnDestroy();
}

void UIPopupInbox::Open(State tab) {
  Base::Open();
  // A named tab is opened even when it is empty; the search for a tab with content is for Default
  // alone.
  if (tab != State::Default) return RefreshDatas(tab);
  const auto& messages = GameData::Get().messageList;
  // Sealed letters count here too: the tab opens where they will be.
  if (Count(messages, IsLetter) > 0) {
    RefreshDatas(State::Letter);
  } else if (Count(messages, IsInvitation) > 0) {
    RefreshDatas(State::Invite);
  } else if (Count(messages, [](const MessageData& message) { return message.IsSystemMessage(); }) > 0) {
    RefreshDatas(State::System);
  } else {
    // With no messages at all, the letter tab opens and shows its empty notice.
    RefreshDatas(State::Letter);
  }
}

void UIPopupInbox::OnClickTab(State tab) {
  // Pressing the open tab again does not rebuild the list, which would throw away the scroll
  // position.
  if (tab == state) return;
  RefreshDatas(tab);
}

void UIPopupInbox::RefreshDatas(State tab) {
  // Default is not a tab of its own. Turning it into Letter here keeps the tab comparison below
  // and in OnClickTab meaningful.
  state = tab == State::Default ? State::Letter : tab;
  GameData& data = GameData::Get();
  // Copies the pointers, so the popup keeps its own list until the next refresh. The count is
  // stored before RefreshBadges asks the menu and lobby to redraw.
  messageDatas = data.messageList;
  data.messageCount = static_cast<int>(messageDatas.size());

  SetCaptions({{lblTitle, "POPUP_INBOX_TITLE"},
               {lblLetterText, "POPUP_INBOX_LETTER"},
               {lblInviteText, "POPUP_INBOX_INVITE"},
               {lblSystemText, "POPUP_INBOX_SYSTEM"},
               {lblReceiveAllText, "POPUP_INBOX_RECEIVE_ALL"}});
  const std::pair<Ref<UICustomToggle>, Ref<Label>> tabs[] = {
      {tgLetter, lblLetterText}, {tgInvite, lblInviteText}, {tgSystem, lblSystemText}};
  for (int i = 0; i < 3; ++i) {
    // Relies on Letter, Invite and System having the values 1, 2 and 3 in the order of the array:
    // Invite is 2 and matches i = 1. A new tab must keep to this.
    const bool isShown = static_cast<int>(state) == i + 1;
    tabs[i].first->SetToggle(isShown);
    tabs[i].second->color = Util::HexToColor(isShown ? kTabOn : kTabOff);
  }
  // A first answer for the button; the letter branch and the fill correct it once the letters are
  // known.
  ShowReceiveAll(state == State::Letter);
  // Counted before this visit confirms what it shows.
  RefreshBadges();

  // Stopped before the rows are hidden, as a fill still waiting from the last tab would show its
  // rows again.
  filling.Stop();
  letterSrc->SetActive(false);
  inviteSrc->SetActive(false);
  systemSrc->SetActive(false);
  // The three pools share one grid, so the rows of the other tabs must be hidden or they would
  // take up places in it.
  for (const auto& row : letterList) row->SetActive(false);
  for (const auto& row : inviteList) row->SetActive(false);
  for (const auto& row : systemList) row->SetActive(false);
  noMessage->SetActive(false);

  const auto showEmpty = [this](std::string_view key) {
    noMessage->SetActive(true);
    lblNoMessage->SetText(TextDataManager::GetText(key));
  };
  switch (state) {
    case State::Default:
    case State::Letter:
      // Letters that are not open yet are left out, so this tab can be empty although Open chose
      // it for a sealed letter.
      curMessageDatas =
          Filter(messageDatas, [](const MessageData& message) { return IsLetter(message) && message.IsOpenMessage(); });
      lblMessageInfo->SetText(TextDataManager::GetText("POPUP_INBOX_INFO_LETTER"));
      // The pivot and position change per tab because the letter text starts at the left, while
      // the invitation text is centred.
      lblMessageInfo->pivot = Pivot::Left;
      lblMessageInfo->GetNode().SetLocalPosition(kLetterInfoX, kInfoY);
      if (curMessageDatas.empty()) {
        showEmpty("POPUP_INBOX_NO_MESSAGE_LETTER");
        ShowReceiveAll(false);
      } else {
        filling.Restart(FillProcess(letterSrc, &letterList, "UILetter: "));
      }
      break;
    case State::Invite:
      curMessageDatas = Filter(messageDatas, IsInvitation);
      lblMessageInfo->SetText(TextDataManager::GetText("POPUP_INBOX_INFO_INVITE"));
      lblMessageInfo->pivot = Pivot::Center;
      lblMessageInfo->GetNode().SetLocalPosition(0, kInfoY);
      if (curMessageDatas.empty()) {
        showEmpty("POPUP_INBOX_NO_MESSAGE_INVITE");
      } else {
        filling.Restart(FillProcess(inviteSrc, &inviteList, "UIInvite: "));
      }
      break;
    case State::System:
      curMessageDatas = Filter(messageDatas, [](const MessageData& message) { return message.IsSystemMessage(); });
      lblMessageInfo->SetText("");
      if (curMessageDatas.empty()) {
        showEmpty("POPUP_INBOX_NO_MESSAGE_SYSTEM");
      } else {
        filling.Restart(FillProcess(systemSrc, &systemList, "UISystem: "));
      }
      break;
  }
  // Works on curMessageDatas, so it has to follow the switch that fills it.
  ConfirmShownMessages();
}

void UIPopupInbox::ConfirmShownMessages() {
  for (const auto& message : curMessageDatas) {
    // On the letter tab advertisements count as read once shown; on the system tab messages
    // without rewards do. A system message with two rewards stays unconfirmed, and so do all
    // invitations.
    const bool isConfirmed =
        state == State::Letter ? message->isAd : state == State::System && message->rewards.empty();
    if (isConfirmed) GameOptions::ConfirmSystemMessage(message->id);
  }
}

void UIPopupInbox::ShowReceiveAll(bool show) { btnReceiveAll->SetActive(show); }

// Fills the grid with one tab's messages, adding rows to the pool when it is too small. The pool
// is passed as a pointer to a member, since the task runs on after the caller returns and a local
// list would be gone.
template <class Row>
Task UIPopupInbox::FillProcess(Ref<Row> source, std::vector<Ref<Row>>* pool, std::string namePrefix) {
  // Copied before the first wait, so the rows match the messages this fill was started for even if
  // curMessageDatas changes.
  const auto shown = curMessageDatas;
  while (pool->size() < shown.size()) {
    const Ref<Node> copy = source->GetNode().Clone(uiCustomGrid->GetNode(), false);
    copy->SetLocalPosition(0, 0);
    copy->SetLocalScale(Vec3(1));
    copy->SetName(namePrefix + std::to_string(pool->size()));
    pool->push_back(copy->template GetComponent<Row>());
  }
  // New rows get a frame before they are filled and laid out.
  co_await NextFrame();
  for (size_t i = 0; i < pool->size(); ++i) {
    const Ref<Row>& row = (*pool)[i];
    // The pool never shrinks here: with 5 rows and 3 messages, rows 0 to 2 are filled and rows 3
    // and 4 hidden.
    row->SetActive(i < shown.size());
    if (i < shown.size()) row->RefreshData(shown[i]);
  }
  if (state == State::Letter) {
    // Advertisements do not count for receiving all, so a tab that holds nothing else hides the
    // button.
    ShowReceiveAll(std::ranges::any_of(shown, [](const auto& letter) { return !letter->isAd; }));
  }
  uiCustomGrid->Reposition();
  // The scroll position is reset a frame after the layout, so that it works with the grid's new
  // size.
  co_await NextFrame();
  uiScrollView->ResetPosition();
}

void UIPopupInbox::OnClickReceiveAll() {
  // A fixed word takes the place of a single message's id, so one request covers the letters
  // together.
  WebServer::Instance()->SendAcceptMessage("FRIEND_ALLRWD", {this, [this] {
                                                               RefreshDatas();
                                                               // Read after the reply, so the currency display
                                                               // opens only if the game state reports a change.
                                                               if (GameData::Get().isChangedCurrency)
                                                                 UIGlobalCurrency::Instance()->Open();
                                                             }});
}

// Finds the invitation to a game room or guild by its id and accepts it, which is how it leaves
// the list. Does nothing if the inbox is not showing or no message matches.
void UIPopupInbox::RemoveInviteMessage(const std::string& id, bool closePopup) {
  if (!IsActivated()) return;
  // Kept in the object because the reply callback reads it later.
  isClosePopup = closePopup;
  for (const auto& message : messageDatas) {
    const std::string kind = message->GetEtcValue("INVITETYPE");
    // The kind decides which value is compared, so a room number is not mistaken for a guild id. A
    // message of another kind gets an empty key and is skipped.
    const std::string key = kind == "GAME" ? "ROOMNUMBER" : kind == "GUILD" ? "GUILDID" : "";
    if (key.empty() || message->GetEtcValue(key) != id) continue;
    WebServer::Instance()->SendAcceptMessage(message->id, {this, [this] {
                                                             // Refreshed before closing, so that Close counts its
                                                             // badges from the updated list.
                                                             RefreshDatas();
                                                             if (!isClosePopup) return;
                                                             Close();
                                                             if (const auto menu = InstanceSlot<UIPopupMenu>();
                                                                 menu && menu->IsActivated()) {
                                                               menu->Close();
                                                             }
                                                           }});
    // Stops at the first match, so one call accepts one invitation. It also leaves the loop before
    // its list can be replaced by RefreshDatas.
    return;
  }
}

void UIPopupInbox::Close() {
  Base::Close();
  // Opening and browsing may have confirmed messages after the badges were last counted, so they
  // are counted again on the way out.
  RefreshBadges();
}

void UIPopupInbox::RefreshBadges() {
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->RefreshBadges();
  if (const auto lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  // The order is letters, invitations, system, and must match the order of the badge widgets.
  const int counts[kBadgeCount] = {
      Count(messageDatas, [](const MessageData& message) { return message.IsBadgedLatterMessage(); }),
      Count(messageDatas, [](const MessageData& message) { return message.IsBadgedInviteMessage(); }),
      Count(messageDatas, [](const MessageData& message) { return message.IsBadgedSystemMessage(); })};
  // Bounded by both sizes, so fewer badge widgets than counts is fine. lblBadgeCount has no test
  // of its own and must be at least as long as the part of badgeCount used.
  for (size_t badge = 0; badge < badgeCount.size() && badge < kBadgeCount; ++badge) {
    // A count of 0 hides the badge, though its text is still updated.
    badgeCount[badge]->SetActive(counts[badge] >= 1);
    lblBadgeCount[badge]->SetText(std::to_string(counts[badge]));
  }
}

}  // namespace tambrel
