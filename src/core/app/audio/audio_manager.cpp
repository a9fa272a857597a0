/*
 * Plays music and effects by name from loaded packs. LoadAudioData gathers packs and Init indexes
 * their clips, so packs added later need another Init before their names are found. Music has one
 * player, which a task can fade out. Effects take turns on a pool of players, one of which may be
 * held by a loop. The effects volume and the last effect played are shared by all managers.
 */
#include "core/app/audio/audio_manager.h"

#include <algorithm>

#include "core/app/audio/audio_data.h"
#include "core/app/scene_front_end.h"
#include "core/resources/resource_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// Despite their names, both keys hold volumes: 1 when nothing is stored, and 0 for silence.
constexpr std::string_view kBgmVolumeKey = "BGM_MUTE";
constexpr std::string_view kSoundVolumeKey = "SOUND_MUTE";

// A burst of pickups starts their sound only once in this many seconds.
constexpr float kRepeatGuard = 0.05f;
// For so long, other effects leave a loop's player alone.
constexpr float kLoopReservation = 30.0f;
constexpr float kFadeStep = 0.05f;
constexpr float kFadeInterval = 0.1f;
constexpr std::string_view kFirstVariant = "_1";

// What all managers share.
struct SharedAudio {
  // May still hold references to destroyed managers until the next one is created, so users test
  // each entry.
  std::vector<Ref<AudioManager>> instances;
  std::string lastPlayedSound;
  float lastPlayedSoundTime = 0;
  // Kept here so that a sound does not cost a visit to the settings store.
  float soundVolume = KeyValueStore::GetFloat(kSoundVolumeKey, 1);
};

SharedAudio& Shared() { return WorldState<SharedAudio>(); }

void AddClips(OrderedMap<std::string, AudioClip>& known, const std::vector<std::string>& names,
              const std::vector<AudioClip>& clips) {
  // Surplus entries of the longer list are ignored. A name that a later pack repeats replaces the
  // earlier clip.
  for (size_t index = 0; index < std::min(names.size(), clips.size()); ++index) known[names[index]] = clips[index];
}

}  // namespace

DEFINE_COMPONENT(AudioManager) {
  FIELDS(bgmSource, soundSource);
  OPTIONAL_FIELDS(audioDatas);
}

float AudioManager::GetVolumeBgm() { return KeyValueStore::GetFloat(kBgmVolumeKey, 1); }
float AudioManager::GetVolumeSound() { return Shared().soundVolume; }
void AudioManager::SetVolumeBgm(float volume) { KeyValueStore::SetFloat(kBgmVolumeKey, volume); }

void AudioManager::SetVolumeSound(float volume) {
  for (const Ref<AudioManager>& manager : Shared().instances) {
    // Only silence acts on effects that are already sounding. Any other volume applies from the
    // next PlaySound on.
    if (manager && volume <= 0) manager->StopAllSound();
  }
  Shared().soundVolume = volume;
  KeyValueStore::SetFloat(kSoundVolumeKey, volume);
}

void AudioManager::OnCreate() {
  std::erase_if(Shared().instances, [](const Ref<AudioManager>& manager) { return !manager; });
  Shared().instances.push_back(this);
  Init();
}

void AudioManager::LoadAudioData(const std::vector<std::string>& names, bool volumeCheck) {
  for (const std::string& name : names) {
    // A pack with "BGM" in its name is judged by the music volume, the others by the effects
    // volume. A skipped pack is remembered, because its names will later be unknown for a good
    // reason.
    if (volumeCheck && (Contains(name, "BGM") ? GetVolumeBgm() : GetVolumeSound()) <= 0) {
      hasLeftPacksOut = true;
    } else if (const Ref<AudioData> pack = ResourceManager::Instance()->GetAssetResource<AudioData>(name)) {
      pack->GetNode().SetParent(GetNode());
      pack->GetNode().ResetLocalPose();
      audioDatas.push_back(pack);
    }
  }
}

void AudioManager::Init() {
  // Built afresh from all packs, so Init can be repeated after more have been loaded.
  bgmDic.clear();
  soundDic.clear();
  for (const Ref<AudioData>& pack : audioDatas) {
    AddClips(bgmDic, pack->bgmNames, pack->bgms);
    AddClips(soundDic, pack->soundNames, pack->sounds);
  }
  GroupVariants();
}

void AudioManager::GroupVariants() {
  randomSoundNames.clear();
  std::vector<std::string> ungrouped;
  for (const auto& [name, clip] : soundDic) ungrouped.push_back(name);

  for (const auto& [name, clip] : soundDic) {
    // Each name that ends in "_1" founds a group under the name without that ending.
    if (!name.ends_with(kFirstVariant)) continue;
    const std::string base = name.substr(0, name.size() - kFirstVariant.size());
    // Moves the members to the back and returns that range. For "jump_1" the base is "jump":
    // "jump_2" joins, while "jump_10" does not because it is longer. Members are then erased from
    // the list, so no sound belongs to two groups.
    const auto members = std::ranges::stable_partition(
        ungrouped, [&](const std::string& other) { return other.size() != name.size() || !Contains(other, base); });
    randomSoundNames[base].assign(members.begin(), members.end());
    ungrouped.erase(members.begin(), members.end());
  }
}

