#pragma once

#include <cairo.h>

#include <memory>

#include "pack/svg/page.h"

namespace tambrel::pack {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The placement's document at its size, in premultiplied ARGB.
Surface Rasterise(const Placement& placement);

}  // namespace tambrel::pack
