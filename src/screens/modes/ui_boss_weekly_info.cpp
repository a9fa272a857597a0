/*
 * Shows one day of the weekly schedule: the day's name, and a boss face or, on Sunday, the random
 * label, lit or faded by whether the day is today.
 */
#include "screens/modes/ui_boss_weekly_info.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

// Monday's boss to Saturday's; Sunday's is drawn.
constexpr int kSunday = 6;

}  // namespace

DEFINE_COMPONENT(UIBossWeeklyInfo) { FIELDS(sprFace, lblRandom, objActive, lblDayActive, objInactive, lblDayInactive); }

void UIBossWeeklyInfo::RefreshData(int index, bool isActive) {
  objActive->SetActive(isActive);
  objInactive->SetActive(!isActive);
  const std::string day = TextDataManager::GetText(Format("UI_BOSS_WEEKLY_DAY_{0}", index));
  // Both labels get the name although one of their parents is hidden, so neither holds an outdated
  // day.
  lblDayActive->SetText(day);
  lblDayInactive->SetText(day);
  if (index < kSunday) {
    sprFace->SetActive(true);
    // The letter follows from the index: 0 gives Icon_Boss_A, 3 gives Icon_Boss_D and 5 gives
    // Icon_Boss_F.
    sprFace->SetSprite(Format("Icon_Boss_{0}", std::string(1, static_cast<char>('A' + index))));
    sprFace->SetGrey(!isActive);
    sprFace->color = Util::HexToColor(isActive ? "ffffff" : "ffffff80");
    lblRandom->SetActive(false);
  } else {
    sprFace->SetActive(false);
    lblRandom->SetActive(true);
    lblRandom->color = Util::HexToColor(isActive ? "C34DF7" : "5A5A5A");
  }
}

}  // namespace tambrel
