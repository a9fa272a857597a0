#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/web/state/play_setting.h"
#include "records/tables/object_rows.h"
#include "screens/lobby/camp/ui_camp_detail_base.h"

namespace tambrel {

class Label;
class TextureImage;
class UICustomButton;
struct ObjectBaseData;

// The camp's info page: the object's story, a tip for its trial run, how hard that run is, the team that runs it, and
// the button that opens the trial.
class UICampInfo final : public UICampDetailBase {
  COMPONENT(UICampInfo, UICampDetailBase);

 public:
  // An object without a trial row leaves the texts as they were and hides the trial button.
  void RefreshData(std::shared_ptr<ObjectBaseData> object);

  void RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& selectedCostume) override;
  void OnStart() override;

 private:
  void RefreshTeam(const ObjectBaseData& object);
  void OnClickExperience();

  Ref<Label> lblStoryTitle, lblStoryDesc;
  Ref<Node> objTip;
  Ref<Label> lblTipText, lblTip;
  Ref<Node> objDifficulty;
  Ref<Label> lblDifficultyText, lblDifficulty;
  std::vector<Ref<TextureImage>> textureFaces;
  Ref<Label> lblExperience;
  Ref<UICustomButton> btnExperience;

  std::optional<ExperienceData> experienceData;
  PlaySetting playSetting;
  std::vector<std::string> costumeFaces;
};

}  // namespace tambrel
