#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// Bends what is seen through the local runner's shield. Its targets need the shader "ShieldDistortion", or one that
// reads the same values.
class ShieldDistortioner final : public Component {
  COMPONENT(ShieldDistortioner, Component);

 public:
  // Hides the component's own: only the distortion is switched.
  void SetEnabled(bool allowed) { isEnable = allowed; }
  // Once a frame.
  void RefreshShader();
  // Names a distortioner that is refreshed a little after this one, so that this one's refresh asks for the other's
  // memory ahead. Only its addresses are kept, and they are never read through.
  void FetchAhead(const ShieldDistortioner& later);

  // The local runner's shield unless given.
  Ref<Node> shieldObj;
  std::vector<Ref<Renderer>> targetRenderers;

 private:
  bool IsShieldInReach();
  void SetShaderData(bool allowed);

  const void* laterMemory = nullptr;
  const void* laterNode = nullptr;
  bool isEnable = true;
  bool lastShieldUsed = false;
  bool offWritten = false;
};

}  // namespace tambrel
