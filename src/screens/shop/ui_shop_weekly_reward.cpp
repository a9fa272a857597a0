/*
 * Fills the shop's weekly reward page from the player's weekly reward event and sends claims to
 * the server. RefreshData reads the event and picks the display from its trial flag and day
 * counters: a button or label, with either the week's totals or a single day's rewards in the
 * slots. A click sends a packet built from that same held event, and the answer ends in a refresh
 * of the lobby's menus. The day last drawn stays in rewardData, so the overlay after a claim lists
 * what the slots showed.
 */
#include "screens/shop/ui_shop_weekly_reward.h"

#include <algorithm>

#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/shop_records.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_weekly_reward_confirm.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// The button area's panel: low under a button, taller under the complete label.
constexpr float kButtonHeight = 40;
constexpr float kCompleteHeight = 90;
constexpr int kTrialEffectOrder = 5;

}  // namespace

DEFINE_COMPONENT(UIShopWeeklyReward) {
  FIELDS(uiTexture, lblTitle, lblTileSub, lblDesc, sprBadge, lblDay, sprRewardIcons, lblRewards, sprBackground,
         btnReward, lblReward, lblComplete, btnFreeTrial, lblFreeTrial, uiEffectFreeTrial);
}

void UIShopWeeklyReward::OnStart() {
  btnReward->SetDelegateOnClick({this, &UIShopWeeklyReward::OnClickReward});
  btnReward->SetPlaySound("SFX_COMMON_RECEIVE");
  btnFreeTrial->SetDelegateOnClick({this, &UIShopWeeklyReward::OnClickFreeTrial});
}

void UIShopWeeklyReward::RefreshData() {
  // Without its picture the page keeps the size that its template gives.
  if (const auto picture = ResourceManager::Instance()->GetLoadingImage("shop_weeklyreward")) {
    uiTexture->texture = picture;
    uiTexture->SetSize(Vec2(static_cast<float>(picture->Width()), static_cast<float>(picture->Height())));
  }
  SetCaptions({{lblTitle, "UI_SHOP_WEEKLY_REWARD_TITLE"},
               {lblTileSub, "UI_SHOP_WEEKLY_REWARD_TITLE_SUB"},
               {lblDesc, "UI_SHOP_WEEKLY_REWARD_DESC"}});

  // The event is replaced nowhere else, because OnCompleteSendEvent measures the server's answer
  // against the one drawn here.
  data = GameData::Get().GetEventData<WeeklyRewardEventData>(EventData::EVT_WEEKLYREWARD);
  // With no event the captions are already set, but buttons, badge and slots stay as they were.
  // The send methods check for null themselves.
  if (!data) return;

  uiEffectFreeTrial->Init();
  // Everything optional is hidden first, so each branch below turns on just what it needs and
  // nothing lingers from the previous state.
  btnReward->SetActive(false);
  lblComplete->SetActive(false);
  btnFreeTrial->SetActive(false);
  sprBadge->SetActive(false);

  // The trial is tested before the day counters, so while it is on offer it decides the display
  // whatever they hold.
  if (data->isFreeTrial) {
    btnFreeTrial->SetActive(true);
    lblFreeTrial->SetText(TextDataManager::GetText("UI_SHOP_WEEKLY_REWARD_BUTTON_FREE_TRIAL"));
    uiEffectFreeTrial->StartEffectWithForcedOrder(kTrialEffectOrder);
    sprBadge->SetActive(true);
    RefreshTotalRewards();
  } else if (data->currentDay != 0) {
    // With currentDay 3 and receiveDay 2 a day is waiting: the claim button shows with the rewards
    // at index 2, labelled day 3.
    if (data->receiveDay < data->currentDay) {
      btnReward->SetActive(true);
      lblReward->SetText(TextDataManager::GetText("UI_SHOP_WEEKLY_REWARD_BUTTON_REWARD"));
      sprBackground->SetHeight(kButtonHeight);
      RefreshRewards();
    } else if (data->receiveDay == data->currentDay) {
      // Here receiveDay has caught up. At 3 of 3 the slots already preview index 3, labelled day
      // 4, under the complete label.
      lblComplete->SetActive(true);
      lblComplete->SetText(TextDataManager::GetText("UI_SHOP_WEEKLY_REWARD_LABEL_COMPLETE"));
      sprBackground->SetHeight(kCompleteHeight);
      RefreshRewards();
    }
  } else {
    // Day zero without a trial offers no button, just the badge and what the whole week adds up
    // to.
    sprBackground->SetHeight(kButtonHeight);
    sprBadge->SetActive(true);
    RefreshTotalRewards();
  }
}

