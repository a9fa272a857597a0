#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screens/modes/quick_setting/quick_setting_data.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class Image;
class TextureImage;

// One choice in the list that a tab of the team editor slides out.
class UIQuickSettingButton final : public UICustomButton {
  COMPONENT(UIQuickSettingButton, UICustomButton);

 public:
  using OnSelectButton = Callback<std::string>;

  void RefreshButton(QuickSettingData slot, OnSelectButton onSelect, bool isShowLevel);
  // Marks it if it stands for that code.
  void RefreshSelectSprite(std::string_view id);
  void RefreshChampionshipTodaySpecialBonusLevel();

  void OnStart() override;

 private:
  Ref<Image> sprBg;
  Ref<TextureImage> textureIcon;
  Ref<Label> lblLevel;
  OnSelectButton onSelectButton;
  std::optional<QuickSettingData> data;
};

}  // namespace tambrel
