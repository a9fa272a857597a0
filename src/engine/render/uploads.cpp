/*
 * Keeps a queue of fixed textures to be decoded ahead of their first draw. Collection and sprite
 * names are resolved to pages, which go through PreparePage to Prepare and so to the end of the
 * queue held in WorldState. TakeNext hands them out from the front.
 */
#include "engine/render/uploads.h"

#include <deque>

#include "engine/render/sprite_collection.h"
#include "engine/scene/world_state.h"

namespace tambrel::Uploads {
namespace {

struct Waiting {
  // Waiting does not keep a texture alive; TakeNext passes over those that are gone.
  std::weak_ptr<Texture> texture;
  Sizes sizes = Sizes::Whole;
};

using Queue = std::deque<Waiting>;

void PreparePage(SpriteCollection& collection, int page, Sizes sizes) {
  const Texture* texture = collection.Page(page);
  if (!texture) return;
  // A page set by hand is no asset, and is not shared.
  const TexturePtr shared = Texture::Find(texture->Name());
  // Page gives a plain pointer, but the queue needs a shared one. An asset may bear the same name
  // as a page set by hand, so only the very same texture is queued.
  if (shared.get() == texture) Prepare(shared, sizes);
}

}  // namespace

void Prepare(const TexturePtr& texture, Sizes sizes) {
  // Other kinds have no source to decode. A texture asked for twice is queued twice.
  if (!texture || texture->GetKind() != Texture::Kind::Fixed) return;
  WorldState<Queue>().push_back({texture, sizes});
}

void PrepareCollection(std::string_view collectionName, Sizes sizes) {
  const SpriteCollectionPtr collection = SpriteCollection::Find(collectionName);
  if (!collection) return;
  for (int page = 0; page < collection->PageCount(); ++page) PreparePage(*collection, page, sizes);
}

void PreparePageOf(std::string_view collectionName, std::string_view spriteName, Sizes sizes) {
  const SpriteCollectionPtr collection = SpriteCollection::Find(collectionName);
  const SpriteFrame* sprite = collection ? collection->FindSprite(spriteName) : nullptr;
  if (sprite) PreparePage(*collection, sprite->page, sizes);
}

void Forget() { WorldState<Queue>().clear(); }

std::optional<std::pair<TexturePtr, Sizes>> TakeNext() {
  Queue& queue = WorldState<Queue>();
  while (!queue.empty()) {
    // Copied, because pop_front destroys the entry.
    const Waiting next = queue.front();
    queue.pop_front();
    if (TexturePtr texture = next.texture.lock()) return std::pair{std::move(texture), next.sizes};
  }
  return std::nullopt;
}

}  // namespace tambrel::Uploads
