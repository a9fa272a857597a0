#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class MovieDecoder;
class Voice;
struct SoundFile;

// Plays a movie, with its sound, in the picture on its node. It follows the real-time clock. Disabling it stops it.
class VideoPlayer final : public Component {
  COMPONENT(VideoPlayer, Component);

 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // From its start, with the settings below. `newAddress` is a file's path or a web address.
  void Play(std::string newAddress);
  // Keeps the picture that shows.
  void Pause();
  // Also while the movie is being prepared.
  bool IsPlaying() const { return playback.IsRunning(); }
  const std::string& Address() const { return address; }

  void OnDisable() override { Pause(); }

  float speed = 1;
  float volume = 1;
  bool loops = false;

  // Only the first of these is raised inside Play. A movie that loops reaches its end again and again.
  Callback<> onStarted;
  Callback<> onPrepared;
  Callback<> onEndReached;
  Callback<> onError;

 private:
  Task Run();
  bool Prepare(std::string bytes);
  bool Show(double seconds);
  void Fail(const char* problem);

  std::string address;
  std::unique_ptr<MovieDecoder> decoder;
  std::shared_ptr<const SoundFile> sound;
  std::unique_ptr<Voice> voice;
  double position = 0;
  TaskSlot playback{this};
};

}  // namespace tambrel
