/*
 * Plays one movie from a template made for it and destroyed at its end. Play wires the touch, the
 * end and the error to End, which alone runs the callback.
 */
#include "core/app/full_screen_movie.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "engine/templates/templates.h"
#include "engine/video/video_player.h"
#include "engine/widgets/pointer_listener.h"

namespace tambrel {

DEFINE_COMPONENT(FullScreenMovie) { FIELDS(backdrop, videoPlayer); }

void FullScreenMovie::Play(const Path& file, bool possibleSkip, Callback<> onEnd) {
  FullScreenMovie* movie = Templates::Instantiate("System/FullScreenMovie")->GetComponent<FullScreenMovie>().Get();
  movie->onEnded = std::move(onEnd);
  if (possibleSkip) PointerListener::Of(*movie->backdrop).onClick = {movie, [movie](auto&&) { movie->End(); }};

  VideoPlayer& player = *movie->videoPlayer;
  player.volume = AudioManager::GetVolumeBgm();
  // Set before playing starts, so that an early error still reaches End.
  player.onEndReached = player.onError = {movie, &FullScreenMovie::End};
  player.Play(file.string());
}

void FullScreenMovie::End() {
  GetNode().Destroy();
  // Empties the member before the callback runs.
  std::exchange(onEnded, {})();
}

}  // namespace tambrel
