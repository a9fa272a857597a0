#pragma once

#include "engine/scene/single_instance.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

// The stack of the overlays that show above every scene.
class GlobalUIManager final : public PopupStack {
  COMPONENT(GlobalUIManager, PopupStack);

 public:
  static Ref<GlobalUIManager> Instance() { return InstanceSlot<GlobalUIManager>(); }

  void OnCreate() override { ClaimInstance(*this); }
};

}  // namespace tambrel
