/*
 * Blends one picture into another on the CPU, pixel by pixel, with the cover's alpha as its
 * weight. MixTexture repeats the cover across the width and lays it along both the top and the
 * bottom edge.
 */
#include <algorithm>

#include "engine/assets/picture.h"
#include "run/stage/game_background.h"

namespace tambrel {
namespace {

Color ColorOf(Pixel pixel) { return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a); }

Pixel PixelOf(Color color) {
  const auto byte = [](float channel) { return Saturate<uint8_t>(RoundToInt(channel * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

// With a cover alpha of 0.25, a channel of 0.8 under 0.4 becomes 0.7. The result is opaque.
Color GameBackground::GetMixColor(Color background, Color cover) {
  return Lerp(background, cover, cover.a).WithAlpha(1);
}

Color GameBackground::GetMixColorWithHue(Color background, Color cover, Color hue) {
  // Hue's own alpha is replaced by 1, so it tints the cover without changing its weight.
  return GetMixColor(background, cover * hue.WithAlpha(1));
}

void GameBackground::MixTexture(Picture& main, const Picture& sub) const {
  for (int row = 0; row < std::min(sub.Height(), main.Height()); ++row) {
    for (int x = 0; x < main.Width(); ++x) {
      // Rows count from the bottom of `sub`, and from both edges of `main`.
      const Color cover = ColorOf(sub.At(x % sub.Width(), sub.Height() - 1 - row));
      for (const int y : {row, main.Height() - 1 - row}) {
        main.At(x, y) = PixelOf(GetMixColorWithHue(ColorOf(main.At(x, y)), cover, subMixColor));
      }
    }
  }
}

}  // namespace tambrel
