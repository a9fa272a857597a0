#pragma once

#include "pack/plan.h"
#include "pack/svg/sheet.h"

namespace tambrel::pack {

// Plans the movie of a sheet "X.movie.svg", whose symbols are its layers. Its sound must have been planned.
void PlanMovie(const Source& source, const Sheet& sheet, Plan& plan);

}  // namespace tambrel::pack
