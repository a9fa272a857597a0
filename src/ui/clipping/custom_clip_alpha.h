#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class EffectRenderer;
class Panel;

// Clips the particles below it as the nearest panel clips its widgets.
class CustomClipAlpha final : public Component {
  COMPONENT(CustomClipAlpha, Component);

 public:
  void Init();
  // Looks for the particles again, for when the effects below have changed.
  void SetMaterial();

  void OnStart() override { Update(); }
  void Update() override;
  void LateUpdate() override;

  Ref<Panel> panel;
  // They move the clip, in the panel's space.
  float OffSetX = 0;
  float OffSetY = 0;

 private:
  std::vector<Ref<EffectRenderer>> clipped;
};

}  // namespace tambrel
