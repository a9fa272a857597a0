#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_state.h"
#include "ui/box/box_type.h"

namespace tambrel {

class Camera;
struct OpenBoxResultData;
struct PriceData;

// The popup in which a box is kicked open.
class UIPopupOpenBox {
 public:
  // PENDING: box opening
  static UIPopupOpenBox* Instance() { return &WorldState<UIPopupOpenBox>(); }
  void Open(BoxType, const std::vector<std::shared_ptr<OpenBoxResultData>>& /*resultDatas*/,
            const PriceData* /*priceData*/) {}
  void SetCamera(Ref<Camera> camera) { popupCamera = camera; }
  Ref<Camera> GetCamera() const { return popupCamera; }

 private:
  Ref<Camera> popupCamera;
};

}  // namespace tambrel
