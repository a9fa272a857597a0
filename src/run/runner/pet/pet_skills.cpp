// The skill that a companion uses when one of its own kind has been saved.

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The kinds, by their numbers, whose skill is more than a timed effect.
enum Kind { kCoinShower = 2, kRandomItem = 3, kStarShower = 7, kRescueScore = 9, kSkillGauge = 12, kBoomerang = 14 };

// The skill's value serves as its seconds. A kind that is neither here nor in the enum starts
// nothing, yet RunKindSkill still returns true for it, so its banner and burst are shown.
constexpr std::pair<int, SkillType> kTimedSkillOfKind[] = {
    {1, SkillType::STARGRADECHANGE},     {4, SkillType::MAGNET},
    {5, SkillType::SCOREBONUS},          {6, SkillType::MONSTERGRADECHANGE},
    {8, SkillType::WINGSTARGRADECHANGE}, {10, SkillType::COMBOFEVER},
    {11, SkillType::RINGGRADECHANGE},    {13, SkillType::ITEMBUBBLE},
    {15, SkillType::CANDYCHANGE},
};

struct RandomItem {
  SkillType type;
  // What the HUD knows it by.
  const char* label;
};

// A rescue draws from all of them; the pet's skill leaves out the last.
constexpr RandomItem kRandomItems[] = {
    {SkillType::MAGNET, "magnet"},    {SkillType::OBJECTGRADECHANGE, "ogc"}, {SkillType::MONSTERGRADECHANGE, "mgc"},
    {SkillType::COMBOFEVER, "fever"}, {SkillType::SCOREBONUS, "score"},      {SkillType::ITEMBUBBLE, "bubble"},
};
// Range leaves out its upper bound, so this count draws from the whole table, and one less leaves
// out ITEMBUBBLE. The order of the table therefore matters.
constexpr int kRandomItemCount = std::size(kRandomItems);
constexpr float kRescueItemSec = 5;
// The showers wait after each piece, the last one included: ten coins take about 2 seconds.
constexpr float kShowerIntervalSec = 0.2f;

Player& LocalRunner() { return GamePlay::Instance()->LocalRunner(); }

// Empty when there is no HUD to show it, so callers test it first.
Ref<UIGettingItemInfo> ItemBanner() { return HudPart(&UIGamePlayCommon::gettingItemInfo); }

// The chance of gold, in per cent, is taken from the two lowest grades.
ItemType DrawShowerStar(float goldChance) {
  // The three chances add up to 99, and what is left goes to STAR5. At a gold chance of 10 they
  // are 60 - 7 = 53, 30 - 3 = 27 and 9 + 10 = 19.
  const std::pair<ItemType, int> chances[] = {{ItemType::STAR1, 60 - MathDatas::RoundToInt(goldChance * 0.666f)},
                                              {ItemType::STAR2, 30 - MathDatas::RoundToInt(goldChance * 0.333f)},
                                              {ItemType::STAR3, 9 + MathDatas::RoundToInt(goldChance)}};
  // Each chance is taken off the draw until nothing is left of it. At a gold chance of 0, a draw
  // of 75 leaves 15 after STAR1 and falls below 0 at STAR2; a draw of 100 still has 1 left after
  // STAR3 and gives STAR5.
  int draw = Random::Range(1, 101);
  for (const auto& [star, chance] : chances) {
    draw -= chance;
    if (draw <= 0) return star;
  }
  return ItemType::STAR5;
}

}  // namespace

// Called on the companion, not on the saved pet, when StayInside finds both to be of one kind. It
// needs an owner, whose ability data holds the skill's values.
void Pet::StartPetSkill() {
  // These two announce themselves, and have no burst.
  const int kind = KindNumberOf(baseCharCode);
  if (kind == kRandomItem) return StartRandomItemSkill();
  if (kind == kRescueScore) return StartRescueScoreSkill();

  // RunKindSkill stands before the test of the banner so that the skill also runs without a HUD. A
  // boomerang skill that fails shows no banner, but the burst below plays all the same.
  if (const auto banner = ItemBanner(); RunKindSkill() && banner) {
    banner->StartDisplayPetSkill(petCode.substr(0, 4), owner->abilityData.GetPetSkillSpecialValue_02());
  }
  RestartEffect(*effSkill);
}

