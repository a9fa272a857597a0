#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/boss/boss_common.h"

namespace tambrel {

class Image;
class Label;
class Slider;

// The seconds that the runner has left against a boss, beside the ride's portrait. It counts the budget up while the
// fight opens, then follows the boss's clock; a loss of more than 3 s at once trails and flashes, and at 0 it ends the
// fight by time, once.
class UIRideSecGauge final : public Component {
  COMPONENT(UIRideSecGauge, Component);

 public:
  enum class STATUS_STEP { READY = 0, OPENING = 1, PLAY = 2, END = 3 };

  // The budget and the clock are those of the stage's boss, unless another is given.
  void Init(BossType type, Ref<BossCommon> boss = {});
  void StartOpening();
  // Each frame of the fight.
  void Refresh();
  // "red", "green", or empty for the ride's own look.
  void SetSpriteRide(std::string_view color);
  void Stop();
  STATUS_STEP GetStatus() const { return status; }

  void OnDestroy() override;

 private:
  Task StartOpeingProcess();
  Task StartHpEffect(float start, float end);
  Task HitProcess();
  void ShowSeconds(float seconds);

  Ref<Slider> pgbRideSec;
  Ref<Label> lblRideSec;
  Ref<Image> spriteRide;
  Ref<Image> spriteBack;
  Ref<Image> spriteColor;

  Ref<BossCommon> curBoss;
  STATUS_STEP status = STATUS_STEP::READY;
  BossType bossType = BossType::None;
  bool isAttacked = false;
  float rideMaxSec = 0;
  float rideSec = 0;
  float lastRideSec = 0;
  float testStartTime = 0;
  float testEndTime = 0;
  float testTotalSec = 0.83f;
  float effectStartTime = 0;
  float effectEndTime = 0;
  float effectStartValue = 0;
  float effectEndValue = 0;
  float waitingStartTime = 0;
  float waitingEndTime = 0;
  float waitingSec = 0.12f;
  Color redColor = Color::FromBytes(120, 0, 0);
  Color greenColor = Color::FromBytes(30, 71, 0);
  Color normalColor = Color::FromBytes(101, 193, 219);

  TaskSlot opening{this};
  TaskSlot trailing{this};
  TaskSlot flashing{this};
};

}  // namespace tambrel
