#pragma once

namespace tambrel {

// In a process of its own, signed in to the driver's own server with thirty friends, the NPC friends and the own
// entry: the time from the tap on the menu's friends button to the ranking's rows, the server's answer included; then
// the frames of the ranking while a finger drags it to its end and back. Says whether it went through without a fault.
bool MeasureFriendsPopupApart();

}  // namespace tambrel
