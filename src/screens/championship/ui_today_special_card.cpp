/*
 * Shows one special with its name, face and bonus level, and the button that pays for a
 * replacement. Refresh redraws the card from the data and the current price. The card replaces
 * nothing itself: each button leads to onRefreshRequested, which the owner has to set.
 */
#include "screens/championship/ui_today_special_card.h"

#include "core/app/platform/ad_mob_manager.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/texture_image.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// Without a button below it, the object moves to the card's middle.
constexpr float kLoneInfoY = -27;

}  // namespace

DEFINE_COMPONENT(UITodaySpecialCard) {
  FIELDS(highlight, backgrounds, borders, objNoRefreshBackground, objInfo, lblName, textureFace, lblLevel, lblLevelText,
         btnAd, btnFree, btnPurchase);
}

void UITodaySpecialCard::OnStart() {
  // The callback is read at the tap, not here, so the owner may set it after OnStart.
  btnFree->SetDelegateOnClick({this, [this] { onRefreshRequested(); }});
  btnPurchase->SetDelegateOnClick({this, &UITodaySpecialCard::OnClickPurchase});
  btnAd->SetDelegateOnClick({this, [this] { AdMobManager::Instance()->ShowRewardBasedVideo(onRefreshRequested, {}); }});
}

void UITodaySpecialCard::OnClickPurchase() {
  GameData& data = GameData::Get();
  // This only checks that the gold is enough; the card itself deducts nothing.
  if (data.IsEnoughPrice(PriceData::Of("GOLD", data.championshipTodaySpecialPrice))) onRefreshRequested();
}

void UITodaySpecialCard::Refresh(const ChampionshipTodaySpecialData& special, bool isSelected) {
  RefreshColors(isSelected);
  lblName->SetText(UIUtil::GetObjectNameText(special.id));
  textureFace->texture = ResourceManager::GetFaceImage(CostumeData::DefaultIdOf(special.id));
  lblLevel->SetText(Format("+{0}", special.bonusLevel));
  RefreshButtons(special);
}

// The highlight colour changes places: it fills the background of a selected card, and colours the
// level texts of one that is not selected.
void UITodaySpecialCard::RefreshColors(bool isSelected) {
  for (const Ref<Widget>& widget : backgrounds) widget->color = isSelected ? highlight : Color::FromRgb(0x1B1F2C);
  for (const Ref<Widget>& widget : borders) widget->color = isSelected ? Color::White() : Color::FromRgb(0x454F6C);
  lblName->color = isSelected ? Color::White() : Color::FromRgb(0x9DA6C2);
  lblLevel->color = lblLevelText->color = isSelected ? Color::White() : highlight;
}

void UITodaySpecialCard::RefreshButtons(const ChampionshipTodaySpecialData& special) {
  const int price = GameData::Get().championshipTodaySpecialPrice;
  // A price below 1 means that no replacement is offered. All three buttons are then hidden, the
  // ad and free ones included, and the other background shows.
  const bool isOffered = price >= 1;
  objNoRefreshBackground->SetActive(!isOffered);
  objInfo->SetLocalPosition(0, isOffered ? 0 : kLoneInfoY);

  // An ad goes before free, and free before gold, so at most one button is active.
  const Ref<UICustomButton> wayToPay = special.IsAD() ? btnAd : special.IsFree() ? btnFree : btnPurchase;
  for (const Ref<UICustomButton>& button : {btnAd, btnFree, btnPurchase}) {
    button->SetActive(isOffered && button == wayToPay);
  }
  SetCaptions(
      {{btnAd->btnText, "UI_CHAMPIONSHIP_TODAY_SPECIAL_AD"}, {btnFree->btnText, "UI_CHAMPIONSHIP_TODAY_SPECIAL_FREE"}});
  btnPurchase->SetBtnText(Util::GetCommaString(price));
}

}  // namespace tambrel
