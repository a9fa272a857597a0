/*
 * Drives the runner's status panel during a run. Init puts the widgets in their starting state and
 * measures where the gold icon stands on the screen; Refresh then advances the gauges, the gold's
 * pulse and the ability icons. Abilities reach the icon row by two routes, timed entries from
 * AddAbilityTime and a poll of the runner in Refresh_AbilityUI, and both end in ShowAbilities.
 * That method remembers the row it last set, so an unchanged row costs no sprite or effect work.
 */
#include "run/hud/ui_game_character_info.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_continuity_label.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_power_gauge_new.h"
#include "run/hud/ui_ride_gauge.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

using Ability = UIGameCharacterInfo::AbilityUITypes;

struct AbilityIcon {
  Ability type;
  std::string_view sprite;
  // Null for one that only its timer knows of.
  bool (Player::*isRunning)() const;
};

// The order of the rows is the order of the icons when Refresh_AbilityUI polls the runner; timed
// icons are ordered by their end instead. R007 has no row, so looking it up gives an empty name.
constexpr AbilityIcon kAbilityIcons[] = {
    {Ability::Magnet, "Ingame_Item_Magnet", &Player::IsMagnet},
    {Ability::GradeChangeObject, "Ingame_Item_PurpleGradeChange", &Player::IsGradeChangeObject},
    {Ability::GradeChangeMonster, "Ingame_Item_MonsterGoldenChange", &Player::IsGradeChangeMonster},
    {Ability::ComboFever, "Ingame_Item_Fever", &Player::IsComboFever},
    {Ability::ScoreBonus, "Ingame_Item_ScoreBonus", &Player::IsScoreBonus},
    {Ability::ItemBubble, "Ingame_Item_Bubble", &Player::IsItemBubble},
    {Ability::R001, "Ingame_Item_R001", nullptr},
    {Ability::R003, "Ingame_Item_R003", nullptr},
    {Ability::Giant, "Ingame_Item_GiantPortion", &Player::IsGiant},
};

constexpr float kGoldSparkleSec = 0.2f;
constexpr float kGoldPulseSec = 0.15f;
constexpr float kGoldPulseGrowth = 0.3f;

const Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

}  // namespace

DEFINE_COMPONENT(UIGameCharacterInfo) {
  FIELDS(textureCharacter, cardinfo, gaugeBase_Empty, gaugeBase_Shield, powerGauge, rideGauge, shiledIconObj,
         infiniteObj, sprGoldIcon, lblGold, effPickupGolds, abilityIcons, effAbilityIcons, goldObjs, abilityObjs);
}

std::string_view UIGameCharacterInfo::GetAbilitySpriteName(AbilityUITypes type) {
  const auto found = std::ranges::find(kAbilityIcons, type, &AbilityIcon::type);
  return found == std::end(kAbilityIcons) ? "" : found->sprite;
}

void UIGameCharacterInfo::Init() {
  lblGold->Init();
  SetRideMode(false);
  SetCharFaceBaseMode(false);
  infiniteObj->SetActive(false);
  abilityUIs.clear();
  for (const auto& icon : abilityIcons) icon->SetSprite("");
  // While this is false the next ShowAbilities sets all the slots, whatever shownAbilities still
  // holds from before. Without it an empty list could compare equal to an empty row, and the
  // effects would be left as they were.
  areAbilitiesShown = false;
  shownAbilities.reserve(abilityIcons.size());
  effPickupGold_Index = 0;
  // Measured once, so a later move of the icon is not followed until Init runs again.
  coinViewPortVec = UIGamePlayBase::Instance()->mainCamera->WorldToViewport(sprGoldIcon->GetNode().WorldPosition());

  const auto character = GameData::Get().GetCharacterData(GamePlayData::Get().readyCharCode);
  // In test play, or without data for the character, the face is left as it stands.
  if (character && !GameData::Get().IsTestPlay()) ChangeCharFace(character->GetCurrentSelectedCostume());

  // Read once: a new performance level counts from the next Init. The effects are instantiated
  // only here, so the code that starts or shows them has to check hasEffects first.
  hasEffects = GameOptions::GetGamePerformanceLevel() > GameOptions::GAME_PERFORMANCE_LOW;
  if (!hasEffects) return;
  for (const auto& effect : effPickupGolds) effect->InstantiateEffect();
  for (const auto& effect : effAbilityIcons) effect->InstantiateEffect();
}

void UIGameCharacterInfo::Refresh() {
  lblGold->RefreshToScoreProcess();
  if (!isInfiniteMode) powerGauge->Refresh();
  // In a bonus boss's stage this gauge counts the time budget down and ends the stage at 0. Refreshed only while the
  // runner rides, a runner whose ride had ended would run on past the budget until the map ran out.
  if (isRideMode || rideGauge->IsBonusMode()) rideGauge->Refresh();
  // The scale is 1.3 at a time rate of 0 and falls evenly to 1 at a rate of 1.
  sprGoldIcon->GetNode().SetLocalScale(Vec3(1 + kGoldPulseGrowth * (1 - timePickupGold.GetTimeRate())));
  RefreshAbilityTimers();
}

void UIGameCharacterInfo::ChangeCharFace(const std::string& costumeCode) {
  textureCharacter->texture = ResourceManager::GetFaceImage(costumeCode);
  textureCharacter->SetActive(true);
}

