// Skills that are started by the item that stands for them, or drawn at random.

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"
#include "run/stage/item_draws.h"

namespace tambrel {
namespace {

// Several items may stand for one skill and differ only in what the HUD shows.
struct ItemSkill {
  ItemType item;
  SkillType skill;
  // What the HUD knows it by.
  std::string_view uiCode;
};

// Each item has one row, which the search in StartSkill relies on, since it does not stop at a
// match.
constexpr ItemSkill kItemSkills[] = {
    {ItemType::MAGNET, SkillType::MAGNET, "magnet"},
    {ItemType::MAGNET_1, SkillType::MAGNET, "magnet1"},
    {ItemType::OBJECT_GRADECHANGE, SkillType::OBJECTGRADECHANGE, "ogc"},
    {ItemType::OBJECT_GRADECHANGE_1, SkillType::OBJECTGRADECHANGE, "ogc1"},
    {ItemType::MONSTER_GRADECHANGE, SkillType::MONSTERGRADECHANGE, "mgc"},
    {ItemType::MONSTER_GRADECHANGE_1, SkillType::MONSTERGRADECHANGE, "mgc1"},
    {ItemType::COMBOFEVER, SkillType::COMBOFEVER, "fever"},
    {ItemType::COMBOFEVER_1, SkillType::COMBOFEVER, "fever1"},
    {ItemType::SCOREBONUS, SkillType::SCOREBONUS, "score"},
    {ItemType::SCOREBONUS_1, SkillType::SCOREBONUS, "score1"},
    {ItemType::ITEMBUBBLE, SkillType::ITEMBUBBLE, "bubble"},
    {ItemType::ITEMBUBBLE_1, SkillType::ITEMBUBBLE, "bubble1"},
};

}  // namespace

// MAGNET_1, for example, starts SkillType::MAGNET and leaves "magnet1" for the HUD. An item
// without a row starts nothing and leaves the previous code in place.
void Player::StartSkill(ItemType type, float time) {
  for (const ItemSkill& row : kItemSkills) {
    if (row.item != type) continue;
    StartSkill(row.skill, time);
    randomSkillUICode = row.uiCode;
  }
}

void Player::StartRandomSkill(float time, const std::string& displayCode) {
  if (GamePlay::Instance()->IsCalculateZoneProcessing()) return;
  // Both tables are drawn against the same RANDOM_SKILLS, so a change to that list concerns both.
  const auto& chances = displayCode == "K007" ? NO_BUBBLE_RANDOM_SKILL_PRECENT : RANDOM_SKILL_PRECENT;
  StartSkill(GameData::GetRandomItemType(chances, RANDOM_SKILLS), time);
  // Has to follow StartSkill, which sets the code that is shown here.
  ShowRandomSkill(displayCode);
}

void Player::StartRideRandomSkill() {
  const float sec = abilityData.GetAddItemTimeToRide();
  // Only the controlled runner draws, and only in normal play. A time of zero or less means that
  // the ride grants no extra skill, so no draw is made.
  if (!isControllPlayer || !GamePlayData::Get().IsNormalPlay() || sec <= 0) return;
  // Never what the ride brings by itself.
  const auto& chances = abilityData.IsRideMagnet()   ? RIDE_R004_SKILL_PRECENT
                        : abilityData.IsAutoBubble() ? RIDE_R006_SKILL_PRECENT
                                                     : RIDE_RANDOM_SKILL_PRECENT;
  // The magnet is tested first, so a ride with both abilities draws from the magnet's table.
  StartSkill(GameData::GetRandomItemType(chances, RIDE_RANDOM_SKILLS), sec);
  ShowRandomSkill(baseRideCode);
}

// Shows the code that the last item-started skill left in randomSkillUICode. With a source code
// the HUD is given both, without one only the skill. A runner without a HUD shows nothing.
void Player::ShowRandomSkill(const std::string& sourceCode) const {
  const auto hud = OwnHud();
  if (!hud || !hud->gettingItemInfo) return;
  if (sourceCode.empty()) {
    hud->gettingItemInfo->StartDisplayItem(randomSkillUICode);
  } else {
    hud->gettingItemInfo->StartDisplayItem_Manual(sourceCode, randomSkillUICode);
  }
}

}  // namespace tambrel
