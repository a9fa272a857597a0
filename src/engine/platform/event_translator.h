#pragma once

#include <cstdint>
#include <map>

#include "engine/base/math.h"
#include "engine/input/input_event.h"

union SDL_Event;

namespace tambrel {

// Turns SDL's mouse, touch and keyboard events into ours, and posts them to Input.
class EventTranslator {
 public:
  void Translate(const SDL_Event& event);

  glm::ivec2 windowSize{1, 1};  // in the window system's units, which SDL measures the mouse in
  glm::ivec2 screenSize{1, 1};  // in our pixels

 private:
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromFraction(Vec2 fromTopLeft) const;
  void PostFinger(PointerEvent::Type type, const SDL_Event& event);

  std::map<int64_t, int> pointerOfFinger;
  int nextPointer = kMousePointer + 1;
};

}  // namespace tambrel
