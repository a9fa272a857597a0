#pragma once

#include <string>

#include "engine/scene/single_instance.h"
#include "engine/templates/templates.h"

namespace tambrel {

// The one window of a class: made, hidden, on first use and again after it has been destroyed. Its template is named
// for the class and lies in the class's `kTemplateFolder`. InstanceSlot<T>() looks without making one.
template <class T>
Ref<T> WindowInstance() {
  Ref<T>& slot = InstanceSlot<T>();
  if (!slot) slot = Templates::Instantiate<T>(T::kTemplateFolder + std::string(T::kComponentType.name), {}, false);
  return slot;
}

// Shows a window at the middle of a camera, or of any other node.
inline void ShowUnder(Node& window, Node& parent) {
  window.SetParent(parent);
  window.SetLocalPosition(Vec3(0));
  window.SetLocalScale(Vec3(1));
  window.SetActive(true);
}

}  // namespace tambrel
