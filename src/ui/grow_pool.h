#pragma once

#include <string_view>
#include <vector>

#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace tambrel {

// Adds copies of `source`, beside it and named "<name>: <index>", until the pool holds `count`.
template <class T>
void GrowPool(std::vector<Ref<T>>& pool, Ref<T> source, int count, std::string_view name) {
  while (std::ssize(pool) < count) {
    const Ref<Node> copy = source->GetNode().Clone(source->GetNode().Parent(), false);
    copy->ResetLocalPose();
    copy->SetName(Format("{0}: {1}", name, static_cast<int>(pool.size())));
    pool.push_back(copy->GetComponent<T>());
  }
}

}  // namespace tambrel
