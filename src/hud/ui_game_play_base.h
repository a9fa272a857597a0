/*
 * Gives the run's code one way to the HUD: Instance reads the shared slot, and the Refs lead on to
 * the common part and the battle HUD. The methods' bodies are empty.
 */
#pragma once

#include <memory>
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class UIGamePlayBattle;
struct UIGamePlayBossA;
class Camera;
class UIGamePlayCommon;

// The root of the run's HUD.
class UIGamePlayBase : public Component {
 public:
  // PENDING: HUD
  static Ref<UIGamePlayBase> Instance() { return InstanceSlot<UIGamePlayBase>(); }
  Ref<Camera> mainCamera;
  Ref<UIGamePlayCommon> uiCommon;
  // The forward declaration is enough to hold this pointer; creating the object or using its
  // members needs the full type.
  std::shared_ptr<UIGamePlayBossA> uiBossA;
  void Init() {}
  void Refresh() {}
  void ShowGameStart() {}
  void ShowUIGamePlay() {}
  void SetGold(float) {}
  Ref<UIGamePlayBattle> uiBattle;
};

}  // namespace tambrel
