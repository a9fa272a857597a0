#pragma once

#include <vector>

#include "pack/plan.h"

namespace tambrel::pack {

// Reads the templates, rigs and clips of a finished plan, and notes each that is malformed or names something that
// is not there.
void CheckReferences(const std::vector<Source>& sources, Plan& plan);

}  // namespace tambrel::pack
