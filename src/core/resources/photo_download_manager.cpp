/*
 * Download settles a request at once from a live texture or a saved file, and otherwise queues it
 * for WorkThroughQueue, which fetches the entries in order and passes each reply to Finish.
 * GetFileName gives the one key that memory and disk share. Files hold the bytes as received; a
 * face mask is applied only when a texture is made from them. OnStart has to run before saved
 * files are found and the queue moves.
 */
#include "core/resources/photo_download_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/untrusted.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/render/texture.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

// 8 MiB, the limit for the body of one reply.
constexpr size_t kLargestFile = size_t{8} << 20;
constexpr float kTimeout = 5;
constexpr int kStatusOk = 200;

// File dates are counted on the file clock, whose epoch may differ from the system clock's, hence
// the conversion.
std::filesystem::file_time_type FileTimeNow() { return std::chrono::file_clock::from_sys(Time::UtcNow()); }

// A use is recorded as the file's date, because most systems do not keep access times up to date.
void MarkUsed(const Path& file) {
  // The error code keeps a failed stamp from throwing; the file then keeps its older date and may
  // be purged sooner.
  std::error_code ignored;
  std::filesystem::last_write_time(file, FileTimeNow(), ignored);
}

}  // namespace

DEFINE_COMPONENT(PhotoDownloadManager) { FIELDS(userFaceMask); }

Ref<PhotoDownloadManager> PhotoDownloadManager::Instance() {
  return LastingInstance<PhotoDownloadManager>("PhotoDownloadManager");
}

void PhotoDownloadManager::OnCreate() { ClaimInstance(*this); }

void PhotoDownloadManager::OnStart() {
  // LoadFromFile goes by the list made here, not by the disk, so a file that is not listed counts
  // as absent.
  CheckLocalFiles();
  StartTask(WorkThroughQueue());
}

Path PhotoDownloadManager::GetPath() { return Folders::Cache() / "photo"; }

// The last two parts of the address's path, without its query: .../12345/photo.jpg?size=80 is 12345_photo.jpg.
std::string PhotoDownloadManager::GetFileName(std::string_view url) {
  const std::vector<std::string> parts = Split(url, '/');
  const std::string_view last = std::string_view(parts.back()).substr(0, parts.back().find('?'));
  return parts.size() < 2 ? std::string(last) : fmt::format("{}_{}", parts[parts.size() - 2], last);
}

void PhotoDownloadManager::CheckLocalFiles() {
  localFileList.clear();
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(GetPath(), ignored)) {
    // With a limit of 7 days, a file last used 8 days ago goes and one used 6 days ago stays. A
    // date that cannot be read comes back as the earliest possible, so that file goes too.
    if (file.last_write_time(ignored) < FileTimeNow() - std::chrono::days(TOTAL_STORAGE_DAYS)) {
      std::filesystem::remove(file, ignored);
    } else if (!Contains(file.path().filename().string(), ".DS_Store")) {
      localFileList.insert(file.path());
    }
  }
}

void PhotoDownloadManager::Download(const std::string& url, bool isFace, OnCompleteDownload onCompleteDownload,
                                    Callback<> onErrorDownload) {
  if (!IsWebAddress(url)) return onErrorDownload();
  const std::string name = GetFileName(url);
  if (const auto known = photoDatabase.find(name); known != photoDatabase.end()) {
    // An entry can outlive its texture; lock then gives null and the search goes on to the disk.
    if (TexturePtr held = known->second.lock()) return onCompleteDownload(std::move(held));
  }
  if (std::optional<Picture> saved = LoadFromFile(name)) {
    return onCompleteDownload(SavePhotoDatabase(name, isFace, std::move(*saved)));
  }
  // Asked only after memory and disk, so that saved pictures are still served without a
  // connection.
  if (!Device::Current().CanReach(url)) return onErrorDownload();
  downloadObjects.push_back({url, isFace, std::move(onCompleteDownload), std::move(onErrorDownload)});
}

