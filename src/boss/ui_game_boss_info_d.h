#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Camera;

// The cube boss's counters of gold, rubies and crystals.
class UIGameBossInfoD : public Component {
 public:
  // PENDING: boss stages
  // The HUD's, in that boss's stage; empty in any other.
  static Ref<UIGameBossInfoD> OfHud() { return {}; }
  Vec3 GetCoinStoragePos(const Camera&) const { return {}; }
  Vec3 GetRubyStoragePos(const Camera&) const { return {}; }
  Vec3 GetCrystalStoragePos(const Camera&) const { return {}; }
  void StartEffectPickupGold() {}
  void StartEffectPickupRuby() {}
  void StartEffectPickupCrystal() {}
  // These two roll lblRuby and lblCrystal.
  void CountRubiesTo(int /*count*/) {}
  void CountCrystalsTo(int /*count*/) {}
};

}  // namespace tambrel
