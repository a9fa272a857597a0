/*
 * Keeps a shadow on the ground under its runner, tilted with the slope and wider for a ride. Away
 * from the ground it is moved out of sight rather than switched off, so the next Refresh near the
 * ground brings it back.
 */
#include "run/runner/shadow.h"

#include <cmath>

#include "engine/render/sprite.h"

namespace tambrel {

DEFINE_COMPONENT(Shadow) {
  FIELDS(body, ani);
  OPTIONAL_FIELDS(spriteRenderer);
}

void Shadow::Refresh(float posX, float posY, float landY, float gradient, bool isRide) {
  constexpr float kGroundReach = 0.5f;
  constexpr float kRideWidth = 3;
  SetX(posX);
  if (std::abs(posY - landY) > kGroundReach) {
    Hide();
    return;
  }
  SetY(landY);
  RenderPos();
  // The present width is compared first, so the scale is written just when the runner mounts or
  // leaves a ride.
  const float width = ani->LocalScale().x;
  if (isRide && width < kRideWidth) {
    ani->SetLocalScale(kRideWidth, 1);
  } else if (!isRide && width > 1) {
    ani->SetLocalScale(1, 1);
  }
  body->SetLocalAngle(gradient);
}

void Shadow::Hide() {
  constexpr float kOutOfSightY = -100;
  SetY(kOutOfSightY);
  RenderPos();
}

void Shadow::SetShadowAlphaColor(float alpha) {
  if (spriteRenderer && spriteRenderer->color.a != alpha) spriteRenderer->color = {alpha, alpha, alpha, alpha};
}

}  // namespace tambrel
