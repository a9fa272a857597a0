/*
 * Compares the advertisement movies of the current version with the saved files, and fetches one
 * after another those that are not whole. StartDownloadADMovie makes the plan, DownloadADMovies
 * carries it out as a task, and both end in CompleteDownloadADMovie, which runs the stored
 * callback. Playback is separate: it turns a name into a path among the saved assets and hands
 * that to a player.
 */
#include "core/resources/movie_library.h"

#include <fmt/format.h>

#include <utility>

#include "core/app/full_screen_movie.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "engine/base/untrusted.h"
#include "engine/platform/http.h"
#include "engine/scene/single_instance.h"
#include "engine/video/video_player.h"

namespace tambrel {

DEFINE_COMPONENT(MovieLibrary) {}

Ref<MovieLibrary> MovieLibrary::Instance() { return LastingInstance<MovieLibrary>("MovieLibrary"); }

void MovieLibrary::OnCreate() { ClaimInstance(*this); }

void MovieLibrary::StartDownloadADMovie(Callback<> callback) {
  onDownloadADMovieComplete = std::move(callback);
  std::vector<AssetVersion::MovieFileInfo> missing;
  for (const AssetVersion::MovieFileInfo& movie : ResourceManager::Instance()->CurrentVersion().adMovieFileList) {
    // The length must be positive because the task casts it to size_t, limits the body to it and
    // compares the body with it.
    if (movie.fileName.empty() || movie.fileSize <= 0) continue;
    const std::string name = "AD/" + movie.fileName;
    const Path file = SavedAssets::GetSaveMoviePath(name);
    if (SavedAssets::IsWhole(file, movie.fileSize)) continue;
    SavedAssets::Remove(file);
    // The name already carries "AD/", so the task uses it unchanged for both the address and the
    // saved path.
    missing.push_back({name, movie.fileSize});
  }
  if (missing.empty()) return CompleteDownloadADMovie();
  adMovieDownload.Restart(DownloadADMovies(std::move(missing)));
}

// The list is taken by value: the task goes on after its caller has returned, so it must own what
// it loops over.
Task MovieLibrary::DownloadADMovies(std::vector<AssetVersion::MovieFileInfo> movies) {
  for (const AssetVersion::MovieFileInfo& movie : movies) {
    const auto size = static_cast<size_t>(movie.fileSize);
    const HttpRequest request = HttpRequest::Get(
        ResourceManager::Instance()->MovieBundleURI() + "Video/" + movie.fileName, {.maxBodySize = size});
    co_await Until([&] { return request.IsDone(); });
    // Only a whole movie of the listed length is kept; anything else is fetched again at the next opening.
    const bool isWhole = request.Error() == HttpError::None && request.Body().size() == size;
    // The first failure leaves the rest of the list unfetched, but completion below still runs.
    if (!isWhole || !WriteFile(SavedAssets::GetSaveMoviePath(movie.fileName), request.Body())) break;
    co_await NextFrame();
  }
  CompleteDownloadADMovie();
}

void MovieLibrary::CompleteDownloadADMovie() {
  adMovieDownload.Stop();
  // The field is emptied before the call, so a callback that starts another download can store a
  // new one there without losing it.
  std::exchange(onDownloadADMovieComplete, {})();
}

std::string MovieLibrary::PlayMovie(Ref<VideoPlayer> player, std::string_view filename, std::string_view suffix) {
  // "AD_x" with the suffix ".mp4" becomes "AD/AD_x.mp4", the folder that StartDownloadADMovie
  // saves to.
  const std::string name = fmt::format("{}{}{}", Contains(filename, "AD_") ? "AD/" : "", filename, suffix);
  // Names come from the server's tables. One that leaves the cache is played as a missing file.
  const std::string path = IsSafeRelativePath(name) ? SavedAssets::GetSaveMoviePath(name).string() : "";
  if (!player || (player->Address() == path && player->IsPlaying())) return path;
  player->speed = 1;
  player->loops = true;
  player->Play(path);
  return path;
}

void MovieLibrary::PlayStreamingAssetMovie(std::string_view fileName, bool possibleSkip, Callback<> onEnd) {
  FullScreenMovie::Play(SavedAssets::GetSaveStreamingAssetPath(fileName), possibleSkip, std::move(onEnd));
}

}  // namespace tambrel
