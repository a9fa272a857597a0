#pragma once

#include "pack/plan.h"

namespace tambrel::pack {

// Plans the sprite collections, textures and movies of the SVG files.
void PlanPictures(const Sources& sources, Plan& plan);

}  // namespace tambrel::pack
