/*
 * Opens an OpenAL device, for the speakers or for mixing into memory, and makes its context
 * current. The class has no fields: the current context is the shared state by which IsOpen, Mix
 * and the destructor find the device.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/log.h"

namespace tambrel {
namespace {

// Pairs of name and value, ended by 0. The layout must agree with Mix, which passes 16-bit samples
// in stereo.
constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_SHORT_SOFT,
                                    ALC_FREQUENCY,
                                    AudioDevice::kMixRate,
                                    0};
// The game is flat: effects must not be filtered as if they stood in a room.
constexpr ALCint kSpeakerFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};

}  // namespace

AudioDevice::AudioDevice(Output output) {
  const bool inMemory = output == Output::Memory;
  ALCdevice* device = inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, inMemory ? kMemoryFormat : kSpeakerFormat) : nullptr;
  if (context) {
    alcMakeContextCurrent(context);
    return;
  }
  // The device may have opened although its context failed.
  if (device) alcCloseDevice(device);
  Log::Info("No sound device was found; playing without sound.");
}

AudioDevice::~AudioDevice() {
  ALCcontext* context = alcGetCurrentContext();
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  // The context must stop being current before it is destroyed, and the device is closed last.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

bool AudioDevice::IsOpen() { return alcGetCurrentContext() != nullptr; }

void AudioDevice::Mix(std::span<int16_t> buffer) {
  // Needs a device opened for Memory. The library counts frames of two samples, so 1024 samples
  // are 512 frames.
  alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), buffer.data(),
                       static_cast<ALCsizei>(buffer.size() / 2));
}

}  // namespace tambrel
