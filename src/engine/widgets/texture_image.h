#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/picture_widget.h"

namespace tambrel {

// A widget that shows a texture, or a part of one. Without a size it takes one unit for each pixel.
class TextureImage : public PictureWidget {
  COMPONENT(TextureImage, PictureWidget);

 public:
  // The mask is stretched over the whole texture, and its alpha cuts the picture out. It takes the place of any shader.
  void SetMask(TexturePtr value);

  Vec2 NaturalSize() const override;
  void OnFieldsChanged() override;

  TexturePtr texture;
  // Left, top, width and height, as shares of the texture.
  Vec4 uvRect{0, 0, 1, 1};

 protected:
  bool HasPicture() const override { return texture != nullptr; }
  void DrawWidget(DrawList& list, Color tint) override;

 private:
  TexturePtr mask;
};

}  // namespace tambrel
