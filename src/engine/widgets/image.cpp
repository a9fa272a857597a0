/*
 * Finds a sprite by name in a collection and draws it in the widget's shape. Lookup is lazy: the
 * setters clear `frameIsCurrent`, and the next call of Frame loads the collection if need be and
 * finds the sprite. `frame` goes with the collection in `sprites`, so the two have to change
 * together.
 */
#include "engine/widgets/image.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/render/draw_list.h"

namespace tambrel {

DEFINE_COMPONENT(Image, "image") { FIELDS(sprite, collection, sprites); }

void Image::SetSprite(std::string_view name) {
  if (sprite == name) return;
  sprite = name;
  frameIsCurrent = false;
}

const SpriteCollectionPtr& Image::Collection() const {
  if (frameIsCurrent) return sprites;
  if (!sprites || sprites->Name() != collection) {
    sprites = collection.empty() ? nullptr : SpriteCollection::Load(collection);
    // The frame was found in the collection that has just been replaced.
    frame = nullptr;
  }
  return sprites;
}

void Image::SetCollection(std::string_view name) {
  collection = name;
  frameIsCurrent = false;
}

void Image::SetCollection(SpriteCollectionPtr loaded) {
  collection = loaded ? loaded->Name() : "";
  sprites = std::move(loaded);
  frame = nullptr;
  frameIsCurrent = false;
}

const SpriteFrame* Image::Frame() const {
  if (frameIsCurrent) return frame;
  if (sprite.empty() || !Collection()) return nullptr;
  if (!frame || frame->name != sprite) frame = sprites->GetSprite(sprite);
  // A sprite or a collection that is missing is looked for again: it may yet be downloaded.
  frameIsCurrent = frame != nullptr;
  return frame;
}

// Frame has to run first, since it is what brings `frame` up to date.
Vec2 Image::NaturalSize() const { return Frame() ? frame->size : Vec2(0); }

void Image::OnFieldsChanged() {
  Base::OnFieldsChanged();
  frameIsCurrent = false;
}

void Image::CheckContent() {
  Base::CheckContent();
  if (sprite.empty()) return;
  // A collection that is absent may yet be downloaded.
  sprites = SpriteCollection::Find(collection);
  frame = nullptr;
  frameIsCurrent = false;
  // Throws only if the collection is there and lacks the sprite. The frame was dropped above
  // because `sprites` may now be another collection.
  if (sprites && !sprites->FindSprite(sprite)) {
    throw std::invalid_argument(Format("there is no sprite \"{0}\" in the collection \"{1}\"", sprite, collection));
  }
}

void Image::DrawWidget(DrawList& list, Color tint) {
  // Frame also refreshes `sprites`, so the page is read from the collection that the frame was
  // found in.
  Texture* page = Frame() ? sprites->Page(frame->page) : nullptr;
  if (!page) return;
  list.SetTexture(page);
  Shape(tint).Draw(*frame, list);
}

}  // namespace tambrel
