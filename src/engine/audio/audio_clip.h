#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tambrel {

struct SoundFile;

// A sound, by the name of its asset without ".ogg"; or none. It is cheap to copy, and nothing is read until it is
// first played or measured.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : name(std::move(name)) {}

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip& other) const { return name == other.name; }

  const std::string& Name() const { return name; }
  // In seconds.
  float Length() const;
  // Null for no clip, and for one that is missing or damaged, which is reported.
  const std::shared_ptr<const SoundFile>& File() const;

 private:
  std::string name;
  mutable std::shared_ptr<const SoundFile> file;
};

bool ParseField(std::string_view text, AudioClip& clip);

}  // namespace tambrel
