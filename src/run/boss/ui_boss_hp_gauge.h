#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/boss/boss_common.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class TweenFill;

// The boss's health as a bar beside its portrait. It counts the health up while the fight opens, trails each hit with
// a second bar and flashes the portrait red, and shows the angry portrait once the boss is berserk.
class UIBossHpGauge final : public Component {
  COMPONENT(UIBossHpGauge, Component);

 public:
  // Takes the boss as it stands: the stage's, unless another is given.
  void Init(BossType type, Ref<BossCommon> boss = {});
  void StartOpening();
  // A hit (`attack`) trails and flashes; a recovery moves the front bar alone.
  void Refresh(float health, bool attack);
  void SetSpriteBoss();
  void Stop();
  bool IsOpeningDone() const { return isOpeing; }

  void OnDestroy() override;

 private:
  Task StartOpeingProcess();
  Task StartDamageEffect(float startHp, float endHp);
  Task HitProcess();
  void ShowHealth();

  Ref<Slider> pgbHpBar;
  Ref<Label> lblBossHp;
  Ref<Image> spriteBoss;
  Ref<Image> spriteVs;
  Ref<Image> spriteRed;
  Ref<Image> spriteBack;
  Ref<Image> spriteColor;
  std::vector<Ref<TweenFill>> tweenFills;

  float bossMaxHp = 0;
  bool isOpeing = false;
  bool isBerserked = false;
  BossType bossType = BossType::None;
  float bossHp = 0;
  float lastBossHp = 0;
  float opeingStartTime = 0;
  float opeingEndTime = 0;
  float opeingTotalSec = 0.83f;
  float bossHpText = 0;
  Color redColor = Color::FromBytes(120, 0, 0);
  Color normalColor = Color::FromBytes(101, 193, 219);
  float waitingStartTime = 0;
  float waitingEndTime = 0;
  float waitingSec = 0.12f;
  float effectStartTime = 0;
  float effectEndTime = 0;
  float effectStartValue = 0;
  float effectEndValue = 0;

  TaskSlot opening{this};
  TaskSlot trailing{this};
  TaskSlot flashing{this};
};

}  // namespace tambrel
