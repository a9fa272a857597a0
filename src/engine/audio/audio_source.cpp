/*
 * Keeps the state and position of playback by the clock, and a Voice for the sound itself. Play,
 * Pause, Resume and Stop change the state, Update advances the position, and setters pass new
 * settings to a living voice. A voice exists only if a device was open when playing began.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4;

}  // namespace

DEFINE_COMPONENT(AudioSource, "audioSource") {
  FIELDS(clip, volume, pitch, loop, mute, playOnEnable);
  EVENTS(Play, Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip newClip) {
  Stop();
  clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
  volume = Clamp01(newVolume);
  ApplySettings();
}

void AudioSource::SetPitch(float newPitch) {
  pitch = newPitch;
  ApplySettings();
}

void AudioSource::SetLoop(bool loops) {
  loop = loops;
  ApplySettings();
}

void AudioSource::SetMute(bool muted) {
  mute = muted;
  ApplySettings();
}

void AudioSource::Play() {
  Stop();
  // When the clip cannot be loaded, the source stays stopped.
  if (IsEnabled() && IsActiveInHierarchy() && clip.File()) StartVoice();
}

void AudioSource::Stop() {
  state = State::Stopped;
  position = 0;
  voice.reset();
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  // The voice is dropped but position is kept, so Resume can start a new voice from there.
  voice.reset();
}

void AudioSource::Resume() {
  if (state == State::Paused) StartVoice();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Update() {
  if (voice) voice->Feed();
  if (state != State::Playing) return;
  // Half a second at pitch 2 moves the position by one second of the clip.
  position += Time::RealDelta() * Settings().pitch;
  const double length = clip.Length();
  if (position < length) return;
  // The device is a little behind the clock, so the voice is left to finish.
  if (!loop) state = State::Stopped;
  // Keeps the overshoot of a loop: 3.2 in a clip of 3 seconds becomes 0.2.
  position = loop ? std::fmod(position, length) : 0;
}

VoiceSettings AudioSource::Settings() const {
  // The clock and the voice share this limited pitch, so they stay in step. The order of the
  // arguments turns a NaN pitch into kLowestPitch.
  return {mute ? 0 : Clamp01(volume), std::min(kHighestPitch, std::max(kLowestPitch, pitch)), loop};
}

void AudioSource::ApplySettings() {
  if (voice) voice->Apply(Settings());
}

void AudioSource::StartVoice() {
  state = State::Playing;
  if (AudioDevice::IsOpen()) voice = std::make_unique<Voice>(clip.File(), position, Settings());
}

}  // namespace tambrel
