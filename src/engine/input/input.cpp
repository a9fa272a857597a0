/*
 * Turns a queue of posted input into a steady picture for each frame. Post only appends;
 * BeginFrame clears what belonged to the last frame and applies events in order until one has to
 * wait. Applying an event updates the pointers and keys, and events that make sense are also
 * listed for Events. The queries read that result, so it changes only when BeginFrame runs.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/scene/world_state.h"

namespace tambrel::Input {
namespace {

struct State {
  std::deque<InputEvent> queue;
  std::vector<InputEvent> events;
  std::vector<Pointer> pointers;
  Vec2 pointerPosition;
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  std::set<Key> releasedKeys;
  std::optional<Rect> textEntryArea;

  Pointer* FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
  }

  void ForgetLastFrame() {
    events.clear();
    pressedKeys.clear();
    releasedKeys.clear();
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.released; });
    for (Pointer& pointer : pointers) pointer.pressed = false;
  }

  // A pointer goes down or up at most once a frame. What follows waits with it, so that the order is kept.
  bool MustWait(const InputEvent& event) {
    const auto* change = std::get_if<PointerEvent>(&event);
    if (!change || change->type == PointerEvent::Type::Move) return false;
    const Pointer* pointer = FindPointer(change->id);
    // For a quick tap, the press is applied now and the release waits a frame. A new press with
    // the same id then waits until the released pointer has been removed.
    return pointer && (pointer->pressed || pointer->released);
  }

  // Each returns false for an event that makes no sense, such as the release of what was never pressed.
  bool Apply(const PointerEvent& event) {
    // Taken before any check, so the position follows the mouse even when a move without a press
    // is dropped from the events.
    pointerPosition = event.position;
    Pointer* pointer = FindPointer(event.id);
    if (event.type == PointerEvent::Type::Press) {
      if (!pointer) pointers.push_back({.id = event.id, .position = event.position, .pressed = true});
      return !pointer;
    }
    if (!pointer || pointer->released) return false;
    pointer->position = event.position;
    pointer->released = event.type == PointerEvent::Type::Release;
    return true;
  }

  bool Apply(const KeyEvent& event) {
    if (event.down) {
      // Repeats from a held key still count as events, but only the first one inserts the key and
      // marks it as pressed.
      if (heldKeys.insert(event.key).second) pressedKeys.insert(event.key);
      return true;
    }
    if (heldKeys.erase(event.key) == 0) return false;
    // Unlike a pointer, a key can be pressed and released in one frame; it is then in both sets
    // and no longer held.
    releasedKeys.insert(event.key);
    return true;
  }

  // Wheel, text and composition events change no state here and are simply passed on.
  bool Apply(const auto&) { return true; }
};

State& Current() { return WorldState<State>(); }

}  // namespace

void Post(InputEvent event) { Current().queue.push_back(std::move(event)); }

// The releases go behind what is queued, so waiting presses still happen and are then undone.
// Something already released in the queue gets a second release, which Apply refuses.
void CancelAll() {
  State& state = Current();
  std::map<int, Vec2> pointers;
  std::set<Key> keys = state.heldKeys;
  for (const Pointer& pointer : state.pointers) pointers[pointer.id] = pointer.position;
  for (const InputEvent& event : state.queue) {
    // Later events overwrite earlier ones, so the release lands at the pointer's last queued
    // position.
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) pointers[pointer->id] = pointer->position;
    if (const auto* key = std::get_if<KeyEvent>(&event)) keys.insert(key->key);
  }
  for (const auto& [id, position] : pointers) Post(PointerEvent{PointerEvent::Type::Release, id, position, true});
  for (const Key key : keys) Post(KeyEvent{.key = key, .down = false});
}

void BeginFrame() {
  State& state = Current();
  // Must come before the loop, because MustWait looks at the flags that this clears.
  state.ForgetLastFrame();
  for (; !state.queue.empty() && !state.MustWait(state.queue.front()); state.queue.pop_front()) {
    InputEvent& event = state.queue.front();
    // The event is moved out only after Apply has read it, and the loop then removes the emptied
    // entry.
    if (std::visit([&](const auto& kind) { return state.Apply(kind); }, event))
      state.events.push_back(std::move(event));
  }
}

// This view and the one of the pointers are good only until the next BeginFrame, which changes
// both lists.
std::span<const InputEvent> Events() { return Current().events; }
std::span<const Pointer> Pointers() { return Current().pointers; }
Vec2 PointerPosition() { return Current().pointerPosition; }

bool IsKeyHeld(Key key) { return Current().heldKeys.contains(key); }
bool WasKeyPressed(Key key) { return Current().pressedKeys.contains(key); }
bool WasKeyReleased(Key key) { return Current().releasedKeys.contains(key); }

void StartTextEntry(Rect area) { Current().textEntryArea = area; }
void StopTextEntry() { Current().textEntryArea.reset(); }
std::optional<Rect> TextEntryArea() { return Current().textEntryArea; }

}  // namespace tambrel::Input
