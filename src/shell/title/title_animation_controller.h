#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;
class TitleRunner;

// The moving title: it scrolls the ground and two layers of wind, and sends the runners in one after another.
class TitleAnimationController final : public Component {
  COMPONENT(TitleAnimationController, Component);

 public:
  void OnStart() override;
  void Update() override;

 private:
  void StartRunnerAnimation();
  Task RunProcess();

  Ref<Renderer> bgRenderer;
  Ref<Renderer> fogRenderer1;
  Ref<Renderer> fogRenderer2;
  std::vector<Ref<TitleRunner>> runners;
  float height_fog = 0.2f;
  float height_fog2 = 0.2f;

  float scroll = 0;
  float fogScroll1 = 0;
  float fogScroll2 = 0;
};

}  // namespace tambrel
