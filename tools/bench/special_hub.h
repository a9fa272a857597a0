#pragma once

namespace tambrel {

class Driver;

// Opens the special modes' hub from the home screen, and prints what its frames cost until its cards have turned.
void MeasureSpecialHub(Driver& driver);

}  // namespace tambrel
