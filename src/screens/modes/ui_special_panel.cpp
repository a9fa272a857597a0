/*
 * Lays out the three mode cards and the ticket bar, and brings the cards in either at once or
 * through an animated task. Both ways end with the cards at the same places, filled from GameData,
 * and with the check for release animations. The task lives in one slot, so the skip button or a
 * panel refresh can stop it and set the final layout directly. The video refill is a chain of
 * callbacks: the reward is sent, then the term records are fetched, and only then are the tickets
 * and the offer redrawn.
 */
#include "screens/modes/ui_special_panel.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/platform/ad_mob_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_special_button.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

float EaseIn(float elapsed, float totalSec) { return MathDatas::easeIn(elapsed, 0, 1, 2, totalSec); }

}  // namespace

DEFINE_COMPONENT(UISpecialPanel) {
  FIELDS(lblTitle, uiBattle, uiBoss, uiChallenge, sprTicketBackground, objTicket, lblTicket, uiTimerTicket, btnAd,
         lblAd, lblDesc, uiAlign, btnSkip);
}

void UISpecialPanel::OnStart() {
  Base::OnStart();
  btnAd->SetDelegateOnClick({this, &UISpecialPanel::OnClickAd});
  btnSkip->SetDelegateOnClick({this, &UISpecialPanel::RefreshButtonsImmediate});
}

void UISpecialPanel::Open(bool isAnimation) {
  Init();
  btnSkip->SetActive(false);
  lblTitle->SetText(GetText("UI_SPECIAL_TITLE"));
  lblAd->SetText(GetText("UI_FREE_CHARGE"));
  lblDesc->SetText(GetText("UI_SPECIAL_TICKET_DESC"));
  uiAlign->Reposition();
  RefreshTicket();
  RefreshAd();
  // The effects are set up before either way of showing the cards, since both may go on to play
  // them.
  for (const Ref<UISpecialButtonBase>& button :
       {Ref<UISpecialButtonBase>(uiBattle), Ref<UISpecialButtonBase>(uiBoss), Ref<UISpecialButtonBase>(uiChallenge)}) {
    button->InitEffects();
  }
  isAnimation ? StartAppearAnimation() : RefreshButtonsImmediate();
}

// A refresh during the entrance cuts it short, because RefreshButtonsImmediate stops the task and
// places the cards.
void UISpecialPanel::RefreshPanel() {
  Base::RefreshPanel();
  RefreshButtonsImmediate();
  RefreshTicket();
}

void UISpecialPanel::RefreshTicket() {
  const GameData& data = GameData::Get();
  lblTicket->SetText(Format("[FFFFFF]{0}[-][60677D]/{1}[-]", data.specialTicket, GameData::MAXIMUM_SPECIAL_TICKET));
  // The timer needs both a missing ticket and a refill time still ahead. With a full count, or
  // once that time has passed, it is hidden.
  const bool isRefilling =
      data.specialTicket < GameData::MAXIMUM_SPECIAL_TICKET && SecondsUntil(data.nextSpecialTicketTime) > 0;
  uiTimerTicket->SetActive(isRefilling);
  if (isRefilling) uiTimerTicket->Init(UITimer::TimerType::DIGITAL, data.nextSpecialTicketTime, "");
}

// Chooses between three layouts of the bar: a notice in place of the tickets below the battle's
// unlock level, the tickets beside the refill button, or the tickets alone in the middle. Each
// branch sets every part that differs, so the layouts can follow one another in any order.
void UISpecialPanel::RefreshAd() {
  const GameData& data = GameData::Get();
  if (data.level < GameData::BATTLE_UNLOCK_LEVEL) {
    btnAd->SetActive(false);
    objTicket->SetActive(false);
    sprTicketBackground->SetWidth(kTicketBackgroundWideWidth);
    uiAlign->SetActive(true);
    return;
  }
  // The refill is offered only while its ad record exists and there is room for another ticket.
  const bool isOffered =
      data.GetAdData(AdvertisementData::eAdType::SPECIAL) && data.specialTicket < GameData::MAXIMUM_SPECIAL_TICKET;
  btnAd->SetActive(isOffered);
  objTicket->SetActive(true);
  objTicket->SetLocalPosition(isOffered ? kTicketGroupBesideRefillX : 0, 0);
  sprTicketBackground->SetWidth(isOffered ? kTicketBackgroundWideWidth : kTicketBackgroundWidth);
  uiAlign->SetActive(false);
}

