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

GLenum LayoutOf(const Texture& texture) { return texture.GetFormat() == Texture::Format::Rgba ? GL_RGBA : GL_RED; }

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
  bool opaque = false;
};

bool GlTextures::Bind(Texture* texture, int unit, Levels levels) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture && !white) white = MakeWhite();
  Copy& copy = BindCopy(texture ? *texture : *white);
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

GlTextures::Copy& GlTextures::BindCopy(Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.deviceCopy.get());
  if (copy && !copy->contextLife.expired()) {
    glBindTexture(GL_TEXTURE_2D, copy->name);
  } else {
    texture.deviceCopy = std::make_unique<Copy>();
    copy = static_cast<Copy*>(texture.deviceCopy.get());
    copy->contextLife = contextLife;
    glGenTextures(1, &copy->name);
    glBindTexture(GL_TEXTURE_2D, copy->name);
    copy->opaque = Allocate(texture);
    texture.firstChangedRow = 0;
    texture.endChangedRow = texture.kind == Texture::Kind::Updatable ? texture.height : 0;
  }
  for (const auto& change : std::exchange(texture.putOffChanges, {})) change(texture);
  if (texture.firstChangedRow != texture.endChangedRow) UploadChanges(texture);
  if (copy->wrap != texture.wrap) {
    copy->wrap = texture.wrap;
    const GLint mode = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  }
  return *copy;
}

bool GlTextures::Allocate(const Texture& texture) {
  const bool fixed = texture.kind == Texture::Kind::Fixed;
  const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(texture.width, texture.height)));
  glTexStorage2D(GL_TEXTURE_2D, fixed ? std::min(kMaxLevels, possibleLevels) : 1,
                 LayoutOf(texture) == GL_RGBA ? GL_RGBA8 : GL_R8, texture.width, texture.height);
  if (!fixed) return false;
  const Picture picture = texture.DecodePremultiplied();
  const std::span pixels(picture.Data(), static_cast<size_t>(texture.width) * texture.height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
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
