/*
 * Binds activePosY, the height below which Refresh switches the component on.
 */
#include "stage/background/under_ground_camera_effect_helper.h"


namespace tambrel {

DEFINE_COMPONENT(UnderGroundCameraEffectHelper) { FIELDS(activePosY); }

}  // namespace tambrel
