/*
 * Offers the calls by which a run sets up, refreshes and switches the character panel. Their
 * bodies are empty, so calling them changes nothing. The gauge and the gold label are held by Ref
 * to types that are only declared here, so code that uses their members must include their
 * headers.
 */
#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

class Camera;
class UIContinuityLabel;
class UIPowerGaugeNew;

// The HUD's panel with the runner's face, lives and timers.
class UIGameCharacterInfo : public Component {
  COMPONENT(UIGameCharacterInfo, Component);

 public:
  // PENDING: HUD
  Ref<UIPowerGaugeNew> powerGauge;
  void SetInfiniteMode() {}
  void ChangeCharFace(const std::string& /*costumeCode*/) {}
  enum class AbilityUITypes {
    None,
    Magnet,
    GradeChangeObject,
    GradeChangeMonster,
    ComboFever,
    ScoreBonus,
    ItemBubble,
    R001,
    R003,
    R007,
    Giant
  };
  void AddAbilityTime(AbilityUITypes, float /*endTime*/) {}
  void SetRideMode(bool) {}
  void Init() {}
  void Refresh() {}
  void SetChallengeMode() {}
  // The camera is not used: the result is a value-initialized Vec3 for every call.
  Vec3 GetCoinStoragePos(const Camera&) const { return {}; }
  void StartEffectPickupGold() {}
  Ref<UIContinuityLabel> lblGold;
};

}  // namespace tambrel
