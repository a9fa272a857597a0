#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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
    if (found == ready.end()) {
      const Ref<T>& made = active.emplace_back(CloneOffStage(*source));
      memory.push_back(MemoryOf(made));
      return *made;
    }
    active.push_back(*found);
    memory.push_back(MemoryOf(*found));
    ready.erase(found);
    return *active.back();
  }
  T& Take() {
    return Take([](const T&) { return true; });
  }

  // The visitor may spawn objects, which are visited too, and may empty the pool.
  void ForEach(const auto& visit) const {
    for (size_t index = 0; index < active.size(); ++index) {
      if (index + kFetchAhead < memory.size()) FetchAhead(memory[index + kFetchAhead]);
      visit(*active[index]);
    }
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
  // Where an object and its node lie.
  struct Memory {
    const void* object = nullptr;
    const void* node = nullptr;
  };
  // The objects lie all over the heap, and a frame's visit of one waits for several of its lines and its node's in
  // turn. Asking for those of the object a few places ahead lets the waits of one visit overlap those of the next.
  static constexpr size_t kFetchAhead = 2;
  static constexpr size_t kObjectLines = 8;
  static constexpr size_t kNodeLines = 3;
  static constexpr size_t kCacheLine = 64;

  static Memory MemoryOf(const Ref<T>& object) {
    const T* target = object.Get();
    return {target, target ? &target->GetNode() : nullptr};
  }
  static void FetchAhead(const Memory& memory) {
    const auto fetch = [](const void* start, size_t bytes) {
      if (!start) return;
      for (size_t offset = 0; offset < bytes; offset += kCacheLine) {
        __builtin_prefetch(static_cast<const char*>(start) + offset);
      }
    };
    fetch(memory.object, std::min(sizeof(T), kObjectLines * kCacheLine));
    fetch(memory.node, kNodeLines * kCacheLine);
  }

  void ReturnAt(size_t index) {
    if (index >= active.size()) return;
    const Ref<T> object = ready.emplace_back(active[index]);
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    memory.erase(memory.begin() + static_cast<std::ptrdiff_t>(index));
    if (onReturn) onReturn(*object);
    object->SetActive(false);
  }

  const Ref<T>& source;
  ReturnHook onReturn;
  std::vector<Ref<T>> active;
  // Beside each active object.
  std::vector<Memory> memory;
  std::vector<Ref<T>> ready;
};

// One pool for each code, for a kind whose objects keep the look of their first use. Codes are walked in the order in
// which they were first asked for, and may be added during a walk.
template <class T>
class PoolsByCode {
 public:
  explicit PoolsByCode(const Ref<T>& source, Pool<T>::ReturnHook onReturn = {}) : blank(source, std::move(onReturn)) {}

  T& Take(const std::string& code) {
    auto found = index.find(code);
    if (found == index.end()) {
      found = index.emplace(code, pools.size()).first;
      pools.push_back(blank);
      busy.push_back(false);
    }
    busy[found->second] = true;
    return pools[found->second].Take();
  }

  void ForEach(const auto& visit) const {
    for (size_t at = 0; at < pools.size(); ++at) {
      if (busy[at]) pools[at].ForEach(visit);
    }
  }
  Ref<T> Find(const auto& matches) const {
    for (size_t at = 0; at < pools.size(); ++at) {
      if (!busy[at]) continue;
      if (const Ref<T> found = pools[at].Find(matches)) return found;
    }
    return {};
  }

  void ReturnIf(const auto& isDone) {
    EachBusy([&](Pool<T>& pool) { pool.ReturnIf(isDone); });
  }
  void ReturnInactive() {
    EachBusy([](Pool<T>& pool) { pool.ReturnInactive(); });
  }
  void ReturnAll() {
    EachBusy([](Pool<T>& pool) { pool.ReturnAll(); });
  }

 private:
  // Most codes have nothing out most of the time: a walk passes over those by a flag that lies with the others.
  void EachBusy(const auto& step) {
    for (size_t at = 0; at < pools.size(); ++at) {
      if (!busy[at]) continue;
      step(pools[at]);
      if (pools[at].Active().empty()) busy[at] = false;
    }
  }

  Pool<T> blank;
  // In the order of their codes; a deque keeps each where it is as more are added.
  std::deque<Pool<T>> pools;
  // Beside each pool: whether it has had objects out since it was last found empty.
  std::vector<uint8_t> busy;
  std::map<std::string, size_t, std::less<>> index;
};

}  // namespace tambrel
