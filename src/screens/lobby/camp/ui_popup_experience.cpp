/*
 * Fills the trial popup and starts the trial run. Open stores the run's setup, then builds a list
 * of values for each of the three pickers and turns it so that the chosen value stands first. The
 * pickers report back through RefreshSettingData, which keeps the new value both in a member and
 * in GameOptions under the trial's id. The button sends the choices to the server, and the run
 * itself starts only in the callback OnCompletePlay.
 */
#include "screens/lobby/camp/ui_popup_experience.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "run/stage/game_start_manager.h"
#include "screens/lobby/camp/ui_experience_controller.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// Levels are offered in steps of this size, and RefreshLevel asks one more awakening for each step
// above the first.
constexpr int kLevelStep = 10;
// Start stages run from 0 to 7 in the picker and in expStartStage.
constexpr int kStartStages = 8;

}  // namespace

DEFINE_COMPONENT(UIPopupExperience) {
  FIELDS(lblTitle, textureFaces, lblAwakens, lblLevel, lblThema, lblStartStage, uiControllerLevel, uiControllerThema,
         uiControllerStartStage, lblExperienceCount, btnExperience, lblExperience, uiAlign, lblDesc);
}

void UIPopupExperience::OnCreate() { btnExperience->SetDelegateOnClick({this, &Self::OnClickExperience}); }

void UIPopupExperience::Open(const std::string& experienceID, const PlaySetting& setting,
                             const std::vector<std::string>& faces, bool fromSelectBox) {
  // The arguments are copied into members because the click and the server's reply come long after
  // this call has returned. expID has to be set before the Refresh calls below, as the remembered
  // choices are looked up by it.
  Base::Open();
  expID = experienceID;
  playSetting = setting;
  costumeFaces = faces;
  isSelectBox = fromSelectBox;

  RefreshTexts();
  uiAlign->Reposition();
  RefreshFaces();
  RefreshLevel();
  RefreshThema();
  RefreshStartStage();
  // Reads expLevel, so it has to follow RefreshLevel.
  RefreshAwakens();
  lblExperienceCount->SetText(GetText("POPUP_EXPERIENCE_LEFT_COUNT", GameData::Get().experienceCount));
}

void UIPopupExperience::RefreshTexts() {
  SetCaptions({{lblTitle, "POPUP_EXPERIENCE_TITLE"},
               {lblDesc, "POPUP_EXPERIENCE_DESC"},
               {lblLevel, "POPUP_EXPERIENCE_LEVEL"},
               {lblThema, "POPUP_EXPERIENCE_THEMA"},
               {lblStartStage, "POPUP_EXPERIENCE_START_STAGE"},
               {lblExperience, "POPUP_EXPERIENCE_BUTTON_EXPERIENCE"}});
}

// A face without an id keeps its picture.
void UIPopupExperience::RefreshFaces() {
  // The shorter list ends the loop, so ids beyond the last picture are ignored.
  for (size_t i = 0; i < textureFaces.size() && i < costumeFaces.size(); ++i) {
    textureFaces[i]->texture = ResourceManager::GetFaceImage(costumeFaces[i]);
  }
}

// An owned object starts at its own level rounded up to a ten, as far as its awakenings allow; one not owned at the
// first ten. A level remembered for the trial wins over both.
void UIPopupExperience::RefreshLevel() {
  const int highest = ObjectBaseData::GetMaxLevel();
  std::vector<int> levels;
  // The integer division drops an incomplete last step: a highest level of 45 would offer 10, 20,
  // 30 and 40.
  for (int level = kLevelStep; level <= highest / kLevelStep * kLevelStep; level += kLevelStep) levels.push_back(level);

  expLevel = GameOptions::GetExperienceLevel(expID);
  // A value below 1 means that no usable level is remembered. The default found here stays in
  // expLevel and is not written to GameOptions by this method.
  if (expLevel < 1) {
    if (const auto object = GameData::Get().GetObjectData(expID)) {
      if (object->level < 1) {
        expLevel = kLevelStep;
      } else {
        // Searches from the highest step down and takes the first that both the level and the
        // awakenings reach. With a highest level of 50, level 34 and 3 awakenings pass at step 3
        // and give 40, while level 34 with 1 awakening falls to step 1 and gives 20. Level 30 is
        // not above 30, so it passes at step 2 and stays 30.
        for (int step = highest / kLevelStep - 1; step >= 0; --step) {
          if (object->level > kLevelStep * step && object->awakenCount >= step) {
            expLevel = kLevelStep * step + kLevelStep;
            break;
          }
        }
      }
    }
  }
  SortDataForCenter(levels, expLevel);
  uiControllerLevel->RefreshData(std::move(levels), expLevel);
}

