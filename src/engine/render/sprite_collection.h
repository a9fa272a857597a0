#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace tambrel {

class SpriteCollection;
using SpriteCollectionPtr = std::shared_ptr<SpriteCollection>;

// Sprites and frame clips by name, on one or more texture pages. Its frames and clips never move in memory.
class SpriteCollection {
 public:
  // The collection in the asset "<name>.atlas", shared by all who ask for it. A missing one is reported and gives null.
  static SpriteCollectionPtr Load(std::string_view name);
  // As Load, without the report.
  static SpriteCollectionPtr Find(std::string_view name);

  SpriteCollection(std::string name, Atlas atlas);
  SpriteCollection(const SpriteCollection&) = delete;

  const std::string& Name() const { return name; }
  float ArtUnitsPerUnit() const { return atlas.artUnitsPerUnit; }
  const std::vector<SpriteFrame>& Sprites() const { return atlas.sprites; }

  // Null for an unknown name. The Get forms also report it as missing, unless it is empty.
  const SpriteFrame* FindSprite(std::string_view spriteName) const;
  const SpriteFrame* GetSprite(std::string_view spriteName) const;
  const SpriteClip* FindClip(std::string_view clipName) const;
  const SpriteClip* GetClip(std::string_view clipName) const;

  int PageCount() const { return atlas.pageCount; }
  bool HasPage(int page) const { return pages.at(page) != nullptr; }
  void SetPage(int page, TexturePtr texture);
  // An empty slot is filled from the asset "<name>_HQ_<page>.png" or its "_LQ_" twin; null and reported without either.
  Texture* Page(int page) {
    if (page >= 0 && page < kHeldPages && heldPages[page]) return heldPages[page];
    return FillPage(page);
  }

 private:
  Texture* FillPage(int page);
  void Hold(int page) {
    if (page >= 0 && page < kHeldPages) heldPages[page] = pages[page].get();
  }

  std::string name;
  Atlas atlas;
  std::vector<TexturePtr> pages;
  // The first pages' textures beside the list, so that asking for a page drawn each frame reads one line of memory.
  static constexpr int kHeldPages = 2;
  std::array<Texture*, kHeldPages> heldPages{};
  std::unordered_map<std::string_view, const SpriteFrame*> spritesByName;
  std::unordered_map<std::string_view, const SpriteClip*> clipsByName;
};

// In a template it is written as its name, or left empty for none.
bool ParseField(std::string_view text, SpriteCollectionPtr& collection);

}  // namespace tambrel
