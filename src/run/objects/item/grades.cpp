/*
 * Raises stars and coins to better kinds near the runner, either because one of the runner's
 * skills is active or because a drawn chance succeeds. CheckGradeChances handles an item within
 * range, and ChangeGradeInFlight serves one already being pulled in by the magnet. Both end in
 * ChangeKind, which refreshes points and looks together. The flag state.isCheckChangeGrade holds
 * wing stars and coins to one draw per use.
 */
#include <algorithm>
#include <cmath>

#include "core/app/game_options.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/game_camera_manager.h"

namespace tambrel {

void Item::GradeChange() {
  if (IsLowStar()) return ChangeKind(ItemType::STAR4);
  if (IsLowCoin() && !IsBonusCoin()) ChangeKind(ItemType::COIN4);
}

void Item::GradeChangeStar() {
  if (IsLowStar() && !isWing) ChangeKind(ItemType::STAR4);
}

void Item::GradeChangeWingStar() {
  if (IsLowStar() && isWing) ChangeKind(ItemType::STAR4);
}

void Item::GradeChangeGold() {
  if (IsLowStar()) return ChangeKind(ItemType::STAR3);
  if (IsLowCoin()) ChangeKind(ItemType::COIN3);
}

// The new type has to be stored first, because the effect, the points and the graphics are all
// chosen from itemType.
void Item::ChangeKind(ItemType type) {
  itemType = type;
  if (GameOptions::GetGamePerformanceLevel() == 2) {
    ShowEffect(IsStar() ? EffectKind::STARCHANGE : EffectKind::COINCHANGE);
  }
  SetPointValue();
  SetGraphicObject();
}

float Item::ScreenReach() { return item::Run().cameraManager->GetCameraSize() * 2.3f; }

bool Item::IsInGradeRange(const Player& runner) const {
  // Compares x alone, so height plays no part. With a camera size of 10 and an
  // objectGradeChangeSize of 0.5, the reach is 10 * 2.3 * 0.5 = 11.5 units.
  return std::abs(runner.GetX() - GetX()) < ScreenReach() * Shared().objectGradeChangeSize;
}

void Item::CheckGradeChances(const Player& runner) {
  if (!IsInGradeRange(runner)) return;
  if (runner.IsGradeChangeObject()) {
    GradeChange();
    // Marks the star's group, so that CheckStarGrade raises its other members too, without a draw.
    if (IsPlainStar()) SetIsChangedGradeGroupStar(true);
  }
  if (IsStar()) CheckStarGrade(runner);
  if (IsCoin()) CheckCoinGrade(runner);
}

void Item::CheckStarGrade(const Player& runner) {
  // Active skills return before the draws, so an item's single draw is not spent while they run.
  if (runner.IsGradeChangeStar()) return GradeChangeStar();
  if (runner.IsGradeChangeWingStar()) return GradeChangeWingStar();
  if (isWing) return DrawForWingStar(runner);
  if (GetIsChangedGradeGroupStar()) return GradeChange();
  DrawForGroupGrade(runner);
}

// One roll decides both the grade and the bubble.
void Item::DrawForWingStar(const Player& runner) {
  if (state.isCheckChangeGrade) return;
  state.isCheckChangeGrade = true;
  const GameAbilityData& abilities = runner.abilityData;
  const float roll = item::Roll();
  const float purple = std::max(abilities.GetPurpleWingStarChangePercent(), abilities.GetPurpleObjcetChangePercent());
  // With a roll of 8, a purple chance of 10 raises the star, while a bubble chance of 5 leaves it
  // unbubbled.
  if (purple > 0 && roll <= purple) GradeChange();

  const float bubble = abilities.GetBubbleChangePercent();
  const float goldBubble = abilities.GetGoldBubbleChance();
  if ((bubble <= 0 && goldBubble <= 0) || item::Run().IsCalculateZoneProcessing()) return;
  if (roll <= bubble) BubbleChange(false);
  if (roll <= goldBubble) BubbleChange(true);
}

void Item::CheckCoinGrade(const Player& runner) {
  const float chance = runner.abilityData.GetPurpleObjcetChangePercent();
  if (chance > 0 && !state.isCheckChangeGrade) {
    state.isCheckChangeGrade = true;
    if (chance >= item::Roll()) GradeChange();
  }
  // Stands outside the flag, so the bonus still works on a coin whose draw has failed.
  if (runner.IsCoinBonus()) GradeChange();
}

void Item::ChangeGradeInFlight(const Player& runner) {
  if (!IsInGradeRange(runner)) return;
  if (runner.IsGradeChangeObject()) return GradeChange();
  if (runner.IsGradeChangeStar()) return GradeChangeStar();
  if (runner.IsGradeChangeWingStar()) return GradeChangeWingStar();
  // GradeChange would raise low stars as well, hence the test for a coin.
  if (runner.IsCoinBonus() && IsCoin()) GradeChange();
}

}  // namespace tambrel
