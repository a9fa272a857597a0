/*
 * Brings the saved bundles and movies into line with the server's version file, in two phases that
 * each end in a callback. PrepareAssetBundleDownload drops the old version and runs
 * PrepareProcess, which fetches and adopts the new one and has PlanDownload mark every file to
 * fetch and add up the bytes. StartDownloadAssetBundle then turns those marks into a list and
 * fetches one file after another. The first failure ends the run but keeps the marks and
 * downloadIndex, so that another start can go on from there.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/app/game_options.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "core/web/web_server/web_server.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"

namespace tambrel {
namespace {

constexpr int kStatusOk = 200;

// A name without either mark belongs to both qualities and is kept. At High quality a name such as
// "ui_lq" is left out. The answer depends on the quality at the moment of the call.
bool IsOfOtherQuality(std::string_view bundleName) {
  return Contains(bundleName, Assets::Current().GetQuality() == Quality::High ? "_lq" : "_hq");
}

// An error page or a cut-off body must never pass for the file.
bool Save(const HttpRequest& request, const Path& file, int64_t size) {
  const bool isWhole = !request.IsNetworkError() && request.Status() == kStatusOk && std::ssize(request.Body()) == size;
  // A failed write counts as a failed download, so the caller needs to check only one result.
  return isWhole && WriteFile(file, request.Body());
}

}  // namespace

std::string_view ResourceManager::GetPlatformName() {
  switch (Device::Current().facts.platform) {
    case Platform::Android: return "Android";
    case Platform::Ios: return "iOS";
    default: return "";
  }
}

// The base address and the version are joined with nothing between them, so any separator has to
// be part of assetBundleURI. Movies are the same for all platforms, hence no platform folder here.
std::string ResourceManager::MovieBundleURI() const {
  return fmt::format("{}{}/", assetBundleURI, WebServer::Instance()->GetAssetVersion());
}

std::string ResourceManager::AssetBundleURI() const {
  return fmt::format("{}{}/", MovieBundleURI(), GetPlatformName());
}

void ResourceManager::PrepareAssetBundleDownload(PrepareAssetBundleDownloadComplete callback) {
  // The callback is stored before the process starts, because the process takes it from the member
  // when it ends.
  onPrepareAssetBundleSizeComplete = std::move(callback);
  IndexingAllResources();
  // The empty version also stops a running download, so no file is saved for the old version while
  // the new one is being fetched.
  SetCurrentVersion({});
  // What was taken from the bundles stays until the next scene change lets go of it.
  UnloadAllAssets(false);

  const Ref<SystemPopupManager> popups = SystemPopupManager::Instance();
  if (popups->IsLoading()) popups->HideLoading();
  const int level = GameOptions::GetGamePerformanceLevel();
  // A level outside this range leaves the quality as it is and shows no loading popup. The quality
  // has to be set before the process runs, because PlanDownload picks the bundles by it.
  if (level >= GameOptions::GAME_PERFORMANCE_LOW && level <= GameOptions::GAME_PERFORMANCE_HIGH) {
    popups->ShowLoading(false);
    Assets::Current().SetQuality(level == GameOptions::GAME_PERFORMANCE_LOW ? Quality::Low : Quality::High);
  }
  preparation.Restart(PrepareProcess());
}

Task ResourceManager::PrepareProcess() {
  const HttpRequest request = HttpRequest::Get(AssetBundleURI() + "/AssetVersion.txt");
  co_await Until([&] { return request.IsDone(); });

  const ResourceResult result = AdoptVersionFile(request);
  const int64_t downloadSize = result == ResourceResult::Success ? PlanDownload() : 0;
  // The member is emptied before the call, so the callback can store a new one by preparing again
  // without having it wiped out afterwards.
  std::exchange(onPrepareAssetBundleSizeComplete, {})(result, downloadSize);
}

// The checks go from the connection to the status to the content, each with its own result. A
// failure leaves currentVersion untouched, which after PrepareAssetBundleDownload means empty.
ResourceResult ResourceManager::AdoptVersionFile(const HttpRequest& request) {
  if (request.IsNetworkError()) return ResourceResult::VersionDownFailed;
  if (request.Status() != kStatusOk) return ResourceResult::VersionDownFailedResponsCode;
  std::optional<AssetVersion> version = AssetVersion::Parse(request.Body());
  if (!version) return ResourceResult::VersionDownFailedIsNull;
  SetCurrentVersion(std::move(*version));
  return ResourceResult::Success;
}

int64_t ResourceManager::PlanDownload() {
  int64_t downloadSize = 0;
  // This does more than test: for a file that is missing or has the wrong length it deletes what
  // is there, adds the size to the sum and returns true.
  const auto planUnlessWhole = [&](const Path& file, int64_t size) {
    if (SavedAssets::IsWhole(file, size)) return false;
    SavedAssets::Remove(file);
    // The upper bound is the room left below the maximum, so the sum cannot overflow. A negative
    // size adds 0: with 100 planned, a size of -5 leaves 100.
    downloadSize += std::clamp<int64_t>(size, 0, std::numeric_limits<int64_t>::max() - downloadSize);
    return true;
  };

  needDownNameList.clear();
  for (const auto& [name, data] : currentVersion.bundle) {
    if (name.empty() || IsOfOtherQuality(name)) continue;
    if (planUnlessWhole(SavedAssets::GetSaveAssetBundlePath(name, data), data.size)) needDownNameList.push_back(name);
  }
  // The name and size are checked first because the last operand deletes files. An empty name
  // would make the path that of the bundle folder itself.
  isDownloadMovieOpening = !currentVersion.movieOpening.empty() && currentVersion.movieOpeningSize > 0 &&
                           planUnlessWhole(SavedAssets::GetSaveStreamingAssetPath(currentVersion.movieOpening),
                                           currentVersion.movieOpeningSize);
  for (AssetVersion::MovieFileInfo& movie : currentVersion.movieFileList) {
    // Despite its name, downloaded is true for a movie that still has to be fetched.
    // GetDownloadTotalCount and PlannedDownloads read it that way.
    movie.downloaded = !movie.fileName.empty() && movie.fileSize > 0 &&
                       planUnlessWhole(SavedAssets::GetSaveMoviePath(movie.fileName), movie.fileSize);
  }
  downloadIndex = 0;
  return downloadSize;
}

// This must count the same files that PlannedDownloads lists, since the progress is an index into
// that list divided by this total.
int ResourceManager::GetDownloadTotalCount() const {
  const auto movies = std::ranges::count(currentVersion.movieFileList, true, &AssetVersion::MovieFileInfo::downloaded);
  return static_cast<int>(std::ssize(needDownNameList) + (isDownloadMovieOpening ? 1 : 0) + movies);
}

// The order is bundles, opening movie, other movies. downloadIndex is a position in this list, and
// DownloadProcess relies on the bundles coming first.
std::vector<ResourceManager::Download> ResourceManager::PlannedDownloads() const {
  std::vector<Download> steps;
  for (const std::string& name : needDownNameList) {
    // The lookup finds each name, because the list is filled from currentVersion and emptied
    // whenever the version changes.
    const BundleData& data = *currentVersion.GetBundleData(name);
    steps.push_back({AssetBundleURI() + "/" + name, SavedAssets::GetSaveAssetBundlePath(name, data), data.size});
  }
  if (isDownloadMovieOpening) {
    steps.push_back({AssetBundleURI() + "/" + currentVersion.movieOpening,
                     SavedAssets::GetSaveStreamingAssetPath(currentVersion.movieOpening),
                     currentVersion.movieOpeningSize});
  }
  for (const AssetVersion::MovieFileInfo& movie : currentVersion.movieFileList) {
    if (!movie.downloaded) continue;
    steps.push_back(
        {MovieBundleURI() + "Video/" + movie.fileName, SavedAssets::GetSaveMoviePath(movie.fileName), movie.fileSize});
  }
  return steps;
}

void ResourceManager::StartDownloadAssetBundle(DownloadAssetBundleComplete callback) {
  onDownloadAssetBundleComplete = std::move(callback);
  download.Restart(DownloadProcess());
}

Task ResourceManager::DownloadProcess() {
  const std::vector<Download> steps = PlannedDownloads();
  // A failure among the movies starts them over.
  const int first = std::min(downloadIndex, static_cast<int>(needDownNameList.size()));
  // With 5 bundles and 3 movies, a failure at index 3 resumes at 3, but one at index 6 resumes at
  // 5, the first movie.
  for (int index = first; index < std::ssize(steps); ++index) {
    // The index is set before the request, so after a failure it names the file that failed and
    // the next start tries that one again.
    SetDownloadIndex(index);
    const Download& step = steps[index];
    const HttpRequest request = HttpRequest::Get(step.address);
    co_await Until([&] { return request.IsDone(); });
    if (!Save(request, step.file, step.size)) {
      Log::Warning("{} could not be fetched and saved (status {}, {} of {} bytes{}{}).", step.address, request.Status(),
                   request.Body().size(), step.size, request.ErrorText().empty() ? "" : ": ", request.ErrorText());
      CompleteDownloadAssetBundle(ResourceResult::AssetDownFailed);
      co_return;
    }
    co_await NextFrame();
  }
  // The total is taken while needDownNameList is still full; the index then equals the total and
  // the progress becomes 1.
  SetDownloadIndex(GetDownloadTotalCount());
  needDownNameList.clear();
  co_await NextFrame();
  CompleteDownloadAssetBundle(ResourceResult::Success);
}

void ResourceManager::SetDownloadIndex(int index) {
  const int total = GetDownloadTotalCount();
  downloadIndex = index;
  // Index 3 of 12 gives 0.25. An empty plan has total 0 and takes the other branch, which avoids a
  // division by zero.
  downloadProgress = index < total ? static_cast<float>(index) / static_cast<float>(total) : 1.0f;
}

void ResourceManager::CompleteDownloadAssetBundle(ResourceResult result) {
  // Stopping comes before the callback, which may start the next download; the other way round,
  // that new one would be stopped.
  download.Stop();
  std::exchange(onDownloadAssetBundleComplete, {})(result);
}

}  // namespace tambrel