// False only when the boomerang skill gave nothing; the other kinds count as run.
bool Pet::RunKindSkill() {
  const int kind = KindNumberOf(baseCharCode);
  const int value = owner->abilityData.GetPetSkillSpecialValue_02();
  switch (kind) {
    case kCoinShower: coinShower.Restart(CoinShowerProcess(value)); break;
    case kStarShower: StartTask(StarShowerProcess(value)); break;
    // The value is a per cent of the full gauge: 30 on a maximum of 900 adds 270 points.
    case kSkillGauge: LocalRunner().AddSkillPoint(LocalRunner().GetMaxSkillPoint() * value * 0.01f, true); break;
    case kBoomerang: return StartBoomerangSkill();
    default:
      for (const auto& [timedKind, type] : kTimedSkillOfKind) {
        if (timedKind == kind) StartTimedSkill(*owner, type, value);
      }
  }
  return true;
}

// A value below 0 is raised to 0. The magnet is the one type that also gets a flash at the pet and
// a sound, whichever skill or rescue started it.
void Pet::StartTimedSkill(Player& runner, SkillType type, float seconds) const {
  // To a runner, -1 seconds would mean for ever.
  runner.StartSkill(type, std::max(seconds, 0.0f));
  if (type != SkillType::MAGNET) return;
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::STAR, GetX(), GetY(), 1);
  GamePlay::Instance()->audioManager->PlaySound("SFX_GET_ITEM_MAGNET");
}

// Runs on the captive that has just entered the capsule. Such a pet has no owner, so the skill
// goes to the local runner, for a fixed time.
void Pet::StartPetRescue_RandomItem() const {
  StartTimedSkill(LocalRunner(), kRandomItems[Random::Range(0, kRandomItemCount)].type, kRescueItemSec);
}

void Pet::StartRandomItemSkill() const {
  const RandomItem& item = kRandomItems[Random::Range(0, kRandomItemCount - 1)];
  StartTimedSkill(*owner, item.type, owner->abilityData.GetPetSkillSpecialValue_02());
  if (const auto banner = ItemBanner()) banner->StartDisplayItem_Manual(petCode.substr(0, 4), item.label);
}

void Pet::StartRescueScoreSkill() const {
  // The value is a per cent of what a rescue of this companion's kind is worth: at 50 it adds half
  // of a rescue score. The banner shows the score with its fraction cut off, while the full amount
  // is added.
  const float score = RescueScore(*owner) * owner->abilityData.GetPetSkillSpecialValueToFloat_02() * 0.01f;
  GamePlay::Instance()->AddScoreWithUI(score);
  if (const auto banner = ItemBanner()) banner->StartDisplayPetSkill(petCode.substr(0, 4), static_cast<int>(score));
}

bool Pet::StartBoomerangSkill() const {
  const GameAbilityData& abilities = owner->abilityData;
  // Only this character stores boomerangs, and only up to its maximum. Both are tested before the
  // draw, so a runner without room fails whatever the odds.
  if (owner->GetCharAniName() != "C007" || owner->GetCurSkillCount() >= owner->GetMaxSkillCount()) return false;
  // The draw runs from 0 to 99: a value of 30 wins on 0 to 29, a value of 0 cannot win, and 100
  // cannot lose.
  if (Random::Range(0, 100) >= abilities.GetPetSkillSpecialValue_01()) return false;
  owner->AddSkillCount(abilities.GetPetSkillSpecialValue_02(), false);
  return true;
}

Task Pet::CoinShowerProcess(int coinCount) {
  GamePlay::Instance()->audioManager->PlaySound("SFX_GET_COINBOX");
  // The speed is read once, so all coins of one shower carry the speed at its start. The pet's
  // place is read again for each coin, which makes the coins come from wherever it is by then.
  const OptionDictionary options{
      {"AQUIRETIMER", "0.2"}, {"APPEAR", "BLOCK"}, {"DX", Format("{0}", LocalRunner().GetNowSpeed())}};
  for (int coin = 0; coin < coinCount; ++coin) {
    GameObjectManager::Instance()->SetNewItemCoin(ItemType::COIN1, GetX(), GetY(), false, -1, options);
    co_await StageSeconds(kShowerIntervalSec);
  }
}

Task Pet::StarShowerProcess(int starCount) {
  const float goldChance = LocalRunner().abilityData.GetGoldWingStarChangePercent();
  for (int star = 0; star < starCount; ++star) {
    const ItemType grade = DrawShowerStar(goldChance);
    GameObjectManager::Instance()->SetNewItemStar(grade, GetX() + 2, GetY(), true, Random::Range(1, 3));
    co_await StageSeconds(kShowerIntervalSec);
  }
}

}  // namespace tambrel
