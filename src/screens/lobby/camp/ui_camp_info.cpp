/*
 * Fills the camp's info page from the object's trial row and keeps what the trial popup will need.
 * RefreshPage passes the object on to RefreshData, which looks up the row, sets the texts and then
 * has RefreshTeam work out four costumes and their faces. The results stay in members until a
 * click hands them to the popup. RefreshTeam reads the stored row, so RefreshData has to store it
 * first.
 */
#include "screens/lobby/camp/ui_camp_info.h"

#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/static_data.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_popup_experience.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// The tip moves up into the difficulty's place when the run has none.
constexpr float kTipX = -441;
constexpr float kTipYAlone = -30;
constexpr float kTipYBelowDifficulty = -65;

}  // namespace

DEFINE_COMPONENT(UICampInfo) {
  FIELDS(lblStoryTitle, lblStoryDesc, objTip, lblTipText, lblTip, objDifficulty, lblDifficultyText, lblDifficulty,
         textureFaces, lblExperience, btnExperience);
}

void UICampInfo::OnStart() { btnExperience->SetDelegateOnClick({this, &UICampInfo::OnClickExperience}); }

void UICampInfo::RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& /*selectedCostume*/) {
  RefreshData(data);
}

void UICampInfo::RefreshData(std::shared_ptr<ObjectBaseData> object) {
  const ExperienceData* row = object ? Tables().GetExperienceData(object->id) : nullptr;
  // Without a row the button would open some other object's trial.
  btnExperience->SetActive(row != nullptr);
  if (!row) {
    // Dropping the earlier object's row also makes OnClickExperience do nothing.
    experienceData.reset();
    return;
  }
  experienceData = *row;
  const std::string& id = object->id;

  lblStoryTitle->SetText(TextDataManager::GetText("UI_CAMP_INFO_STORY_TITLE_" + id));
  lblStoryDesc->SetText(TextDataManager::GetText("UI_CAMP_INFO_STORY_DESC_" + id));
  lblTip->SetText(TextDataManager::GetText("UI_CAMP_INFO_TIP_DESC_" + id));
  SetCaptions({{lblTipText, "UI_CAMP_INFO_TIP"}});
  btnExperience->SetBtnText(TextDataManager::GetText("UI_CAMP_INFO_EXPERIENCE_BUTTON"));

  const int difficulty = row->difficulty;
  objDifficulty->SetActive(difficulty >= 0);
  // A difficulty of 0 still counts as one and puts the tip at -65; a negative one hides the block
  // and puts the tip at -30.
  objTip->SetLocalPosition(kTipX, difficulty >= 0 ? kTipYBelowDifficulty : kTipYAlone);
  if (difficulty >= 0) {
    SetCaptions({{lblDifficultyText, "UI_CAMP_INFO_DIFFICULTY"}});
    lblDifficulty->SetText(TextDataManager::GetText(Format("UI_CAMP_INFO_DIFFICULTY_DESC_{0}", difficulty)));
  }

  RefreshTeam(*object);
  lblExperience->SetText(TextDataManager::GetText("UI_CAMP_INFO_EXPERIENCE", UIUtil::GetObjectNameText(id)));
}

void UICampInfo::RefreshTeam(const ObjectBaseData& object) {
  const Ref<UICampPanel> panel = GetNode().GetComponentInParents<UICampPanel>();
  // Asking the panel, not the stored data, brings in costumes picked during this visit that have
  // not been sent yet. Outside a panel each code is empty.
  const auto saved = [&](const std::string& id) { return panel ? panel->GetSavedCostume(id) : std::string(); };
  playSetting = PlaySetting();
  playSetting.character = saved(experienceData->characterID);
  playSetting.ride = saved(experienceData->rideID);
  playSetting.pet = saved(experienceData->petID);
  playSetting.capsule = saved(experienceData->capsuleID);

  // The page's own kind first, the others after it in their usual order.
  const PlaySetting& team = playSetting;
  // The empty id is caught first because front() on an empty string is undefined. The first letter
  // decides which face leads: for a pet the order is pet, character, ride, capsule.
  switch (object.id.empty() ? 'C' : object.id.front()) {
    case 'R': costumeFaces = {team.ride, team.character, team.pet, team.capsule}; break;
    case 'P': costumeFaces = {team.pet, team.character, team.ride, team.capsule}; break;
    case 'K': costumeFaces = {team.capsule, team.character, team.ride, team.pet}; break;
    default: costumeFaces = {team.character, team.ride, team.pet, team.capsule}; break;
  }
  // Stops at the shorter list, so a template with fewer than four textures works and extra
  // textures keep their picture.
  for (size_t i = 0; i < textureFaces.size() && i < costumeFaces.size(); ++i) {
    textureFaces[i]->texture = ResourceManager::GetFaceImage(costumeFaces[i]);
  }
}

void UICampInfo::OnClickExperience() {
  if (!experienceData) return;
  UIPopupExperience::Instance()->Open(experienceData->id, playSetting, costumeFaces, false);
}

}  // namespace tambrel
