/*
 * Fills one stage cell of an episode's row and passes its taps on to the chapter view. RefreshData
 * stores the stage, finds its table row, and from the two picks the sprites, the type label and
 * the mission marks. SetToggle swaps the plain look for the selected one and back. The two click
 * handlers read the stored stage at the moment of the tap, so a cell can be given another stage
 * without being wired again.
 */
#include "screens/episode/ui_content_episode_stage.h"

#include <string_view>
#include <utility>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/episode_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/static_data.h"
#include "screens/episode/ui_episode_chapter.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// The part of a cell's look that depends only on the kind of stage; whether it is locked or
// selected decides which of the three sprites is used.
struct StageLook {
  std::string_view locked;
  std::string_view unlocked;
  std::string_view selected;
  uint32_t typeColor;
  float typeWidth;
  std::string_view typeText;
};

constexpr StageLook kStory{
    "Ep_Image_Close_StoryStage", "Ep_Image_NoSelect_StoryStage", "Ep_Image_Select_StoryStage", 0x58E052, 100, "STORY"};
constexpr StageLook kMission{"Ep_Image_Close_MissionStage",
                             "Ep_Image_NoSelect_MissionStage",
                             "Ep_Image_Select_MissionStage",
                             0x16D6C6,
                             120,
                             "MISSION"};
// Shares its sprites and colour with kBoss; only the label's width and text differ.
constexpr StageLook kBonusBoss{
    "Ep_Image_Close_BossStage", "Ep_Image_NoSelect_BossStage", "Ep_Image_Select_BossStage", 0x7F9CFF, 100, "BONUS"};
constexpr StageLook kBoss{
    "Ep_Image_Close_BossStage", "Ep_Image_NoSelect_BossStage", "Ep_Image_Select_BossStage", 0x7F9CFF, 80, "BOSS"};

const StageLook& LookOf(const EpisodeStageDetailData& row) {
  using Type = EpisodeStageDetailData::StageType;
  switch (row.GetStageType()) {
    case Type::Story: return kStory;
    case Type::Mission: return kMission;
    case Type::BonusBoss: return kBonusBoss;
    case Type::Boss: break;
  }
  // Boss ends up here, and so does a kind the switch does not list, so the caller gets a look for
  // every row.
  return kBoss;
}

}  // namespace

DEFINE_COMPONENT(UIContentEpisodeStage) {
  FIELDS(btnStage, objDefault, sprStage, objMissions, btnSelected, objSelected, sprRunner, sprSelectedStage, sprType,
         lblType, objSelectedMissions, uiEffect, animator);
}

void UIContentEpisodeStage::OnCreate() {
  btnStage->SetDelegateOnClick({this, [this] {
                                  const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance();
                                  if (view && !IsLocked()) view->SelectStage(stageIndex, true);
                                }});
  btnSelected->SetDelegateOnClick({this, [this] {
                                     const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance();
                                     if (view && !IsLocked()) view->OnClickStart();
                                   }});
}

// A cell with no stage counts as locked, which makes both buttons ignore taps before the first
// RefreshData.
bool UIContentEpisodeStage::IsLocked() const { return !stageData || stageData->isLock; }

void UIContentEpisodeStage::Init() {
  for (const Ref<Node>& mark : objMissions) mark->SetActive(false);
  for (const Ref<Node>& mark : objSelectedMissions) mark->SetActive(false);
}

void UIContentEpisodeStage::RefreshData(int episode, int index, std::shared_ptr<const EpisodeStageData> stage) {
  episodeIndex = episode;
  stageIndex = index;
  stageData = std::move(stage);
  stageDetailData = stageData ? Tables().GetEpisodeStageData(stageData->id) : nullptr;
  Init();
  // The detail row is looked up through stageData alone, so inside this block stageData is set and
  // can be read without a test.
  if (stageDetailData) {
    const StageLook& look = LookOf(*stageDetailData);
    sprStage->SetSprite(IsLocked() ? look.locked : look.unlocked);
    sprSelectedStage->SetSprite(look.selected);
    sprType->color = Color::FromRgb(look.typeColor);
    sprType->SetWidth(look.typeWidth);
    lblType->SetText(std::string(look.typeText));
    // A boss, once beaten, is not fought again from here.
    btnSelected->SetButtonEnabled(!stageDetailData->IsBossEpisode() || !stageData->isClear);
    if (stageDetailData->type == EpisodeStageDetailData::MISSION && !IsLocked()) {
      // Init has hidden the marks, so just the finished ones light up: with missions 0 and 2 done,
      // marks 0 and 2 show in both rows, as far as the second row reaches.
      for (int k = 0; k < std::ssize(objMissions); ++k) {
        const bool done = stageData->IsMissionComplete(k);
        objMissions[k]->SetActive(done);
        if (k < std::ssize(objSelectedMissions)) objSelectedMissions[k]->SetActive(done);
      }
    }
  }
  // Episodes count from 0 but their pictures from 1, padded to three digits: episode 0 gives
  // Ep_Image_C001.
  sprRunner->SetSprite(Format("Ep_Image_C{0:D3}", episodeIndex + 1));
  uiEffect->Init();
}

void UIContentEpisodeStage::SetToggle(bool isSelected, bool withEffect) {
  if (isSelected) {
    objDefault->SetActive(false);
    objSelected->SetActive(true);
    if (withEffect) uiEffect->StartEffect(false);
    animator->Play("UIContentEpisodeStage_Select");
    return;
  }
  animator->Stop();
  objDefault->SetActive(true);
  objSelected->SetActive(false);
}

}  // namespace tambrel
