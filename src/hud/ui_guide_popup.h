#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Advice that follows a result.
class UIGuidePopup : public Component {
  COMPONENT(UIGuidePopup, Component);

 public:
  enum class GUIDE_TYPE { NONE, AWAKEN, LEVELUP };

  // PENDING: guides
  void Init() {}
  void Open(GUIDE_TYPE /*kind*/, const std::string& /*objectId*/) {}
};

}  // namespace tambrel
