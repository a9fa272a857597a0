#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tambrel {

// Names one object for as long as it lives, and nothing afterwards.
class ObjectId {
 public:
  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool IsSet() const { return generation != 0; }

 private:
  friend class Object;

  // A slot's generation rises when its object is destroyed, which outdates every copy of the id at once.
  static inline std::vector<uint32_t> generations;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

// What nodes and components share: a life that can be watched. They belong to the main thread.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

  ObjectId GetObjectId() const { return objectId; }
  // True from the moment of destruction. The memory stays until the end of the frame.
  bool IsDestroyed() const { return !objectId.IsAlive(); }

 protected:
  Object();
  void Retire();

 private:
  ObjectId objectId;
};

class EmptyRefError : public std::logic_error {
 public:
  [[noreturn]] static void Throw(const char* accessor);

 private:
  using std::logic_error::logic_error;
};

// The only way to keep a node or a component. It reads as empty once its target is destroyed, and using an empty one
// throws. T may be incomplete wherever the reference is only held, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), id(target ? target->GetObjectId() : ObjectId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return id.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return id.IsAlive(); }
  T* operator->() const {
    if (!id.IsAlive()) EmptyRefError::Throw(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

  // The same target as a U, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  ObjectId id;
};

}  // namespace tambrel
