/*
 * Shows a notice as a card whose height follows its text, with a strip of rewards when there are
 * any. The base fills the text first; its measured height then drives the background, the strip's
 * position and the touch area. Receiving sends an accept request, and its reply refreshes the
 * lobby's menu and the inbox before the rewards are announced.
 */
#include "core/resources/text_data_manager.h"
#include "core/web/state/message_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_inbox.h"
#include "screens/social/ui_popup_inbox.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_reward.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// The card grows with its text, and with the strip of rewards below it.
constexpr float kHeightWithRewards = 127;
constexpr float kHeightWithoutRewards = 58;
constexpr float kRewardX = 442;
constexpr float kRewardBelowText = 37;
constexpr float kRewardCell = 192;
constexpr float kRewardStripMargin = 208;
// The touch area spans the card and the gap below it, from the card's top edge.
constexpr float kTouchWidth = 976;
constexpr float kTouchBelow = 45;
// Twice the y of the touch area's top edge, because the centre is computed by halving the
// difference.
constexpr float kTouchTop = 162;

}  // namespace

DEFINE_COMPONENT(UIContentSystem) {
  FIELDS(sprBackground, boxCollier, objReward, sprRewardBackground, uiRewards, btnReceive, lblReceiveText);
}

void UIContentSystem::OnStart() {
  Base::OnStart();
  btnReceive->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceive->SetDelegateOnClick({this, &UIContentSystem::OnClickReceive});
}

void UIContentSystem::RefreshData(std::shared_ptr<MessageData> message) {
  Base::RefreshData(std::move(message));
  lblReceiveText->SetText(TextDataManager::GetText("POPUP_INBOX_RECEIVE"));
  const std::vector<std::string>& rewards = messageData->rewards;
  // Valid only after the base call has set the text. A text 60 high gives a card of 118 without
  // rewards, or 187 with them and the strip at y -97.
  const float textHeight = lblDesc->Height();
  float height = textHeight + kHeightWithoutRewards;
  objReward->SetActive(!rewards.empty());
  if (!rewards.empty()) {
    height = textHeight + kHeightWithRewards;
    objReward->SetLocalPosition(kRewardX, -textHeight - kRewardBelowText);
    // Two rewards give a strip 592 wide.
    sprRewardBackground->SetWidth(static_cast<float>(rewards.size()) * kRewardCell + kRewardStripMargin);
    // Rewards beyond the strip's slots are not shown.
    for (size_t slot = 0; slot < uiRewards.size(); ++slot) {
      // Slots past the last reward are hidden, as they may still show those of an earlier notice.
      uiRewards[slot]->SetActive(slot < rewards.size());
      if (slot < rewards.size()) uiRewards[slot]->RefreshData(rewards[slot]);
    }
  }
  sprBackground->SetHeight(height);
  const float touchHeight = height + kTouchBelow;
  boxCollier->SetSize({kTouchWidth, touchHeight});
  // Keeps the top edge at y 81 while the area grows downward: a card of 187 gives a touch height
  // of 232 and a centre of -35, and -35 + 116 is 81.
  boxCollier->SetCenter({0, (kTouchTop - touchHeight) / 2});
}

void UIContentSystem::OnClickReceive() {
  if (!messageData) return;
  WebServer::Instance()->SendAcceptMessage(messageData->id, {this, &UIContentSystem::OnReceived});
}

void UIContentSystem::OnReceived() {
  Lobby::Instance()->RefreshMenuDatas();
  UIPopupInbox::Instance()->RefreshDatas();
  UIGlobalCurrency::Instance()->OpenCustomReward(&UIContentInboxBase::ShowResults, messageData->rewards);
}

}  // namespace tambrel
