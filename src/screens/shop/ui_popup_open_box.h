#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/world_state.h"

namespace tambrel {

class Camera;

// The popup in which a box is kicked open.
class UIPopupOpenBox {
 public:
  // PENDING: box opening
  static UIPopupOpenBox* Instance() { return &WorldState<UIPopupOpenBox>(); }
  void SetCamera(Ref<Camera> camera) { popupCamera = camera; }
  Ref<Camera> GetCamera() const { return popupCamera; }

 private:
  Ref<Camera> popupCamera;
};

}  // namespace tambrel
