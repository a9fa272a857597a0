/*
 * Shows a letter in one of four forms: the advertisement's offer, no reward, a gift box, or one
 * reward with its amount. Receiving sends an accept request; the offer plays a video first and
 * then asks the server for the reward. Both replies refresh the lobby's menu and the inbox before
 * showing what was gained. Update runs each frame to hide the offer's sparkle as the inbox
 * scrolls.
 */
#include "core/app/platform/ad_mob_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/message_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_inbox.h"
#include "screens/social/ui_popup_inbox.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_reward.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr char kGiftBox[] = "GIFTBOX";
// The reward strip: the gift box alone, or the reward with room for its amount beside it.
constexpr float kGiftBoxStrip = 300;
constexpr float kRewardStripMargin = 300;
constexpr float kRewardStripLead = 280;
// Above that offset the advertisement button has scrolled under the inbox's top edge, where its sparkle would show
// over the frame.
constexpr float kAdSparkleLimit = 150;

}  // namespace

DEFINE_COMPONENT(UIContentLetter) {
  FIELDS(objReward, objGiftBox, uiReward, lblRewardValue, sprRewardBackground, btnReceive, lblReceiveText, btnAd, lblAd,
         uiEffectAd);
}

void UIContentLetter::OnStart() {
  Base::OnStart();
  btnReceive->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceive->SetDelegateOnClick({this, &UIContentLetter::OnClickReceive});
  btnAd->SetDelegateOnClick({this, &UIContentLetter::OnClickAd});
}

void UIContentLetter::RefreshData(std::shared_ptr<MessageData> message) {
  Base::RefreshData(std::move(message));
  lblReceiveText->SetText(TextDataManager::GetText("POPUP_INBOX_RECEIVE"));
  lblAd->SetText(TextDataManager::GetText("POPUP_INBOX_AD"));
  // Everything optional is switched off first, so the early returns below leave nothing over from
  // the row's previous letter.
  objReward->SetActive(false);
  btnAd->SetActive(false);
  uiEffectAd->StopEffect();

  const MessageData& letter = *messageData;
  if (letter.isAd) {
    btnAd->SetActive(true);
    uiEffectAd->Init();
    uiEffectAd->StartEffect(true);
    return;
  }
  // A letter without rewards keeps the strip hidden; this test also guards the reads of the first
  // reward below.
  if (letter.rewards.empty()) return;
  objReward->SetActive(true);
  if (letter.rewards[0] == kGiftBox) {
    objGiftBox->SetActive(true);
    uiReward->SetActive(false);
    sprRewardBackground->SetWidth(kGiftBoxStrip);
    return;
  }
  objGiftBox->SetActive(false);
  uiReward->SetActive(true);
  // A letter shows its first reward only.
  uiReward->RefreshData(letter.rewards[0]);
  // This class does not write the amount label itself, so its width is read after uiReward has
  // been refreshed. An amount 60 wide puts the reward at x 340 on a strip 360 wide.
  const float amountWidth = lblRewardValue->Width();
  uiReward->GetNode().SetLocalPosition(amountWidth + kRewardStripLead, 0);
  sprRewardBackground->SetWidth(amountWidth + kRewardStripMargin);
}

void UIContentLetter::Update() {
  // Letters without the offer stop here, which keeps the per-frame cost of ordinary rows small.
  if (!btnAd->IsActiveSelf()) return;
  const Ref<UIPopupInbox> inbox = InstanceSlot<UIPopupInbox>();
  if (!inbox || !inbox->uiScrollView) return;
  // At an offset of 150 the sparkle still shows; at 151 it is hidden, and it returns when the list
  // scrolls back.
  uiEffectAd->SetActive(inbox->uiScrollView->GetNode().LocalPosition().y <= kAdSparkleLimit);
}

void UIContentLetter::OnClickReceive() {
  if (!messageData) return;
  WebServer::Instance()->SendAcceptMessage(messageData->id, {this, &UIContentLetter::OnReceived});
}

void UIContentLetter::OnReceived() {
  Lobby::Instance()->RefreshMenuDatas();
  UIPopupInbox::Instance()->RefreshDatas();
  // Exception rewards are presented from the stored box results; other letters announce their own
  // reward list first and have the results as the follow-up.
  if (messageData->IsExceptionReward()) return ShowCurrencyThenResults();
  UIGlobalCurrency::Instance()->OpenCustomReward(&UIContentInboxBase::ShowResults, messageData->rewards);
}

void UIContentLetter::OnClickAd() {
  AdMobManager::Instance()->ShowRewardBasedVideo(
      {this,
       [this] {
         // The reward is requested from the video's callback, so a tap on the button alone grants
         // nothing.
         WebServer::Instance()->SendAdReward(AdvertisementData::eAdType::AD, {this, &UIContentLetter::OnAdWatched});
       }},
      {});
}

void UIContentLetter::OnAdWatched() {
  auto& messages = GameData::Get().messageList;
  // The offer is taken out of the local list before the refreshes, so that they no longer find it
  // there. If no offer is left, nothing is erased.
  if (const auto offer = std::ranges::find_if(messages, [](const auto& message) { return message->isAd; });
      offer != messages.end()) {
    messages.erase(offer);
  }
  Lobby::Instance()->RefreshMenuDatas();
  UIPopupInbox::Instance()->RefreshDatas();
  ShowCurrencyThenResults();
}

}  // namespace tambrel
