// The capsule's skill, which each pet may set off as it comes out again.

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/objects/monster.h"
#include "run/runner/capsule.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// By the capsules' numbers.
enum Relic { kScoreBonus = 1, kComboStart, kWingStars, kCoins, kRescueScore, kBubbledItem, kBoomerangs, kCandyBalls };

// One is drawn with equal chances, one in six. The draw takes its bound from the array's size, so
// an entry can be added here alone.
constexpr ItemType kBubbledItems[] = {ItemType::OBJECT_GRADECHANGE_2,
                                      ItemType::MONSTER_GRADECHANGE_2,
                                      ItemType::SCOREBONUS_2,
                                      ItemType::COMBOFEVER_2,
                                      ItemType::MAGNET_2,
                                      ItemType::ITEMBUBBLE_2};

GameObjectManager& Field() { return *GameObjectManager::Instance(); }

// Puts the text up at the capsule's place on the stage. Without a HUD it is dropped, and the skill
// itself goes on, since the callers do not depend on it.
void Announce(const Capsule& capsule, std::string text, std::string valueText) {
  const auto hud = CommonHud();
  if (!hud) return;
  hud->SetEtcText(UIGameEtcText::TextType::CAPSULE_SKILL, capsule.GetNode().WorldPosition(), std::move(text),
                  std::move(valueText));
}

void RaiseScoreBonus(const Capsule& capsule, int perCent) {
  Announce(capsule, TextDataManager::GetText("TEXT_GETTING_ITEM_K001"), Format("+{0}%", perCent));
  GamePlay::Instance()->AddK001ScoreBonus(perCent);
}

void RaiseComboStart(const Capsule& capsule, int count) {
  Announce(capsule, TextDataManager::GetText("TEXT_GETTING_ITEM_K002"), Format("+{0}", count));
  // This is added to what is there, so each pet that sets the skill off raises the start of the
  // combo further.
  Monster::Combo().monsterComboStartNum += count;
}

void ReleaseWingStars(const Capsule& capsule, int count) {
  for (int star = 0; star < count; ++star) {
    const int line = count == 1 ? Random::Range(0, 2) : star + 1;
    Field().SetNewItemStar(ItemType::STAR5, capsule.GetX() + 2, capsule.GetY(), true, line);
  }
}

// All coins are laid in the same frame and at the same place, with one sound for the lot, unlike
// the companion's shower, which lets them out one by one.
void SpillCoins(const Capsule& capsule, int count) {
  GamePlay::Instance()->audioManager->PlaySound("SFX_GET_COINBOX");
  const OptionDictionary options{{"SKILL", "Y"}};
  for (int coin = 0; coin < count; ++coin) {
    Field().SetNewItemCoin(ItemType::COIN1, capsule.GetX(), capsule.GetY(), false, -1, options, true);
  }
}

void ReleaseBubbledItem(const Capsule& capsule) {
  const ItemType item = kBubbledItems[Random::Range(0, static_cast<int>(std::size(kBubbledItems)))];
  Field().SetNewItem(item, capsule.GetX(), capsule.GetY(), false, -1, {{"BUBBLE", "Y"}, {"KTG", "Y"}});
}

// The same two conditions as in StartBoomerangSkill, but without its draw, because LeaveCapsule
// has already drawn for the relic.
bool HasRoomForBoomerang(const Player& runner) {
  return runner.GetCharAniName() == "C007" && runner.GetCurSkillCount() < runner.GetMaxSkillCount();
}

// Expects HasRoomForBoomerang to have been asked first, and a runner with a capsule, which it uses
// as the place of the text.
void GiveBoomerangs(Player& runner, int count) {
  runner.AddSkillCount(count, false);
  Announce(*runner.GetCapsule(), TextDataManager::GetText("TEXT_GETTING_ITEM_RELIC007", "1"), "");
}

void LayCandyBalls(const Player& runner, int count) {
  for (int ball = 0; ball < count; ++ball) {
    // The row begins 80 ahead of the runner, with 10 between the balls: three of them lie 80, 90
    // and 100 ahead, all 5 above the runner's height.
    Field().SetNewFireball("CANDYBALL", "0", runner.GetX() + 80 + 10 * ball, runner.GetY() + 5);
  }
}

}  // namespace

// The capsule is used without a test, so a caller must know that the local runner has one;
// LeaveCapsule checks this before it draws. One value from the ability data serves as per cent,
// count or charges, according to the relic.
void Pet::StartRelicSkill() const {
  GamePlay& run = *GamePlay::Instance();
  Player& runner = run.LocalRunner();
  const Capsule& capsule = *runner.GetCapsule();
  const int value = runner.abilityData.GetCapsuleSkillSpecialValue();
  switch (runner.abilityData.GetRelicSkill()) {
    case kScoreBonus: RaiseScoreBonus(capsule, value); break;
    case kComboStart: RaiseComboStart(capsule, value); break;
    case kWingStars: ReleaseWingStars(capsule, value); break;
    case kCoins: SpillCoins(capsule, value); break;
    case kRescueScore: StartRescueScoreRelic(); break;
    case kBubbledItem: ReleaseBubbledItem(capsule); break;
    case kBoomerangs:
      // Returns instead of breaking, so that a relic which gave nothing is not counted below.
      if (!HasRoomForBoomerang(runner)) return;
      GiveBoomerangs(runner, value);
      break;
    case kCandyBalls: LayCandyBalls(runner, value); break;
    // A relic number outside the list, such as that of a runner without a relic skill, does
    // nothing and is not counted either.
    default: return;
  }
  // Reached only by a relic that has been carried out, whichever of them it was.
  ++run.counters.capSkillCount;
}

void Pet::StartRescueScoreRelic() const {
  GamePlay& run = *GamePlay::Instance();
  const Player& runner = run.LocalRunner();
  // A per cent of the rescue score for the released pet's own kind: a value of 20 adds a fifth of
  // it. It goes straight to AddScoreWithUI and so gets no fireball multiple.
  const float score = RescueScore(runner) * runner.abilityData.GetCapsuleSkillSpecialValueToFloat() * 0.01f;
  run.AddScoreWithUI(score);
  if (const auto banner = HudPart(&UIGamePlayCommon::gettingItemInfo)) {
    banner->StartDisplayCapSkill("K005", petCode.substr(0, 4), static_cast<int>(score));
  }
}

}  // namespace tambrel
