#pragma once

namespace tambrel {

class Driver;

// Deals ten cards onto the card table in the lobby, and prints what its frames cost until all lie on the table.
void MeasureCardTable(Driver& driver);

}  // namespace tambrel
