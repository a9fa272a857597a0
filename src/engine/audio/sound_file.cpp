/*
 * Takes a sound's format and length from its compressed bytes at once, but decodes the samples
 * only when they are first asked for.
 */
#include "engine/audio/sound_file.h"

#include "engine/audio/ogg_decoder.h"

namespace tambrel {

SoundFile::SoundFile(std::string oggBytes) : bytes(std::move(oggBytes)) {
  const OggDecoder decoder(bytes);
  channels = decoder.Channels();
  sampleRate = decoder.SampleRate();
  seconds = static_cast<double>(decoder.Frames()) / sampleRate;
}

// Members are set in the order they are declared, so `seconds` reads the size before `samples`
// takes the vector.
SoundFile::SoundFile(std::vector<int16_t> decoded, int channels, int sampleRate)
    : channels(channels),
      sampleRate(sampleRate),
      seconds(static_cast<double>(decoded.size()) / channels / sampleRate),
      samples(std::move(decoded)) {}

const std::vector<int16_t>& SoundFile::Samples() const {
  if (samples.empty() && !bytes.empty()) {
    OggDecoder decoder(bytes);
    samples.resize(decoder.Frames() * channels);
    samples.resize(decoder.Read(samples).size());
  }
  return samples;
}

}  // namespace tambrel
