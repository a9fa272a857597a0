#pragma once

#include <memory>
#include <string>
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class Texture;

// Fetches and keeps players' photos.
class PhotoDownloadManager : public Component {
 public:
  // PENDING: profile photos
  static Ref<PhotoDownloadManager> Instance() { return InstanceSlot<PhotoDownloadManager>(); }
  void Download(const std::string& /*url*/, bool /*isFace*/, Callback<std::shared_ptr<Texture>> /*onComplete*/,
                Callback<> /*onError*/) {}
};

}  // namespace tambrel
