/*
 * Draws one team slot from an object code: the code gives the face picture, the slot's kind and
 * the player's record, and the record gives the lock and the level. RefreshTab keeps the kind and
 * the record in members, so a later click or championship level refresh works with what the last
 * RefreshTab stored.
 */
#include "screens/modes/quick_setting/ui_quick_setting_tab.h"

#include "core/resources/resource_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/texture_image.h"
#include "screens/modes/quick_setting/level_label.h"

namespace tambrel {
namespace {

using TabType = UIQuickSetting::TabType;

struct Look {
  Vec2 iconPlace;
  float iconScale;
  float levelX;
  Color levelColor;
};

constexpr Look kOpenLook{{29, 5}, 1, 30, Color::FromRgb(0xC0E2FF)};
constexpr Look kClosedLook{{0, 0}, 0.8f, 0, Color::FromRgb(0xB4BACC)};
constexpr float kLevelY = -33;

// Takes the kind from the first letter of the code. A code without a known letter, such as an
// empty one, leaves the kind as it was: a Pet slot refreshed with an empty code stays Pet, and a
// click on it still reports Pet.
TabType KindOf(std::string_view code, TabType otherwise) {
  if (code.starts_with('C')) return TabType::Character;
  if (code.starts_with('R')) return TabType::Ride;
  if (code.starts_with('P')) return TabType::Pet;
  if (code.starts_with('K')) return TabType::Capsule;
  return otherwise;
}

}  // namespace

DEFINE_COMPONENT(UIQuickSettingTab) {
  FIELDS(goIcon, textureIcon, goOn, goOff);
  OPTIONAL_FIELDS(sprLock, lblLevel);
}

void UIQuickSettingTab::OnStart() {
  MuteButtonSound();
  // The lambda reads onClickTab and tabType at the click, so both may be set after OnStart.
  SetDelegateOnClick({this, [this] { onClickTab(GetNode(), tabType); }});
}

void UIQuickSettingTab::RefreshTab(std::string_view code, TabType currentTab, bool isShowLevel) {
  SetActive(true);
  textureIcon->texture = ResourceManager::GetFaceImage(code);
  tabType = KindOf(code, tabType);

  const bool isOpen = tabType == currentTab;
  const Look& look = isOpen ? kOpenLook : kClosedLook;
  goOn->SetActive(isOpen);
  goOff->SetActive(!isOpen);
  goIcon->SetLocalPosition(Vec3(look.iconPlace, 0));
  goIcon->SetLocalScale(Vec3(look.iconScale));

  objData = GameData::Get().GetObjectData(code);
  // A place may hold an object that the player does not own, as a mode's suggestion: it is greyed and locked, so
  // that it is seen before the start refuses it.
  const bool isLocked = objData && !objData->isOpen;
  textureIcon->SetGrey(isLocked);
  if (sprLock) sprLock->SetActive(isLocked);

  if (!lblLevel) return;
  lblLevel->GetNode().SetLocalPosition(look.levelX, kLevelY);
  lblLevel->color = look.levelColor;
  // Without a record, or at level 0, the text is emptied, which also wipes the level of the object
  // shown before.
  const bool hasLevel = objData && isShowLevel && objData->level > 0;
  lblLevel->SetText(hasLevel ? LevelText(objData->level + objData->equipmentLevel) : "");
}

void UIQuickSettingTab::RefreshChampionshipTodaySpecialBonusLevel() {
  if (!lblLevel || !objData) return;
  ShowLevelWithTodaySpecial(*lblLevel, objData->id, objData->level + objData->equipmentLevel, kClosedLook.levelColor);
}

}  // namespace tambrel
