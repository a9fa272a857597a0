#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pack/sound/samples.h"

namespace tambrel::pack {

inline constexpr int kFramesPerSecond = 30;

// Gives the picture at a moment: packed rows of native ARGB, good until the next call.
using FrameSource = std::function<const uint8_t*(float seconds)>;

// An MP4 file of H.264 and AAC. The sound is cut, or filled up with silence, to the movie's length.
std::string EncodeMp4(int width, int height, float seconds, const FrameSource& frameAt, const Samples& sound);

}  // namespace tambrel::pack
