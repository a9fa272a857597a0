/*
 * Draws one slot of the list and reports its code when clicked. RefreshButton must come first, as
 * the other refreshes use the data it stores and do nothing without it.
 */
#include "screens/modes/quick_setting/ui_quick_setting_button.h"

#include <utility>

#include "core/resources/resource_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/texture_image.h"
#include "screens/modes/quick_setting/level_label.h"

namespace tambrel {
namespace {

constexpr char kOpenSprite[] = "Common_Image_QuickSetting_02";
constexpr char kChosenSprite[] = "Common_Image_QuickSetting_On";
constexpr char kLockedSprite[] = "Common_Image_QuickSetting_Lock";
constexpr Color kLevelColor = Color::FromRgb(0xC0E2FF);

}  // namespace

DEFINE_COMPONENT(UIQuickSettingButton) {
  FIELDS(sprBg, textureIcon);
  OPTIONAL_FIELDS(lblLevel);
}

void UIQuickSettingButton::OnStart() {
  SetDelegateOnClick({this, [this] {
                        // Clicks on a locked slot, or before the first RefreshButton, are ignored.
                        if (data && data->isOpen) onSelectButton(data->code);
                      }});
}

void UIQuickSettingButton::RefreshButton(QuickSettingData slot, OnSelectButton onSelect, bool isShowLevel) {
  SetActive(true);
  data = std::move(slot);
  onSelectButton = std::move(onSelect);
  sprBg->SetSprite(data->isOpen ? kOpenSprite : kLockedSprite);
  textureIcon->SetActive(data->isOpen);
  if (data->isOpen) textureIcon->texture = ResourceManager::GetFaceImage(data->code);
  if (!lblLevel) return;
  // Level 12 with equipment level 3 shows 15. Costumes keep level 0, so their label stays empty.
  lblLevel->SetText(data->isOpen && isShowLevel && data->level > 0 ? LevelText(data->TotalLevel()) : "");
  // Undoes the special's yellow, which a reused button may still have.
  lblLevel->color = kLevelColor;
}

void UIQuickSettingButton::RefreshSelectSprite(std::string_view id) {
  // Unchosen slots get the open sprite back, and locked ones keep their lock.
  if (data && data->isOpen) sprBg->SetSprite(data->code == id ? kChosenSprite : kOpenSprite);
}

void UIQuickSettingButton::RefreshChampionshipTodaySpecialBonusLevel() {
  if (!lblLevel || !data || data->level <= 0) return;
  ShowLevelWithTodaySpecial(*lblLevel, GameData::GetCode(data->code), data->TotalLevel(), kLevelColor);
}

}  // namespace tambrel
