#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// What all bosses share.
class BossCommon : public Component {
 public:
  // PENDING: boss stages
};

}  // namespace tambrel
