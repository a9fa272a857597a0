#pragma once

#include "pack/plan.h"

namespace tambrel::pack {

// Turns the *.maps files into the client's map texts (bundle "map") and group maps (bundle "gmap").
void PlanMaps(const Sources& sources, Plan& plan);

}  // namespace tambrel::pack
