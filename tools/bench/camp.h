#pragma once

namespace tambrel {

// In a process of its own, signed in to the driver's own server: the time from the home screen's camp button to the
// last preview of its first tab, and the frames of the pets' ring of fifteen, blurred and reflected, while a finger
// turns it and flings it at 1280 by 720. Called before this process has started anything. Says whether it went
// through without a fault.
bool MeasureCampApart();

}  // namespace tambrel
