/*
 * Sorts SDL events by type, converts their positions and keys, and posts the result to Input.
 * Mouse positions go through FromWindow, while fingers go straight to FromFraction because SDL
 * already reports them as fractions of the window. Both public sizes must be kept up to date, as
 * positions are scaled by them.
 */
#include "engine/platform/event_translator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/input.h"

namespace tambrel {
namespace {

using enum PointerEvent::Type;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},      {SDLK_TAB, Key::Tab},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_BACKSPACE, Key::Backspace},
};

// Letters are found by their distance from SDLK_a: SDLK_c is 2 further on and gives Key::C. This
// needs A to Z to stay consecutive in Key. A code that is neither a letter nor in the table gives
// nothing, and PostKey drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  const auto found = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
  return found == std::end(kNamedKeys) ? std::nullopt : std::optional(found->second);
}

void PostKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  if (!key) return;
  const auto modifiers = event.keysym.mod;
  Input::Post(KeyEvent{*key, event.type == SDL_KEYDOWN, (modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_SHIFT) != 0});
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Post(PointerEvent{event.button.state == SDL_PRESSED ? Press : Release, kMousePointer,
                                      FromWindow(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      return Input::Post(PointerEvent{Move, kMousePointer, FromWindow(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{FromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_FINGERDOWN: return PostFinger(Press, event);
    case SDL_FINGERMOTION: return PostFinger(Move, event);
    case SDL_FINGERUP: return PostFinger(Release, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
    case SDL_TEXTEDITING: return Input::Post(CompositionEvent{event.edit.text});
    // SDL leaves the text of this long form to the receiver, so it is freed once the event has
    // been posted.
    case SDL_TEXTEDITING_EXT: Input::Post(CompositionEvent{event.editExt.text}); return SDL_free(event.editExt.text);
    default: return;  // The game has no use for the others.
  }
}

// The half aims at the middle of a unit. In a window 100 wide, x = 0 is the fraction 0.005, which
// is 1.0 on a screen of 200.
Vec2 EventTranslator::FromWindow(int x, int y) const { return FromFraction((Vec2(x, y) + 0.5f) / Vec2(windowSize)); }

// SDL counts y downwards and the game upwards: (0.25, 0.25) on an 800 by 600 screen becomes (200,
// 450).
Vec2 EventTranslator::FromFraction(Vec2 fromTopLeft) const {
  return Vec2(fromTopLeft.x, 1.0f - fromTopLeft.y) * Vec2(screenSize);
}

void EventTranslator::PostFinger(PointerEvent::Type type, const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A finger keeps its number from its first event to its release. Numbers start after the mouse's
  // and are not handed out again, even if SDL reuses the finger's id.
  const auto [entry, isNew] = pointerOfFinger.try_emplace(finger.fingerId, nextPointer);
  if (isNew) ++nextPointer;
  Input::Post(PointerEvent{type, entry->second, FromFraction({finger.x, finger.y})});
  if (type == Release) pointerOfFinger.erase(entry);
}

}  // namespace tambrel