// One at a time, so that a list of many photos does not flood the network.
Task PhotoDownloadManager::WorkThroughQueue() {
  for (;;) {
    co_await NextFrame();
    if (downloadObjects.empty()) continue;
    // A copy, since the entry is used across waits and callbacks. The original leaves the queue
    // only after Finish; a callback that calls Download appends at the back, so the front is still
    // this entry.
    const PhotoDownloadObject entry = downloadObjects.front();
    const HttpRequest request = HttpRequest::Get(entry.url, {.timeout = kTimeout, .maxBodySize = kLargestFile});
    co_await Until([&] { return request.IsDone(); });
    Finish(entry, request);
    downloadObjects.pop_front();
  }
}

void PhotoDownloadManager::Finish(const PhotoDownloadObject& entry, const HttpRequest& request) {
  if (request.Error() != HttpError::None) return entry.onErrorDownload();
  if (request.Status() != kStatusOk) return;
  std::optional<Picture> picture = Picture::Decode(request.Body());
  if (!picture) return entry.onErrorDownload();
  const std::string name = GetFileName(entry.url);
  // Kept as it came: it decodes, and reading it back decodes either kind.
  SaveLocalFile(name, request.Body());
  entry.onCompleteDownload(SavePhotoDatabase(name, entry.isFace, std::move(*picture)));
}

std::optional<Picture> PhotoDownloadManager::LoadFromFile(const std::string& fileName) {
  const Path file = GetPath() / fileName;
  if (!localFileList.contains(file)) return std::nullopt;
  std::optional<Picture> picture = Picture::Decode(ReadFile(file).value_or(""));
  if (picture) {
    MarkUsed(file);
  } else {
    localFileList.erase(file);  // So it is fetched and written anew.
  }
  return picture;
}

void PhotoDownloadManager::SaveLocalFile(const std::string& fileName, std::string_view bytes) {
  const Path file = GetPath() / fileName;
  // A listed file is not written again, which is why LoadFromFile first takes one that does not
  // decode off the list.
  if (localFileList.contains(file) || !WriteFile(file, bytes)) return;
  // Stamped even when new, so that its date comes from the same clock that CheckLocalFiles
  // compares it with.
  MarkUsed(file);
  localFileList.insert(file);
}

TexturePtr PhotoDownloadManager::SavePhotoDatabase(const std::string& fileName, bool isFace, Picture picture) {
  std::weak_ptr<Texture>& kept = photoDatabase[fileName];
  // Two queued requests for one address are both fetched; the later one gets the earlier one's
  // texture if that is still held, and its own picture is dropped.
  if (TexturePtr held = kept.lock()) return held;
  TexturePtr texture =
      Texture::FromPicture(fileName, isFace ? GetFaceByMasking(std::move(picture)) : std::move(picture));
  kept = texture;
  return texture;
}

Picture PhotoDownloadManager::GetFaceByMasking(Picture picture) {
  // Read on first need and then kept. After a failure the field stays empty, so the next call
  // tries again.
  if (!userFaceMaskColors) userFaceMaskColors = Picture::Decode(Assets::Current().Read(userFaceMask).value_or(""));
  if (!userFaceMaskColors) return picture;

  // Masks and photos are square: the ratio of the widths serves both axes.
  const Picture& mask = *userFaceMaskColors;
  for (int y = 0; y < picture.Height(); ++y) {
    // Nearest pixel by integer division: with a mask 64 wide and a photo 128 wide, row 100 reads
    // mask row 50.
    const int maskY = y * mask.Width() / picture.Width();
    // A photo taller than it is wide can run past the mask: with a 64 by 64 mask and a photo 128
    // wide, rows from 128 on keep their own alpha.
    if (maskY >= mask.Height()) break;
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a = mask.At(x * mask.Width() / picture.Width(), maskY).a;
  }
  return picture;
}

}  // namespace tambrel
