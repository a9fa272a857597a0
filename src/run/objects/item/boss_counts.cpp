/*
 * Reports collected coins, tickets and gems to the boss's result counters. Aquire calls
 * BonusModeCounting at the moment of collection, while CountBossGem comes after a gem's flight, so
 * that the number on the boss's display changes as the gem arrives. Both do nothing without a
 * boss.
 */
#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/objects/item.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

constexpr int kGoldTicketSlot = 3;

// Which of the boss's result counters a coin of its bonus play goes to.
std::optional<int> BonusSlotOf(ItemType type) {
  using enum ItemType;
  if (type == COIN1) return 0;
  if (type == COIN4) return 1;
  if (type == COIN5 || type == COIN5_SKILL) return 2;
  return type == GOLDTICKET ? std::optional(kGoldTicketSlot) : std::nullopt;
}

}  // namespace

void Item::BonusModeCounting() const {
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  const std::optional<int> slot = BonusSlotOf(itemType);
  if (!boss || !slot) return;
  const GamePlayData& play = GamePlayData::Get();
  // After the boss's end just the gold ticket still counts; before it, all four slots do, but only
  // in bonus play with boss "B".
  const bool counts = boss->IsEnd() ? slot == kGoldTicketSlot : play.isBonusPlay && play.readyBossId == "B";
  if (counts) boss->SetBossItemCount(*slot, 1);
}

void Item::CountBossGem() const {
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  if (!boss || boss->IsEnd()) return;
  const bool isRuby = itemType == ItemType::RUBY;
  // COIN1 and COIN4 use the same slots 0 and 1 in BonusSlotOf, so gems share those counters.
  const int slot = isRuby ? 0 : 1;
  boss->SetBossItemCount(slot, 1);
  const Ref<UIGameBossInfoD> info = UIGameBossInfoD::OfHud();
  if (!info) return;
  if (isRuby) {
    info->CountRubiesTo(boss->GetBossItemCount(slot));
  } else {
    info->CountCrystalsTo(boss->GetBossItemCount(slot));
  }
}

}  // namespace tambrel
