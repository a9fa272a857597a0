#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class UIFace;

// One portrait of the nickname window's strip.
class UIContentProfileFace final : public Component {
  COMPONENT(UIContentProfileFace, Component);

 public:
  // A costume's id, or a photo's address.
  void RefreshData(const std::string& id);
  void SetFocus();
  void SetNormal();

 private:
  Ref<UIFace> uiFace;
};

}  // namespace tambrel
