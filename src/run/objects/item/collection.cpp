/*
 * Carries out what happens when an item is taken. StartAquire marks the item and either calls
 * Aquire at once or starts the magnet's flight; Aquire keeps the item for later, uses it as an
 * arrow, or runs ActOnCollection, pays the rewards and ends it. An action that needs time sets
 * state.isAquireEffecting, and StartAquireEffectingProcess then plays it out before EndAquire.
 * Refresh reads the same state flags to choose what an item does in a frame.
 */
#include <array>
#include <cmath>

#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "engine/render/animated_sprite.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/objects/item.h"
#include "run/objects/item/item_kinds.h"
#include "run/objects/item/surroundings.h"
#include "run/runner/capsule.h"
#include "run/runner/pet.h"

namespace tambrel {
namespace {

constexpr float kKeptScale = 0.5f;
constexpr float kShieldPower = 50;
constexpr float kPetSkillSec = 5;
// Stars that are taken one after another in one cell of this grid share a sparkle and a sound.
constexpr float kStarCellsPerUnit = 0.75f;

struct LastStarPickup {
  std::optional<Vec2> cell;
};

void ShowInfo(std::string_view name) {
  if (const auto info = HudPart(&UIGamePlayCommon::gettingItemInfo)) info->StartDisplayItem(std::string(name));
}

void DrawForPetSkill(float chance, const std::string& petCode) {
  if (item::Roll() < chance) item::LocalRunner().StartRandomSkill(kPetSkillSec, petCode);
}

std::string_view SmallStarSound(ItemType type) {
  if (type == ItemType::STAR1 || type == ItemType::GUIDE_STAR1) return "SFX_GET_STAR1";
  if (type == ItemType::STAR2 || type == ItemType::GUIDE_STAR2) return "SFX_GET_STAR2";
  return "SFX_GET_STAR3";
}

}  // namespace

void Item::StartAquire(Ref<Player> runner, bool isMagnet) {
  state.isAquiring = true;
  state.isMagneting = isMagnet;
  aquireTarget = runner;
  // The flag lets the bubble pop once and later tells Aquire to pay BubbleReward.
  if (state.isBubbleChanged && !state.isBubbleAquire) {
    state.isBubbleAquire = true;
    ShowEffect(EffectKind::BUBBLEPOP_01);
  }
  if (isMagnet) {
    if (GameData::Get().IsTestPlay()) ShowAsMagnetised();
    StartTask(AquireWithMagnetProcess());
  } else {
    Aquire();
  }
  if (reactionPet) reactionPet->AquireItemReaction();
}

Task Item::ItemAquireTimerProcess(float delay) {
  co_await StageSeconds(delay);
  // Unless the runner has taken it meanwhile: a coin is still about as it flies to the counter, and would pay twice.
  if (!state.isAquiring) Aquire();
}

void Item::Aquire() {
  // Calls that don't come through StartAquire, such as the timer's, may find no target set.
  if (!aquireTarget) aquireTarget = item::LocalRunner();
  // Keep clears isKeepable, so the next Aquire of the same item gets past this line and uses it.
  if (state.isKeepable) return Keep();
  state.isKeeping = false;
  // The timer calls Aquire directly, so the flag has to be set here as well.
  state.isAquiring = true;
  if (IsBetween(ItemType::ACCELARROW, ItemType::DECELARROW)) return UseArrow();

  // Must run before isAquireEffecting is read below, since CollectCoin, SpillCoins and
  // CatchBalloon set it.
  ActOnCollection();
  if (state.isBubbleAquire) BubbleReward();
  GiveRewards();
  BonusModeCounting();
  if (state.isAquireEffecting) {
    StartTask(StartAquireEffectingProcess());
  } else {
    EndAquire();
  }
}

void Item::Keep() {
  ShowEffect(EffectKind::PICKUP_GLASSITEM);
  item::PlaySound("SFX_GET_ITEM");
  state.isMagneting = state.isAquiring = state.isKeepable = false;
  state.keepIndex = aquireTarget->AddKeepItem(this);
  // A negative index means the item got no place, and it is switched off without having been used.
  state.isKeeping = state.keepIndex >= 0;
  if (state.isKeeping) {
    SetScaleAndRender(kKeptScale);
  } else {
    ItemOff();
  }
}

void Item::UseArrow() {
  item::LocalRunner().BikeArrowSpeedChange(itemType == ItemType::ACCELARROW);
  sprAni->Play("decelarrow_off");
  // Refresh returns at once for such an item, so touching the arrow again does nothing.
  state.optionIsJustDeco = true;
}

void Item::ActOnCollection() {
  // Skills come first, then the COIN1 to CRYSTAL range, which depends on the order of ItemType: a
  // kind put between those two is handled as a coin.
  if (const std::optional<SkillItem> skill = SkillOf(itemType)) {
    GiveSkill(*skill);
    ++(item::Counters().*skill->counter);
    return;
  }
  if (IsBetween(ItemType::COIN1, ItemType::CRYSTAL)) return CollectCoin();
  if (IsScoreTicket()) {
    ++item::Counters().scoreTicketCount;
    return item::PlaySound("SFX_INGAME_GET_SCOREJEWEL");
  }
  switch (itemType) {
    case ItemType::COIN_BOX: return SpillCoins();
    case ItemType::WING_BALLOON: return CatchBalloon();
    case ItemType::WARP: return EnterWarp();
    case ItemType::RANDOM: return GiveRandomSkill();
    case ItemType::ITEMGIANT_1: return GiveGiant(5, "giant1");
    case ItemType::ITEMGIANT_2: return GiveGiant(10, "giant");
    case ItemType::POWER1:
    case ItemType::POWER2: return GiveShield();
    case ItemType::ENERGY1: ++item::Counters().energy_Recovery_01; return GiveEnergy(1, "energy1");
    case ItemType::ENERGY2: ++item::Counters().energy_Recovery_02; return GiveEnergy(2, "energy2");
    case ItemType::MISSIONITEM:
      item::Counters().getscroll_Flag = 1;
      ShowEffect(EffectKind::A_Pickup_ScrollItem01);
      return item::PlaySound("SFX_GET_SCROLL");
    case ItemType::CANDYFUEL: return item::LocalRunner().AddCandyBikeTime();
    default: return CollectStar();
  }
}

void Item::GiveSkill(const SkillItem& skill) {
  aquireTarget->StartSkill(skill.skill, skill.seconds);
  ShowEffect(EffectKind::PICKUP_GLASSITEM);
  ShowInfo(skill.infoName);
  item::PlaySound(skill.sound);
}

void Item::GiveRandomSkill() {
  static constexpr std::array kChoices = {ItemType::MAGNET, ItemType::OBJECT_GRADECHANGE, ItemType::MONSTER_GRADECHANGE,
                                          ItemType::COMBOFEVER, ItemType::SCOREBONUS};
  // The upper bound has to be exclusive, giving indices 0 to 4, and each choice needs an entry in
  // SkillOf, whose result is used unchecked.
  const ItemType drawn = kChoices[Random::Range(0, static_cast<int>(kChoices.size()))];
  GiveSkill(*SkillOf(drawn));
  if (drawn == ItemType::MAGNET) StartEffect_GetStar();
  ++item::Counters().randomitemCount_inplay;
}

void Item::GiveGiant(float seconds, std::string_view infoName) {
  ShowEffect(EffectKind::PICKUP_GLASSITEM);
  aquireTarget->StartSkillGiantPlayer(seconds);
  ShowInfo(infoName);
  ++item::Counters().giantItemCount;
}

void Item::GiveShield() {
  StartEffect_GetStar();
  item::LocalRunner().AddPower(kShieldPower);
  ShowInfo("shiled");
  item::PlaySound("SFX_GET_SHIELD");
  ++item::Counters().shieldItem_count;
}

void Item::GiveEnergy(int amount, std::string_view infoName) {
  StartEffect_GetStar();
  if (const Ref<Capsule> capsule = item::LocalRunner().GetCapsule()) capsule->AddEnergy(amount);
  ShowInfo(infoName);
  item::PlaySound("SFX_GET_RELICPOTION");
}

void Item::CollectCoin() {
  // Set before the ticket's early return, because the ticket flies to the counter too, though it
  // gets no pickup sound here.
  state.isAquireEffecting = true;
  if (itemType == ItemType::GOLDTICKET) return;
  if (IsGem()) return StartEffect_GetCoin();

  StopClip();
  if (IsBonusCoin()) {
    ShowEffect(EffectKind::A_Pickup_BonusItem01);
  } else if (IsCrystalCoin()) {
    RecycleEffects();
    ShowEffect(EffectKind::STAR_BIG);
  } else {
    StartEffect_GetCoin();
  }
  item::PlaySound(IsCrystalCoin() ? "SFX_GET_COIN_RAINBOW" : "SFX_GET_COIN");
  if (!IsBonusCoin()) DrawForPetSkill(item::Abilities().GetRandomItemAcquireCoinPercent(), "P011");
}

// Also for whatever has no action of its own.
void Item::CollectStar() const {
  if (IsCrystalStar()) {
    ShowEffect(EffectKind::STAR_BIG);
    item::PlaySound(isWing ? "SFX_GET_WINGSTAR_RAINBOW" : "SFX_GET_STAR5");
    if (!isWing) DrawForPetSkill(item::Abilities().GetRandomItemAcquireCrystalStarPercent(), "P012");
    return;
  }
  const bool isPurple = itemType == ItemType::STAR4;
  if (!isPurple) {
    const Vec2 cell(std::floor(GetX() * kStarCellsPerUnit), std::floor(GetY() * kStarCellsPerUnit));
    // The exchange stores the new cell and returns the previous one. On a match just the sparkle
    // and the sound are skipped, as Aquire still goes on to GiveRewards.
    if (std::exchange(WorldState<LastStarPickup>().cell, cell) == cell) return;
  }
  StartEffect_GetStar();
  item::PlaySound(isWing ? "SFX_GET_WINGSTAR" : isPurple ? "SFX_GET_STAR4" : SmallStarSound(itemType));
}

Task Item::StartAquireEffectingProcess() {
  if (itemType == ItemType::COIN_BOX) {
    co_await OpenSkeleton(SKELETAL_INDEX_BOX);
  } else if (itemType == ItemType::WING_BALLOON) {
    co_await BurstBalloon();
  } else {
    co_await FlyToStorage();
  }
  state.isAquireEffecting = false;
  EndAquire();
  if (IsGem()) CountBossGem();
}

void Item::EndAquire() {
  // Once the boss stage is over, the item is neither counted for a star group nor switched off
  // here.
  if (item::HasBossStageEnded()) return;
  if (state.scorePoint > 0) item::Run().RefreshScoreUI();
  if (state.goldPoint > 0) item::Run().RefreshGoldUI();
  if (IsPlainStar() && !GamePlay::IsSpeedRunMode()) CountForStarGroup();
  RemoveGuideGroupData();
  ItemOff();
}

}  // namespace tambrel
