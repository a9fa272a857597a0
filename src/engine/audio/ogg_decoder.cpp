/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit samples. vorbisfile fetches the bytes
 * through the callbacks, which share the read position; Seek and Read then work on the opened
 * stream. The library keeps the pointer to this object, so the decoder must stay at its address.
 */
#include "engine/audio/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

#include "engine/base/math.h"

namespace tambrel {

OggDecoder::OggDecoder(std::string_view fileBytes) : bytes(fileBytes), file(std::make_unique<OggVorbis_File>()) {
  const ov_callbacks callbacks{
      .read_func = ReadBytes,
      .seek_func = SeekBytes,
      .tell_func = [](void* self) { return static_cast<long>(static_cast<OggDecoder*>(self)->position); },
  };
  if (ov_open_callbacks(this, file.get(), nullptr, 0, callbacks) != 0) {
    throw std::invalid_argument("not an Ogg Vorbis file");
  }
  channels = ov_info(file.get(), 0)->channels;
  sampleRate = Saturate(ov_info(file.get(), 0)->rate);
  frames = ov_pcm_total(file.get(), -1);
  if (channels > 2 || frames <= 0 || ov_streams(file.get()) != 1) {
    // The destructor does not run when a constructor throws, so the opened file is cleared here.
    ov_clear(file.get());
    throw std::invalid_argument("not a single mono or stereo sound");
  }
}

OggDecoder::~OggDecoder() { ov_clear(file.get()); }

void OggDecoder::Seek(double seconds) { ov_time_seek(file.get(), seconds); }

std::span<int16_t> OggDecoder::Read(std::span<int16_t> buffer) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  size_t filled = 0;
  // ov_read usually gives less than was asked for, so it is called until the buffer is full. Both
  // the end of the sound (0) and an error (negative) stop it, and the span returned is then
  // shorter.
  while (filled < buffer.size()) {
    const std::span<int16_t> rest = buffer.subspan(filled);
    const long read = ov_read(file.get(), reinterpret_cast<char*>(rest.data()), Saturate(rest.size_bytes()), kBigEndian,
                              sizeof(int16_t), kSigned, nullptr);
    if (read <= 0) break;
    filled += read / sizeof(int16_t);
  }
  return buffer.first(filled);
}

size_t OggDecoder::ReadBytes(void* to, size_t size, size_t count, void* self) {
  auto& decoder = *static_cast<OggDecoder*>(self);
  // Near the end copy takes only what is left, and at the end it gives 0, which the library reads
  // as the end of the file.
  const size_t copied = decoder.bytes.copy(static_cast<char*>(to), size * count, decoder.position);
  decoder.position += copied;
  return copied / size;
}

int OggDecoder::SeekBytes(void* self, int64_t offset, int whence) {
  auto& decoder = *static_cast<OggDecoder*>(self);
  const int64_t size = std::ssize(decoder.bytes);
  if (whence == SEEK_CUR) offset += static_cast<int64_t>(decoder.position);
  if (whence == SEEK_END) offset += size;
  // Offset equal to size is allowed, because the library seeks to the end to learn the length. A
  // refused seek leaves the position unchanged.
  if (offset < 0 || offset > size) return -1;
  decoder.position = offset;
  return 0;
}

}  // namespace tambrel
