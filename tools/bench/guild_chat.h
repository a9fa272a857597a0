#pragma once

namespace tambrel {

// In a process of its own, signed in to the driver's own server as a member of one of its guilds, whose room holds at
// least a hundred lines: the time from the tap on the lobby's chat button to the hundred rows shown, the room's answer
// included, and the dearest frame of it. Says whether it went through without a fault.
bool MeasureGuildChatApart();

}  // namespace tambrel
