#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Texture;

// Fetches and keeps pictures, such as players' photos.
class PhotoDownloadManager final : public Component {
  COMPONENT(PhotoDownloadManager, Component);

 public:
  // Made on first use, and kept across scenes.
  static Ref<PhotoDownloadManager> Instance();

  void OnCreate() override;

  // PENDING: photo cache. Until then every call fetches, and no face is masked.
  void Download(const std::string& url, bool isFace, Callback<std::shared_ptr<Texture>> onComplete, Callback<> onError);
  std::shared_ptr<Texture> GetFaceByMasking(std::shared_ptr<Texture> texture) { return texture; }
  void RemoveMemory() {}
};

}  // namespace tambrel
