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
  std::vector<Ref<Component>> starting;
  std::array<std::vector<Ref<Component>>, kPhaseCount> members;
};

}  // namespace tambrel
