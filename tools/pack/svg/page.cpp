/*
 * Draws a page by rasterising each of its placements straight into one picture and encoding that
 * as PNG. Recipe describes the same page as text, so that a page with an unchanged recipe need not
 * be drawn again. Drawing relies on placements that lie on the page with room for the padding
 * around them.
 */
#include "pack/svg/page.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "engine/assets/picture.h"
#include "pack/svg/rasterise.h"

namespace tambrel::pack {
namespace {

// Raise it when the same page would be drawn differently, so that cached pictures are not taken.
constexpr int kRevision = 1;

// From the rasteriser's premultiplied ARGB.
Pixel Straighten(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Divides the alpha out again, rounding to nearest: a channel of 64 at alpha 128 becomes 128.
    // Premultiplied channels are no greater than alpha, so the result stays within 255.
    return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void Draw(const Placement& placement, int padding, Picture& picture) {
  const Surface surface = Rasterise(placement);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // Rows above and below the placement repeat its first and last row, and the fills at the end
  // extend each row sideways, corners included. Neighbouring sprites then do not bleed in when the
  // texture is filtered.
  for (int y = -padding; y < placement.height + padding; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(
        data + static_cast<ptrdiff_t>(std::clamp(y, 0, placement.height - 1)) * stride);
    Pixel* row = &picture.At(placement.x, placement.y + y);
    std::transform(from, from + placement.width, row, &Straighten);
    std::fill_n(row - padding, padding, row[0]);
    std::fill_n(row + placement.width, padding, row[placement.width - 1]);
  }
}

}  // namespace

Page Page::Halved() const {
  Page half{width / 2, height / 2, padding / 2, placements};
  // The documents stay as they are, so the half is drawn afresh from the vectors instead of being
  // shrunk from pixels.
  for (Placement& placement : half.placements) {
    for (int* length : {&placement.x, &placement.y, &placement.width, &placement.height}) *length /= 2;
  }
  return half;
}

std::string Page::Recipe() const {
  // The version of librsvg is included because another one may draw differently. A placement's
  // file and line are left out, as they serve error messages and do not change the pixels.
  std::string recipe = fmt::format("page {} {} {} {} {}\n", kRevision, LIBRSVG_VERSION, width, height, padding);
  for (const Placement& each : placements) {
    recipe += fmt::format("{} {} {} {} {}\n", each.x, each.y, each.width, each.height, each.document);
  }
  return recipe;
}

std::string Page::DrawPng() const {
  Picture picture(width, height);
  for (const Placement& placement : placements) Draw(placement, padding, picture);
  return picture.EncodePng();
}

}  // namespace tambrel::pack
