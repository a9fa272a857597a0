#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/key.h"

// Positions are screen pixels, with the origin at the bottom left and y up.
namespace tambrel {

// Fingers are numbered from 1.
inline constexpr int kMousePointer = 0;

// The left mouse button or a finger. A pointer moves only between its press and its release.
struct PointerEvent {
  enum class Type { Press, Move, Release };

  Type type = Type::Press;
  int id = kMousePointer;
  Vec2 position;
  // A release that the player did not make, as when the window loses focus. It is no click.
  bool cancelled = false;
};

struct WheelEvent {
  Vec2 position;
  // Notches; positive is away from the player.
  float steps = 0.0f;
};

// A key that is held sends further `down` events.
struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;
  bool control = false;
  bool shift = false;
};

// Typed or committed text, in UTF-8. It ends any composition.
struct TextEvent {
  std::string text;
};

// What the input method is composing and has not committed yet. It replaces the last composition; empty ends it.
struct CompositionEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace tambrel
