/*
 * Keeps a pool of clones for each kind of effect, one set for the common effects and one for those
 * of the mode. Starting an effect moves a clone from its pool's ready list to the running list and
 * marks the pool as busy. Refresh visits the marked pools, moves their free effects and takes back
 * those that are over or too far left. Attached effects are left to their owners, who return them
 * through RecycleEffectHaveParent.
 */
#include "run/stage/effects/game_global_effect_manager.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "run/stage/effects/game_global_effect.h"

namespace tambrel {
namespace {

// These are things in the stage more than decoration, so the lowest performance level shows them too.
bool IsEssential(EffectKind kind) {
  using enum EffectKind;
  // StartEffect returns an empty reference for the other kinds at level 0.
  return kind == WARP_START_LOW || kind == PET_HOUSE || kind == DIAMOND_TRAIL || kind == P010_GOLDLIGHT;
}

// By ModeEffect; the common set is the scene's own.
constexpr std::string_view kModeEffectAssets[] = {"", "BossAEffects", "BossDEffects", "BossEEffects", "BossFEffects"};

}  // namespace

DEFINE_COMPONENT(GameGlobalModeEffect) { FIELDS(effectSources); }

DEFINE_COMPONENT(GameGlobalEffectManager) { OPTIONAL_FIELDS(modeEffectContainer); }

void GameGlobalEffectManager::CheckContent() {
  // A kind's number is used as the index of its pool, so the children must match the kinds in
  // count and in order.
  if (EffectSources().size() != kEffectKindCount) throw std::invalid_argument("there must be one effect of each kind");
}

std::vector<Ref<GameGlobalEffect>> GameGlobalEffectManager::EffectSources() const {
  std::vector<Ref<GameGlobalEffect>> sources;
  for (const Ref<Node>& child : GetNode().Children()) {
    if (const auto effect = child->GetComponent<GameGlobalEffect>()) sources.push_back(effect);
  }
  return sources;
}

void GameGlobalEffectManager::OnCreate() { ClaimInstance(*this); }

void GameGlobalEffectManager::OnStart() {
  // The sources are gathered before Grow runs, because clones go to this same node and would be
  // taken for sources.
  pools = MakePools(EffectSources());
  busyPools = NoneBusy(pools);
  // At the lowest level nothing is made ahead; Start grows an empty pool when it is needed.
  if (GameOptions::GetGamePerformanceLevel() == 0) return;
  for (Pool& pool : pools) pool.Grow();
}

std::vector<GameGlobalEffectManager::Pool> GameGlobalEffectManager::MakePools(
    const std::vector<Ref<GameGlobalEffect>>& sources) const {
  std::vector<Pool> made;
  for (const Ref<GameGlobalEffect>& source : sources) {
    // The source serves as a pattern to clone and is not shown itself.
    source->SetActive(false);
    made.push_back({.source = source, .home = GetNode()});
  }
  return made;
}

void GameGlobalEffectManager::InitModeEffect(ModeEffect modeEffect) {
  // The common mode keeps the container the scene has set, if there is one. Other modes replace it
  // with a loaded one.
  if (modeEffect != ModeEffect::Common) {
    const std::string_view asset = kModeEffectAssets[static_cast<int>(modeEffect)];
    modeEffectContainer = ResourceManager::Instance()->GetAssetResource<GameGlobalModeEffect>(asset);
  }
  if (!modeEffectContainer) return;
  modeEffectContainer->GetNode().SetParent(GetNode());
  modeEffectContainer->GetNode().ResetLocalPose();
  modeEffectContainer->SetActive(false);
  modePools = MakePools(modeEffectContainer->effectSources);
  busyModePools = NoneBusy(modePools);
}

void GameGlobalEffectManager::CreateEffectForObjPool(EffectKind kind) { pools.at(static_cast<int>(kind)).Grow(); }

Ref<GameGlobalEffect> GameGlobalEffectManager::StartEffect(EffectKind kind, float x, float y, float durationSec,
                                                           Ref<Node> parent) {
  if (GameOptions::GetGamePerformanceLevel() == 0 && !IsEssential(kind)) return {};
  const int index = static_cast<int>(kind);
  const Ref<GameGlobalEffect> effect = pools.at(index).Start(index, x, y, durationSec, parent);
  // Each word marks 64 pools: index 70 is bit 6 of word 1.
  busyPools[index / 64] |= uint64_t{1} << (index % 64);
  return effect;
}

// There is no check of the performance level here, so effects of the mode start at the lowest one
// too. The pools must have been made by InitModeEffect, or at() throws.
Ref<GameGlobalEffect> GameGlobalEffectManager::StartModeEffect(ModeEffectKind kind, float x, float y, float durationSec,
                                                               Ref<Node> parent) {
  const int index = static_cast<int>(kind);
  const Ref<GameGlobalEffect> effect = modePools.at(index).Start(index, x, y, durationSec, parent);
  busyModePools[index / 64] |= uint64_t{1} << (index % 64);
  return effect;
}

void GameGlobalEffectManager::RecycleEffectHaveParent(Ref<GameGlobalEffect> effect) {
  if (!effect) return;
  const int index = effect->GetEffectIndex();
  // An effect knows its index but not its set. The common pool is tried first, and if the effect
  // is not running there, the mode's pool of that index is tried, if it exists.
  if (!pools.at(index).Recycle(effect) && index < std::ssize(modePools)) modePools[index].Recycle(effect);
}

void GameGlobalEffectManager::Refresh(float leftLimitX) {
  RefreshBusy(pools, busyPools, leftLimitX);
  RefreshBusy(modePools, busyModePools, leftLimitX);
}

// In the pools' order, as a walk of all would be; the bits are read afresh at each step, so that a pool which an effect
// starts in further on is visited too.
void GameGlobalEffectManager::RefreshBusy(std::vector<Pool>& pools, BusyBits& busy, float leftLimitX) {
  for (size_t word = 0; word < busy.size(); ++word) {
    for (int bit = 0; bit < 64; ++bit) {
      // The shift drops the bits already passed. With 0b101000, the first step jumps to bit 3, and
      // the next starts at 4, sees 0b10 and jumps to 5.
      const uint64_t ahead = busy[word] >> bit;
      if (ahead == 0) break;
      bit += std::countr_zero(ahead);
      Pool& pool = pools[word * 64 + bit];
      pool.Refresh(leftLimitX);
      // Attached effects stay in the running list, so their pool keeps its bit until they are
      // returned or gone.
      if (pool.running.empty()) busy[word] &= ~(uint64_t{1} << bit);
    }
  }
}

void GameGlobalEffectManager::Pool::Grow() {
  ready.push_back(source->GetNode().Clone(home, false)->GetComponent<GameGlobalEffect>());
}

Ref<GameGlobalEffect> GameGlobalEffectManager::Pool::Start(int index, float x, float y, float durationSec,
                                                           Ref<Node> parent) {
  if (ready.empty()) Grow();
  // The one that has rested longest: whoever started a later one may still hold it.
  const Ref<GameGlobalEffect> effect = ready.front();
  ready.erase(ready.begin());
  running.push_back(effect);
  if (parent) effect->GetNode().SetParent(parent);
  // This moves the effect to its parent's origin, so it has to come before StartEffect, which sets
  // the wanted position. The parent is set first too, so that the effect is already in place when
  // it is shown.
  effect->SetIsParent(static_cast<bool>(parent), index);
  effect->StartEffect(x, y, durationSec);
  return effect;
}

bool GameGlobalEffectManager::Pool::Recycle(Ref<GameGlobalEffect> effect) {
  // An effect that is not running here is refused. Returning one twice therefore cannot put it on
  // the ready list twice, where two users would get it.
  if (std::erase(running, effect) == 0) return false;
  effect->StopEffect();
  if (effect->GetNode().Parent() != home) effect->GetNode().SetParent(home);
  ready.push_back(effect);
  return true;
}

void GameGlobalEffectManager::Pool::Refresh(float leftLimitX) {
  // An attached effect is destroyed with its owner.
  std::erase(running, nullptr);
  // Recycle takes the effect out of this list. Going backwards, that shifts just the entries
  // already visited.
  for (auto i = std::ssize(running) - 1; i >= 0; --i) {
    // This is a copy, as a reference into the list would no longer stand for this effect after
    // Recycle.
    const Ref<GameGlobalEffect> effect = running[i];
    // Neither the timeout nor the left limit ends an attached effect.
    if (effect->IsParent()) continue;
    if (effect->IsTimeOut() || effect->GetX() < leftLimitX) {
      Recycle(effect);
    } else {
      effect->CheckMoving();
    }
  }
}

}  // namespace tambrel
