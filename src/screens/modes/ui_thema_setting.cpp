/*
 * Keeps a team per thema in the quick-setting data, under a slot prefix followed by the thema's
 * number, such as THEMA_PET_3. Init reads the four slots and fills a slot that has nothing stored
 * from its fallback. Edits come back through RefreshLocalSetting, which picks the prefix from the
 * open tab. The prefixes in Init and KeyOf must stay the same, or a saved choice would not be
 * found again.
 */
#include "screens/modes/ui_thema_setting.h"

#include <fmt/format.h>

#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"

namespace tambrel {
namespace {

std::string KeyOf(UIQuickSetting::TabType tab) {
  switch (tab) {
    case UIQuickSetting::TabType::Character: return "THEMA_CHARACTER_";
    case UIQuickSetting::TabType::Ride: return "THEMA_RIDE_";
    case UIQuickSetting::TabType::Pet: return "THEMA_PET_";
    case UIQuickSetting::TabType::Capsule: return "THEMA_CAPSULE_";
    case UIQuickSetting::TabType::None: break;
  }
  return "";
}

std::string Remembered(std::string_view key, int code) {
  return GameOptions::GetQuickSettingData(std::string(key) + std::to_string(code));
}

// The thema's own character or ride: in the costume chosen for it when the player owns it, else in its first one.
std::string ThemasOwn(char kind, int code) {
  // Pads the number to three digits: 'R' and 7 give R007, whose fallback costume is R007_C1.
  const std::string object = fmt::format("{}{:03}", kind, code);
  const std::shared_ptr<ObjectBaseData> held = GameData::Get().GetObjectData(object);
  if (held && held->isOpen) return held->GetCurrentSelectedCostume();
  return object + "_C1";
}

std::string RememberedOr(std::string_view key, int code, std::string fallback) {
  std::string remembered = Remembered(key, code);
  return remembered.empty() ? fallback : remembered;
}

}  // namespace

DEFINE_COMPONENT(UIThemaSetting) {}

void UIThemaSetting::Init(int code) {
  // RefreshLocalSetting builds its storage key from this number, so it has to be set before an
  // edit is saved.
  themaCode = code;
  const PlaySetting& current = GameData::Get().CurPlaySetting();
  PlaySetting team;
  team.character = RememberedOr("THEMA_CHARACTER_", code, ThemasOwn('C', code));
  team.ride = RememberedOr("THEMA_RIDE_", code, ThemasOwn('R', code));
  team.pet = RememberedOr("THEMA_PET_", code, current.pet);
  team.capsule = RememberedOr("THEMA_CAPSULE_", code, current.capsule);
  Base::Init(std::move(team), SettingType::Object, true);
}

void UIThemaSetting::Open(TabType tab) {
  // Characters and rides are picked by costume, in line with the costume codes that ThemasOwn
  // supplies; pets and capsules are picked by object.
  if (tab == TabType::Character || tab == TabType::Ride) SetSettingType(SettingType::Costume);
  if (tab == TabType::Pet || tab == TabType::Capsule) SetSettingType(SettingType::Object);
  Base::Open(tab);
}

void UIThemaSetting::RefreshLocalSetting(const std::string& code) {
  Base::RefreshLocalSetting(code);
  const std::string key = KeyOf(GetTabType());
  // The None tab has an empty prefix, so an edit made there is not stored.
  if (!key.empty()) GameOptions::SetQuickSettingData(key + std::to_string(themaCode), code);
}

}  // namespace tambrel
