#pragma once

#include <memory>

#include "engine/scene/world_state.h"

namespace tambrel {

// The base of an outside service's interface. The interface itself answers as a desktop does; a platform that has the
// service, or a test, installs a class derived from it. Every completion is called once, on the main thread.
template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Current() { return *WorldState<Slot>().installed; }

  template <class Kind>
  static Kind& Install() {
    return static_cast<Kind&>(*(WorldState<Slot>().installed = std::make_unique<Kind>()));
  }

 private:
  // Only the interface itself derives from it.
  Service() = default;
  friend Interface;

  struct Slot {
    std::unique_ptr<Interface> installed = std::make_unique<Interface>();
  };
};

}  // namespace tambrel
