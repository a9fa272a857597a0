#pragma once

#include <string_view>

#include "core/resources/resource_manager.h"
#include "engine/scene/node.h"

namespace tambrel {

class Camera;

// Where a point of the stage appears in the HUD camera's world.
Vec2 StageToHud(const Camera& stageCamera, Vec3 stagePoint);
// The camera that shows the run.
Ref<Camera> StageCamera();

// A hidden copy of a template, at a place on one of the HUD's layers or anchors.
template <class Part>
Ref<Part> LoadHudPart(std::string_view path, Ref<Node> parent, Vec2 place = {}) {
  const Ref<Part> part = ResourceManager::LoadResource<Part>(path);
  part->GetNode().SetParent(parent);
  part->GetNode().SetLocalPosition(place.x, place.y);
  return part;
}

}  // namespace tambrel
