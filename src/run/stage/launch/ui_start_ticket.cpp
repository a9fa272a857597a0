/*
 * Shows either the start button or the video button, depending on the tickets stored in GameData.
 * A click on start passes the checks, plays the ticket effect and then calls the screen's
 * callback, with isAnimation blocking further clicks meanwhile. A watched video goes through two
 * server requests in turn, the reward and then the refreshed record, before the buttons are drawn
 * again.
 */
#include "run/stage/launch/ui_start_ticket.h"

#include "core/app/platform/ad_mob_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {

DEFINE_COMPONENT(UIStartTicket) { FIELDS(btnStart, lblStart, lblTicket, uiTimer, uiEffectTicket, btnAd, lblAd); }

void UIStartTicket::OnStart() {
  btnStart->SetDelegateOnClick({this, &UIStartTicket::OnClickStartGame});
  btnAd->SetDelegateOnClick({this, &UIStartTicket::OnClickAd});
}

void UIStartTicket::Init(OnCheckStartCondition onCheck, OnCompleteStartEffect onComplete) {
  onCheckStartCondition = std::move(onCheck);
  onCompleteStartEffect = std::move(onComplete);
  // Lets the button take clicks again when the screen is shown anew.
  isAnimation = false;
  RefreshTextDatas();
  RefreshData();
}

void UIStartTicket::RefreshTextDatas() {
  lblStart->SetText(TextDataManager::GetText("TEXT_COMMON_START"));
  lblAd->SetText(TextDataManager::GetText("UI_FREE_CHARGE"));
}

void UIStartTicket::RefreshData() {
  uiEffectTicket->Init();
  const GameData& data = GameData::Get();
  const int tickets = data.specialTicket;
  // The video is offered only with no ticket left. The early return leaves the ticket label and
  // the timer untouched.
  if (data.GetAdData(AdvertisementData::eAdType::SPECIAL) && tickets < 1) {
    btnStart->SetActive(false);
    btnAd->SetActive(true);
    return;
  }
  btnStart->SetActive(true);
  btnAd->SetActive(false);
  lblTicket->SetText(Format("{0}/{1}", tickets, GameData::MAXIMUM_SPECIAL_TICKET));
  // A full stock hides the timer, and so does a refill time that has already passed.
  const bool isRefilling = tickets < GameData::MAXIMUM_SPECIAL_TICKET && SecondsUntil(data.nextSpecialTicketTime) > 0;
  uiTimer->SetActive(isRefilling);
  if (isRefilling) uiTimer->Init(UITimer::TimerType::DIGITAL, data.nextSpecialTicketTime, "");
}

void UIStartTicket::OnClickStartGame() {
  if (isAnimation) return;
  if (!GameData::Get().IsEnoughSpecialTicket(1)) return;
  // Asked last, so the screen's own check runs only when a ticket is there. Without a check the
  // run may start.
  if (onCheckStartCondition && !onCheckStartCondition()) return;
  StartTicketEffect();
}

void UIStartTicket::StartTicketEffect() {
  isAnimation = true;
  // Shows the count as if the ticket were spent, but leaves the stored number alone: with 3 held
  // it reads 2, and a RefreshData before the stored number changes would show 3 again.
  lblTicket->SetText(Format("{0}/{1}", GameData::Get().specialTicket - 1, GameData::MAXIMUM_SPECIAL_TICKET));
  uiTimer->SetActive(false);
  ticketEffect.Restart(TicketEffectProcess());
}

Task UIStartTicket::TicketEffectProcess() {
  uiEffectTicket->StartEffect(true);
  co_await Seconds(kStartEffectSec);
  if (onCompleteStartEffect) onCompleteStartEffect();
  // Falls only after the callback has returned, so clicks are ignored through the hand-over as
  // well.
  isAnimation = false;
}

void UIStartTicket::OnClickAd() {
  AdMobManager::Instance()->ShowRewardBasedVideo({this, &UIStartTicket::OnRewardAd}, {});
}

void UIStartTicket::OnRewardAd() {
  WebServer::Instance()->SendAdReward(AdvertisementData::eAdType::SPECIAL, {this, &UIStartTicket::OnCompleteAdReward});
}

void UIStartTicket::OnCompleteAdReward() {
  // The redraw waits for this answer, because RefreshData reads only what GameData holds.
  WebServer::Instance()->SendRefreshTermRecordData({this, &UIStartTicket::OnCompleteRefreshTerm}, {});
}

void UIStartTicket::OnCompleteRefreshTerm() {
  UIGlobalCurrency::Instance()->Open();
  RefreshData();
}

}  // namespace tambrel
