// The ghost king's coin showers: five coins from its wand every few seconds while the slots are not nearly full.

#include <string>

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/boss/boss_b.h"
#include "run/objects/item/item_type.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr int kShowerCoins = 5;
// No shower starts while more kills than this are in the slots.
constexpr int kMostKillsForShower = 3;
// The coins fan out downwards from the wand, 10 degrees apart.
constexpr int kShowerAngleStep = -10;
constexpr float kShowerSpread = 0.3f;
constexpr float kShowerHeight = 10;
// The next shower after a reward comes so many whole seconds later, the upper bound excluded.
constexpr int kRestartLeastSec = 5;
constexpr int kRestartBeyondMostSec = 9;

float Now() { return StageClock::Get().time; }

}  // namespace

void BossB::StartGhostKingState() {
  endGhostMoneyTime = Now() + delayGhostMoneyTime;
  isGhostKingState = true;
}

void BossB::RestartGhostKingState() {
  StartAnimation("idle", true);
  endGhostMoneyTime = Now() + static_cast<float>(Random::Range(kRestartLeastSec, kRestartBeyondMostSec));
  isGhostKingState = true;
}

void BossB::RefreshGhostKingState() {
  if (Now() <= endGhostMoneyTime || std::ssize(bonusKillMonsters) > kMostKillsForShower) return;
  startGhostMoneyTime = Now();
  endGhostMoneyTime = Now() + delayGhostMoneyTime;
  ghostMoney.Restart(GhostMoneyProcess());
}

Task BossB::GhostMoneyProcess() {
  co_await StageSeconds(1);
  StartAnimation("coin", false);
  co_await StageSeconds(0.55f);
  SetEffect(EFFECT_INDEX_GHOSTKING_SUMMON_COIN, true);
  co_await StageSeconds(0.15f);

  if (showerOptions.empty()) {
    showerOptions["APPEAR"] = "BOSS";
    showerOptions["ANGLE"] = "";
    showerOptions["SCALECHANGE"] = "1.5";
  }
  const int special = Random::Range(0, kShowerCoins);
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_COIN");
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  for (int i = 0; i < kShowerCoins; ++i) {
    showerOptions["ANGLE"] = std::to_string(kShowerAngleStep * i);
    const float offset = kShowerSpread * static_cast<float>(i);
    objects->SetNewItemCoin(i == special ? ItemType::COIN5_SKILL : ItemType::COIN4, GetX() + offset,
                            GetY() + kShowerHeight - offset, false, -1, showerOptions, false, false);
  }

  co_await Until([this] { return !charAni || charAni->IsAniEndTime(true); });
  StartAnimation("idle", true);
  SetEffect(EFFECT_INDEX_GHOSTKING_SUMMON_COIN, false);
}

}  // namespace tambrel
