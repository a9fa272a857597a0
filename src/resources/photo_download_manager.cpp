/*
 * Downloads a picture by its address and hands it over as a texture. Download starts a Fetch task,
 * which waits for the request and then calls one of the two callbacks, once.
 */
#include "resources/photo_download_manager.h"

#include <utility>

#include "engine/platform/http.h"
#include "engine/render/texture.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

// 8 times 2^20, or 8,388,608 bytes.
constexpr size_t kLargestPicture = size_t{8} << 20;

// The parameters are taken by value because the coroutine still uses them after Download has
// returned.
Task Fetch(std::string url, Callback<TexturePtr> onComplete, Callback<> onError) {
  const HttpRequest request = HttpRequest::Get(url, {.maxBodySize = kLargestPicture});
  co_await Until([&] { return request.IsDone(); });
  const TexturePtr picture = request.Error() == HttpError::None ? Texture::FromFile(url, request.Body()) : nullptr;
  picture ? onComplete(picture) : onError();
}

}  // namespace

DEFINE_COMPONENT(PhotoDownloadManager) {}

Ref<PhotoDownloadManager> PhotoDownloadManager::Instance() {
  return LastingInstance<PhotoDownloadManager>("PhotoDownloadManager");
}

void PhotoDownloadManager::OnCreate() { ClaimInstance(*this); }

void PhotoDownloadManager::Download(const std::string& url, bool, Callback<TexturePtr> onComplete, Callback<> onError) {
  StartTask(Fetch(url, std::move(onComplete), std::move(onError)));
}

}  // namespace tambrel
