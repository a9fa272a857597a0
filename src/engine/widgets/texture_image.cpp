/*
 * Draws a texture or a part of it, cut out by the alpha of a mask if there is one. SetMask keeps
 * the mask, the shader and the shader's texture in step.
 */
#include "engine/widgets/texture_image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// Kept in the world state, so that masked images share one shader.
struct MaskShader {
  ShaderPtr shader = std::make_shared<Shader>(
      "mask", "uniform sampler2D _Mask;\nvec4 Shade(vec2 uv) { return Texel(uv) * texture(_Mask, uv).a; }\n");
};

}  // namespace

DEFINE_COMPONENT(TextureImage, "picture") { FIELDS(texture, uvRect, mask); }

void TextureImage::SetMask(TexturePtr value) {
  mask = std::move(value);
  shader = mask ? WorldState<MaskShader>().shader : nullptr;
  shaderValues.SetTexture("_Mask", mask);
}

void TextureImage::OnFieldsChanged() {
  Base::OnFieldsChanged();
  // Setting the field alone does not set the shader. Without a mask, the current shader is left as
  // it is.
  if (mask) SetMask(mask);
}

Vec2 TextureImage::NaturalSize() const {
  // A negative share still gives a positive size: -0.5 of 200 pixels is 100.
  return texture ? texture->Size() * glm::abs(Vec2(uvRect.z, uvRect.w)) : Vec2(0);
}

void TextureImage::DrawWidget(DrawList& list, Color tint) {
  const Vec2 corner(uvRect.x, uvRect.y);
  const SpriteFrame frame{
      .name = {}, .uv = {corner, corner + Vec2(uvRect.z, uvRect.w)}, .size = NaturalSize(), .border = {}};
  list.SetTexture(texture.get());
  Shape(tint).Draw(frame, list);
}

}  // namespace tambrel
