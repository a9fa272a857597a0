#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_collection.h"
#include "engine/widgets/picture_widget.h"

namespace tambrel {

// A widget that shows a sprite of a collection. Without a size it is as large as the sprite.
// The sprite is looked up when it is first needed, so name and collection can be changed in either order.
class Image : public PictureWidget {
  COMPONENT(Image, PictureWidget);

 public:
  const std::string& SpriteName() const { return sprite; }
  // An empty name shows nothing.
  void SetSprite(std::string_view name);
  const SpriteCollectionPtr& Collection() const;
  void SetCollection(std::string_view name);
  void SetCollection(SpriteCollectionPtr loaded);

  Vec2 NaturalSize() const override;
  void OnFieldsChanged() override;
  void CheckContent() override;

 protected:
  bool HasPicture() const override { return Frame() != nullptr; }
  void DrawWidget(DrawList& list, Color tint) override;

 private:
  const SpriteFrame* Frame() const;

  // What every frame reads comes first, beside the picture's fields; the names are read only to look the frame up.
  mutable const SpriteFrame* frame = nullptr;
  // The frame was found under the present names, so it needs no looking up until a name changes.
  mutable bool frameIsCurrent = false;
  mutable SpriteCollectionPtr sprites;
  std::string sprite;
  std::string collection = "UI";
};

}  // namespace tambrel
