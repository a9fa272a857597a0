/*
 * Asks a question with a no and a yes button, then shows a single button that carries out the
 * answer. Open puts the question back and hides both second-step buttons, so a window used again
 * starts from the same state. An answer hides the question, sends its tracking event and reveals
 * either the back or the start button; the popup closes only when that second button is clicked.
 */
#include "screens/meta/ui_popup_beginner_guide_episode.h"

#include <string>

#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "engine/widgets/label.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupBeginnerGuideEpisode) {
  FIELDS(lblTitle, lblTexts, btnNo, btnYes, btnBack, btnStart, lblStart, uiEffectBack, uiEffectStart);
}

void UIPopupBeginnerGuideEpisode::Open() {
  Base::Open();
  SetCaptions({{lblTitle, "POPUP_BEGINNER_GUIDE_EPISODE_TITLE"}, {lblStart, "TEXT_COMMON_START"}});
  // The text keys count from 0, so three labels take the keys ending in 0, 1 and 2.
  for (int i = 0; i < std::ssize(lblTexts); ++i) {
    lblTexts[i]->SetText(TextDataManager::GetText("POPUP_BEGINNER_GUIDE_EPISODE_TEXT_" + std::to_string(i)));
  }
  lblTitle->GetNode().SetActive(true);
  btnNo->GetNode().SetActive(true);
  btnYes->GetNode().SetActive(true);
  btnBack->GetNode().SetActive(false);
  btnStart->GetNode().SetActive(false);
  uiEffectBack->Init();
  uiEffectStart->Init();
  // Written as it opens, before any answer, so that it is offered once however the game ends.
  GameOptions::SetBeginnerGuideEpisode();
}

void UIPopupBeginnerGuideEpisode::OnStart() {
  Base::OnStart();
  btnNo->SetDelegateOnClick({this, &UIPopupBeginnerGuideEpisode::OnClickNo});
  btnYes->SetDelegateOnClick({this, &UIPopupBeginnerGuideEpisode::OnClickYes});
  btnBack->SetDelegateOnClick({this, &UIPopupBeginnerGuideEpisode::OnClickBack});
  btnStart->SetDelegateOnClick({this, &UIPopupBeginnerGuideEpisode::OnClickStart});
  btnStart->SetButtonPressedScale(0);
}

void UIPopupBeginnerGuideEpisode::HideQuestion() {
  lblTitle->GetNode().SetActive(false);
  btnNo->GetNode().SetActive(false);
  btnYes->GetNode().SetActive(false);
}

void UIPopupBeginnerGuideEpisode::OnClickNo() {
  HideQuestion();
  AppsFlyerManager::Instance()->SendEventTrack("151_EPISODESELECT_LEFT");
  btnBack->GetNode().SetActive(true);
  uiEffectBack->StartEffect(false);
}

void UIPopupBeginnerGuideEpisode::OnClickYes() {
  HideQuestion();
  AppsFlyerManager::Instance()->SendEventTrack("151_EPISODESELECT_RIGHT");
  btnStart->GetNode().SetActive(true);
  uiEffectStart->StartEffect(false);
  // While this popup offers its own start button, the chapter window's one is hidden. There may be
  // no chapter window, hence the check.
  if (const Ref<UIEpisodeChapter> chapter = UIEpisodeChapter::Instance()) chapter->objStartButton->SetActive(false);
}

void UIPopupBeginnerGuideEpisode::OnClickBack() {
  Close();
  Lobby::Instance()->GoLobby();
}

void UIPopupBeginnerGuideEpisode::OnClickStart() {
  Close();
  // Hands the start over to the chapter window; without one, the click just closes the popup.
  if (const Ref<UIEpisodeChapter> chapter = UIEpisodeChapter::Instance()) chapter->OnClickStart();
}

}  // namespace tambrel
