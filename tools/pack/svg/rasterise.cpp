/*
 * Renders one SVG document with librsvg into a new cairo image surface of the placement's pixel
 * size, and throws a ContentError at the placement's file and line if parsing or drawing fails.
 */
#include "pack/svg/rasterise.h"

#include <librsvg/rsvg.h>

#include "engine/base/fault.h"

namespace tambrel::pack {

Surface Rasterise(const Placement& placement) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, placement.width, placement.height),
                  &cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(placement.width), static_cast<double>(placement.height)};

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(placement.document.data()), placement.document.size(),
                                &error),
      &g_object_unref);
  // A failed parse stops here before the render call, so at most one call fills `error`.
  if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
    throw ContentError(placement.file, placement.line, error ? error->message : "cannot be drawn");
  }
  // Finishes pending drawing, so that the pixel memory can be read directly.
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace tambrel::pack
