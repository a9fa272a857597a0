#include "engine/render/gl/textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/uploads.h"
#include "engine/scene/scenes.h"

namespace tambrel {
namespace {

// Whole, half and quarter size: as far as the padding of an atlas keeps its sprites apart.
constexpr int kMaxLevels = std::bit_width(unsigned{Atlas::kPadding});
static_assert(kMaxLevels == GlTextures::kSmallestLevel + 1);

// Frames without a draw after which a picture's pixels give way to the next picture decoded.
constexpr uint64_t kIdleFrames = 120;

// Rows of a picture decoded and uploaded at a time, so that a large one never lies whole in memory.
constexpr size_t kBandBytes = size_t{1} << 20;

GLenum LayoutOf(const Texture& texture) { return texture.GetFormat() == Texture::Format::Rgba ? GL_RGBA : GL_RED; }

// A fixed picture gets its half and quarter sizes only once it is drawn small: many never are, and they would add a
// third.
int LevelCount(const Texture& texture, GlTextures::Levels levels) {
  if (texture.GetKind() != Texture::Kind::Fixed || levels == GlTextures::Levels::Largest) return 1;
  const unsigned side = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
  return std::min(kMaxLevels, static_cast<int>(std::bit_width(side)));
}

// The largest size that a fixed picture is held from: the one asked for, if the picture has that many.
int FirstLevel(const Texture& texture, int finestLevel) {
  if (texture.GetKind() != Texture::Kind::Fixed) return 0;
  const int levelCount = LevelCount(texture, GlTextures::Levels::All);
  int level = std::clamp(finestLevel, 0, levelCount - 1);
  while (level > 0 && ((texture.Width() >> level) == 0 || (texture.Height() >> level) == 0)) --level;
  return level;
}

// Each pixel the mean of a square of four, as the driver makes the smaller sizes; an odd last row or column is left
// out, as it is from them.
Picture Halve(const Picture& band) {
  Picture half(band.Width() / 2, band.Height() / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      const Pixel& a = band.At(2 * x, 2 * y);
      const Pixel& b = band.At(2 * x + 1, 2 * y);
      const Pixel& c = band.At(2 * x, 2 * y + 1);
      const Pixel& d = band.At(2 * x + 1, 2 * y + 1);
      const auto mean = [](int p, int q, int r, int s) { return static_cast<uint8_t>((p + q + r + s + 2) / 4); };
      half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                       mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

TexturePtr MakeWhite() {
  TexturePtr white = Texture::Updatable("white", 1, 1);
  white->Update(0, 0, 1, 1, std::array<uint8_t, 4>{255, 255, 255, 255});
  return white;
}

// Process-wide, since contexts and textures outlive worlds. Only the thread that draws touches it.
struct HeldEntry {
  GlTextures::Held held;
  Texture* texture = nullptr;
};

std::list<HeldEntry>& HeldList() {
  static std::list<HeldEntry> held;
  return held;
}

size_t& HeldSum() {
  static size_t sum = 0;
  return sum;
}

// Null until some report asks for them.
std::unique_ptr<std::vector<GlTextures::Decoded>>& DecodeRecord() {
  static std::unique_ptr<std::vector<GlTextures::Decoded>> record;
  return record;
}

GlTextures::Held Describe(const Texture& texture, int levelCount, int firstLevel) {
  GlTextures::Held held{.name = texture.Name(),
                        .width = texture.Width(),
                        .height = texture.Height(),
                        .kind = texture.GetKind(),
                        .format = texture.GetFormat(),
                        .firstLevel = firstLevel,
                        .levels = levelCount - firstLevel};
  for (int level = firstLevel; level < levelCount; ++level) {
    held.bytes += static_cast<size_t>(std::max(1, texture.Width() >> level)) * std::max(1, texture.Height() >> level) *
                  texture.BytesPerPixel();
  }
  return held;
}

}  // namespace

struct GlTextures::Copy final : Texture::DeviceCopy {
  ~Copy() override {
    if (entry) {
      HeldSum() -= (*entry)->held.bytes;
      HeldList().erase(*entry);
    }
    if (contextLife.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
  }

  std::weak_ptr<const bool> contextLife;
  GLuint name = 0;
  GLuint framebuffer = 0;
  std::optional<Texture::Wrap> wrap;
  std::optional<Levels> levels;
  // Counted from the whole size, as is firstLevel: the size that the largest level held has.
  int levelCount = 1;
  int firstLevel = 0;
  bool opaque = false;
  // The frame on which it was last bound, and whether it was drawn since it was last prepared.
  uint64_t lastUse = 0;
  bool isDrawn = false;
  std::optional<std::list<HeldEntry>::iterator> entry;
};

std::vector<GlTextures::Held> GlTextures::AllHeld() {
  std::vector<Held> all;
  for (const HeldEntry& entry : HeldList()) all.push_back(entry.held);
  return all;
}

size_t GlTextures::HeldBytes() { return HeldSum(); }

void GlTextures::KeepDecodes() {
  if (!DecodeRecord()) DecodeRecord() = std::make_unique<std::vector<Decoded>>();
}

std::vector<GlTextures::Decoded> GlTextures::TakeDecodes() {
  return DecodeRecord() ? std::exchange(*DecodeRecord(), {}) : std::vector<Decoded>{};
}

bool GlTextures::Bind(Texture* texture, int unit, Levels levels, int finestLevel, Levels held) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture && !white) white = MakeWhite();
  Texture& bound = texture ? *texture : *white;
  if (levels == Levels::All) held = Levels::All;
  Copy* copy = &BindCopy(bound, held, finestLevel);
  if (copy->levelCount < LevelCount(bound, held)) {
    // Decoded again with room for the smaller sizes. Copying the old storage into the new one would hold a large page
    // twice over for a moment, which is what sets the peak of a session.
    const int firstLevel = copy->firstLevel;
    bound.deviceCopy.reset();
    copy = &BindCopy(bound, Levels::All, firstLevel);
  }
  if (std::exchange(copy->levels, levels) != levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels == Levels::All ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  return texture ? copy->opaque : true;
}

void GlTextures::WillDraw(const Texture* texture) {
  auto* copy = texture ? static_cast<Copy*>(texture->deviceCopy.get()) : nullptr;
  if (copy) copy->lastUse = frame;
}

uint32_t GlTextures::Framebuffer(Texture& target) {
  Copy& copy = BindCopy(target);
  if (copy.framebuffer == 0) {
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
  return copy.framebuffer;
}

GlTextures::Copy& GlTextures::BindCopy(Texture& texture, Levels levels, int finestLevel) {
  auto* copy = static_cast<Copy*>(texture.deviceCopy.get());
  const int firstLevel = FirstLevel(texture, finestLevel);
  if (copy && !copy->contextLife.expired() && copy->firstLevel <= firstLevel) {
    glBindTexture(GL_TEXTURE_2D, copy->name);
  } else {
    // One that was held from a smaller size is read again at a larger one for a draw that shows it larger; the draws
    // that showed it small still need its smaller sizes, and leaving them out would decode it a third time.
    const bool wasSmall = copy && !copy->contextLife.expired() && copy->levelCount > 1;
    if (wasSmall) levels = Levels::All;
    if (texture.kind == Texture::Kind::Fixed) GiveBackIdle();
    texture.deviceCopy = std::make_unique<Copy>();
    copy = static_cast<Copy*>(texture.deviceCopy.get());
    copy->contextLife = contextLife;
    glGenTextures(1, &copy->name);
    glBindTexture(GL_TEXTURE_2D, copy->name);
    // Held from a smaller size, it is drawn small, so it has the smaller ones at once.
    copy->firstLevel = firstLevel;
    copy->levelCount = LevelCount(texture, firstLevel > 0 ? Levels::All : levels);
    const auto start = std::chrono::steady_clock::now();
    copy->opaque = Allocate(texture, copy->levelCount, firstLevel);
    copy->entry = HeldList().insert(HeldList().end(), {Describe(texture, copy->levelCount, firstLevel), &texture});
    if (DecodeRecord() && texture.kind == Texture::Kind::Fixed) {
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      DecodeRecord()->push_back({(*copy->entry)->held, took.count()});
    }
    HeldSum() += (*copy->entry)->held.bytes;
    texture.firstChangedRow = 0;
    texture.endChangedRow = texture.kind == Texture::Kind::Updatable ? texture.height : 0;
  }
  copy->lastUse = frame;
  // One prepared again waits for its next draw, as a new one does: a screen may have shown it before it went unseen.
  copy->isDrawn = !isPreparing;
  for (const auto& change : std::exchange(texture.putOffChanges, {})) change(texture);
  if (texture.firstChangedRow != texture.endChangedRow) UploadChanges(texture);
  ApplyWrap(texture, *copy);
  return *copy;
}

void GlTextures::BeginFrame() {
  ++frame;
  if (const int loads = Scenes::LoadCount(); loads != sceneLoads) {
    sceneLoads = loads;
    GiveBackUndrawn();
    sceneStart = frame;
  }
  if (const auto next = Uploads::TakeNext()) {
    const auto& [texture, sizes] = *next;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    using Sizes = Uploads::Sizes;
    isPreparing = true;
    Bind(texture.get(), 0, sizes == Sizes::Whole ? Levels::Largest : Levels::All,
         sizes == Sizes::Quarter ? kSmallestLevel
         : sizes == Sizes::Half  ? 1
                                 : 0);
    isPreparing = false;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  }
}

// A picture that the scene which ended never drew is seldom what the next one draws: the pages of a lobby's screens
// are not those of a run. Holding them on would add them to the next scene's own, and that sum sets the peak of a
// session. One that the new scene draws after all is decoded again then, as at its first draw.
void GlTextures::GiveBackUndrawn() {
  for (auto entry = HeldList().begin(); entry != HeldList().end();) {
    Texture& texture = *entry->texture;
    ++entry;
    const auto* copy = static_cast<const Copy*>(texture.deviceCopy.get());
    if (texture.GetKind() != Texture::Kind::Fixed || !copy || copy->contextLife.lock() != contextLife) continue;
    if (copy->lastUse < sceneStart) texture.ReleaseDeviceCopy();
  }
}

// Before a picture is decoded, those that have not been drawn for a while make room for it: a run's pages under the
// screen of its result, or the loading screen's once it is gone. One that was prepared and not yet drawn waits for
// its draw, and one that is drawn again is decoded again then.
void GlTextures::GiveBackIdle() {
  for (auto entry = HeldList().begin(); entry != HeldList().end();) {
    Texture& texture = *entry->texture;
    ++entry;
    const auto* copy = static_cast<const Copy*>(texture.deviceCopy.get());
    if (texture.GetKind() != Texture::Kind::Fixed || !copy || copy->contextLife.lock() != contextLife) continue;
    if (copy->isDrawn && copy->lastUse + kIdleFrames < frame) texture.ReleaseDeviceCopy();
  }
}

void GlTextures::ApplyWrap(const Texture& texture, Copy& copy) {
  if (copy.wrap == texture.wrap) return;
  copy.wrap = texture.wrap;
  const GLint mode = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

bool GlTextures::Allocate(const Texture& texture, int levelCount, int firstLevel) {
  const int width = texture.width >> firstLevel;
  const int height = texture.height >> firstLevel;
  glTexStorage2D(GL_TEXTURE_2D, levelCount - firstLevel, LayoutOf(texture) == GL_RGBA ? GL_RGBA8 : GL_R8, width,
                 height);
  if (texture.kind != Texture::Kind::Fixed) return false;
  bool opaque = true;
  // Whole squares of the smaller size in each band.
  const int square = 1 << firstLevel;
  const size_t rowsInBand = std::max<size_t>(1, kBandBytes / (texture.width * sizeof(Pixel)));
  const int bandRows = static_cast<int>((rowsInBand + square - 1) / square * square);
  texture.DecodePremultiplied(bandRows, [&](int firstRow, Picture& band) {
    const std::span pixels(band.Data(), static_cast<size_t>(texture.width) * band.Height());
    opaque = opaque && std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    if (firstLevel == 0) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, band.Height(), GL_RGBA, GL_UNSIGNED_BYTE, band.Data());
      return;
    }
    Picture small = Halve(band);
    for (int level = 1; level < firstLevel; ++level) small = Halve(small);
    const int rows = std::min(small.Height(), height - (firstRow >> firstLevel));
    if (rows <= 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow >> firstLevel, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, small.Data());
  });
  if (levelCount - firstLevel > 1) glGenerateMipmap(GL_TEXTURE_2D);
  return opaque;
}

void GlTextures::UploadChanges(Texture& texture) {
  const size_t rowBytes = static_cast<size_t>(texture.width) * texture.BytesPerPixel();
  const int heldRows = static_cast<int>(texture.pixels.size() / rowBytes);
  const int first = texture.firstChangedRow;
  const int end = texture.endChangedRow;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (const int endHeld = std::min(end, heldRows); first < endHeld) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width, endHeld - first, LayoutOf(texture), GL_UNSIGNED_BYTE,
                    &texture.pixels[first * rowBytes]);
  }
  // The rows that are not held yet are transparent. Only a new copy asks for them, so the band is made seldom.
  const int rowsInBand = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
  std::vector<uint8_t> clear;
  for (int row = std::max(first, heldRows); row < end; row += rowsInBand) {
    const int rows = std::min(rowsInBand, end - row);
    clear.resize(rows * rowBytes);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.width, rows, LayoutOf(texture), GL_UNSIGNED_BYTE, clear.data());
  }
  texture.firstChangedRow = texture.endChangedRow = 0;
}

}  // namespace tambrel
