/*
 * Shows the championship box in one of three states: empty, idle or ready to open. RefreshBox
 * reads the league and the time from GameData, and falls back to Disable when there is no league.
 * The league it stores in championshipBoxLeague then steers OnClickBox, so a tap acts on the state
 * last shown. Disable sets it to 0, and a tap then gives a tooltip instead of the popup.
 */
#include "screens/lobby/home/ui_lobby_box.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "records/tables/championship_rows.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "screens/shop/ui_popup_championship_box.h"
#include "ui/box/ui_box_animation.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_popup_tooltip.h"

namespace tambrel {
namespace {

constexpr int kFirstShiningLeague = 23;
constexpr int kLastShiningLeague = 25;
constexpr Vec3 kTooltipPlace{-140, -215, 0};
constexpr float kTooltipSeconds = 5;

}  // namespace

DEFINE_COMPONENT(UILobbyBox) {
  FIELDS(btnBox, animator, uiBoxAnimation, boxEff, objBubble, lblBubble);
  OPTIONAL_FIELDS(boxEff2, sprEmptyBox, lblBox);
}

// Static and drawn from GameData alone, so it can be asked without a box on the screen.
bool UILobbyBox::IsOpenable() {
  const GameData& data = GameData::Get();
  return ChampionshipBoxData::IsOpenable(data.championshipLeague, data.championshipBoxTime, data.GetNowDateTime());
}

void UILobbyBox::OnStart() { btnBox->SetDelegateOnClick({this, &UILobbyBox::OnClickBox}); }

void UILobbyBox::SetBtnBoxEnabled(bool isEnabled) { btnBox->SetButtonEnabled(isEnabled); }

void UILobbyBox::RefreshBox() {
  SetActive(true);
  lblBubble->SetText(TextDataManager::GetText("UI_LOBBY_CAMP_BUBBLE"));
  if (lblBox) {
    lblBox->SetText(TextDataManager::GetText("UI_LOBBY_BOX"));
    lblBox->fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  }
  // An effect from an earlier refresh must end first: the league may now call for the other one,
  // or the box may no longer be openable.
  StopEffects();
  championshipBoxLeague = GameData::Get().championshipLeague;
  if (championshipBoxLeague < 1) return Disable();

  animator->SetActive(true);
  uiBoxAnimation->Init(BoxType::Championship);
  if (sprEmptyBox) sprEmptyBox->SetActive(false);

  const bool isOpenable = IsOpenable();
  animator->Play(isOpenable ? "UILobby_Box_Rattle" : "UILobby_Box_Idle");
  objBubble->SetActive(isOpenable);
  // Both bounds belong to the range: leagues 23, 24 and 25 take boxEff2, and 22 takes boxEff.
  const bool isShining = championshipBoxLeague >= kFirstShiningLeague && championshipBoxLeague <= kLastShiningLeague;
  // boxEff2 is optional, so a shining league in a layout without it starts no effect.
  if (const Ref<UIEffect> effect = isShining ? boxEff2 : boxEff; isOpenable && effect) effect->StartEffect(false);
}

void UILobbyBox::Disable() {
  championshipBoxLeague = 0;
  animator->SetActive(false);
  StopEffects();
  objBubble->SetActive(false);
  if (sprEmptyBox) sprEmptyBox->SetActive(true);
}

void UILobbyBox::StopEffects() {
  boxEff->StopEffect();
  if (boxEff2) boxEff2->StopEffect();
}

void UILobbyBox::OnClickBox() {
  if (championshipBoxLeague < 1) {
    return UIPopupTooltip::Instance()->Open(TextDataManager::GetText("UI_LOBBY_EMPTY_BOX"),
                                            UIPopupTooltip::ArrowType::BottomLeft, kTooltipPlace, kTooltipSeconds,
                                            true);
  }
  // During a tutorial the tap also moves its text on, and reports the step unless it is already
  // completed. The box popup opens in either case.
  if (UIPopupTutorial::IsOpen()) {
    UIPopupTutorial::Instance()->NextTutorialText();
    if (!GameData::Get().IsCompletedTutorial("TUTO_CHAMP2"))
      WebServer::Instance()->SendTutorialClear("TUTO_CHAMP2", {});
  }
  UIPopupChampionshipBox::Instance()->Open(championshipBoxLeague);
}

}  // namespace tambrel
