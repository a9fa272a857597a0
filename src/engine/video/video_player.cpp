/*
 * Plays a movie from the web or from a file onto the texture of the TextureImage beside it. Play
 * starts a task that loads the bytes, prepares decoder and sound, and then moves the position on
 * once a frame. A MovieError on the way ends in Fail, and the false that Prepare or Show then
 * returns ends the task.
 */
#include "engine/video/video_player.h"

#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/untrusted.h"
#include "engine/platform/http.h"
#include "engine/scene/time.h"
#include "engine/video/movie_decoder.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {
namespace {

// Empty for a file that is missing or too large.
std::string ReadMovieFile(const Path& file) {
  std::error_code missing;
  // On an error file_size returns the largest value of its type, so this one comparison also turns
  // away a missing file.
  return std::filesystem::file_size(file, missing) <= MovieDecoder::kMaxBytes ? ReadFile(file).value_or("") : "";
}

}  // namespace

DEFINE_COMPONENT(VideoPlayer) {}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(std::string newAddress) {
  Pause();
  address = std::move(newAddress);
  playback.Restart(Run());
  onStarted();
}

void VideoPlayer::Pause() {
  playback.Stop();
  voice.reset();
}

// A callback may start another movie or stop this one, so each is the last thing that its step does.
Task VideoPlayer::Run() {
  // Without this wait, a failed load could call onError before Play has called onStarted.
  co_await NextFrame();
  if (IsWebAddress(address)) {
    const HttpRequest request = HttpRequest::Get(address, {.maxBodySize = MovieDecoder::kMaxBytes});
    co_await Until([&] { return request.IsDone(); });
    if (!Prepare(request.Body())) co_return;
  } else if (!Prepare(ReadMovieFile(address))) {
    co_return;
  }
  onPrepared();

  for (;;) {
    co_await NextFrame();
    // At a speed of 2, a frame of 0.02 seconds moves the movie on by 0.04.
    if (!Show(position + Time::RealDelta() * speed)) co_return;
    if (position < decoder->Seconds()) continue;
    if (!loops) {
      Pause();
    } else if (!Show(0)) {
      co_return;
    }
    onEndReached();
  }
}

bool VideoPlayer::Prepare(std::string bytes) {
  try {
    decoder = std::make_unique<MovieDecoder>(std::move(bytes));
    sound = AudioDevice::IsOpen() ? decoder->DecodeSound() : nullptr;
  } catch (const MovieError& error) {
    Fail(error.what());
    return false;
  }
  GetComponent<TextureImage>()->texture = Texture::Updatable(address, decoder->Width(), decoder->Height());
  // Show takes a smaller time as a step back, so a position left from an earlier movie would
  // rewind the new decoder.
  position = 0;
  return Show(0);
}

bool VideoPlayer::Show(double seconds) {
  try {
    if (seconds < position) {
      decoder->Rewind();
      voice.reset();
    }
    position = seconds;
    // No pixels means that the last picture still holds, so the texture stays as it is.
    if (const auto pixels = decoder->Advance(seconds); !pixels.empty()) {
      GetComponent<TextureImage>()->texture->Update(0, 0, decoder->Width(), decoder->Height(), pixels);
    }
  } catch (const MovieError& error) {
    Fail(error.what());
    return false;
  }
  // A step back has dropped the voice, so a loop starts the sound again here, at the new position.
  if (sound && !voice) voice = std::make_unique<Voice>(sound, position, VoiceSettings{.gain = volume, .pitch = speed});
  return true;
}

void VideoPlayer::Fail(const char* problem) {
  Log::Warning("The movie {} cannot be played: {}.", address, problem);
  Pause();
  GetComponent<TextureImage>()->texture = nullptr;
  onError();
}

}  // namespace tambrel
