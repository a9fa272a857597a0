#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Camera;
class UIEffect;
struct AcquireEffectData;

// One icon that scatters from the middle of a burst and then flies into the currency bar.
class UIGlobalAcquireEffect final : public Component {
  COMPONENT(UIGlobalAcquireEffect, Component);

 public:
  // Stops it and hides its looks.
  void Init();
  // Between two points of the world. A type that has no look of its own flies as gold.
  void StartEffect(std::string_view type, Vec2 startPos, Vec2 acquirePos, Callback<> onCompleteAcquire = {});
  void StopAllCurrencyEffect();

 private:
  Ref<UIEffect> LookOf(std::string_view type) const;
  void MoveTo(Vec2 worldPos) { GetNode().SetWorldPosition(Vec3(worldPos, 0)); }
  Task FlightProcess(Vec2 startPos, Vec2 acquirePos, Callback<> onCompleteAcquire);
  Task SpreadProcess(Vec2 startPos);
  Task AquireProcess(Vec2 acquirePos);

  Ref<UIEffect> uiEffExp;
  Ref<UIEffect> uiEffGold;
  Ref<UIEffect> uiEffRuby;
  Ref<UIEffect> uiEffCrystal;
  Ref<UIEffect> uiEffectFinish;
  TaskSlot flight{this};
};

// One burst of such icons.
class UIGlobalAcquireEffectController final : public Component {
  COMPONENT(UIGlobalAcquireEffectController, Component);

 public:
  void StartAcquireEffect(const Camera& camera, const AcquireEffectData& data);
  void StopEffect();

 private:
  Task AcquireEffectProcess(std::string effectType, int effectCount, Vec2 startPos, Vec2 endPos);

  Ref<UIEffect> startEff;
  // The template gives the first, and the others are copies of it.
  std::vector<Ref<UIGlobalAcquireEffect>> effectSources;
  TaskSlot burst{this};
};

}  // namespace tambrel
