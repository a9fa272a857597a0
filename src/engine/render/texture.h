#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/base/math.h"

namespace tambrel {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture that can be drawn. It needs no graphics context until it is first drawn.
// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
 public:
  enum class Format {
    Rgba,      // Four bytes a pixel, colour premultiplied by alpha.
    Distance,  // One byte a pixel: a distance field, drawn white where it exceeds the edge (DrawList::SetEdge).
  };
  // The texels over which a distance field climbs from 0 to 1.
  static constexpr int kDistanceRange = 32;
  enum class Wrap { Clamp, Repeat };
  enum class Kind { Fixed, Updatable, Target };

  // What a device keeps for a texture.
  struct DeviceCopy {
    virtual ~DeviceCopy() = default;
  };

  // The picture asset of that name (with or without its quality mark and ".png"), shared by all who ask for it.
  // A missing one is reported and gives null.
  static TexturePtr Load(std::string_view name);
  // As Load, by the asset's whole name and without the report.
  static TexturePtr Find(std::string_view assetName);
  // As Find, with the current quality's mark in the name or, failing that, the other's.
  static TexturePtr FindInQuality(std::string_view beforeMark, std::string_view afterMark);
  // From the bytes of a picture file, which are decoded when first drawn. Null if they are no picture.
  static TexturePtr FromFile(std::string name, std::string bytes);
  static TexturePtr FromPicture(std::string name, Picture picture);
  // Starts transparent and is changed by Update.
  static TexturePtr Updatable(std::string name, int width, int height, Format format = Format::Rgba);
  // For a camera to draw into.
  static TexturePtr Target(int width, int height);

  // Gives the pixels of a fixed texture in bands, as Picture::DecodeInBands does.
  using Source = std::function<bool(int bandRows, const Picture::BandTaker& take)>;

  Texture(std::string name, int width, int height, Kind kind, Format format, Source source);

  const std::string& Name() const { return name; }
  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }
  Kind GetKind() const { return kind; }
  Format GetFormat() const { return format; }
  int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

  // Replaces a block of an updatable texture with tightly packed rows, top first, in the texture's format.
  void Update(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> block);
  // Puts off a slow change until a device next needs the texture: for ever, in a run that rasterises nothing.
  void UpdateWhenDrawn(std::function<void(Texture&)> change) { putOffChanges.push_back(std::move(change)); }
  // Frees a fixed texture's decoded pixels. They are made anew when it is next drawn.
  void ReleaseDeviceCopy() { deviceCopy.reset(); }

  Wrap wrap = Wrap::Clamp;

 private:
  friend class GlTextures;

  // The pixels of a fixed texture, in bands of rows, top first. They are made anew by each call and not kept. A
  // damaged picture is reported and then comes as transparent rows, all or the rest.
  void DecodePremultiplied(int bandRows, const Picture::BandTaker& take) const;

  std::string name;
  int width;
  int height;
  Kind kind;
  Format format;
  Source source;
  // Of an updatable texture, down to the lowest row that was ever changed: those below are transparent, and a page that
  // is filled from the top, such as one of glyphs, holds no more than it has used.
  std::vector<uint8_t> pixels;
  std::vector<std::function<void(Texture&)>> putOffChanges;
  int firstChangedRow = 0;
  int endChangedRow = 0;
  std::unique_ptr<DeviceCopy> deviceCopy;
};

// In a template it is written as its name, or left empty for none.
bool ParseField(std::string_view text, TexturePtr& texture);

}  // namespace tambrel
