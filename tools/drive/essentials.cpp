/*
 * Builds the game's basic objects, links the packed bundles to where downloaded ones are kept, and
 * then indexes and loads them.
 */
#include "drive/essentials.h"

#include <system_error>

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "engine/base/fault.h"
#include "engine/base/files.h"

namespace tambrel {

void StartEssentials() {
  // A version with bundles is the mark of an earlier call; it is set near the end, once the links
  // exist.
  if (ResourceManager::Instance() && !ResourceManager::Instance()->CurrentVersion().bundle.empty()) return;
  GameOptions::InitGameOptions();
  EssentialObjectManager::Create();

  const Path packed = ShareFolder() / "bundles";
  AssetVersion version = AssetVersion::Parse(ReadFile(packed / "AssetVersion.txt").value_or("")).value();
  for (const auto& [name, data] : version.bundle) {
    std::error_code alreadyThere;
    // With an error code given, a link that is already there does not throw.
    std::filesystem::create_symlink(packed / name, SavedAssets::GetSaveAssetBundlePath(name, data), alreadyThere);
  }
  ResourceManager& resources = *ResourceManager::Instance();
  resources.IndexingAllResources();
  resources.SetCurrentVersion(std::move(version));
  if (!resources.LoadDataTexts()) ReportFault("the packed tables cannot be loaded");
}

}  // namespace tambrel
