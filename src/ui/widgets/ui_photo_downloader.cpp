#include "ui/widgets/ui_photo_downloader.h"

#include <utility>

#include "engine/widgets/texture_image.h"
#include "resources/photo_download_manager.h"

namespace tambrel {

DEFINE_COMPONENT(UIPhotoDownloader) {}

void UIPhotoDownloader::Init(const std::string& url, int fixedImgWidth, int fixedImgHeight,
                             Callback<> onCompleteDownload, Callback<> onErrorDownload) {
  const auto show = [this, size = Vec2(fixedImgWidth, fixedImgHeight), onCompleteDownload](TexturePtr texture) {
    TextureImage& picture = *GetComponent<TextureImage>();
    picture.texture = std::move(texture);
    picture.SetSize(size);
    onCompleteDownload();
  };
  PhotoDownloadManager::Instance()->Download(url, false, {this, show}, std::move(onErrorDownload));
}

}  // namespace tambrel
