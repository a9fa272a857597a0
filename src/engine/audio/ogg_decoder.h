#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace tambrel {

// Reads an Ogg Vorbis file that is held in memory. The bytes must outlive it.
class OggDecoder {
 public:
  // Throws std::invalid_argument when the bytes are no mono or stereo Ogg Vorbis.
  explicit OggDecoder(std::string_view bytes);
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  ~OggDecoder();

  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  int64_t Frames() const { return frames; }

  void Seek(double seconds);
  // Fills the buffer, channels alternating, and returns the part that was filled: less only at the end of the file.
  std::span<int16_t> Read(std::span<int16_t> buffer);

 private:
  static size_t ReadBytes(void* to, size_t size, size_t count, void* self);
  static int SeekBytes(void* self, int64_t offset, int whence);

  std::string_view bytes;
  size_t position = 0;
  std::unique_ptr<OggVorbis_File> file;
  int channels = 0;
  int sampleRate = 0;
  int64_t frames = 0;
};

}  // namespace tambrel
