/*
 * Loads a sprite collection from its atlas text and finds its sprites, clips and page textures.
 * The constructor indexes the atlas once, while the pages stay empty until SetPage or a first call
 * of Page fills them. Both ways end in Hold, which renews the plain pointers that Page looks at
 * first.
 */
#include "engine/render/sprite_collection.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"

namespace tambrel {

SpriteCollectionPtr SpriteCollection::Load(std::string_view name) {
  SpriteCollectionPtr collection = Find(name);
  if (!collection) ReportMissing("sprite collection", name);
  return collection;
}

SpriteCollectionPtr SpriteCollection::Find(std::string_view name) {
  const std::string assetName = fmt::format("{}.atlas", name);
  return Assets::Current().Load<SpriteCollection>(assetName, [&](std::string text) {
    return std::make_shared<SpriteCollection>(std::string(name), ReadAtlas(assetName, text));
  });
}

SpriteCollection::SpriteCollection(std::string name, Atlas layout)
    : name(std::move(name)), atlas(std::move(layout)), pages(atlas.pageCount) {
  // The keys are views of the names inside `atlas`, and the values point at its elements, so both
  // are taken from the member after the move and its lists must not change afterwards. Of two
  // entries with one name, the first is kept.
  for (const SpriteFrame& sprite : atlas.sprites) spritesByName.emplace(sprite.name, &sprite);
  for (const SpriteClip& clip : atlas.clips) clipsByName.emplace(clip.name, &clip);
}

const SpriteFrame* SpriteCollection::FindSprite(std::string_view spriteName) const {
  const auto found = spritesByName.find(spriteName);
  return found == spritesByName.end() ? nullptr : found->second;
}

const SpriteFrame* SpriteCollection::GetSprite(std::string_view spriteName) const {
  const SpriteFrame* sprite = FindSprite(spriteName);
  if (!sprite && !spriteName.empty()) ReportMissing("sprite", fmt::format("{}/{}", name, spriteName));
  return sprite;
}

const SpriteClip* SpriteCollection::FindClip(std::string_view clipName) const {
  const auto found = clipsByName.find(clipName);
  return found == clipsByName.end() ? nullptr : found->second;
}

const SpriteClip* SpriteCollection::GetClip(std::string_view clipName) const {
  const SpriteClip* clip = FindClip(clipName);
  if (!clip && !clipName.empty()) ReportMissing("sprite clip", fmt::format("{}/{}", name, clipName));
  return clip;
}

void SpriteCollection::SetPage(int page, TexturePtr texture) {
  // A page out of range throws here, before Hold indexes the list unchecked. A null texture
  // empties the slot, and the next call of Page then looks for the asset again.
  pages.at(page) = std::move(texture);
  Hold(page);
}

Texture* SpriteCollection::FillPage(int page) {
  TexturePtr& slot = pages.at(page);
  // A search that finds nothing leaves the slot empty, so each later call of Page searches again.
  if (!slot) slot = Texture::FindInQuality(name, fmt::format("_{}", page));
  if (!slot) ReportMissing("sprite page", fmt::format("{}_{}", name, page));
  Hold(page);
  return slot.get();
}

bool ParseField(std::string_view text, SpriteCollectionPtr& collection) {
  collection = text.empty() ? nullptr : SpriteCollection::Load(text);
  // False only for a name that could not be loaded; an empty text is a valid way to say none.
  return collection || text.empty();
}

}  // namespace tambrel
