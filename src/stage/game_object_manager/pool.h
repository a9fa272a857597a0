#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace tambrel {

// Where objects wait that have not been placed yet.
inline constexpr float kOffStageX = -100;

// A hidden copy of a template, beside it in the tree and off the stage.
template <class T>
Ref<T> CloneOffStage(const T& source) {
  const Ref<Node> copy = source.GetNode().Clone(source.GetNode().Parent(), false);
  copy->SetLocalPosition(kOffStageX, 0);
  return copy->GetComponent<T>();
}

// The copies of one template: those on the stage, oldest first, and those that wait to be used again. It only grows.
template <class T>
class Pool {
 public:
  // Is told of each object that comes back, before that is hidden.
  using ReturnHook = std::function<void(T&)>;

  // The template's field must outlive the pool, but need not be bound yet.
  explicit Pool(const Ref<T>& source, ReturnHook onReturn = {}) : source(source), onReturn(std::move(onReturn)) {}

  const std::vector<Ref<T>>& Active() const { return active; }
  const std::vector<Ref<T>>& Ready() const { return ready; }

  // The longest-waiting object that fits, or else a new one. It is still hidden.
  T& Take(const auto& fits) {
    const auto found = std::ranges::find_if(ready, [&](const Ref<T>& object) { return fits(*object); });
    if (found == ready.end()) return *active.emplace_back(CloneOffStage(*source));
    active.push_back(*found);
    ready.erase(found);
    return *active.back();
  }
  T& Take() {
    return Take([](const T&) { return true; });
  }

  // The visitor may spawn objects, which are visited too, and may empty the pool.
  void ForEach(const auto& visit) const {
    for (size_t index = 0; index < active.size(); ++index) visit(*active[index]);
  }
  Ref<T> Find(const auto& matches) const {
    const auto found = std::ranges::find_if(active, [&](const Ref<T>& object) { return matches(*object); });
    return found == active.end() ? Ref<T>() : *found;
  }

  // Asks the newest first.
  void ReturnIf(const auto& isDone) {
    for (size_t index = active.size(); index-- > 0;) {
      if (index < active.size() && isDone(*active[index])) ReturnAt(index);
    }
  }
  void ReturnInactive() {
    ReturnIf([](const T& object) { return !object.IsActiveSelf(); });
  }
  void ReturnAll() {
    while (!active.empty()) ReturnAt(0);
  }

 private:
  void ReturnAt(size_t index) {
    if (index >= active.size()) return;
    const Ref<T> object = ready.emplace_back(active[index]);
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    if (onReturn) onReturn(*object);
    object->SetActive(false);
  }

  const Ref<T>& source;
  ReturnHook onReturn;
  std::vector<Ref<T>> active;
  std::vector<Ref<T>> ready;
};

// One pool for each code, for a kind whose objects keep the look of their first use. Codes are walked in the order in
// which they were first asked for, and may be added during a walk.
template <class T>
class PoolsByCode {
 public:
  explicit PoolsByCode(const Ref<T>& source, Pool<T>::ReturnHook onReturn = {}) : blank(source, std::move(onReturn)) {}

  T& Take(const std::string& code) {
    if (!pools.contains(code)) pools.Add(code, blank);
    return pools.Find(code)->Take();
  }

  void ForEach(const auto& visit) const {
    for (const auto& [code, pool] : pools) pool.ForEach(visit);
  }
  Ref<T> Find(const auto& matches) const {
    for (const auto& [code, pool] : pools) {
      if (const Ref<T> found = pool.Find(matches)) return found;
    }
    return {};
  }

  void ReturnIf(const auto& isDone) {
    for (auto& [code, pool] : pools) pool.ReturnIf(isDone);
  }
  void ReturnInactive() {
    for (auto& [code, pool] : pools) pool.ReturnInactive();
  }
  void ReturnAll() {
    for (auto& [code, pool] : pools) pool.ReturnAll();
  }

 private:
  Pool<T> blank;
  OrderedMap<std::string, Pool<T>> pools;
};

}  // namespace tambrel
