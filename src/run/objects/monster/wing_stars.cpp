/*
 * Decides by chance whether a monster leaves wing stars, of which grade and at which of two
 * locations. CreateWingStar rolls for a drop at all, then for the location, then for a second star
 * at the other one; each star draws its own grade.
 */
#include <cmath>
#include <utility>

#include "engine/base/random.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr int kUpperLocation = 1;
constexpr int kLowerLocation = 2;

bool Rolls(float percent) { return static_cast<float>(Random::Range(0, 100)) <= percent; }

// `goldPercent` moves weight from the two lowest grades to the third.
ItemType DrawGrade(float goldPercent) {
  // At `goldPercent` 10 the weights are 43, 32 and 24, which still add up to 99, as 50, 35 and 14
  // do at 0.
  const std::pair<ItemType, float> weights[] = {{ItemType::STAR1, 50 - std::floor(0.666f * goldPercent + 0.5f)},
                                                {ItemType::STAR2, 35 - std::floor(0.333f * goldPercent + 0.5f)},
                                                {ItemType::STAR3, 14 + std::floor(goldPercent + 0.5f)}};
  auto draw = static_cast<float>(Random::Range(1, 101));
  for (const auto& [grade, weight] : weights) {
    if (draw <= weight) return grade;
    // With the weights 50, 35 and 14, a draw of 60 misses the first, goes on as 10 and falls
    // within the second.
    draw -= weight;
  }
  // Reached only by a draw above the sum of the three weights.
  return ItemType::STAR5;
}

}  // namespace

void Monster::CreateWingStar() const {
  if (GamePlay::Instance()->IsNoWingStar()) return;
  const GameAbilityData& abilities = GamePlay::Instance()->LocalRunner().abilityData;
  if (!Rolls(50 + abilities.GetAddWingStarCreatePercent())) return;

  const auto drop = [&](bool isLower) {
    GameObjectManager::Instance()->CreateWingStar(false, DrawGrade(abilities.GetGoldWingStarChangePercent()), GetX(),
                                                  GetCenterY(), isLower ? kLowerLocation : kUpperLocation);
  };
  const bool isLowerFirst = Rolls(50);
  drop(isLowerFirst);
  if (Rolls(abilities.GetAdditionalWingStarPercent())) drop(!isLowerFirst);
}

}  // namespace tambrel
