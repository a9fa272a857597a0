#pragma once

#include "run/hud/ui_game_object.h"

namespace tambrel {

class Camera;
class Label;

// The points of one hit or kill in a hunt, rising from where it happened and fading.
class UIGameBattleHuntingPoint final : public UIGameObject {
  COMPONENT(UIGameBattleHuntingPoint, UIGameObject);

 public:
  static constexpr float kDisplaySec = 0.9f;

  void Init() { Base::Init(); }
  void StartDisplay(int huntingPoint, bool isGolden, bool isBig, Vec3 worldPos, const Camera& sourceCamera);
  void Refresh();

  void OnDestroy() override;

  Ref<Label> lblHuntingPoint;

 private:
  float startDisplayTime = 0, endDisplayTime = 0, totalDisplaySec = 0;
  float startDisplayY = 0, endDisplayY = 0;
  float timeRate = 0;
};

}  // namespace tambrel
