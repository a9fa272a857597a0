#pragma once

namespace tambrel {

// How long a panel's parts take to fly in, and how long those of the three special modes wait first.
inline constexpr float kEntrySeconds = 0.25f;
inline constexpr float kModeEntryDelay = 0.5f;

}  // namespace tambrel
