/*
 * Takes a donation from the choice of a count to the reward window. Open fetches the three records
 * that the rest relies on and starts from the largest count. The step buttons and their repeats go
 * through Step to RefreshDetails, which holds the count within its bounds and redraws. Donating
 * sends the count, and the server's callback starts the effect. The effect, or the skip button
 * that cuts it short, then closes the popup, refreshes the lobby and shows what was earned.
 */
#include "screens/social/ui_popup_guild_donation.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_panel.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// Where the effect's parts start and land, in the popup's space.
constexpr Vec3 kCardStart{-150, 100, 0};
// Both the end of the card's first flight and the point from which the two trails leave.
constexpr Vec3 kCardLanding{50, 100, 0};
constexpr Vec3 kCardTarget{-211, -128, 0};
constexpr Vec3 kGXPTarget{-75, 282, 0};
constexpr float kFlightSec = 0.5f;

// Rate 0 gives from and rate 1 gives to. Halfway from kCardStart to kCardLanding, x is -150 + 200
// * 0.5 = -50.
Vec3 Between(Vec3 from, Vec3 to, float rate) { return from + (to - from) * rate; }

// The curve takes the same kFlightSec as the loops that call it, so changing the constant keeps
// motion and loop in step.
float EaseIn(const Interval& span) { return MathDatas::easeIn(span.Elapsed(), 0, 1, 1, kFlightSec); }

}  // namespace

DEFINE_COMPONENT(UIPopupGuildDonation) {
  FIELDS(lblTitle, textureFace, lblMyCardText, lblName, btnDecrease, btnDecrease2, btnIncrease, btnIncrease2,
         lblDonateSettingText, lblDonateCard, lblDonateCardMax, lblIncreaseCard, lblMyDecreaseCard, sldExp, lblExp,
         lblDesc, lblDesc2, btnDonate, lblDonate, objUI, objEffect, btnSkip);
  FIELDS(uiEffectCard1, uiEffectCard2, uiEffectCardTrail, uiEffectCardBlink, uiEffectGXPTrail, uiEffectGXPBlink);
}

void UIPopupGuildDonation::OnStart() {
  Base::OnStart();
  btnDecrease->SetDelegateOnClick({this, &UIPopupGuildDonation::OnClickDecrease});
  btnDecrease2->SetDelegateOnClick({this, &UIPopupGuildDonation::OnClickDecrease2});
  btnIncrease->SetDelegateOnClick({this, &UIPopupGuildDonation::OnClickIncrease});
  btnIncrease2->SetDelegateOnClick({this, &UIPopupGuildDonation::OnClickIncrease2});
  // One press handler a button, however often the popup starts.
  PointerListener::Of(btnDecrease->GetNode()).onPress = {this, &UIPopupGuildDonation::OnPressDecrease};
  PointerListener::Of(btnDecrease2->GetNode()).onPress = {this, &UIPopupGuildDonation::OnPressDecrease2};
  PointerListener::Of(btnIncrease->GetNode()).onPress = {this, &UIPopupGuildDonation::OnPressIncrease};
  PointerListener::Of(btnIncrease2->GetNode()).onPress = {this, &UIPopupGuildDonation::OnPressIncrease2};
  btnDonate->SetDelegateOnClick({this, &UIPopupGuildDonation::OnClickDonate});
  btnSkip->SetDelegateOnClick({this, &UIPopupGuildDonation::OnClickSkip});
}

void UIPopupGuildDonation::OnDestroy() {
  // With the records gone HasData is false, so a late step ends at the top of RefreshDetails.
  fairyData = nullptr;
  donationData = nullptr;
  objData = nullptr;
  Base::OnDestroy();
}

// ---- Opening

