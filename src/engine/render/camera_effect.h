#pragma once

#include "engine/render/shader.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

namespace tambrel {

// While enabled, passes the picture through a content shader once the camera on the same node has drawn. The picture
// holds what earlier cameras drew too. Several effects run in the order of the node's components.
class CameraEffect : public Component {
  COMPONENT(CameraEffect, Component);

 public:
  ShaderPtr shader;
  ShaderValues shaderValues;
};

}  // namespace tambrel
