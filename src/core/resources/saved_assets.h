#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/files.h"

namespace tambrel {
struct BundleData;
}

// Where downloaded files are kept. The names come from an AssetVersion, which has checked them.
namespace tambrel::SavedAssets {

// Made when it is missing.
Path GetSavedAssetBundleRoot();
// "bundle/map.12" for version 12 of the bundle "map".
Path GetSaveAssetBundlePath(std::string_view bundleName, const BundleData& bundleData);
Path GetSaveStreamingAssetPath(std::string_view filePath);
Path GetSaveMoviePath(std::string_view fileName);

// 0 for a missing file.
int64_t SizeOf(const Path& file);
// A saved file is trusted when its length is the listed one.
bool IsWhole(const Path& file, int64_t size);
void Remove(const Path& file);

}  // namespace tambrel::SavedAssets