void UIPopupGuildDonation::Open(int fairyIndex) {
  Base::Open();
  const GameData& data = GameData::Get();
  // Taken first, because its cardID is the key to the other two records.
  fairyData = data.GetGuildFairyData(fairyIndex);
  // Each record is taken again, or dropped when it is missing. Without this, a fairy whose records are missing would
  // leave those of the fairy shown before, and the donate button would give that fairy's cards.
  donationData = fairyData ? data.GetGuildFairyDonationData(fairyData->cardID) : nullptr;
  objData = fairyData ? data.GetObjectData(fairyData->cardID) : nullptr;
  if (!HasData()) return;

  ResetAutomaticChange();
  // An effect still running from an earlier opening would go on to hide the controls and close the
  // popup just opened.
  donationEffect.Stop();
  // The refresh brings it down to the most that may be given.
  nowDonateCount = GuildFairyDonationData::MAX_DAILY_DONATION_COUNT;
  // DonationEffect leaves the controls hidden and the effect shown, so both are put back on each
  // opening.
  objUI->SetActive(true);
  objEffect->SetActive(false);
  for (const Ref<UIEffect>& effect :
       {uiEffectCard1, uiEffectCard2, uiEffectCardTrail, uiEffectCardBlink, uiEffectGXPTrail, uiEffectGXPBlink}) {
    effect->Init();
  }
  SetCaptions({{lblTitle, "POPUP_GUILD_DONATION_TITLE"},
               {lblMyCardText, "POPUP_GUILD_DONATION_MY_CARD"},
               {lblDonateSettingText, "POPUP_GUILD_DONATION_SETTING"},
               {lblDesc, "POPUP_GUILD_DONATION_DESC"},
               {lblDesc2, "POPUP_GUILD_DONATION_DESC2"},
               {lblDonate, "POPUP_GUILD_DONATION_DONATE"}});
  // The face and the name are looked up with the "_C1" ending, the records above with the bare
  // cardID.
  const std::string card = fairyData->cardID + "_C1";
  textureFace->texture = ResourceManager::GetFaceImage(card);
  lblName->SetText(UIUtil::GetObjectNameText(card));
  RefreshDetails();
}

// Reads donationData without a check, so the caller must have passed HasData first. With a maximum
// of 10 and 4 given today, 6 remain.
int UIPopupGuildDonation::AllowanceLeft() const {
  return GuildFairyDonationData::MAX_DAILY_DONATION_COUNT - donationData->donationCardCount;
}

// ---- The count

void UIPopupGuildDonation::RefreshDetails() {
  if (!HasData()) return;
  // A reference, so a cut below changes nowDonateCount itself, the number that OnClickDonate
  // sends.
  int& count = nowDonateCount;
  const int allowance = AllowanceLeft();
  // Each bound that cuts the count ends a hold.
  const auto clamp = [&](bool isOut, int bound) {
    if (!isOut) return;
    count = bound;
    ResetAutomaticChange();
  };
  // The player's own cards are checked last, so the smaller of the two upper bounds wins. With 6
  // left of the allowance and 3 cards owned, an opening count of 10 goes to 6 and then to 3. A
  // count that lands exactly on a bound is not cut, so a hold ends only with the step that passes
  // it.
  clamp(count < 0, 0);
  clamp(count > allowance, allowance);
  clamp(count > objData->cardCount, objData->cardCount);
  lblIncreaseCard->SetText(count >= 1 ? Format("▲{0}", count) : "");
  lblMyDecreaseCard->SetText(count >= 1 ? Format("▼{0}", count) : "");
  lblDonateCard->SetText(std::to_string(count));
  lblDonateCardMax->SetText(Format("/{0}", allowance));

  // What the player would keep after giving. The last bound above keeps it from falling below 0.
  const int left = objData->cardCount - count;
  if (objData->isOpen) {
    // The bar previews the cards needed for the next awakening or level. With 30 cards, 10 chosen
    // and 40 needed, it stands at 0.5 and the label reads "20/40". A need of 0 fills the bar
    // instead of dividing by it.
    const int need =
        objData->IsNeedAwakening() ? objData->GetAwakenRequireCardCount() : objData->GetLevelUpRequireCardCount();
    sldExp->SetValue(need > 0 ? static_cast<float>(left) / static_cast<float>(need) : 1);
    lblExp->SetText(Format("{0}/{1}", left, need));
  } else {
    sldExp->SetValue(0);
    lblExp->SetText(Format("x{0}", left));
  }
}

// The count may leave its range for a moment: 4 - 10 gives -6, which RefreshDetails turns into 0
// before this returns.
void UIPopupGuildDonation::Step(int change) {
  nowDonateCount += change;
  RefreshDetails();
}

void UIPopupGuildDonation::OnClickDecrease() {
  if (nowDonateCount > 0) Step(-1);
}

void UIPopupGuildDonation::OnClickDecrease2() { Step(-10); }
void UIPopupGuildDonation::OnClickIncrease() { Step(1); }
void UIPopupGuildDonation::OnClickIncrease2() { Step(10); }

// The direction and the size go in separately. The repeats come back through the callback that the
// header gives holdRepeat, which calls Step, so they meet the same bounds as a click.
void UIPopupGuildDonation::OnPressDecrease(Ref<Node>, bool pressed) { holdRepeat.OnPress(pressed, -1, 1); }
void UIPopupGuildDonation::OnPressDecrease2(Ref<Node>, bool pressed) { holdRepeat.OnPress(pressed, -1, 10); }
void UIPopupGuildDonation::OnPressIncrease(Ref<Node>, bool pressed) { holdRepeat.OnPress(pressed, 1, 1); }
void UIPopupGuildDonation::OnPressIncrease2(Ref<Node>, bool pressed) { holdRepeat.OnPress(pressed, 1, 10); }

