#include "engine/render/gl/textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/atlas.h"

namespace tambrel {
namespace {

// Whole, half and quarter size: as far as the padding of an atlas keeps its sprites apart.
constexpr int kMaxLevels = std::bit_width(unsigned{Atlas::kPadding});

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

TexturePtr MakeWhite() {
  TexturePtr white = Texture::Updatable("white", 1, 1);
  white->Update(0, 0, 1, 1, std::array<uint8_t, 4>{255, 255, 255, 255});
  return white;
}

}  // namespace

struct GlTextures::Copy final : Texture::DeviceCopy {
  ~Copy() override {
    if (contextLife.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
  }

  std::weak_ptr<const bool> contextLife;
  GLuint name = 0;
  GLuint framebuffer = 0;
  std::optional<Texture::Wrap> wrap;
  std::optional<Levels> levels;
  int levelCount = 1;
  bool opaque = false;
};

bool GlTextures::Bind(Texture* texture, int unit, Levels levels) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture && !white) white = MakeWhite();
  Texture& bound = texture ? *texture : *white;
  Copy& copy = BindCopy(bound, levels);
  if (const int levelCount = LevelCount(bound, levels); copy.levelCount < levelCount) {
    AddLevels(bound, copy, levelCount);
  }
  if (std::exchange(copy.levels, levels) != levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels == Levels::All ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  return texture ? copy.opaque : true;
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

GlTextures::Copy& GlTextures::BindCopy(Texture& texture, Levels levels) {
  auto* copy = static_cast<Copy*>(texture.deviceCopy.get());
  if (copy && !copy->contextLife.expired()) {
    glBindTexture(GL_TEXTURE_2D, copy->name);
  } else {
    texture.deviceCopy = std::make_unique<Copy>();
    copy = static_cast<Copy*>(texture.deviceCopy.get());
    copy->contextLife = contextLife;
    glGenTextures(1, &copy->name);
    glBindTexture(GL_TEXTURE_2D, copy->name);
    copy->levelCount = LevelCount(texture, levels);
    copy->opaque = Allocate(texture, copy->levelCount);
    texture.firstChangedRow = 0;
    texture.endChangedRow = texture.kind == Texture::Kind::Updatable ? texture.height : 0;
  }
  for (const auto& change : std::exchange(texture.putOffChanges, {})) change(texture);
  if (texture.firstChangedRow != texture.endChangedRow) UploadChanges(texture);
  ApplyWrap(texture, *copy);
  return *copy;
}

void GlTextures::ApplyWrap(const Texture& texture, Copy& copy) {
  if (copy.wrap == texture.wrap) return;
  copy.wrap = texture.wrap;
  const GLint mode = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

bool GlTextures::Allocate(const Texture& texture, int levelCount) {
  glTexStorage2D(GL_TEXTURE_2D, levelCount, LayoutOf(texture) == GL_RGBA ? GL_RGBA8 : GL_R8, texture.width,
                 texture.height);
  if (texture.kind != Texture::Kind::Fixed) return false;
  bool opaque = true;
  const int bandRows = static_cast<int>(std::max<size_t>(1, kBandBytes / (texture.width * sizeof(Pixel))));
  texture.DecodePremultiplied(bandRows, [&](int firstRow, Picture& band) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width, band.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    band.Data());
    const std::span pixels(band.Data(), static_cast<size_t>(texture.width) * band.Height());
    opaque = opaque && std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
  });
  if (levelCount > 1) glGenerateMipmap(GL_TEXTURE_2D);
  return opaque;
}

// Moves the largest level into new storage that has room for the smaller ones, and makes them.
void GlTextures::AddLevels(const Texture& texture, Copy& copy, int levelCount) {
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  GLuint larger = 0;
  glGenTextures(1, &larger);
  glBindTexture(GL_TEXTURE_2D, larger);
  glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, texture.width, texture.height);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.width, texture.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glDeleteFramebuffers(1, &source);
  glDeleteTextures(1, &copy.name);
  glGenerateMipmap(GL_TEXTURE_2D);
  copy.name = larger;
  copy.levelCount = levelCount;
  copy.levels.reset();
  copy.wrap.reset();
  ApplyWrap(texture, copy);
}

void GlTextures::UploadChanges(Texture& texture) {
  const size_t rowBytes = static_cast<size_t>(texture.width) * texture.BytesPerPixel();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.firstChangedRow, texture.width,
                  texture.endChangedRow - texture.firstChangedRow, LayoutOf(texture), GL_UNSIGNED_BYTE,
                  &texture.pixels[texture.firstChangedRow * rowBytes]);
  texture.firstChangedRow = texture.endChangedRow = 0;
}

}  // namespace tambrel
