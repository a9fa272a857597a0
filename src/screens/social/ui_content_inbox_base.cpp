/*
 * Fills the part of an inbox row common to all messages and keeps the message for later taps.
 * Derived rows call RefreshData first and then change or add their own parts. The timer's expiry
 * asks the server for the message list again, and a tap on the face asks for the sender's profile.
 * The two static helpers present what GameData holds in openBoxResultDatas, so the server's reply
 * must have been stored there before they run.
 */
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/message_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "screens/shop/ui_global_unlock.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/social/ui_content_inbox.h"
#include "screens/social/ui_popup_inbox.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

// The game's own letters are signed by its guide.
constexpr char kGuideFace[] = "NPC_1";
constexpr float kTimerGap = 5;

// An "ICON" extra names the face; otherwise a player's own picture, or the guide's for the game's letters.
std::string PhotoOf(const MessageData& message) {
  // An icon of "0" counts as no icon, so a player's message with ICON "0" falls through to the
  // sender's own picture.
  if (const std::string icon = message.GetEtcValue("ICON"); !icon.empty() && icon != "0") return icon;
  if (message.IsFromNpc()) return kGuideFace;
  return GameData::Get().GetUserPhotoUrl(message.sender);
}

}  // namespace

DEFINE_COMPONENT(UIContentInboxBase) { FIELDS(btnFace, uiFace, lblUserName, uiTimer, lblTitle, lblDesc); }

void UIContentInboxBase::OnStart() { btnFace->SetDelegateOnClick({this, &UIContentInboxBase::OnClickFace}); }

void UIContentInboxBase::RefreshData(std::shared_ptr<MessageData> message) {
  // Stored before anything is drawn, because the click handlers and the derived classes read
  // messageData rather than the argument, which is empty after the move.
  messageData = std::move(message);
  const MessageData& shown = *messageData;
  // The server words titles and texts; the name is the sender's own.
  lblTitle->SetText(shown.GetTitle());
  lblDesc->SetText(shown.GetText());
  lblUserName->SetText(EscapeMarkup(shown.GetNickName()));
  // The game's letters have no profile to open; OnClickFace repeats the test.
  btnFace->SetButtonEnabled(!shown.IsFromNpc());

  // The offer shows no deadline. The timer is stopped as well as hidden, since an earlier message
  // in the same row may have left it counting.
  if (shown.isAd) {
    uiFace->SetData(kGuideFace, "", false);
    uiTimer->StopTimer();
    uiTimer->SetActive(false);
    return;
  }
  uiFace->SetData(PhotoOf(shown), "", false);
  if (SecondsUntil(shown.leftSec) > 0) {
    // The timer follows the name, so the name's text has to be set before its width is read: a
    // name at x 100 that is 80 wide puts the timer at x 185.
    const Vec3 name = lblUserName->GetNode().LocalPosition();
    uiTimer->GetNode().SetLocalPosition(name.x + lblUserName->Width() + kTimerGap, name.y, name.z);
    uiTimer->SetActive(true);
    uiTimer->Init(shown.leftSec, {this, &UIContentInboxBase::OnExpired});
  } else {
    uiTimer->StopTimer();
    uiTimer->SetActive(false);
  }
}

void UIContentInboxBase::OnExpired() {
  WebServer::Instance()->SendRequestMessageList({this,
                                                 [] {
                                                   // The inbox is looked up when the reply comes, not
                                                   // when the request goes out, because the player may
                                                   // have closed it in between.
                                                   if (const auto inbox = InstanceSlot<UIPopupInbox>();
                                                       inbox && inbox->IsActivated())
                                                     inbox->RefreshDatas();
                                                 }},
                                                {});
}

void UIContentInboxBase::OnClickFace() {
  // No message is held before the first refresh, and a tap then does nothing.
  if (!messageData || messageData->IsFromNpc()) return;
  WebServer::Instance()->SendRequestUserDetail("MESSAGE", messageData->sender,
                                               {this, [] {
                                                  UIPopupUserProfile::Instance()->Open(
                                                      GameData::Get().userDetailData, false,
                                                      UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
                                                }});
}

void UIContentInboxBase::ShowResults() {
  const auto& results = GameData::Get().openBoxResultDatas;
  if (results.empty()) return;
  // A single costume gets the unlock screen. Two results, even if both are costumes, open together
  // in the box popup.
  if (results.size() == 1 && results[0] && results[0]->isCostume) {
    UIGlobalUnLock::Instance()->OpenCostumeFromReward(*results[0]);
  } else {
    UIPopupOpenBox::Instance()->Open(BoxType::Shop, results, nullptr);
  }
}

void UIContentInboxBase::ShowCurrencyThenResults() {
  // With changed currencies the results wait as the callback of the currency display; otherwise
  // they open at once.
  if (GameData::Get().isChangedCurrency) {
    UIGlobalCurrency::Instance()->Open(&UIContentInboxBase::ShowResults);
  } else {
    ShowResults();
  }
}

}  // namespace tambrel
