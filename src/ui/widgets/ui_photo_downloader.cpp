/*
 * Turns each Init variant into a Request, starts a load for it and puts the result on the node's
 * TextureImage. Begin must come before the load, because WhenLoaded and WhenFailed capture the
 * number that it has just advanced. A picture that arrives ends in SetTexture, which sizes it by
 * the current request and reports success or failure.
 */
#include "ui/widgets/ui_photo_downloader.h"

#include <utility>

#include "core/app/platform/pelvane_manager.h"
#include "core/resources/photo_download_manager.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {

DEFINE_COMPONENT(UIPhotoDownloader) {}

void UIPhotoDownloader::Init(const std::string& url, Callback<> onCompleteDownload, Callback<> onErrorDownload) {
  // fixedSize stays empty, which makes SetTexture use the picture's own size.
  Begin({.onCompleteDownload = onCompleteDownload, .onErrorDownload = onErrorDownload});
  Download(url);
}

void UIPhotoDownloader::Init(const std::string& url, int fixedImgWidth, int fixedImgHeight,
                             Callback<> onCompleteDownload, Callback<> onErrorDownload) {
  Begin({Vec2(fixedImgWidth, fixedImgHeight), false, false, onCompleteDownload, onErrorDownload});
  Download(url);
}

void UIPhotoDownloader::InitFace(const std::string& url, int fixedImgWidth, int fixedImgHeight,
                                 Callback<> onCompleteDownload, Callback<> onErrorDownload, bool isGrayScale) {
  Begin({Vec2(fixedImgWidth, fixedImgHeight), true, isGrayScale, onCompleteDownload, onErrorDownload});
  Download(url);
}

void UIPhotoDownloader::InitFacebookFace(const std::string& facebookid, int fixedImgWidth, int fixedImgHeight,
                                         Callback<> onCompleteDownload, Callback<> onErrorDownload, bool isGrayScale) {
  Begin({Vec2(fixedImgWidth, fixedImgHeight), true, isGrayScale, onCompleteDownload, onErrorDownload});
  // Hides the old picture until SetTexture enables the widget again; after a failed load it stays
  // hidden.
  GetComponent<TextureImage>()->SetEnabled(false);
  const std::optional<uint64_t> id = ParseNumber<uint64_t>(facebookid);
  // Begin has already run, so an id that is not a number still cuts off the load before it.
  if (!id) return onErrorDownload();
  PelvaneManager::Instance()->LoadPicture(*id, WhenLoaded(), WhenFailed());
}

void UIPhotoDownloader::GrayScale(bool gray) {
  if (request.isGrayScale) GetComponent<TextureImage>()->SetGrey(gray);
}

void UIPhotoDownloader::Begin(Request newRequest) {
  // Must come before the request is replaced: GrayScale checks the old request's permission, and a
  // new one without it would leave the widget grey.
  GrayScale(false);
  request = std::move(newRequest);
  ++requestNumber;
}

void UIPhotoDownloader::Download(const std::string& url) {
  PhotoDownloadManager::Instance()->Download(url, request.isFace, WhenLoaded(), WhenFailed());
}

Callback<TexturePtr> UIPhotoDownloader::WhenLoaded() {
  // The number is copied at the time of the request. If request 5 begins while 4 is loading, the
  // result of 4 finds 4 != 5 and is dropped.
  return {this, [this, number = requestNumber](TexturePtr picture) {
            if (number == requestNumber) SetTexture(std::move(picture));
          }};
}

Callback<> UIPhotoDownloader::WhenFailed() {
  return {this, [this, number = requestNumber] {
            if (number == requestNumber) request.onErrorDownload();
          }};
}

void UIPhotoDownloader::SetTexture(TexturePtr picture) {
  const Ref<TextureImage> widget = GetComponent<TextureImage>();
  // A missing picture hides the whole node, while a failure through WhenFailed leaves it to the
  // error callback.
  SetActive(widget && picture);
  if (!widget || !picture) return request.onErrorDownload();
  // The size is read before the next line moves the picture away.
  widget->SetSize(request.fixedSize.value_or(picture->Size()));
  widget->texture = std::move(picture);
  widget->SetEnabled(true);
  request.onCompleteDownload();
}

}  // namespace tambrel
