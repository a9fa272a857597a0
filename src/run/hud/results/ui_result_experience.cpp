/*
 * Shows the team and the score of a trial run and leads back to the lobby. Open fills the screen,
 * hides the close button and starts the count. The skip button and the count's own end both lead
 * to SkipAllProcess, which sets the final score and swaps the skip button for the close button.
 */
#include "run/hud/results/ui_result_experience.h"

#include <string>

#include "core/app/audio/audio_manager.h"
#include "core/app/input_manager.h"
#include "core/app/scene_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_result_continuity_label.h"
#include "run/stage/game_play.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

constexpr float kCountSec = 1;

}  // namespace

DEFINE_COMPONENT(UIResultExperience) {
  FIELDS(lblTitleText, lblTitleInfo, uiAlign, btnSkip, btnClose, lblClose);
  FIELDS(textureIconChar, textureIconRide, textureIconPet, textureIconCap);
  FIELDS(lblLevelChar, lblLevelRide, lblLevelPet, lblLevelCap, lblScoreResultText, lblScore);
}

void UIResultExperience::OnStart() {
  btnSkip->SetDelegateOnClick({this, &Self::SkipAllProcess});
  btnClose->SetDelegateOnClick({this, &Self::OnClickClose});
}

void UIResultExperience::Open() {
  Base::Open();
  // Kept in the member because SkipAllProcess needs it after Open has returned.
  score = GamePlay::Instance()->scoreData.GetTotalScore();

  // Both title texts are set before Reposition, so the alignment works with the final texts.
  SetCaptions({{lblTitleText, "RESULT_CHAMPIONSHIP_TITLE"}, {lblTitleInfo, "RESULT_EXPERIENCE_INFO"}});
  uiAlign->Reposition();
  SetCaptions({{lblClose, "UI_POPUP_TITLE_GOOUTGAME"}, {lblScoreResultText, "RESULT_SCORE"}});

  // An empty place of the team finds no face and shows none.
  const GamePlayData& play = GamePlayData::Get();
  textureIconChar->texture = ResourceManager::GetFaceImage(play.readyCharCode);
  textureIconRide->texture = ResourceManager::GetFaceImage(play.readyRideCode);
  textureIconPet->texture = ResourceManager::GetFaceImage(play.readyPetCode);
  textureIconCap->texture = ResourceManager::GetFaceImage(play.readyCapsuleCode);
  const std::string awakening = std::to_string(play.readyExperienceAwaken);
  // One awakening holds for the whole team, so the four labels read the same.
  for (const Ref<Label>& label : {lblLevelChar, lblLevelRide, lblLevelPet, lblLevelCap}) label->SetText(awakening);

  btnSkip->SetActive(true);
  btnClose->SetActive(false);
  if (const auto hud = CommonHud()) hud->HideBtnPause();

  lblScore->Init(0);
  // The count's end takes the same way as a skip, so the close button appears in either case.
  lblScore->StartScoring(score, kCountSec, {this, &Self::SkipAllProcess});
  // The back key leaves at once, while the score still counts too.
  if (const auto input = InputManager::Instance()) input->SetOnEscapeMethod({this, &Self::OnClickClose});
  GamePlay::Instance()->audioManager->StopAllSound();
}

// Setting the label stops its count, so the count's own end does not come after a skip.
void UIResultExperience::SkipAllProcess() {
  lblScore->Init(score);
  btnSkip->SetActive(false);
  btnClose->SetActive(true);
}

void UIResultExperience::OnClickClose() {
  Close();
  SceneManager::Instance()->LoadLobbyScene();
}

}  // namespace tambrel
