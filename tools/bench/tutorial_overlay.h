#pragma once

namespace tambrel {

// In a process of its own, signed in to the driver's own server as a player who has yet to see the lobby's lessons:
// the frames of the shop under the guide's overlay, from its first line through the card product's highlight to the
// arrow at the purchase button, with the guide, the typing and the highlights running, at 1280 by 720. Says whether
// it went through without a fault.
bool MeasureTutorialOverlayApart();

}  // namespace tambrel
