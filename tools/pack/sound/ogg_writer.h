#pragma once

#include <string>

#include "pack/sound/samples.h"

namespace tambrel::pack {

// An Ogg Vorbis file. The same samples always give the same bytes.
std::string EncodeOgg(const Samples& samples);

}  // namespace tambrel::pack
