#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

// Screen is the whole window. Frame is the part of it that layouts use: no wider than 1136 units, or 1386 when wide.
enum class ScreenArea { Frame, Screen };
BOOST_DESCRIBE_ENUM(ScreenArea, Frame, Screen)

// Scales its node so that a camera of orthographic size 1 sees UI units: 640 of them from bottom to top, or more in a
// window so narrow that 1136 would not fit across it.
class UiRoot final : public Component {
  COMPONENT(UiRoot, Component);

 public:
  static constexpr float kHeight = 640;
  static constexpr float kWidth = 1136;
  static constexpr float kWideWidth = 1386;

  // In UI units, around the origin.
  static Rect Area(ScreenArea area);
  static float UnitsPerPixel();
  // Until this is called, the frame is wide whenever the aspect ratio is 2 or more.
  static void SetWideFrame(bool wide);

  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace tambrel