// The life gauge and the ride gauge take turns. Whether the runner can fly is asked at the moment
// of the call, so that has to be settled before the mode is switched on.
void UIGameCharacterInfo::SetRideMode(bool isRiding) {
  isRideMode = isRiding;
  powerGauge->SetActive(!isRiding);
  if (isRiding) {
    rideGauge->SetRideType(Runner().IsFlyable());
  } else {
    rideGauge->HideRideGague();
  }
}

void UIGameCharacterInfo::SetCharFaceBaseMode(bool isBaseMode) {
  isCharFaceBaseMode = isBaseMode;
  gaugeBase_Empty->SetActive(isBaseMode);
  gaugeBase_Shield->SetActive(!isBaseMode);
}

// Has to come after Init, which hides infiniteObj and may show the face again. From here on
// Refresh passes over the power gauge, so the full bar set by hand is not worked out anew.
void UIGameCharacterInfo::SetInfiniteMode() {
  textureCharacter->SetActive(false);
  infiniteObj->SetActive(true);
  powerGauge->lblLife->SetActive(false);
  powerGauge->powerBar->SetValue(1);
  shiledIconObj->SetActive(false);
  isInfiniteMode = true;
}

// The icons move up into the gold's row.
void UIGameCharacterInfo::SetChallengeMode() {
  goldObjs->SetActive(false);
  abilityObjs->SetLocalPosition(65.6f, 2.4f);
}

void UIGameCharacterInfo::AddAbilityTime(AbilityUITypes type, float endTime) {
  if (type == Ability::None) return;
  // The old entry goes even if it would have ended later, so a type holds at most one slot. The
  // insertion keeps the list sorted by end time and puts a tie last: with ends at 5 and 9, a new 5
  // lands between them.
  std::erase_if(abilityUIs, [type](const AbilityUIClass& ability) { return ability.type == type; });
  abilityUIs.insert(std::ranges::upper_bound(abilityUIs, endTime, {}, &AbilityUIClass::endTime), {type, endTime});
}

void UIGameCharacterInfo::RefreshAbilityTimers() {
  // An ability whose end equals the clock's time still shows; it goes once the clock has passed
  // that time.
  std::erase_if(abilityUIs, [](const AbilityUIClass& ability) { return ability.endTime < StageClock::Get().time; });
  ShowAbilities(abilityUIs);
}

void UIGameCharacterInfo::Refresh_AbilityUI() {
  std::vector<AbilityUIClass> running;
  for (const AbilityIcon& icon : kAbilityIcons) {
    // The end time of 0 is a filler: ShowAbilities reads the types alone, and this list does not
    // enter abilityUIs.
    if (icon.isRunning && (Runner().*icon.isRunning)()) running.push_back({icon.type, 0});
  }
  ShowAbilities(running);
}

// Fills the slots from the first and leaves out abilities beyond the last icon, so a full row of
// timed ones keeps those that end soonest. The score bonus effect is set on each call, even for an
// unchanged row, because it follows the runner and not the list.
void UIGameCharacterInfo::ShowAbilities(const std::vector<AbilityUIClass>& abilities) {
  // The icons and their effects are set only when the row of types has changed: nothing else sets them.
  const size_t count = std::min(abilities.size(), abilityIcons.size());
  // Types alone are compared, so a longer end time that keeps the order resets nothing. With three
  // icons and four abilities, a change in the fourth does not count either.
  const bool isSame =
      areAbilitiesShown && shownAbilities.size() == count &&
      std::ranges::equal(shownAbilities, abilities | std::views::take(count), {}, {}, &AbilityUIClass::type);
  if (!isSame) {
    for (size_t slot = 0; slot < abilityIcons.size(); ++slot) {
      const bool isUsed = slot < abilities.size();
      abilityIcons[slot]->SetSprite(isUsed ? GetAbilitySpriteName(abilities[slot].type) : "");
      // Needs an effect for each icon: at() throws if that list is the shorter one.
      if (hasEffects) effAbilityIcons.at(slot)->SetActive(isUsed);
    }
    shownAbilities.clear();
    for (size_t slot = 0; slot < count; ++slot) shownAbilities.push_back(abilities[slot].type);
    areAbilitiesShown = true;
  }
  const auto scoreInfo = HudPart(&UIGamePlayCommon::scoreInfo);
  if (!scoreInfo) return;
  if (Runner().IsScoreBonus()) {
    scoreInfo->ShowScoreBonusEffect();
  } else {
    scoreInfo->HideScoreBonusEffect();
  }
}

// The effects take turns, so that a quick second pickup need not cut off the sparkle of the first:
// with three of them the index runs 0, 1, 2, 0. The list must not be empty while hasEffects is
// set. The icon's pulse hangs on the same check and is left out with the sparkles.
void UIGameCharacterInfo::StartEffectPickupGold() {
  if (!hasEffects) return;
  effPickupGolds[effPickupGold_Index]->StartEffect(kGoldSparkleSec);
  effPickupGold_Index = (effPickupGold_Index + 1) % effPickupGolds.size();
  timePickupGold.StartTime(kGoldPulseSec, 1);
}

Vec3 UIGameCharacterInfo::GetCoinStoragePos(const Camera& stageCamera) const {
  // A viewport point is relative to the view, so it can go back through another camera than the
  // one that measured it. The result changes as the stage camera moves and should be asked for
  // anew.
  return stageCamera.ViewportToWorld(coinViewPortVec);
}

}  // namespace tambrel
