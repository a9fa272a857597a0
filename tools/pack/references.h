#pragma once

#include <vector>

#include "pack/plan.h"

namespace tambrel::pack {

// Reads the templates, rigs and clips of a finished plan, and notes each that is malformed or names something that
// is not there. In templates only names that are written out can be followed: parameters, fields and events need the
// game's components, and are left to the test that loads every template.
void CheckReferences(const std::vector<Source>& sources, Plan& plan);

}  // namespace tambrel::pack
