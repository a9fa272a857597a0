/*
 * A clip carries a name, and its sound is loaded through the current Assets when File is first
 * called, then kept in the clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound_file.h"
#include "engine/base/fault.h"

namespace tambrel {

float AudioClip::Length() const { return File() ? static_cast<float>(file->seconds) : 0; }

const std::shared_ptr<const SoundFile>& AudioClip::File() const {
  // After a failed load the file is still null, so the next call tries again.
  if (file || name.empty()) return file;
  Guarded(name, [this] {
    file = Assets::Current().Load<const SoundFile>(
        name + ".ogg", [](std::string bytes) { return std::make_shared<SoundFile>(std::move(bytes)); });
    if (!file) ReportMissing("sound", name);
  });
  return file;
}

bool ParseField(std::string_view text, AudioClip& clip) {
  clip = AudioClip(std::string(text));
  return true;
}

}  // namespace tambrel
