#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

// A pixel whose colour is not multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, the top row first.
class Picture {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;

  struct Size {
    int width, height;
  };

  static bool IsAllowedSize(std::int64_t width, std::int64_t height);

  // Reads PNG or JPEG, whoever made it. Nothing when it is neither, is damaged, or is too large.
  static std::optional<Picture> Decode(std::string_view bytes);
  // The size that Decode would give. Of a PNG it reads only the header.
  static std::optional<Size> Measure(std::string_view bytes);
  // Gives the pixels that Decode would, a band of at most `bandRows` rows at a time, top first, so that a large
  // picture is never whole in memory: `take(firstRow, band)`. False, perhaps after some bands, where Decode gives
  // nothing.
  using BandTaker = std::function<void(int firstRow, Picture& band)>;
  static bool DecodeInBands(std::string_view bytes, int bandRows, const BandTaker& take);

  Picture() = default;
  // Transparent throughout.
  Picture(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }
  Pixel& At(int x, int y) { return pixels[Offset(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[Offset(x, y)]; }

  void FlipVertically();
  std::string EncodePng() const;

 private:
  // Counted in std::size_t, so that a large picture does not overflow an int.
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace tambrel
