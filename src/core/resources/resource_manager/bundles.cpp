/*
 * Finds the archive that holds an asset, opens it from its saved file and keeps it open in one of
 * two caches. A request by asset name goes through currentVersion to a bundle name and its data,
 * then LoadAssetBundle opens the dependencies and the bundle itself, and the archive is handed to
 * the engine or read as text. SetCurrentVersion decides which names can be resolved. An archive
 * that proves unreadable is logged and its file deleted, after which callers get the same empty
 * result as for a bundle that was never saved.
 */
#include <fmt/format.h>

#include <iterator>

#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "engine/assets/archive.h"
#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/single_instance.h"
#include "engine/templates/templates.h"

namespace tambrel {

DEFINE_COMPONENT(ResourceManager) {}

Ref<ResourceManager> ResourceManager::Instance() { return InstanceSlot<ResourceManager>(); }

void ResourceManager::OnCreate() {
  // A manager that cannot claim the instance must not replace the supplier of the one that did.
  if (!ClaimInstance(*this)) return;
  // The supplier holds a bare pointer to this object, so OnDestroy has to take it back.
  Assets::Current().SetSupplier([this](std::string_view name) { return OpenBundleOf(name); });
}

void ResourceManager::OnDestroy() {
  // A duplicate being destroyed must not cut off the manager that is in use.
  if (Instance().Get() == this) Assets::Current().SetSupplier({});
}

// The running download and the plan were made from the old version's names and sizes, so both are
// dropped with it. The callback of a download stopped here is not called.
void ResourceManager::SetCurrentVersion(AssetVersion version) {
  currentVersion = std::move(version);
  download.Stop();
  needDownNameList.clear();
  isDownloadMovieOpening = false;
}

bool ResourceManager::IsAssetObject(std::string_view assetName, std::string_view suffix) const {
  return currentVersion.IsAssetBundle(fmt::format("{}{}", assetName, suffix));
}

int64_t ResourceManager::GetBundleDataSize(std::string_view bundleName) const {
  const BundleData* data = currentVersion.GetBundleData(bundleName);
  // The size is that of the file on disk, not the listed one, so a bundle that is listed but not
  // yet saved also gives 0.
  return data ? SavedAssets::SizeOf(SavedAssets::GetSaveAssetBundlePath(bundleName, *data)) : 0;
}

std::vector<std::string> ResourceManager::GetDownloadAudioList(DownloadAudio target) const {
  // The numeric value of DownloadAudio is the position in this table, so the order here has to
  // follow the enumeration.
  static constexpr std::vector<std::string> AssetVersion::* kLists[] = {
      &AssetVersion::lobbyAudioList, &AssetVersion::gamePlayAudioList, &AssetVersion::storyAudioList,
      &AssetVersion::champAudioList, &AssetVersion::guild1AudioList,   &AssetVersion::bossCommonAudioList,
      &AssetVersion::bossAAudioList, &AssetVersion::bossBAudioList,    &AssetVersion::bossCAudioList,
      &AssetVersion::bossDAudioList, &AssetVersion::bossEAudioList,    &AssetVersion::bossFAudioList,
      &AssetVersion::voices};
  const auto index = static_cast<size_t>(target);
  // The cast turns a negative value into a huge one, so this single comparison catches values on
  // both sides of the range.
  return index < std::size(kLists) ? currentVersion.*kLists[index] : std::vector<std::string>();
}

std::shared_ptr<Archive> ResourceManager::OpenBundleOf(std::string_view assetName) {
  const std::string bundleName = currentVersion.GetBundleName(assetName);
  const BundleData* data = currentVersion.GetBundleData(bundleName);
  if (bundleName.empty() || !data) return nullptr;

  // Pictures go into a cache of their own, which UnloadAsset and UnloadAllAssets do not touch.
  BundleCache& cache = assetName.ends_with(".png") ? clearSceneLoadedAssetBundleDic : loadedAssetBundleDic;
  // The results are not looked at: a dependency that cannot be opened does not stop the bundle
  // itself from being returned.
  for (const std::string& dependency : data->dep) LoadAssetBundle(dependency, cache);
  std::shared_ptr<Archive> bundle = LoadAssetBundle(bundleName, cache);
  return bundle && bundle->Has(assetName) ? bundle : nullptr;
}

std::shared_ptr<Archive> ResourceManager::LoadAssetBundle(std::string_view bundleName, BundleCache& cache) {
  if (const auto open = cache.find(bundleName); open != cache.end()) return open->second;
  const BundleData* data = currentVersion.GetBundleData(bundleName);
  if (!data) return nullptr;
  const Path file = SavedAssets::GetSaveAssetBundlePath(bundleName, *data);
  // A missing and an empty file both have size 0 and count as not saved, so neither is reported as
  // damaged.
  if (SavedAssets::SizeOf(file) == 0) return nullptr;
  try {
    // The archive is opened before the cache takes it, so a throw leaves no entry behind.
    return cache.emplace(bundleName, Archive::Open(file)).first->second;
  } catch (const ContentError& error) {
    DiscardDamagedBundle(bundleName, error.what());
    return nullptr;
  }
}

std::optional<std::string> ResourceManager::ReadFromBundle(const std::shared_ptr<Archive>& bundle,
                                                           std::string_view bundleName, std::string_view assetName) {
  // An archive can open well and still fail when one entry is read, so reading needs its own
  // catch.
  try {
    return bundle ? bundle->Read(assetName) : std::nullopt;
  } catch (const ContentError& error) {
    DiscardDamagedBundle(bundleName, error.what());
    return std::nullopt;
  }
}

// Its length is right, so only its absence makes the next preparation fetch it again.
void ResourceManager::DiscardDamagedBundle(std::string_view bundleName, std::string_view problem) {
  Log::Warning("The bundle {} is damaged: {}", bundleName, problem);
  // The name must be listed in currentVersion, as the bundle's version is part of the file name.
  SavedAssets::Remove(SavedAssets::GetSaveAssetBundlePath(bundleName, *currentVersion.GetBundleData(bundleName)));
}

std::optional<std::string> ResourceManager::LoadAssetText(std::string_view assetName, bool unloadImmediately) {
  const std::string key = fmt::format("{}.txt", assetName);
  const std::string bundleName = currentVersion.GetBundleName(key);
  std::optional<std::string> text = ReadFromBundle(OpenBundleOf(key), bundleName, key);
  // The text is a copy and outlives the archive. Dependencies that were opened along with the
  // bundle stay in the cache.
  if (unloadImmediately) UnloadAsset(bundleName);
  return text;
}

bool ResourceManager::LoadDataTexts() {
  try {
    LoadTables([this](const std::string& assetName) { return LoadAssetText(assetName); });
    return true;
  } catch (const TableError& error) {
    Log::Warning("The tables cannot be loaded: {}", error.what());
    return false;
  }
}

void ResourceManager::UnloadAsset(std::string_view bundleName) { loadedAssetBundleDic.erase(std::string(bundleName)); }

void ResourceManager::UnloadAllAssets(bool unloadAllLoadedObjects) {
  loadedAssetBundleDic.clear();
  if (unloadAllLoadedObjects) Templates::ForgetLoaded();
  // This comes last so that whatever the steps above let go of can already count as unused.
  Assets::Current().ReleaseUnused();
}

}  // namespace tambrel
