#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Where a component class with one instance keeps it. Empty before there is one and after it is destroyed.
template <class T>
Ref<T>& InstanceSlot() {
  return WorldState<Ref<T>>();
}

// For OnCreate: the first component registers itself; a later one destroys its node and is answered false.
template <class T>
bool ClaimInstance(T& candidate) {
  Ref<T>& slot = InstanceSlot<T>();
  if (!slot) slot = candidate;
  if (slot.Get() == &candidate) return true;
  candidate.GetNode().DestroyNow();
  return false;
}

// The instance of a class that needs no template. While there is none, one is made on a node that outlives scenes; it
// must claim the slot in OnCreate.
template <class T>
Ref<T> LastingInstance(std::string_view nodeName) {
  if (!InstanceSlot<T>()) {
    const Ref<Node> node = Node::Create(std::string(nodeName));
    node->KeepAcrossScenes();
    node->AddComponent<T>();
  }
  return InstanceSlot<T>();
}

}  // namespace tambrel
