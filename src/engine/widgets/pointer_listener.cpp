/*
 * Finds a node's listener or adds one, so that later calls get the same callbacks.
 */
#include "engine/widgets/pointer_listener.h"

namespace tambrel {

DEFINE_COMPONENT(PointerListener) {}

PointerListener& PointerListener::Of(Node& node) {
  PointerListener* listener = node.FindComponent<PointerListener>();
  return listener ? *listener : *node.AddComponent<PointerListener>();
}

}  // namespace tambrel
