#include "engine/render/uploads.h"

#include <deque>

#include "engine/render/sprite_collection.h"
#include "engine/scene/world_state.h"

namespace tambrel::Uploads {
namespace {

struct Waiting {
  std::weak_ptr<Texture> texture;
  bool withSmallerSizes = false;
};

using Queue = std::deque<Waiting>;

}  // namespace

void Prepare(const TexturePtr& texture, bool withSmallerSizes) {
  if (!texture || texture->GetKind() != Texture::Kind::Fixed) return;
  WorldState<Queue>().push_back({texture, withSmallerSizes});
}

void PrepareCollection(std::string_view collectionName, bool withSmallerSizes) {
  const SpriteCollectionPtr collection = SpriteCollection::Find(collectionName);
  if (!collection) return;
  for (int page = 0; page < collection->PageCount(); ++page) {
    const Texture* texture = collection->Page(page);
    if (!texture) continue;
    // A page set by hand is no asset, and is not shared.
    const TexturePtr shared = Texture::Find(texture->Name());
    if (shared.get() == texture) Prepare(shared, withSmallerSizes);
  }
}

std::optional<std::pair<TexturePtr, bool>> TakeNext() {
  Queue& queue = WorldState<Queue>();
  while (!queue.empty()) {
    const Waiting next = queue.front();
    queue.pop_front();
    if (TexturePtr texture = next.texture.lock()) return std::pair{std::move(texture), next.withSmallerSizes};
  }
  return std::nullopt;
}

}  // namespace tambrel::Uploads
