/*
 * Places a node at a point worked out from a side of the UI area, keeping its z.
 */
#include "engine/widgets/screen_anchor.h"

#include <algorithm>
#include <cmath>

namespace tambrel {

DEFINE_COMPONENT(ScreenAnchor, "anchor") { FIELDS(side, area, offset, reach); }

Vec2 ScreenAnchor::Point() const {
  const Rect whole = UiRoot::Area(area);
  const Rect narrow = Rect::FromCenter(whole.Center(), Vec2(std::min(whole.Size().x, UiRoot::kWidth), whole.Size().y));
  Vec2 point = PointAt(whole, side);
  // Were kWidth 1000 and the area 1400 wide, the right side at reach 0.5 would lie 600 from the
  // centre, between 500 and 700.
  point.x = std::lerp(PointAt(narrow, side).x, point.x, reach);
  return point + offset;
}

void ScreenAnchor::Apply() {
  appliedPoint = Point();
  GetNode().SetLocalPosition(Vec3(appliedPoint, GetNode().LocalPosition().z));
}

void ScreenAnchor::Update() {
  if (Point() != appliedPoint) Apply();
}

}  // namespace tambrel
