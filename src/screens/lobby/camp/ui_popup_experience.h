#pragma once

#include <string>
#include <vector>

#include "core/web/state/play_setting.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class TextureImage;
class UIExperienceController;
class UIWidgetAlignHelper;

// A trial run with an object that the player may not own: its team's faces, a level, a world and a start stage to
// choose, and the runs left today. The choices are remembered for each trial.
class UIPopupExperience final : public UIPopupBase {
  COMPONENT(UIPopupExperience, UIPopupBase);

 public:
  static Ref<UIPopupExperience> Instance() { return WindowInstance<UIPopupExperience>(); }

  // Each member of the team may be a costume's id; the faces are shown in the order given.
  void Open(const std::string& experienceID, const PlaySetting& setting, const std::vector<std::string>& faces,
            bool fromSelectBox);
  // From a picker that has centred a value. A node that is none of the three pickers changes nothing.
  void RefreshSettingData(const Node& picker, int value);

  void OnCreate() override;

  // With the value first, when the list holds it.
  static void SortDataForCenter(std::vector<int>& list, int value);

 private:
  void RefreshTexts();
  void RefreshFaces();
  void RefreshLevel();
  void RefreshThema();
  void RefreshStartStage();
  void RefreshAwakens();
  void OnClickExperience();
  void OnCompletePlay();

  Ref<Label> lblTitle;
  std::vector<Ref<TextureImage>> textureFaces;
  std::vector<Ref<Label>> lblAwakens;
  Ref<Label> lblLevel, lblThema, lblStartStage;
  Ref<UIExperienceController> uiControllerLevel, uiControllerThema, uiControllerStartStage;
  Ref<Label> lblExperienceCount;
  Ref<UICustomButton> btnExperience;
  Ref<Label> lblExperience;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<Label> lblDesc;

  std::string expID;
  int expLevel = 0;
  int expThema = 0;
  int expStartStage = 0;
  PlaySetting playSetting;
  std::vector<std::string> costumeFaces;
  bool isSelectBox = false;
};

}  // namespace tambrel
