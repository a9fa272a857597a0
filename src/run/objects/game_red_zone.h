#pragma once

#include "engine/scene/component.h"
#include "run/runner/field_hit_box.h"

namespace tambrel {

// The danger that chases the local runner from behind. The red object inside it follows the runner's height, and kills.
class GameRedZone final : public Component {
  COMPONENT(GameRedZone, Component);

 public:
  // It starts at twice its distance and then closes in, also when it is shown already.
  void Show();
  void Hide();
  void ShowRedObject();
  void HideRedObject() { redObject->SetActive(false); }

  const FieldHitBox& GetHitBox() const { return hitBox; }
  // The red object is about level with the runner.
  bool IsAimed() const { return isAimed; }

  Ref<Node> redObject;
  // Shown at the highest performance level only.
  Ref<Node> effectBody;

 private:
  Task RedObjectProcess();
  Task RedZoneDistanceControllProcess();
  float NextX(float x) const;
  void Aim();

  FieldHitBox hitBox;
  bool isAimed = false;
  // A factor of the distance behind the runner.
  float distanceControllRate = 1;
  TaskSlot chase{this};
  TaskSlot closingIn{this};
};

}  // namespace tambrel
