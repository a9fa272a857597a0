#pragma once

namespace tambrel {

class Driver;

// Opens the practice menu's hurdle list from the home screen, and prints what its frames cost while the chosen stage's
// movie plays, through at least one turn of its loop.
void MeasurePracticeList(Driver& driver);

}  // namespace tambrel
