#pragma once

#include <optional>

#include "records/tables/parsing.h"

namespace tambrel {

// What a trigger or a warp does to the camera, read from the element's options whose keys begin with "C_".
class GamePlayCameraOptions {
 public:
  GamePlayCameraOptions() = default;
  explicit GamePlayCameraOptions(const OptionDictionary& options);
  void SetDatas(const OptionDictionary& options) { *this = GamePlayCameraOptions(options); }

  // `posY` is the element's height.
  void ActiveCameraOptions(float posY) const;

  struct FixedHeight {
    bool isFixed = false;
    float posY = 0;
  };
  struct ViewPortLimits {
    float max = 0;
    float min = 0;
  };

  // Every change eases in over this time. What is empty stays as it is.
  float cameraTotalSec = 0.4f;
  std::optional<float> cameraSize;
  std::optional<float> cameraOffsetX;
  std::optional<FixedHeight> cameraFixPosY;
  // Above the element.
  std::optional<float> cameraComePosY;
  std::optional<ViewPortLimits> limitViewPortY;
};

}  // namespace tambrel