void UISpecialPanel::RefreshButtonsImmediate() {
  // The task must stop first, or it would resume on a later frame and move or cover the cards
  // again. The stop can come at any point, so the flips, positions and the boss's scale are all
  // set to their final values below. The boss is not activated here because the entrance shrinks
  // it but never hides it.
  appear.Stop();
  btnSkip->SetActive(false);
  uiBattle->SetActive(true);
  uiBattle->StopFlip();
  uiBattle->GetNode().SetLocalPosition(-kSideButtonX, 0);
  uiBoss->StopFlip();
  uiBoss->GetNode().SetLocalScale(Vec3(1));
  uiChallenge->SetActive(true);
  uiChallenge->StopFlip();
  uiChallenge->GetNode().SetLocalPosition(kSideButtonX, 0);
  uiBattle->RefreshData();
  uiBoss->RefreshData();
  uiChallenge->RefreshData();
  CheckReleaseAnimation();
}

void UISpecialPanel::StartAppearAnimation() { appear.Restart(AppearProcess()); }

// Grows the covered boss card from half size, slides the other two out from behind it, then turns
// the cards from left to right. Each card gets its data just before its own flip.
Task UISpecialPanel::AppearProcess() {
  btnSkip->SetActive(true);
  uiBattle->SetCover();
  uiBoss->SetCover();
  uiChallenge->SetCover();
  uiBattle->SetActive(false);
  uiBoss->GetNode().SetLocalScale(Vec3(0.5f));
  uiChallenge->SetActive(false);

  for (const Interval span(kBossGrowSec); span.IsRunning(); co_await NextFrame()) {
    uiBoss->GetNode().SetLocalScale(Vec3(0.5f + 0.5f * EaseIn(span.Elapsed(), kBossGrowSec)));
  }
  // The loop ends when the time is up, so its last frame can fall short of full size. The exact
  // value is set here, and the side positions are fixed the same way after their loop.
  uiBoss->GetNode().SetLocalScale(Vec3(1));
  Lobby::Instance()->audioManager->PlaySound("SFX_UI_SPECIAL");
  uiBattle->SetActive(true);
  uiChallenge->SetActive(true);

  for (const Interval span(kSpreadSec); span.IsRunning(); co_await NextFrame()) {
    const float x = kSideButtonX * EaseIn(span.Elapsed(), kSpreadSec);
    uiBattle->GetNode().SetLocalPosition(-x, 0);
    uiChallenge->GetNode().SetLocalPosition(x, 0);
  }
  uiBattle->GetNode().SetLocalPosition(-kSideButtonX, 0);
  uiChallenge->GetNode().SetLocalPosition(kSideButtonX, 0);
  uiBattle->RefreshData();
  uiBattle->StartFlip();
  co_await Seconds(kFlipGapSec);

  uiBoss->RefreshData();
  uiBoss->StartFlip();
  co_await Seconds(kFlipGapSec);

  uiChallenge->RefreshData();
  // Only the last flip carries the callback, so the skip button stays until the whole row has
  // turned.
  uiChallenge->StartFlip({this, &UISpecialPanel::OnCompleteAllFlip});
}

void UISpecialPanel::OnCompleteAllFlip() {
  btnSkip->SetActive(false);
  CheckReleaseAnimation();
}

void UISpecialPanel::CheckReleaseAnimation() {
  uiBattle->CheckReleaseAnimation();
  uiBoss->CheckReleaseAnimation();
  uiChallenge->CheckReleaseAnimation();
}

// ---- The refill for a video

void UISpecialPanel::OnClickAd() {
  AdMobManager::Instance()->ShowRewardBasedVideo({this, &UISpecialPanel::OnRewardAd}, {});
}

void UISpecialPanel::OnRewardAd() {
  WebServer::Instance()->SendAdReward(AdvertisementData::eAdType::SPECIAL, {this, &UISpecialPanel::OnCompleteAdReward});
}

void UISpecialPanel::OnCompleteAdReward() {
  WebServer::Instance()->SendRefreshTermRecordData({this, &UISpecialPanel::OnCompleteRefreshTerm}, {});
}

// The ticket label and the offer both read GameData, so they are redrawn after the records have
// been answered, not when the video ends.
void UISpecialPanel::OnCompleteRefreshTerm() {
  UIGlobalCurrency::Instance()->Open();
  RefreshTicket();
  RefreshAd();
}

}  // namespace tambrel
