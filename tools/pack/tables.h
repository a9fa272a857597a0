#pragma once

#include "pack/plan.h"

namespace tambrel::pack {

// Makes a data table of each *.table file and the *.rows files of the same name.
void PlanTables(const Sources& sources, Plan& plan);

}  // namespace tambrel::pack
