#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

// The first scene: sets up what holds for the whole process, shows the logo for a moment and goes on to the title.
class Splash final : public Component {
  COMPONENT(Splash, Component);

 public:
  void OnStart() override;

 private:
  Task SplashWaiter();

  // The mascot, who appears as the title loads.
  Ref<Node> pico;
};

}  // namespace tambrel
