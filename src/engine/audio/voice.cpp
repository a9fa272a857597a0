#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/audio/audio_device.h"

namespace tambrel {
namespace {

// A stream keeps four seconds ready, enough to play through the longest frame of a scene change. It starts with one,
// and gains a chunk a frame.
constexpr int kChunksPerSecond = 4;
constexpr int kChunksAhead = 4 * kChunksPerSecond;

ALint SourceValue(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<const SoundFile> soundFile, double startSeconds, const VoiceSettings& settings)
    : file(std::move(soundFile)) {
  alGenSources(1, &source);
  Apply(settings);
  if (file->IsStreamed()) {
    stream.emplace(file->bytes).Seek(startSeconds);
    chunk.resize(static_cast<size_t>(file->sampleRate / kChunksPerSecond) * file->channels);
    for (int i = 0; i < kChunksPerSecond; ++i) QueueNextChunk();
  } else {
    Queue(file->Samples());
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
  }
  alSourcePlay(source);
}

Voice::~Voice() {
  if (!AudioDevice::IsOpen()) return;
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourceStop(source);
  DropPlayedBuffers();
  alDeleteSources(1, &source);
}

void Voice::Apply(const VoiceSettings& settings) {
  loop = settings.loop;
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, loop && !file->IsStreamed());
}

void Voice::Feed() {
  if (!stream) return;
  // Asked first: a source that runs dry after this would otherwise start again with buffers that it has played.
  const bool ranDry = SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
  DropPlayedBuffers();
  if (SourceValue(source, AL_BUFFERS_QUEUED) < kChunksAhead) QueueNextChunk();
  if (ranDry) alSourcePlay(source);
}

void Voice::Queue(std::span<const int16_t> samples) {
  if (samples.empty() || source == 0) return;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, file->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), file->sampleRate);
  alSourceQueueBuffers(source, 1, &buffer);
}

void Voice::QueueNextChunk() {
  size_t filled = stream->Read(chunk).size();
  if (filled < chunk.size() && loop) {
    stream->Seek(0);
    filled += stream->Read(std::span(chunk).subspan(filled)).size();
  }
  Queue(std::span(chunk).first(filled));
}

void Voice::DropPlayedBuffers() {
  for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

}  // namespace tambrel
