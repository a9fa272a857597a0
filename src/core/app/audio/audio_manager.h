#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/ordered_map.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class AudioData;
class AudioSource;

// Plays the music and effects of its packs by name. Each scene that makes sound has one: the template
// "System/AudioManager". A name that none of its packs holds is reported as missing.
class AudioManager final : public Component {
  COMPONENT(AudioManager, Component);

 public:
  // The player's settings, from 0 to 1. A volume of 0 is the mute.
  static float GetVolumeBgm();
  static float GetVolumeSound();
  static void SetVolumeBgm(float volume);
  static void SetVolumeSound(float volume);

  void OnCreate() override;

  // With the volume check, packs that would not be heard are left out. Call Init afterwards.
  void LoadAudioData(const std::vector<std::string>& names, bool volumeCheck = false);
  void Init();

  // From the start, in a loop.
  void PlayBgm(std::string_view name);
  // Fades out.
  void StopBgm();
  void StopBgm_Immediate();
  // For the music that is playing; the setting stays.
  void SetVolumeBGM(float volume);

  void PlaySound(std::string_view name, bool isLoop = false);
  void PlayLoopSound(std::string_view name) { PlaySound(name, true); }
  // One of "<baseName>_1", "<baseName>_2" and so on. Not everyone has every voice, so an unknown group is no fault.
  void PlayRandomSound(std::string_view baseName);
  void StopLoopSound();
  bool IsLoopSoundPlaying(std::string_view name) const { return !name.empty() && name == playingLoopSound; }
  void StopSound(std::string_view name);
  void StopAllSound();
  bool HasSound(std::string_view name) const { return soundDic.contains(name); }
  // No clip for an unknown name.
  AudioClip GetSound(std::string_view name) const { return soundDic.ValueOr(name); }

  Ref<AudioSource> bgmSource;
  // Used in turn.
  std::vector<Ref<AudioSource>> soundSource;
  std::string lastPlayedBgmName;

 private:
  void GroupVariants();
  void ReportUnknown(std::string_view name) const;
  Task FadeOutBgm();
  Ref<AudioSource> TakeSoundSource();

  std::vector<Ref<AudioData>> audioDatas;
  bool hasLeftPacksOut = false;
  OrderedMap<std::string, AudioClip> bgmDic;
  OrderedMap<std::string, AudioClip> soundDic;
  StringMap<std::vector<std::string>> randomSoundNames;
  size_t soundSourceIndex = 0;
  TaskSlot fadeOut{this};

  std::string playingLoopSound;
  Ref<AudioSource> playingLoopAudioSource;
  float playingLoopSoundLimitTime = 0;
};

}  // namespace tambrel
