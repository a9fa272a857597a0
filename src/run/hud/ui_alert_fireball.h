#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "run/objects/hurdle.h"

namespace tambrel {

class Camera;

// Announces a ball at the edge of the screen where it will come in.
class UIAlertFireball final : public Component {
  COMPONENT(UIAlertFireball, Component);

 public:
  void Init();
  // A ball from ahead is announced until it is in view; a `reverse` one, from behind, for all of the seconds.
  void StartAlert(Ref<Camera> stageCamera, Ref<Node> ball, Hurdle::TYPE type, bool reverse, float seconds);

 private:
  void SetLook(Hurdle::TYPE type);
  void SetLineWay(Hurdle::TYPE type);
  Task AlertProcess(Ref<Camera> stageCamera, Ref<Node> ball, bool isOnLeft, float seconds);

  Ref<Node> alertFire;
  Ref<Node> alertIce;
  std::vector<Ref<Node>> lineFire;
  std::vector<Ref<Node>> lineIce;
  TaskSlot alert{this};
};

}  // namespace tambrel