void UIShopWeeklyReward::RefreshTotalRewards() {
  lblDay->SetText(TextDataManager::GetText("UI_SHOP_WEEKLY_REWARD_TOTAL"));
  // Summed in 64 bits, since a week of int counts can exceed an int; Saturate then brings each
  // total back to the int that SetSlot takes.
  int64_t ruby = 0;
  int64_t exp = 0;
  int64_t tickets = 0;
  for (const WeeklyRewardData& day : data->rewards) {
    for (const std::string& entry : day.rewards) {
      const auto reward = SplitPair(entry, ':');
      // Entries have the form "RUBY:50". One that does not split is skipped, and a type other than
      // the three below adds to no total. "RUBY:50" on two days shows as x100 in slot 0.
      if (!reward) continue;
      const int count = Util::ParseInt(reward->value);
      if (reward->key == "RUBY") ruby += count;
      if (reward->key == "EXP") exp += count;
      if (reward->key == "SPECIALTICKET") tickets += count;
    }
    rewardData = day;
  }
  SetSlot(0, "RUBY", Saturate(ruby));
  SetSlot(1, "EXP", Saturate(exp));
  SetSlot(2, "SPECIALTICKET", Saturate(tickets));
}

void UIShopWeeklyReward::RefreshRewards() {
  // The number of days received is also the zero-based index of the next day, hence the plus one
  // for the label.
  lblDay->SetText(TextDataManager::GetText("UI_SHOP_WEEKLY_REWARD_DAY", data->receiveDay + 1));
  if (data->receiveDay < 0 || data->receiveDay >= std::ssize(data->rewards)) {
    // Past the last day there is nothing to preview. Clearing the day also keeps the overlay from
    // opening with stale rewards.
    rewardData.reset();
    return;
  }
  rewardData = data->rewards[data->receiveDay];
  // Types and counts are parallel lists, so the shorter one sets the limit: three types with two
  // counts fill two slots.
  const size_t count = std::min(rewardData->rewardTypes.size(), rewardData->rewardCounts.size());
  for (size_t slot = 0; slot < count; ++slot)
    SetSlot(slot, rewardData->rewardTypes[slot], rewardData->rewardCounts[slot]);
  // Slots beyond the day's rewards keep what they showed.
}

void UIShopWeeklyReward::SetSlot(size_t slot, const std::string& type, int count) {
  // The slots come from the component's fields, so a reward beyond the icons or labels present is
  // dropped.
  if (slot >= sprRewardIcons.size() || slot >= lblRewards.size()) return;
  sprRewardIcons[slot]->SetActive(true);
  lblRewards[slot]->SetActive(true);
  sprRewardIcons[slot]->SetSprite(UIUtil::GetCurrencyIconSpriteName(type, true));
  lblRewards[slot]->SetText(Format("x{0}", count));
}

void UIShopWeeklyReward::OnClickReward() {
  if (!data) return;
  WebServer::Instance()->SendEvent(data->CreateSendEventPacket(), {this, &UIShopWeeklyReward::OnCompleteSendEvent},
                                   true);
}

void UIShopWeeklyReward::OnCompleteSendEvent() {
  // The server answers a refused claim with the package as it stands, no further day received. Without this the
  // reward overlay would count in the day's rewards that never came: a refusal shown as a reward.
  const auto now = GameData::Get().GetEventData<WeeklyRewardEventData>(EventData::EVT_WEEKLYREWARD);
  // The held event still has the state from before the claim: receiveDay 2 there and 3 now means
  // the day was granted.
  const bool isReceived = data && now && now->receiveDay > data->receiveDay;
  if (rewardData && isReceived) UIGlobalCurrency::Instance()->OpenCustomReward({}, rewardData->rewards);
  // Runs after a refusal too, since the menus may be out of date either way.
  Lobby::Instance()->RefreshMenuDatas();
}

void UIShopWeeklyReward::OnClickFreeTrial() {
  // The click sends nothing by itself; SendFreeTrial goes along as the confirmation's callback.
  UIPopupWeeklyRewardConfirm::Instance()->Open("UI_SHOP_WEEKLY_REWARD_FREE_TRIAL_CONFIRM",
                                               {this, &UIShopWeeklyReward::SendFreeTrial});
}

void UIShopWeeklyReward::SendFreeTrial() {
  // Checked here rather than at the click, because a refresh while the confirmation is open can
  // replace the event.
  if (!data) return;
  WebServer::Instance()->SendEvent(data->CreateSendEventPacketForFreeTrial(),
                                   {this, &UIShopWeeklyReward::OnCompleteFreeTrial}, true);
}

void UIShopWeeklyReward::OnCompleteFreeTrial() { Lobby::Instance()->RefreshMenuDatas(); }

}  // namespace tambrel
