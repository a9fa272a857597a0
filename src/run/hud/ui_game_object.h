#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Camera;

// A small widget over the running stage. Its owner changes the wanted pose, and a Render operation shows it.
//
// A Render writes the pose even when it equals the one written last. Writing only a changed pose would let a pop-up
// that starts again over the point where it last started, with the view standing still, keep the place where its rise
// had taken it: its world place would not be written again, and its start would be read from the risen one.
class UIGameObject : public Component {
  COMPONENT(UIGameObject, Component);

 public:
  // Takes the wanted place from the node, at scale 1, and follows nothing.
  void Init();
  // Moves `worldPos` after the followed coordinates.
  void Refresh();

  // Sets `worldPos` to where a point of the stage is on the screen.
  void SetPosInUIRoot(const Camera& stageCamera, Vec3 stagePoint);
  // Without a camera, the last one stays.
  void SetFallowingX(float stageX, Ref<Camera> stageCamera);
  void SetFallowingY(float stageY, Ref<Camera> stageCamera);

  void ResetPos() { pos = GetNode().LocalPosition(); }
  void RenderPos() { GetNode().SetLocalPosition(pos); }
  void RenderWorldPos() { GetNode().SetWorldPosition(worldPos); }
  void RenderScale() { GetNode().SetLocalScale(scale); }
  // Puts the widget over a point of the stage now, and makes that its wanted local place.
  void PlaceOver(const Camera& stageCamera, Vec3 stagePoint);

  Vec3 pos{};
  Vec3 worldPos{};
  Vec3 scale{1};

 private:
  bool isFallowingWorldX = false;
  bool isFallowingWorldY = false;
  Vec3 fallowingPos{};
  Ref<Camera> fallowingObjectCamera;
};

}  // namespace tambrel
