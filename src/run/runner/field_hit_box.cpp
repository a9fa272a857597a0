/*
 * Places a box in the world and tells whether, and on which side, another box struck it.
 * RefreshData turns the ranges of SetBoxRange into edges and side bands, which IsHit and GetHitDir
 * then read. Both boxes must therefore be refreshed before they are tested.
 */
#include "run/runner/field_hit_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A runner pushed back to a box's edge must still touch it, whichever way the sums were rounded.
bool Reaches(float high, float low) {
  constexpr float kTolerance = 0.000001f;
  // The test is strict, so two edges both at 0 need a slack above 0 to touch.
  constexpr float kLeastSlack = std::numeric_limits<float>::min();
  return low - high < std::max(kTolerance * std::max(std::abs(high), std::abs(low)), kLeastSlack);
}

}  // namespace

void FieldHitBox::SetBoxRange(float newLeft, float newRight, float newTop, float newBottom) {
  leftBase = newLeft;
  rightBase = newRight;
  topBase = newTop;
  bottomBase = newBottom;
}

void FieldHitBox::RefreshData(float x, float y, float dx) {
  const Placement placement{StageClock::Get().time, x, y};
  if (placement == lastPlacement) return;
  lastPlacement = placement;

  left = leftBase + x;
  right = rightBase + x;
  top = topBase + y;
  bottom = bottomBase + y;

  // Bands are measured before the trailing edge is stretched. A box from 9 to 11 has bands ending
  // at 9.9 and 10.1, even when a dx of 0.5 then moves left to 8.5.
  const float bandWidth = (right - left) * BOUNDARY_SCALE;
  const float bandHeight = (top - bottom) * BOUNDARY_SCALE;
  leftSideBoundary = left + bandWidth;
  rightSideBoundary = right - bandWidth;
  topSideBoundary = top - bandHeight;
  bottomSideBoundary = bottom + bandHeight;

  (dx < 0 ? right : left) -= dx;
}

bool FieldHitBox::IsHit(const FieldHitBox& target, bool isIgnore) const {
  return !isIgnore && Reaches(target.right, left) && Reaches(right, target.left) && Reaches(top, target.bottom) &&
         Reaches(target.top, bottom);
}

FieldHitBox::SIDE FieldHitBox::GetHitDir(const FieldHitBox& suspect, float suspectDx, float suspectDy) const {
  if (!IsHit(suspect)) return SIDE::NONE;
  // Each test takes the suspect's edge now or one step ago, whichever lies further out.
  if (std::max(suspect.bottom, suspect.bottom - suspectDy) >= topSideBoundary) return SIDE::TOP;
  if (std::min(suspect.top, suspect.top - suspectDy) <= bottomSideBoundary) return SIDE::BOTTOM;
  // A corner strike that passes a vertical test never gets here. A suspect without horizontal
  // motion ends as CENTER.
  if (suspectDx > 0 && suspect.right - suspectDx <= leftSideBoundary) return SIDE::LEFT;
  if (suspectDx < 0 && suspect.left - suspectDx >= rightSideBoundary) return SIDE::RIGHT;
  return SIDE::CENTER;
}

}  // namespace tambrel
