#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/fault.h"
#include "engine/scene/ref.h"

namespace tambrel {

// A function to be called later, with the given argument types:
//   Callback<int> onScore{this, &Hud::ShowScore};      Callback<> onDone{this, [this] { Close(); }};
// One that names an owner is dropped once the owner is destroyed; always name one when the function uses `this`.
// Calling an empty or dropped callback does nothing. The function may replace or destroy its own callback as it runs,
// and an exception that escapes it is reported as a fault.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
  Callback(Function action) : function(std::make_shared<std::function<void(Args...)>>(std::move(action))) {}

  template <std::invocable<Args...> Function>
  Callback(const Object* owner, Function action) : Callback(std::move(action)) {
    ownerId = owner->GetObjectId();
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return function && (!ownerId.IsSet() || ownerId.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;
    Guarded("a callback", [&] { (*running)(std::forward<Args>(args)...); });
  }

 private:
  std::shared_ptr<std::function<void(Args...)>> function;
  ObjectId ownerId;
};

// Any number of callbacks, called in the order they were added. A listener may add and remove listeners, itself
// included; those added during a call wait for the next one.
template <class... Args>
class Signal {
 public:
  using ListenerId = uint64_t;

  ListenerId Add(Callback<Args...> callback) {
    std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
    listeners.push_back({++lastId, std::move(callback)});
    return lastId;
  }
  void Remove(ListenerId id) {
    std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
  }
  void Clear() { listeners.clear(); }

  void operator()(Args... args) const {
    // Ids rise along the list, so the walk can find its place again however the list has changed.
    const ListenerId newest = lastId;
    for (ListenerId done = 0;;) {
      const auto next = std::ranges::upper_bound(listeners, done, {}, &Listener::id);
      if (next == listeners.end() || next->id > newest) return;
      done = next->id;
      next->callback(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Callback<Args...> callback;
  };

  std::vector<Listener> listeners;
  ListenerId lastId = 0;
};

}  // namespace tambrel
