/*
 * Ties the component to the name "cameraEffect" and lists its fields.
 */
#include "engine/render/camera_effect.h"

namespace tambrel {

DEFINE_COMPONENT(CameraEffect, "cameraEffect") { FIELDS(shader, shaderValues); }

}  // namespace tambrel
