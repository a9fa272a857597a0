#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

// Which components are due for which per-frame hook. It holds only live ones, so inactive nodes cost nothing.
class Schedule {
 public:
  void Add(Component& component);
  void RunStarts();
  void Run(Phase phase);

 private:
  // A component's address beside its id, so that the walk can ask for the next components before it reaches them.
  // The address is used only while the id is alive.
  struct Member {
    Component* component;
    ObjectId id;
  };

  std::vector<Ref<Component>> starting;
  std::array<std::vector<Member>, kPhaseCount> members;
};

}  // namespace tambrel
