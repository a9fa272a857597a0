/*
 * Makes textures from assets, picture files, pictures in memory or a bare size, and yields their
 * pixels. A fixed texture holds a source instead of decoded pixels: DecodePremultiplied runs it on
 * each call, multiplies colour by alpha and replaces a damaged picture with clear rows. An
 * updatable texture gathers its pixels in Update, along with the range of rows that changed.
 * Lookups by name all pass through Find, which shares textures by way of Assets.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"

namespace tambrel {
namespace {

// Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where plain
// division would give 50. The product is an int, so it cannot overflow.
uint8_t Premultiply(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

// Measured from the bytes at hand and read again from the archive whenever it is decoded, so that a compressed copy of
// every picture in use does not stay in memory.
TexturePtr FromArchive(std::string name, std::string_view bytes, std::shared_ptr<const Archive> archive) {
  // Only the size is needed now, since a texture must know its width and height before it is
  // decoded.
  const std::optional<Picture::Size> size = Picture::Measure(bytes);
  if (!size) return nullptr;
  return std::make_shared<Texture>(name, size->width, size->height, Texture::Kind::Fixed, Texture::Format::Rgba,
                                   [name, archive = std::move(archive)](int bandRows, const Picture::BandTaker& take) {
                                     std::optional<std::string> again;
                                     try {
                                       // A failed read becomes a false result, which
                                       // DecodePremultiplied treats like a damaged picture, so
                                       // drawing goes on.
                                       again = archive->Read(name);
                                     } catch (const ContentError&) {
                                       return false;
                                     }
                                     return again && Picture::DecodeInBands(*again, bandRows, take);
                                   });
}

}  // namespace

TexturePtr Texture::Load(std::string_view name) {
  // With the ending removed, "Noise.png" and "Noise" take the same path, and a quality mark can be
  // put before the ending.
  if (name.ends_with(".png")) name.remove_suffix(4);
  TexturePtr texture = Find(fmt::format("{}.png", name));
  if (!texture) texture = FindInQuality(name, {});
  if (!texture) ReportMissing("texture", name);
  return texture;
}

TexturePtr Texture::Find(std::string_view assetName) {
  Assets& assets = Assets::Current();
  return assets.Load<Texture>(assetName, [&](std::string bytes) {
    std::shared_ptr<const Archive> archive = assets.Find(assetName);
    // A picture from an archive can be read again, so its texture keeps the archive alive and lets
    // the bytes go. Any other keeps its bytes, still compressed.
    TexturePtr texture = archive ? FromArchive(std::string(assetName), bytes, std::move(archive))
                                 : FromFile(std::string(assetName), std::move(bytes));
    // Both makers give null when the bytes cannot be measured; the exception then names the asset.
    if (!texture) throw ContentError(assetName, 0, "not a picture");
    return texture;
  });
}

TexturePtr Texture::FindInQuality(std::string_view beforeMark, std::string_view afterMark) {
  const auto find = [&](Quality quality) {
    return Find(fmt::format("{}{}{}.png", beforeMark, QualityMark(quality), afterMark));
  };
  const Quality wanted = Assets::Current().GetQuality();
  if (TexturePtr texture = find(wanted)) return texture;
  return find(wanted == Quality::High ? Quality::Low : Quality::High);
}

TexturePtr Texture::FromFile(std::string name, std::string bytes) {
  const std::optional<Picture::Size> size = Picture::Measure(bytes);
  if (!size) return nullptr;
  return std::make_shared<Texture>(std::move(name), size->width, size->height, Kind::Fixed, Format::Rgba,
                                   [bytes = std::move(bytes)](int bandRows, const Picture::BandTaker& take) {
                                     return Picture::DecodeInBands(bytes, bandRows, take);
                                   });
}

TexturePtr Texture::FromPicture(std::string name, Picture picture) {
  // The size is read before the picture is moved into the source, as the order in which arguments
  // are evaluated is not fixed.
  const int width = picture.Width();
  const int height = picture.Height();
  // Copied a band at a time, since each is premultiplied in place.
  return std::make_shared<Texture>(std::move(name), width, height, Kind::Fixed, Format::Rgba,
                                   [picture = std::move(picture)](int bandRows, const Picture::BandTaker& take) {
                                     for (int first = 0; first < picture.Height(); first += bandRows) {
                                       // Ten rows in bands of 4 come as 4, 4 and 2. The source may
                                       // run many times, and working on copies keeps the picture
                                       // from being multiplied by alpha twice. A band of 0 rows
                                       // would never end the loop; DecodePremultiplied asks for at
                                       // least 1.
                                       Picture band(picture.Width(), std::min(bandRows, picture.Height() - first));
                                       std::copy_n(&picture.At(0, first),
                                                   static_cast<size_t>(band.Width()) * band.Height(), band.Data());
                                       take(first, band);
                                     }
                                     return true;
                                   });
}

TexturePtr Texture::Updatable(std::string name, int width, int height, Format format) {
  return std::make_shared<Texture>(std::move(name), width, height, Kind::Updatable, format, nullptr);
}

TexturePtr Texture::Target(int width, int height) {
  return std::make_shared<Texture>("render target", width, height, Kind::Target, Format::Rgba, nullptr);
}

Texture::Texture(std::string name, int width, int height, Kind kind, Format format, Source source)
    : name(std::move(name)), width(width), height(height), kind(kind), format(format), source(std::move(source)) {
  if (!Picture::IsAllowedSize(width, height)) {
    // The member is named through `this` because the parameter of that name has already been moved
    // from.
    throw std::invalid_argument(fmt::format("the texture \"{}\" cannot be {} by {}", this->name, width, height));
  }
}

void Texture::Update(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> block) {
  if (blockWidth <= 0 || blockHeight <= 0) return;
  const size_t rowBytes = static_cast<size_t>(blockWidth) * BytesPerPixel();
  // Comparing with what is left of the width and height, instead of adding to x and y, avoids
  // overflow for large arguments.
  const bool inside = x >= 0 && y >= 0 && blockWidth <= width - x && blockHeight <= height - y;
  if (kind != Kind::Updatable || !inside || block.size() < rowBytes * blockHeight) {
    throw std::invalid_argument(fmt::format("the texture \"{}\" cannot take this block", name));
  }
  // All rows from the top down to the block's last are counted at full width: a block of 6 rows at
  // y = 10 in an Rgba texture 256 wide needs 16 * 256 * 4 = 16384 bytes. Growing fills the new
  // rows with zeros, which are transparent.
  const size_t rowsBelow = static_cast<size_t>(y + blockHeight) * width * BytesPerPixel();
  if (pixels.size() < rowsBelow) pixels.resize(rowsBelow);
  for (size_t row = 0; row < static_cast<size_t>(blockHeight); ++row) {
    std::ranges::copy(block.subspan(row * rowBytes, rowBytes), &pixels[((y + row) * width + x) * BytesPerPixel()]);
  }
  // Equal ends mean that no row has changed, so the range starts at this block. From 0 and 0,
  // blocks on rows 10 to 15 and then 4 to 5 give 4 and 16, the end being one past the last row.
  firstChangedRow = firstChangedRow == endChangedRow ? y : std::min(firstChangedRow, y);
  endChangedRow = std::max(endChangedRow, y + blockHeight);
}

void Texture::DecodePremultiplied(int bandRows, const Picture::BandTaker& take) const {
  bandRows = std::max(bandRows, 1);
  int endRow = 0;
  const bool whole = source(bandRows, [&](int firstRow, Picture& band) {
    // Bands must follow one another from the top at full width. One that does not fit is dropped
    // and `endRow` stays behind, so the check after decoding finds the picture incomplete even if
    // the source reported success.
    if (firstRow != endRow || band.Width() != width || band.Height() > height - firstRow) return;
    Pixel* const end = band.Data() + static_cast<size_t>(width) * band.Height();
    for (Pixel* pixel = band.Data(); pixel != end; ++pixel) {
      const uint8_t alpha = pixel->a;
      // Full alpha would leave the colour as it is, so opaque pixels need no work.
      if (alpha == 255) continue;
      *pixel = {Premultiply(pixel->r, alpha), Premultiply(pixel->g, alpha), Premultiply(pixel->b, alpha), alpha};
    }
    take(firstRow, band);
    endRow += band.Height();
  });
  if (whole && endRow == height) return;
  Log::Warning("The picture \"{}\" is damaged.", name);
  for (int first = 0; first < height; first += bandRows) {
    Picture clear(width, std::min(bandRows, height - first));
    take(first, clear);
  }
}

bool ParseField(std::string_view text, TexturePtr& texture) {
  texture = text.empty() ? nullptr : Texture::Load(text);
  // An empty text succeeds with null; a name that finds no texture fails.
  return texture || text.empty();
}

}  // namespace tambrel