void AudioManager::ReportUnknown(std::string_view name) const {
  if (!hasLeftPacksOut) ReportMissing("sound", name);
}

void AudioManager::PlayBgm(std::string_view name) {
  if (name.empty()) return;
  const AudioClip* clip = bgmDic.Find(name);
  // An unknown name leaves the current music playing.
  if (!clip) return ReportUnknown(name);

  // A fade still under way would go on lowering the new track and finally take its clip away.
  fadeOut.Stop();
  lastPlayedBgmName = name;
  bgmSource->SetClip(*clip);
  bgmSource->SetPitch(SceneFrontEnd::Current().BgmPitch());
  bgmSource->SetMute(false);
  bgmSource->SetVolume(GetVolumeBgm());
  bgmSource->SetLoop(true);
  bgmSource->Play();
}

// Returns at once, while the music dies away over the following frames.
void AudioManager::StopBgm() { fadeOut.Restart(FadeOutBgm()); }

Task AudioManager::FadeOutBgm() {
  // Stops at one step or less, so the subtraction never goes below zero.
  while (bgmSource->Volume() > kFadeStep) {
    bgmSource->SetVolume(bgmSource->Volume() - kFadeStep);
    co_await Seconds(kFadeInterval);
  }
  StopBgm_Immediate();
}

void AudioManager::StopBgm_Immediate() {
  fadeOut.Stop();
  bgmSource->SetClip({});
}

// Changes the player alone and stores nothing. SetVolumeBgm, which differs only in capitals,
// stores the setting and leaves the player as it is.
void AudioManager::SetVolumeBGM(float volume) { bgmSource->SetVolume(volume); }

void AudioManager::PlaySound(std::string_view name, bool isLoop) {
  if (name.empty() || GetVolumeSound() <= 0) return;
  const AudioClip* clip = soundDic.Find(name);
  if (!clip) return ReportUnknown(name);
  SharedAudio& shared = Shared();
  const float now = Time::RealNow();
  // Only the latest effect is compared, so A, B, A in quick succession plays all three. A refused
  // call does not renew the time, so a steady stream of calls still sounds at intervals.
  if (name == shared.lastPlayedSound && now - shared.lastPlayedSoundTime <= kRepeatGuard) return;

  // Comes after the guard, so a refused repeat does not cut off the running loop.
  if (isLoop) StopLoopSound();
  shared.lastPlayedSound = name;
  shared.lastPlayedSoundTime = now;

  // Read into the manager's own clip, so that the file is decoded once and not by every player.
  clip->File();
  const Ref<AudioSource> source = TakeSoundSource();
  source->SetMute(false);
  source->SetLoop(isLoop);
  source->SetVolume(GetVolumeSound());
  source->SetClip(*clip);
  source->Play();
  if (!isLoop) return;
  playingLoopSound = name;
  playingLoopAudioSource = source;
  playingLoopSoundLimitTime = now + kLoopReservation;
}

Ref<AudioSource> AudioManager::TakeSoundSource() {
  // Goes round the pool: with three players, 0, 1, 2 and 0 again. The pool must not be empty, as
  // its size is the divisor. The player taken may still be sounding, and then loses its clip to
  // the new effect.
  const auto takeNext = [this] { return soundSource[soundSourceIndex++ % soundSource.size()]; };
  const Ref<AudioSource> source = takeNext();
  if (source != playingLoopAudioSource) return source;
  // Within its reserved time the loop is merely passed over. After that it is stopped, though the
  // new effect still goes to the next player.
  if (Time::RealNow() > playingLoopSoundLimitTime) StopLoopSound();
  return takeNext();
}

void AudioManager::PlayRandomSound(std::string_view baseName) {
  const auto group = randomSoundNames.find(baseName);
  // A group can be empty when an earlier one has claimed its members.
  if (group == randomSoundNames.end() || group->second.empty()) return;
  // The repeat guard sees the variant's full name, so two different variants may follow each other
  // at once.
  PlaySound(group->second[Random::Range(0, static_cast<int>(group->second.size()))]);
}

void AudioManager::StopLoopSound() {
  if (playingLoopAudioSource) playingLoopAudioSource->Stop();
  // Gives up the reservation too, which returns the player to the rotation.
  playingLoopAudioSource = {};
  playingLoopSound.clear();
}

void AudioManager::StopSound(std::string_view name) {
  const AudioClip* clip = soundDic.Find(name);
  if (!clip) return;
  // A player keeps its clip after it has finished, and must not shield the one that still sounds.
  const auto playing = std::ranges::find_if(
      soundSource, [&](const Ref<AudioSource>& source) { return source->IsPlaying() && source->Clip() == *clip; });
  // Stops the first match only. A second player sounding the same clip goes on.
  if (playing != soundSource.end()) (*playing)->Stop();
}

void AudioManager::StopAllSound() {
  for (const Ref<AudioSource>& source : soundSource) source->Stop();
}

}  // namespace tambrel
