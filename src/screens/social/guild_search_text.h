#pragma once

#include <string_view>

#include "engine/scene/callback.h"

namespace tambrel {

// Whether a guild search may be sent: it holds only what a name may. Otherwise a popup names the characters that may
// not be typed, and its OK runs `onConfirm`.
bool AcceptGuildSearchText(std::string_view text, Callback<> onConfirm);

}  // namespace tambrel
