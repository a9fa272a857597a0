/*
 * Shows one of today's battles: its hours, texts, icons and difficulty, looked up in GameData by
 * index and then in the tables by type. Init falls back to Clear when either lookup finds nothing.
 * isNowBattleInfo tells whether the entry shown is the current battle.
 */
#include "screens/championship/ui_content_battle_info.h"

#include <chrono>
#include <string>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/battle_data.h"
#include "records/tables/static_data.h"

namespace tambrel {
namespace {

int HourOf(DateTime moment) {
  // Taking away the start of the day leaves the time within it, so the result runs from 0 to 23.
  // Minutes are cut: 13:59 gives 13.
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  return static_cast<int>(std::chrono::floor<std::chrono::hours>(moment - day).count());
}

}  // namespace

DEFINE_COMPONENT(UIcontentBattleInfo) {
  FIELDS(lblStartTime, lblEndTime, lblBattle, lblBattleSub, lblDifficulty);
  OPTIONAL_FIELDS(lblHourText1, lblHourText2, sprBattleIcon, sprBattleSubIcon);
}

std::string BattleTitleText(std::string_view titleKey) {
  std::string title = TextDataManager::GetText(titleKey);
  // Keeps what stands before the first bar: "Race|Long" gives "Race". Without a bar, find returns
  // npos and substr keeps the whole title.
  return title.substr(0, title.find('|'));
}

void UIcontentBattleInfo::Init(int index, bool /*nowBattleInfo*/) {
  const GameData& data = GameData::Get();
  const std::vector<TodayBattleData>& slots = data.todayBattleDatas;
  if (index < 0 || index >= std::ssize(slots)) return Clear();
  const TodayBattleData& slot = slots[static_cast<size_t>(index)];
  lblStartTime->SetText(std::to_string(HourOf(slot.startDateTime)));
  // A slot that ends at midnight ends at 24, not at 0.
  const int endHour = HourOf(slot.endDateTime);
  lblEndTime->SetText(std::to_string(endHour == 0 ? 24 : endHour));

  const BattleData* battle = Tables().GetBattleData(slot.type);
  // The hours are already on the labels here; Clear sets them back to 0.
  if (!battle) return Clear();
  if (sprBattleIcon) sprBattleIcon->SetSprite(battle->typeIcon);
  if (sprBattleSubIcon) sprBattleSubIcon->SetSprite(battle->icon);
  lblBattle->SetText(TextDataManager::GetText(battle->typeText));
  lblBattleSub->SetText(BattleTitleText(battle->title));
  lblDifficulty->SetText(battle->difficulty);
  for (const Ref<Label>& caption : {lblHourText1, lblHourText2}) {
    if (caption) caption->SetText(TextDataManager::GetText("UI_BATTLE_HOUR"));
  }
  // False also when no battle is current, as battleInfoData is then empty.
  isNowBattleInfo = data.battleInfoData && data.battleInfoData->id == slot.id;
}

// Blanks the entry for reuse. The hour captions keep their text, and the icons are checked because
// a layout may lack them.
void UIcontentBattleInfo::Clear() {
  lblBattle->SetText("");
  lblBattleSub->SetText("");
  if (sprBattleIcon) sprBattleIcon->SetSprite("");
  if (sprBattleSubIcon) sprBattleSubIcon->SetSprite("");
  lblStartTime->SetText("0");
  lblEndTime->SetText("0");
  isNowBattleInfo = false;
}

}  // namespace tambrel
