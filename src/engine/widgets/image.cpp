#include "engine/widgets/image.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/render/draw_list.h"

namespace tambrel {

DEFINE_COMPONENT(Image, "image") { FIELDS(sprite, collection, sprites); }

void Image::SetSprite(std::string_view name) { sprite = name; }

const SpriteCollectionPtr& Image::Collection() const {
  if (!sprites || sprites->Name() != collection) {
    sprites = collection.empty() ? nullptr : SpriteCollection::Load(collection);
    frame = nullptr;
  }
  return sprites;
}

void Image::SetCollection(std::string_view name) { collection = name; }

void Image::SetCollection(SpriteCollectionPtr loaded) {
  collection = loaded ? loaded->Name() : "";
  sprites = std::move(loaded);
  frame = nullptr;
}

const SpriteFrame* Image::Frame() const {
  if (sprite.empty() || !Collection()) return nullptr;
  if (!frame || frame->name != sprite) frame = sprites->GetSprite(sprite);
  return frame;
}

Vec2 Image::NaturalSize() const { return Frame() ? frame->size : Vec2(0); }

void Image::CheckContent() {
  Base::CheckContent();
  if (sprite.empty()) return;
  // A collection that is absent may yet be downloaded.
  sprites = SpriteCollection::Find(collection);
  frame = nullptr;
  if (sprites && !sprites->FindSprite(sprite)) {
    throw std::invalid_argument(Format("there is no sprite \"{0}\" in the collection \"{1}\"", sprite, collection));
  }
}

void Image::DrawWidget(DrawList& list, Color tint) {
  Texture* page = Frame() ? sprites->Page(frame->page) : nullptr;
  if (!page) return;
  list.SetTexture(page);
  Shape(tint).Draw(*frame, list);
}

}  // namespace tambrel
