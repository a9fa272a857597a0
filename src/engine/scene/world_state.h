#pragma once

#include <memory>

namespace tambrel {

// Has the current world call the function as it ends, after its last node is gone. The latest is called first.
void AtWorldEnd(void (*cleanUp)());

// The world's one T, made on first use. All process-wide state is kept this way, so a new world starts clean.
template <class T>
T& WorldState() {
  static std::unique_ptr<T> state;
  if (!state) [[unlikely]] {
    auto made = std::make_unique<T>();
    AtWorldEnd([] { state.reset(); });
    state = std::move(made);
  }
  return *state;
}

}  // namespace tambrel
