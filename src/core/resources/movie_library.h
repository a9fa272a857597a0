#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/resources/asset_version.h"
#include "engine/scene/component.h"

namespace tambrel {

class VideoPlayer;

// Plays the movies that are saved beside the bundles, and fetches the advertisements among them.
class MovieLibrary final : public Component {
  COMPONENT(MovieLibrary, Component);

 public:
  // Made on first use, and kept across scenes.
  static Ref<MovieLibrary> Instance();
  void OnCreate() override;

  // Fetches the advertisement movies that are missing or changed. The callback runs after a failure too, and inside
  // this call when there is nothing to fetch.
  void StartDownloadADMovie(Callback<> callback);
  // Loops a saved movie, unless the player is playing it already. Answers with its path.
  static std::string PlayMovie(Ref<VideoPlayer> player, std::string_view filename, std::string_view suffix);
  // Plays a saved movie over everything else. One that cannot be played ends at once.
  static void PlayStreamingAssetMovie(std::string_view fileName, bool possibleSkip, Callback<> onEnd);

 private:
  Task DownloadADMovies(std::vector<AssetVersion::MovieFileInfo> movies);
  void CompleteDownloadADMovie();

  Callback<> onDownloadADMovieComplete;
  TaskSlot adMovieDownload{this};
};

}  // namespace tambrel
