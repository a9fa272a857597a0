#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/hud/battle/ui_game_battle_hunting_point.h"
#include "run/hud/cyclic_pool.h"

namespace tambrel {

class Label;

// A hunt's own panel: the runner's total, which pulses at each change, and the points that rise from each kill.
class UIGameBattleHunting final : public Component {
  COMPONENT(UIGameBattleHunting, Component);

 public:
  static constexpr float HUNTING_COUNT_ANIMATION_SEC = 0.12f;
  static constexpr float HUNTING_COUNT_HOLD_SEC = 0.5f;
  static constexpr size_t kPointCount = 10;

  void Init();
  void Open();
  void RefreshHuntingPoint(int point, bool increase);
  void StartDisplayHuntingPoint(int huntingPoint, bool isGolden, bool isBig, Vec3 worldPos);
  void Refresh() { huntingPoints.RefreshShown(); }

  void OnDestroy() override;

  Ref<Label> lblHuntingCount;

 private:
  Task RefreshHuntingPointProcess();
  void SetCountColors(bool increase);

  CyclicPool<UIGameBattleHuntingPoint> huntingPoints;
  float startTime = 0, endTime = 0, timeRate = 0;
  bool isIncrease = false;
  TaskSlot pulse{this};
};

}  // namespace tambrel