void UIPopupGuildDonation::ResetAutomaticChange() { holdRepeat.Stop(); }

// ---- Donating

void UIPopupGuildDonation::OnClickDonate() {
  if (!donationData || nowDonateCount <= 0) return;
  // Kept apart for the reward text, since the step buttons can still move nowDonateCount before
  // the reward is shown.
  donatedCardCount = nowDonateCount;
  WebServer::Instance()->SendDonationCard(donationData->cardID, nowDonateCount,
                                          {this, &UIPopupGuildDonation::OnDonated});
}

void UIPopupGuildDonation::OnDonated() { donationEffect.Restart(DonationEffect()); }

// Runs for about 2.25 seconds: 0.4 of waiting, a flight of 0.5, a rest of 0.15, the trails' flight
// of 0.5 and 0.7 for the blinks.
Task UIPopupGuildDonation::DonationEffect() {
  objEffect->SetActive(true);
  uiEffectCard1->GetNode().SetLocalPosition(kCardStart);
  uiEffectCard1->StartEffect(false);
  co_await Seconds(0.4f);

  objUI->SetActive(false);
  for (const Interval span(kFlightSec); span.IsRunning(); co_await NextFrame()) {
    uiEffectCard1->GetNode().SetLocalPosition(Between(kCardStart, kCardLanding, EaseIn(span)));
  }
  // The last frame of the loop may fall short of the end, so the exact landing point is set
  // afterwards.
  uiEffectCard1->GetNode().SetLocalPosition(kCardLanding);
  co_await Seconds(0.15f);

  uiEffectCard2->GetNode().SetLocalPosition(kCardLanding);
  uiEffectCard2->StartEffect(false);
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound("SFX_COMMON_RECEIVE");
  }
  FairyIsGlad();
  uiEffectCardTrail->GetNode().SetLocalPosition(kCardLanding);
  uiEffectGXPTrail->GetNode().SetLocalPosition(kCardLanding);
  uiEffectCardTrail->StartEffect(false);
  uiEffectGXPTrail->StartEffect(false);
  // One rate drives both trails, so they arrive together. At rate 0.5 the card trail is at (-80.5,
  // -14) and the other at (-12.5, 191).
  for (const Interval span(kFlightSec); span.IsRunning(); co_await NextFrame()) {
    const float rate = EaseIn(span);
    uiEffectCardTrail->GetNode().SetLocalPosition(Between(kCardLanding, kCardTarget, rate));
    uiEffectGXPTrail->GetNode().SetLocalPosition(Between(kCardLanding, kGXPTarget, rate));
  }
  uiEffectCardTrail->GetNode().SetLocalPosition(kCardTarget);
  uiEffectCardBlink->GetNode().SetLocalPosition(kCardTarget);
  uiEffectGXPTrail->GetNode().SetLocalPosition(kGXPTarget);
  uiEffectGXPBlink->GetNode().SetLocalPosition(kGXPTarget);
  uiEffectCardBlink->StartEffect(false);
  uiEffectGXPBlink->StartEffect(false);
  co_await Seconds(0.7f);

  ShowDonationReward();
  Close();
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
}

void UIPopupGuildDonation::OnClickSkip() {
  // Stopped before anything else, so that the effect cannot go on to open the reward a second
  // time. The steps below then do what its ending would have done.
  donationEffect.Stop();
  Close();
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  FairyIsGlad();
  ShowDonationReward();
}

void UIPopupGuildDonation::FairyIsGlad() {
  // Without a lobby or its guild panel only the animation is left out; the donation goes on.
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->uiGuildPanel)
    lobby->uiGuildPanel->StartDonatedAnimation();
}

void UIPopupGuildDonation::ShowDonationReward() {
  const GameData& data = GameData::Get();
  // EXP is worked out here from the count that was sent, while the guild's two figures are read
  // from GameData at this moment.
  UIGlobalCurrency::Instance()->OpenCustomReward(
      {}, {Format("EXP:{0}", donatedCardCount * GuildFairyDonationData::EXP_PER_DONATION_COUNT),
           Format("GXP:{0}", data.changed_GuildExp), Format("GCOIN:{0}", data.changed_GuildCoin)});
}

}  // namespace tambrel
