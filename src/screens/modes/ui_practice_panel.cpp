/*
 * Offers three kinds of practice as cards and leads to the chosen list through a loading popup.
 * Open fills the cards and then plays either the appear clip or the idle one; the clips call back
 * into FlipButton, ShowAllButtons and CoverAllButtons to turn the cards. A tap on a card opens the
 * popup, whose callback moves the lobby on.
 */
#include "screens/modes/ui_practice_panel.h"

#include <array>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_popup_practice_loading.h"
#include "screens/modes/ui_practice_button.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

// The list was fetched with the menu.
void GoPracticeList(PRACTICE_TYPE type) {
  const Ref<Lobby> lobby = Lobby::Instance();
  switch (type) {
    case PRACTICE_TYPE::HURDLE: return lobby->GoPracticeHurdle(true, false);
    case PRACTICE_TYPE::CHARACTER: return lobby->GoPracticeCharacter(true, false);
    case PRACTICE_TYPE::PATTERN: return lobby->GoPracticePattern(true, false);
  }
}

}  // namespace

DEFINE_COMPONENT(UIPracticePanel) {
  FIELDS(lblTitle, uiPracticeHurdle, uiPracticeCharacter, uiPracticePattern, btnSkip, animator, uiAlign, lblDesc);
  EVENTS(FlipButton, ShowAllButtons, CoverAllButtons);
}

void UIPracticePanel::OnStart() {
  Base::OnStart();
  for (const Ref<UIPracticeButton>& button : {uiPracticeHurdle, uiPracticeCharacter, uiPracticePattern}) {
    // The button is captured by value, so each handler knows which card was tapped.
    button->btnPractice->SetDelegateOnClick({this, [this, button] { OnClickPractice(button); }});
  }
  btnSkip->SetDelegateOnClick({this, &UIPracticePanel::OnClickSkip});
}

void UIPracticePanel::Open(bool isAnimation) {
  Init();
  btnSkip->SetActive(false);
  SetCaptions({{lblTitle, "UI_PRACTICE_TITLE"}, {lblDesc, "UI_PRACTICE_DESC"}});
  // Follows the captions, so that the widgets are aligned with their new texts.
  uiAlign->Reposition();
  RefreshPanel();
  if (isAnimation) {
    animator->Play("UIPracticePanel_Appear");
    Lobby::Instance()->audioManager->PlaySound("SFX_UI_TRANING");
  } else {
    animator->Play("UIPracticePanel_Idle");
  }
}

void UIPracticePanel::RefreshPanel() {
  const GameData& data = GameData::Get();
  // Each card is given its type along with its stages, and OnClickPractice later asks the card for
  // that type.
  uiPracticeHurdle->RefreshData(PRACTICE_TYPE::HURDLE, data.hurdlePracticeDatas);
  uiPracticeCharacter->RefreshData(PRACTICE_TYPE::CHARACTER, data.characterPracticeDatas);
  uiPracticePattern->RefreshData(PRACTICE_TYPE::PATTERN, data.patternPracticeDatas);
}

void UIPracticePanel::OnClickSkip() {
  btnSkip->SetActive(false);
  // Moving to the idle clip cuts the appear clip short, so cards it has not yet turned depend on
  // the ShowAllButtons event.
  animator->Play("UIPracticePanel_Idle");
}

void UIPracticePanel::FlipButton(int index) {
  // The order is the clip's index: 0 is hurdle, 1 character and 2 pattern. Any other index is
  // ignored.
  const std::array buttons{uiPracticeHurdle, uiPracticeCharacter, uiPracticePattern};
  if (index >= 0 && index < std::ssize(buttons)) buttons[index]->StartFlip();
}

void UIPracticePanel::ShowAllButtons() {
  for (const Ref<UIPracticeButton>& button : {uiPracticeHurdle, uiPracticeCharacter, uiPracticePattern}) {
    button->SkipFlip();
  }
}

void UIPracticePanel::CoverAllButtons() {
  for (const Ref<UIPracticeButton>& button : {uiPracticeHurdle, uiPracticeCharacter, uiPracticePattern}) {
    button->SetCover(true);
  }
}

void UIPracticePanel::OnClickPractice(Ref<UIPracticeButton> button) {
  // Read at the tap and captured by value, so the popup's callback no longer needs the button.
  const PRACTICE_TYPE type = button->GetPracticeType();
  UIPopupPracticeLoading::Instance()->Open({this, [type] { GoPracticeList(type); }});
}

}  // namespace tambrel
