#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Times the way from the first scene to the first title, which judges the device by it. It goes once it has been read.
class LoadingTimeCheck final : public Component {
  COMPONENT(LoadingTimeCheck, Component);

 public:
  static Ref<LoadingTimeCheck> Instance();
  void OnCreate() override;
  void OnStart() override;

  // The seconds since it started.
  float Stop();

 private:
  float startTime = 0;
};

}  // namespace tambrel
