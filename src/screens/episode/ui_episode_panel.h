#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The episode screen.
class UIEpisodePanel : public Component {
 public:
  // PENDING: episodes
  void GoBack() {}
};

}  // namespace tambrel
