#pragma once

namespace tambrel {

class Driver;

// Twenty dialogues told in the lobby, and then the first episode stage's run under its start dialogue. From the lobby;
// it ends in the run.
void MeasureDialogues(Driver& driver);

}  // namespace tambrel
