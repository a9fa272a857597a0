/*
 * Draws one picture of a collection at its node and tells where it lies. Each change of name or
 * collection ends in ShowFrame, which counts the change and copies the frame's size and pivot into
 * the sprite. Area, WorldBounds, Draw and MakePlainQuad all place the picture from those copies,
 * through UnflippedArea and Flip. The last two use the frame and the collection untested, so they
 * may be called only while a frame is shown.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/render/sprite_pieces.h"

namespace tambrel {

DEFINE_COMPONENT(Sprite, "sprite") { FIELDS(collection, sprite, color, alpha, blend, fill, size, flipX, flipY); }

void Sprite::SetSprite(std::string_view name) {
  sprite = name;
  FindFrame();
}

void Sprite::SetSprite(SpriteCollectionPtr newCollection, std::string_view name) {
  // The name may belong to the collection that is being let go.
  const SpriteCollectionPtr previous = std::exchange(collection, std::move(newCollection));
  SetSprite(name);
}

void Sprite::OnFieldsChanged() { FindFrame(); }

// `found` must belong to the present collection, or be null: its size is divided by that
// collection's scale, and its page number is looked up there.
void Sprite::SetFoundSprite(std::string_view name, const SpriteFrame* found) {
  sprite = name;
  ShowFrame(found);
}

void Sprite::FindFrame() { ShowFrame(collection ? collection->GetSprite(sprite) : nullptr); }

void Sprite::ShowFrame(const SpriteFrame* found) {
  ++spriteChanges;
  frame = found;
  if (!frame) return;
  // A frame of 64 by 32 art units at 32 to the unit becomes 2 by 1 world units. Without a frame
  // the old copies stay, so readers test `frame` first.
  frameSize = frame->size / collection->ArtUnitsPerUnit();
  framePivot = frame->pivot;
}

void Sprite::CheckContent() {
  if (!sprite.empty() && !(collection && collection->FindSprite(sprite))) {
    throw std::invalid_argument(fmt::format("its collection has no sprite \"{}\"", sprite));
  }
}

Rect Sprite::Area() const {
  const Rect area = frame ? Flip(UnflippedArea()) : Rect{};
  // Flipping can leave the corners crossed: -1 to 3 becomes 1 to -3, and is sorted here to -3 to
  // 1.
  return {glm::min(area.min, area.max), glm::max(area.min, area.max)};
}

Rect Sprite::UnflippedArea() const {
  // Each side is chosen by itself, so a sprite may set its width and keep its own height. Sides of
  // 2 by 1 with a pivot of (0.5, 0) run from (-1, 0) to (1, 1).
  const Vec2 sides(size.x > 0 ? size.x : frameSize.x, size.y > 0 ? size.y : frameSize.y);
  return {-framePivot * sides, (1.0f - framePivot) * sides};
}

// Leaves `min` and `max` crossed over, which is what mirrors the picture.
Rect Sprite::Flip(Rect area) const {
  const Vec2 sign(flipX ? -1 : 1, flipY ? -1 : 1);
  return {area.min * sign, area.max * sign};
}

std::optional<Bounds> Sprite::WorldBounds() {
  if (!frame || color.a <= 0 || alpha <= 0) return std::nullopt;
  return Bounds::Around(Flip(UnflippedArea()), GetNode().WorldMatrix());
}

void Sprite::Draw(DrawList& list) {
  Texture* page = collection->Page(frame->page);
  if (!page) return;
  list.SetTexture(page);
  list.SetBlend(blend);
  const Color tint = color.WithAlpha(color.a * alpha);
  // Pieces are mirrored after the unflipped area is cut, so the borders and tiles change sides
  // along with the picture.
  const auto emit = [&](const Rect& area, const Rect& uv) { list.AddQuad(Flip(area), uv, tint); };
  switch (fill) {
    case Fill::Stretched: return emit(UnflippedArea(), frame->uv);
    case Fill::Sliced: return ForEachSlice(*frame, UnflippedArea(), 1 / collection->ArtUnitsPerUnit(), emit);
    case Fill::Tiled: return ForEachTile(*frame, UnflippedArea(), 1 / collection->ArtUnitsPerUnit(), emit);
  }
}

// Draw's stretched quad, once its page is at hand.
bool Sprite::MakePlainQuad(PlainQuad& quad) {
  // Asking HasPage first keeps this path from loading a page; an empty slot is filled by Draw.
  if (fill != Fill::Stretched || !collection->HasPage(frame->page)) return false;
  quad = DrawList::MakePlainQuad(GetNode().WorldMatrix(), collection->Page(frame->page), blend, Flip(UnflippedArea()),
                                 frame->uv, color.WithAlpha(color.a * alpha));
  return true;
}

}  // namespace tambrel
