#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

// One of the title's runners. It comes in from the left to where its template put it, and then sways there.
class TitleRunner final : public Component {
  COMPONENT(TitleRunner, Component);

 public:
  // Zoom first shows it close up.
  enum class IntroType { Zoom, Dash };
  BOOST_DESCRIBE_NESTED_ENUM(IntroType, Zoom, Dash)

  // Takes its place out of sight.
  void Init();
  void Run() { StartTask(RunProcess()); }

  // Seconds until the next runner starts.
  float waiting = 0.6f;

 private:
  Task RunProcess();
  Task ZoomIn();
  Task RunIn(float fromX, float toX, float y, float scale);
  Task Sway();
  void Place(Vec3 position, float scale);

  IntroType introType = IntroType::Zoom;
  // The sway's reach, and its pace in degrees a second.
  float variationX = 0.45f;
  float variationTime = 50;

  Vec3 charPos;
  float charScale = 1;
};

}  // namespace tambrel
