#pragma once

#include <memory>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

struct OpenBoxResultData;
struct PriceData;

// The overlay that turns over the cards out of a box.
class UIGlobalOpenCard {
 public:
  // PENDING: card opening
  static UIGlobalOpenCard* Instance() { return &WorldState<UIGlobalOpenCard>(); }
  void Open(const std::vector<std::shared_ptr<OpenBoxResultData>>& /*resultDatas*/, const PriceData* /*priceData*/,
            bool /*isFadeIn*/, Callback<> /*onCompleteOpenPopup*/) {}
};

}  // namespace tambrel
