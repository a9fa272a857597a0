#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "run/stage/effects/effect_kind.h"

namespace tambrel {

class GameGlobalEffect;

// The templates of one boss's effects.
class GameGlobalModeEffect final : public Component {
  COMPONENT(GameGlobalModeEffect, Component);

 public:
  std::vector<Ref<GameGlobalEffect>> effectSources;
};

// Keeps the short effects of a run in pools, one for each kind. The pools only grow.
class GameGlobalEffectManager final : public Component {
  COMPONENT(GameGlobalEffectManager, Component);

 public:
  enum class ModeEffect { Common, BossA, BossD, BossE, BossF };

  static Ref<GameGlobalEffectManager> Instance() { return InstanceSlot<GameGlobalEffectManager>(); }

  void OnCreate() override;
  void OnStart() override;
  void CheckContent() override;

  void InitModeEffect(ModeEffect modeEffect);
  // Makes one more ahead of need.
  void CreateEffectForObjPool(EffectKind kind);

  // Empty for a kind that the performance level leaves out. With a parent, x and y count from it, and the effect runs
  // until it is given to RecycleEffectHaveParent.
  Ref<GameGlobalEffect> StartEffect(EffectKind kind, float x, float y, float durationSec, Ref<Node> parent = {});
  Ref<GameGlobalEffect> StartModeEffect(ModeEffectKind kind, float x, float y, float durationSec,
                                        Ref<Node> parent = {});
  void RecycleEffectHaveParent(Ref<GameGlobalEffect> effect);

  // Takes back the effects that are over or lie left of the limit, and moves those that fly.
  void Refresh(float leftLimitX);

  // Stage times before which the sparkle of a star or a coin is not started again.
  float nextGetStarTime = 0;
  float nextGetCoinTime = 0;

 private:
  struct Pool {
    void Grow();
    Ref<GameGlobalEffect> Start(int index, float x, float y, float durationSec, Ref<Node> parent);
    // False for an effect that is not running in this pool.
    bool Recycle(Ref<GameGlobalEffect> effect);
    void Refresh(float leftLimitX);

    Ref<GameGlobalEffect> source;
    // Where its effects are while no owner has them.
    Ref<Node> home;
    std::vector<Ref<GameGlobalEffect>> running;
    std::vector<Ref<GameGlobalEffect>> ready;
  };

  // The node's children, one for each kind.
  std::vector<Ref<GameGlobalEffect>> EffectSources() const;
  std::vector<Pool> MakePools(const std::vector<Ref<GameGlobalEffect>>& sources) const;

  // One bit for each pool, set from the start of an effect until the pool's refresh finds nothing running, so that a
  // refresh visits only the pools that can hold a running effect.
  using BusyBits = std::vector<uint64_t>;
  static BusyBits NoneBusy(const std::vector<Pool>& pools) { return BusyBits((pools.size() + 63) / 64); }
  static void RefreshBusy(std::vector<Pool>& pools, BusyBits& busy, float leftLimitX);

  Ref<GameGlobalModeEffect> modeEffectContainer;
  std::vector<Pool> pools;
  std::vector<Pool> modePools;
  BusyBits busyPools;
  BusyBits busyModePools;
};

}  // namespace tambrel
