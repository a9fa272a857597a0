#pragma once

#include "pack/plan.h"

namespace tambrel::pack {

// Plans the sprite collections and textures of the SVG files.
void PlanPictures(const Sources& sources, Plan& plan);

}  // namespace tambrel::pack
