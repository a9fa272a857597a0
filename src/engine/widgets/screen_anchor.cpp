#include "engine/widgets/screen_anchor.h"

namespace tambrel {

DEFINE_COMPONENT(ScreenAnchor, "anchor") { FIELDS(side, area, offset); }

void ScreenAnchor::Apply() {
  appliedPoint = Point();
  GetNode().SetLocalPosition(Vec3(appliedPoint, GetNode().LocalPosition().z));
}

void ScreenAnchor::Update() {
  if (Point() != appliedPoint) Apply();
}

}  // namespace tambrel
