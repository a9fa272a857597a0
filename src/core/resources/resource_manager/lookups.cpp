/*
 * Turns ids and paths into template copies, textures and texts, taken either from the bundles of
 * the current version or from the engine's assets. GetAssetResource asks currentVersion first and
 * otherwise uses resourcePathDic, which stays without entries until IndexingAllResources has read
 * it. Pictures from bundles go through LoadBundledTexture, which checks that the bundle can be
 * opened before the texture is looked up by name.
 */
#include <fmt/format.h>

#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/json_record.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/texture.h"
#include "engine/templates/templates.h"

namespace tambrel {
namespace {

// The word that the folders of an owned object's pictures end in. Empty for any other id.
std::string_view KindOf(std::string_view id) {
  // Taking the front of an empty view is undefined, so an empty id is given a character that no
  // case matches.
  switch (id.empty() ? '\0' : id.front()) {
    case 'C': return "Character";
    case 'R': return "Ride";
    case 'P': return "Pet";
    case 'K': return "Capsule";
    default: return "";
  }
}

}  // namespace

void ResourceManager::IndexingAllResources() {
  using Index = decltype(resourcePathDic);
  const std::string text = LoadResourceTextAsset("AssetResources/AssetResources").value_or("");
  // Text that does not parse leaves an empty index instead of the previous one, and
  // InstantiateIndexed then finds nothing.
  resourcePathDic = FromJson<Index>(text).value_or(Index());
}

Ref<Node> ResourceManager::LoadResource(std::string_view path) { return Templates::Instantiate(path); }

Ref<Node> ResourceManager::LoadHiddenResource(std::string_view path) {
  const Ref<Node> copy = Templates::Instantiate(path, {}, false);
  if (!copy) return {};
  // The copy starts at the origin at full scale, whatever placement its template was saved with.
  copy->SetLocalPosition(0, 0);
  copy->SetLocalScale(1, 1);
  return copy;
}

TexturePtr ResourceManager::LoadResourceTexture(std::string_view path) {
  return Texture::Find(fmt::format("{}.png", path));
}

std::optional<std::string> ResourceManager::LoadResourceTextAsset(std::string_view path) {
  return Assets::Current().Read(fmt::format("{}.txt", path));
}

TexturePtr ResourceManager::GetFaceImage(std::string_view id) {
  if (KindOf(id).empty()) return nullptr;
  // "C01" becomes "UIFaceResources/UIFaceCharacter/Icon_C01", to which LoadResourceTexture adds
  // ".png".
  return LoadResourceTexture(fmt::format("UIFaceResources/UIFace{}/Icon_{}", KindOf(id), id));
}

TexturePtr ResourceManager::GetEquipmentImage(std::string_view id) {
  if (KindOf(id).empty()) return nullptr;
  // Unlike the face pictures, these have no "Icon_" before the id: "P07" gives
  // "UIEquipmentResources/UIEquipmentPet/P07".
  return LoadResourceTexture(fmt::format("UIEquipmentResources/UIEquipment{}/{}", KindOf(id), id));
}

Ref<Node> ResourceManager::InstantiateBundled(std::string_view id, bool unloadImmediately, Ref<Node> parent) {
  const std::string key = fmt::format("{}{}", id, kTemplateSuffix);
  // This proves that the bundle holds the template and puts its archive into the cache before the
  // template is asked for by id.
  if (!OpenBundleOf(key)) return {};
  const Ref<Node> copy = Templates::Instantiate(id, parent);
  // The bundle may be let go only once the copy has been made.
  if (unloadImmediately) UnloadAsset(currentVersion.GetBundleName(key));
  return copy;
}

Ref<Node> ResourceManager::InstantiateIndexed(std::string_view id) {
  const std::string* path = resourcePathDic.Find(id);
  // The paths in the index are relative to the AssetResources folder.
  return path ? LoadResource("AssetResources/" + *path) : nullptr;
}

// The current version takes precedence: an id it lists is not looked up in the index, even when
// its bundle cannot be opened.
Ref<Node> ResourceManager::GetAssetResource(std::string_view id, bool unloadImmediately) {
  return IsAssetObject(id, kTemplateSuffix) ? InstantiateBundled(id, unloadImmediately) : InstantiateIndexed(id);
}

TexturePtr ResourceManager::LoadBundledTexture(std::string_view assetName) {
  try {
    // The archive itself is not passed on. A ContentError thrown while the texture is made from it
    // is handled as damage to the bundle.
    return OpenBundleOf(assetName) ? Texture::Find(assetName) : nullptr;
  } catch (const ContentError& error) {
    DiscardDamagedBundle(currentVersion.GetBundleName(assetName), error.what());
    return nullptr;
  }
}

TexturePtr ResourceManager::GetLoadingImage(std::string_view name) {
  return LoadBundledTexture(fmt::format("{}.png", name));
}

TexturePtr ResourceManager::GetBundleTexture(std::string_view name, std::string_view realname) {
  // The quality mark stands between the two parts. Page 2 of a collection "ui" is "ui", the mark,
  // then "_2.png".
  return LoadBundledTexture(fmt::format("{}{}{}.png", name, QualityMark(Assets::Current().GetQuality()), realname));
}

void ResourceManager::SetTexture(Material* material, std::string_view texname) {
  if (material) material->values.SetTexture("_MainTex", GetBundleTexture(texname));
}

void ResourceManager::SetSpriteCollectionTexture(SpriteCollection* collection) {
  // A null collection fails the loop condition, so nothing happens.
  for (int page = 0; collection && page < collection->PageCount(); ++page) {
    // Pages that are already there are kept, so a repeated call only fills the gaps.
    if (collection->HasPage(page)) continue;
    collection->SetPage(page, GetBundleTexture(collection->Name(), fmt::format("_{}", page)));
  }
}

}  // namespace tambrel
