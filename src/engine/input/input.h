#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/input/input_event.h"

namespace tambrel {

// A pointer that is down, or came up in this frame. It is never pressed and released in the same frame: however quick
// a tap is, it is held for a frame and released in the next.
struct Pointer {
  int id = kMousePointer;
  Vec2 position;
  bool pressed = false;
  bool released = false;
};

// What the player does. The window and the test driver both post to one queue, which is read once a frame.
namespace Input {

void Post(InputEvent event);
// Posts a release for everything that is down or about to be.
void CancelAll();
// Turns queued events into this frame's. The frame loop calls it first.
void BeginFrame();

// This frame's events, in the order in which they happened.
std::span<const InputEvent> Events();
// In the order in which they were pressed.
std::span<const Pointer> Pointers();
// Where a pointer was last seen.
Vec2 PointerPosition();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

// A text field that has the focus gives its area on the screen, so that the input method can open beside it.
void StartTextEntry(Rect area);
void StopTextEntry();
std::optional<Rect> TextEntryArea();

}  // namespace Input
}  // namespace tambrel
