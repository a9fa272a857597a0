/*
 * Copies the four lean fields into the shader values of the renderer on the same node, all of them
 * once at creation. After that, a changed field is sent by calling its setter.
 */
#include "run/stage/visuals/skew_controller.h"

#include "engine/render/renderer.h"

namespace tambrel {

DEFINE_COMPONENT(SkewController) { FIELDS(horizontalSkew, verticalSkew, horizontalPerspective, verticalPerspective); }

void SkewController::OnCreate() {
  SetHorizontalSkew();
  SetVerticalSkew();
  SetHorizontalPerspective();
  SetVerticalPerspective();
}

void SkewController::Write(std::string_view name, float value) {
  GetComponent<Renderer>()->shaderValues.SetFloat(name, value);
}

float SkewController::Read(std::string_view name) const {
  return GetComponent<Renderer>()->shaderValues.GetFloat(name);
}

}  // namespace tambrel
