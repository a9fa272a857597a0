/*
 * Drives one video player from its events, either through a looping playlist or for a single
 * stream. Both start methods go through Init, which hooks up the events and goes back to the first
 * movie. Each start arms a timer for the loading indicator, and being prepared, pausing or failing
 * disarms it.
 */
#include "ui/widgets/ui_play_movie.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/resources/movie_library.h"
#include "core/resources/text_data_manager.h"
#include "engine/video/video_player.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr float kSecondsBeforeIndicator = 2;
constexpr float kStreamingSpeed = 0.7f;

}  // namespace

DEFINE_COMPONENT(UIPlayMovie) { FIELDS(videoPlayer, objLoading, lblText); }

void UIPlayMovie::Init() {
  videoPlayer->onStarted = {this, &UIPlayMovie::OnStarted};
  videoPlayer->onPrepared = {this, &UIPlayMovie::OnPrepared};
  videoPlayer->onEndReached = {this, &UIPlayMovie::OnEndReached};
  videoPlayer->onError = {this, &UIPlayMovie::OnError};
  videoPlayer->volume = AudioManager::GetVolumeBgm();
  count = 0;
  HideNotices();
}

void UIPlayMovie::StartPlayMovie(std::vector<std::string> names) {
  Init();
  playlist = std::move(names);
  if (!playlist.empty()) PlayMovie();
}

void UIPlayMovie::StartPlayStreamingMovie(const std::string& url, Callback<> callback) {
  startCallback = std::move(callback);
  Init();
  // An empty playlist tells OnEndReached that nothing follows.
  playlist.clear();
  videoPlayer->speed = kStreamingSpeed;
  videoPlayer->loops = false;
  videoPlayer->Play(url);
}

void UIPlayMovie::PauseMovie() {
  videoPlayer->Pause();
  HideNotices();
}

void UIPlayMovie::PlayMovie() { MovieLibrary::PlayMovie(videoPlayer, playlist[count], ".mp4"); }

void UIPlayMovie::HideNotices() {
  // Stopped first, or a pending watch could bring the indicator up after it was hidden.
  loadingWatch.Stop();
  objLoading->SetActive(false);
  lblText->SetActive(false);
}

Task UIPlayMovie::WatchLoading() {
  // A movie that is prepared within these 2 seconds never shows the indicator.
  co_await Seconds(kSecondsBeforeIndicator);
  objLoading->SetActive(true);
}

void UIPlayMovie::OnStarted() {
  HideNotices();
  loadingWatch.Restart(WatchLoading());
}

void UIPlayMovie::OnPrepared() {
  HideNotices();
  // Emptied before it is called, so it runs once, and a callback that starts another stream does
  // not lose the new one's callback.
  std::exchange(startCallback, {})();
}

void UIPlayMovie::OnEndReached() {
  if (playlist.empty()) return;
  // Three names play as 0, 1, 2, 0; a single name follows itself.
  count = (count + 1) % playlist.size();
  PlayMovie();
}

void UIPlayMovie::OnError() {
  HideNotices();
  lblText->SetActive(true);
  lblText->SetText(TextDataManager::GetText("UI_PLAY_MOVIE_ERROR"));
}

}  // namespace tambrel
