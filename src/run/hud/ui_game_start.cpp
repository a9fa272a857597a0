/*
 * Fills and plays the banner that opens a stage. Open picks the texts and the animation by the
 * kind of run, shows one of two layouts and turns on the effect cameras; EndStartStage later turns
 * them off and calls the callback that Open stored. Chained runs open the same banner once per
 * stage, so labels can still hold the texts of the stage before. Init blanks the name and number
 * labels and hides both layouts.
 */
#include "run/hud/ui_game_start.h"

#include <string>
#include <utility>

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// The stage's number stands in the gap.
constexpr char kStageStart[] = "STAGE       START";

std::string BackgroundName() {
  // The text key follows the map that is loaded now, so the map has to be in place before the
  // banner opens.
  const std::string key = "LABEL_BGNAME_" + GameBackgroundManager::Instance()->GetLoadedMapName();
  return Format("[64A5E7FF]{0}[-]", TextDataManager::GetText(key));
}

std::string PracticeName() {
  const auto* practice = Tables().GetPracticeData(GamePlayData::Get().practiceID);
  // A practice without a table row gets an empty name and the banner still plays.
  return practice ? Format("[6CBFFF]{0}[-]", TextDataManager::GetText(practice->title)) : "";
}

void SetEffectCameras(bool isOn) {
  for (const Ref<Camera>& camera : {GameBackgroundManager::Instance()->stageStartEffectCamera,
                                    GameCameraManager::Instance()->stageStartEffectCam}) {
    // Either camera may be absent, and the other is still switched.
    if (camera) camera->SetActive(isOn);
  }
}

}  // namespace

DEFINE_COMPONENT(UIGameStart) {
  FIELDS(storyObj, championObj, animator, lblStart, lblStroyName, lblChampionStart, lblChampionNumber,
         lblChampionSecondName, lblChampionSecondNumber, lblChampionSecondStart);
  // No method here calls EndStartStage: it is reached as an event.
  EVENTS(EndStartStage);
}

void UIGameStart::Init() {
  for (const Ref<Label>& label : {lblStroyName, lblChampionNumber, lblChampionSecondName, lblChampionSecondNumber}) {
    label->SetText("");
  }
  storyObj->SetActive(false);
  championObj->SetActive(false);
}

void UIGameStart::Open(OnCompleteGameStart onComplete) {
  SetActive(true);
  onCompleteGameStart = std::move(onComplete);
  // The first match wins. A run of none of these kinds keeps its texts and layout, but the effect
  // cameras still go on.
  if (GamePlay::IsPracticeRunMode()) {
    OpenSingleStage("TRAINING START", PracticeName());
  } else if (GamePlay::IsEpisodeMode()) {
    OpenSingleStage(TextDataManager::GetText("TEXT_STORY_STAGE_START"), BackgroundName());
  } else if (GamePlay::IsChainedRun()) {
    OpenChainedStage();
  } else if (GamePlay::IsBattle()) {
    OpenSingleStage("BATTLE START", Format("[89BDFEFF]{0}[-]", GamePlayData::Get().readyBattleText));
  }
  SetEffectCameras(true);
}

void UIGameStart::EndStartStage() {
  // The cameras go off first, so the callback already finds the stage without the effect.
  SetEffectCameras(false);
  onCompleteGameStart();
}

void UIGameStart::OpenSingleStage(std::string startText, std::string name) {
  animator->SetTrigger("Normal");
  lblStart->SetText(std::move(startText));
  lblStroyName->SetText(std::move(name));
  ShowLayout(false, *UIGamePlayBase::Instance()->centerFromRightAnchor);
}

void UIGameStart::OpenChainedStage() {
  const UIGamePlayBase& hud = *UIGamePlayBase::Instance();
  const int stageNum = GamePlay::Instance()->GetChampionShipStageNum();
  // Until TUTO_START is completed the first stage is the tutorial, which shifts the numbers by
  // one: the second stage then shows 1, the third 2.
  const bool isTutorial = !GameData::Get().IsCompletedTutorial("TUTO_START");
  // The tutorial's stage has no number.
  const int number = isTutorial ? stageNum - 1 : stageNum;
  if (stageNum == 1) {
    OpenFirstStage(isTutorial);
  } else if (GameOptions::GetGamePerformanceLevel() < GameOptions::GAME_PERFORMANCE_HIGH) {
    // Below high performance a later stage gets a single line in place of the full animation.
    OpenLaterStageAsLine(isTutorial, number);
  } else {
    OpenLaterStageInFull(number);
  }
  // The first stage is centred from the right anchor and later ones from the left; ShowLayout uses
  // this only at the high-performance resolution.
  ShowLayout(true, stageNum == 1 ? *hud.centerFromRightAnchor : *hud.centerFromLeftAnchor);
}

void UIGameStart::OpenFirstStage(bool isTutorial) {
  animator->SetTrigger("Normal");
  lblChampionNumber->SetText(isTutorial ? "" : "1");
  // The tutorial replaces the start text and leaves the name label as it was; a normal first stage
  // does the opposite.
  if (isTutorial) {
    lblChampionStart->SetText("TUTORIAL START");
  } else {
    lblStroyName->SetText(BackgroundName());
  }
}

void UIGameStart::OpenLaterStageAsLine(bool isTutorial, int number) {
  animator->SetTrigger("Multi");
  // The tutorial's first stage left TUTORIAL START on this label, so the usual text has to be put
  // back.
  if (isTutorial) lblChampionStart->SetText(kStageStart);
  lblChampionNumber->SetText(std::to_string(number));
  lblStroyName->SetText(BackgroundName());
  // With its pivot on the left the name begins at x 60 and grows to the right, however long it is.
  lblStroyName->pivot = Pivot::Left;
  lblStroyName->GetNode().SetLocalPosition(60, 0);
}

void UIGameStart::OpenLaterStageInFull(int number) {
  animator->SetTrigger("Champion");
  lblChampionSecondNumber->SetText(std::to_string(number));
  lblChampionSecondName->SetText(BackgroundName());
  // Measured after the number is set, so that the start text makes room for its digits: a number
  // 40 wide puts it at x 214.
  lblChampionSecondStart->GetNode().SetLocalPosition(lblChampionSecondNumber->Width() + 174, 3);
}

void UIGameStart::ShowLayout(bool isChained, const Node& wideScreenCenter) {
  storyObj->SetActive(!isChained);
  championObj->SetActive(isChained);
  // Without this option the banner stays where it already stands and the given centre is ignored.
  if (EssentialObjectManager::IsHighPerformanceResolutionWithOption()) {
    GetNode().SetWorldPosition(wideScreenCenter.WorldPosition());
  }
}

}  // namespace tambrel
