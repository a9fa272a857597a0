#pragma once

namespace tambrel {

// Plays a session as a player has it, every frame drawn: title, lobby, the championship's Start and the run it opens,
// five short runs in worlds of their own with their results, the options in both languages, and back to the lobby.
// Prints how long the Start took to hand the runner over, by phase, and the session's peak of resident memory.
void MeasureSession();

// Measures the session in a process of its own, so that its memory and that of the rest of the bench stay apart.
// Called before this process has started anything. Says whether the session went through without a fault.
bool MeasureSessionApart();

}  // namespace tambrel
