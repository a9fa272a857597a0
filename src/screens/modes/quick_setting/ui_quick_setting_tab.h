#pragma once

#include <memory>
#include <string_view>

#include "screens/modes/quick_setting/ui_quick_setting.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class Image;
class TextureImage;
struct ObjectBaseData;

// One place of the team in the team editor: who fills it, and at what level.
class UIQuickSettingTab final : public UICustomButton {
  COMPONENT(UIQuickSettingTab, UICustomButton);

 public:
  using TabType = UIQuickSetting::TabType;
  using OnClickTab = Callback<Ref<Node>, TabType>;

  void RefreshTab(std::string_view code, TabType currentTab, bool isShowLevel);
  void RefreshChampionshipTodaySpecialBonusLevel();

  void OnStart() override;

  OnClickTab onClickTab;

 private:
  Ref<Node> goIcon;
  Ref<TextureImage> textureIcon;
  Ref<Image> sprLock;
  Ref<Label> lblLevel;
  Ref<Node> goOn;
  Ref<Node> goOff;
  TabType tabType = TabType::None;
  std::shared_ptr<ObjectBaseData> objData;
};

}  // namespace tambrel
