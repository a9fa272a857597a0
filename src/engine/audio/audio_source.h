#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tambrel {

class Voice;
struct VoiceSettings;

// Plays one clip at a time. Whether it plays and how far it has come follow the real-time clock, not the device, so
// they are the same with and without sound, and the time scale has no say. Disabling it stops it.
class AudioSource final : public Component {
  COMPONENT(AudioSource, Component);

 public:
  AudioSource();
  ~AudioSource() override;

  const AudioClip& Clip() const { return clip; }
  // Stops what was playing.
  void SetClip(AudioClip newClip);

  // From 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float newVolume);
  // 2 is twice as fast and an octave higher.
  float Pitch() const { return pitch; }
  void SetPitch(float newPitch);
  bool IsLooping() const { return loop; }
  void SetLoop(bool loops);
  bool IsMuted() const { return mute; }
  void SetMute(bool muted);

  // From the start, even if it was playing or paused.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const { return state == State::Playing; }
  // Seconds into the clip.
  float PlayTime() const { return static_cast<float>(position); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;
  void OnFieldsChanged() override { ApplySettings(); }

 private:
  enum class State { Stopped, Playing, Paused };

  VoiceSettings Settings() const;
  void ApplySettings();
  void StartVoice();

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

  State state = State::Stopped;
  double position = 0;
  std::unique_ptr<Voice> voice;
};

}  // namespace tambrel
