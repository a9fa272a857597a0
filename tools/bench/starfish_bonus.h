#pragma once

namespace tambrel {

// Plays the starfish's bonus stage on its own maps, in a process of its own, and measures the frames of its second
// bonus phase, once the first has warmed the pools of mini monsters, rewards and bubbles: from the phase's start until
// it hands over to the next spin. The runner fires a shot every half second. Says whether it went through without a
// fault.
bool MeasureStarfishBonusApart();

}  // namespace tambrel
