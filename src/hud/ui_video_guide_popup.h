#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// A film that explains what the runner has just met.
class UIVideoGuidePopup : public Component {
  COMPONENT(UIVideoGuidePopup, Component);

 public:
  // PENDING: video guides
  void Init() {}
  void Open(const std::string& /*guideId*/, Ref<Node> /*guideObject*/) {}
  void OpenFromUI(const std::string& /*guideId*/, Ref<Node> /*guideObject*/) {}
};

}  // namespace tambrel
