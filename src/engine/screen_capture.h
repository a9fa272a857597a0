#pragma once

#include <optional>

#include "engine/assets/picture.h"

namespace tambrel {

// The world as it stands, drawn by the application that runs it; nothing in a world that has none.
std::optional<Picture> CaptureScreen();

}  // namespace tambrel
