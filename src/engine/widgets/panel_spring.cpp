/*
 * Moves a node towards its target each frame until it is within kArrivalDistance, then sets it
 * exactly there and stops. Calling Begin during a move just replaces the target and strength.
 */
#include "engine/widgets/panel_spring.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/panel.h"

namespace tambrel {
namespace {

constexpr float kArrivalDistance = 0.2f;

}  // namespace

DEFINE_COMPONENT(PanelSpring) {}

PanelSpring& PanelSpring::Of(Node& node) {
  PanelSpring* spring = node.FindComponent<PanelSpring>();
  return spring ? *spring : *node.AddComponent<PanelSpring>();
}

void PanelSpring::Begin(Vec2 localPosition, float withStrength) {
  target = localPosition;
  strength = withStrength;
  moving = true;
}

void PanelSpring::Update() {
  if (!moving) return;
  Node& node = GetNode();
  // The share of the way that remains depends on elapsed time, not on the number of frames:
  // strength 8 leaves about 37% after 0.125 s.
  Vec2 position = Lerp(target, Vec2(node.LocalPosition()), std::exp(-strength * Time::RealDelta()));
  moving = glm::distance(position, target) > kArrivalDistance;
  if (!moving) position = target;
  if (Panel* panel = node.FindComponent<Panel>()) {
    panel->ScrollTo(position);
  } else {
    node.SetLocalPosition(Vec3(position, node.LocalPosition().z));
  }
}

}  // namespace tambrel