// 0 draws four worlds at random; any other is the number of a world.
void UIPopupExperience::RefreshThema() {
  std::vector<int> themas;
  // The end is included because 0 takes a place of its own: with 5 characters the list is 0 to 5.
  for (int thema = 0; thema <= std::ssize(GameData::Get().characterDataList); ++thema) themas.push_back(thema);
  expThema = GameOptions::GetExperienceThema(expID);
  SortDataForCenter(themas, expThema);
  uiControllerThema->RefreshData(std::move(themas), expThema);
}

// From 0: the first stage of the championship.
void UIPopupExperience::RefreshStartStage() {
  std::vector<int> stages;
  for (int stage = 0; stage < kStartStages; ++stage) stages.push_back(stage);
  expStartStage = GameOptions::GetExperienceStartStage(expID);
  SortDataForCenter(stages, expStartStage);
  uiControllerStartStage->RefreshData(std::move(stages), expStartStage);
}

// Rotates instead of sorting, so the values keep their order as a ring: 10, 20, 30, 40 with the
// value 30 becomes 30, 40, 10, 20. A value that is not in the list leaves it unchanged.
void UIPopupExperience::SortDataForCenter(std::vector<int>& list, int value) {
  const auto found = std::ranges::find(list, value);
  if (found != list.end()) std::ranges::rotate(list, found);
}

void UIPopupExperience::RefreshAwakens() {
  const std::string awakening = std::to_string(ObjectBaseData::GetExperienceAwaken(expLevel));
  for (const Ref<Label>& label : lblAwakens) label->SetText(awakening);
}

void UIPopupExperience::RefreshSettingData(const Node& picker, int value) {
  // The pickers are told apart by the address of their node. Only a new level touches the
  // awakening labels, since their number is derived from expLevel alone.
  if (&picker == &uiControllerLevel->GetNode()) {
    expLevel = value;
    RefreshAwakens();
    GameOptions::SetExperienceLevel(expID, value);
  } else if (&picker == &uiControllerThema->GetNode()) {
    expThema = value;
    GameOptions::SetExperienceThema(expID, value);
  } else if (&picker == &uiControllerStartStage->GetNode()) {
    expStartStage = value;
    GameOptions::SetExperienceStartStage(expID, value);
  }
}

// A refusal comes as the server's own popup, and the popup stays for another choice.
void UIPopupExperience::OnClickExperience() {
  if (GameData::Get().experienceCount < 1) {
    UISystemPopup::Instance()->Open(GetText("POPUP_EXPERIENCE_NOT_ENOUGH_EXPERIENCE_COUNT"));
    return;
  }
  // The server counts the start stage from 1, while OnCompletePlay passes it on from 0: the first
  // stage goes out as 1 here and as 0 there.
  WebServer::Instance()->SendPlayExperienceGame(playSetting.GetPlaySetting(), expLevel, expStartStage + 1,
                                                {this, &Self::OnCompletePlay}, {});
}

void UIPopupExperience::OnCompletePlay() {
  // The id is recorded before the start, so whatever the start runs already finds it in GameData.
  GameData::Get().experienceID = expID;
  GameStartManager::Instance()->StartExperienceGame(expStartStage, expThema, expLevel, playSetting, isSelectBox);
}

}  // namespace tambrel
