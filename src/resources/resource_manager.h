#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The way to every asset.
class ResourceManager : public Component {
 public:
  // PENDING: asset bundles
  static Ref<ResourceManager> Instance() { return InstanceSlot<ResourceManager>(); }
  void SetAssetBundleURI(const std::string& /*assetUrl*/) {}
};

}  // namespace tambrel
