#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Texture;

// The background of one stage.
class GameBackground : public Component {
 public:
  // PENDING: stage backgrounds
  std::vector<std::shared_ptr<Texture>> originalTextures;
};

}  // namespace tambrel
