/*
 * Builds the paths of saved files below the data folder and reads or removes those files, with
 * file system errors taken as codes instead of exceptions. LengthOf keeps a missing file apart
 * from an empty one, and SizeOf and IsWhole build on it.
 */
#include "core/resources/saved_assets.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>

#include "core/resources/asset_version.h"
#include "engine/platform/folders.h"

namespace tambrel::SavedAssets {
namespace {

std::optional<int64_t> LengthOf(const Path& file) {
  std::error_code missing;
  const auto length = static_cast<int64_t>(std::filesystem::file_size(file, missing));
  return missing ? std::nullopt : std::optional(length);
}

}  // namespace

Path GetSavedAssetBundleRoot() {
  Path root = Folders::Data() / "bundle";
  std::error_code reportedByTheWrite;
  // A failure is not reported here; it shows when a file is written into the folder.
  std::filesystem::create_directories(root, reportedByTheWrite);
  return root;
}

Path GetSaveAssetBundlePath(std::string_view bundleName, const BundleData& bundleData) {
  // With the version in the name, a file saved for another version is not found under the new
  // path.
  return GetSavedAssetBundleRoot() / fmt::format("{}.{}", bundleName, bundleData.version);
}

Path GetSaveStreamingAssetPath(std::string_view filePath) { return GetSavedAssetBundleRoot() / filePath; }
Path GetSaveMoviePath(std::string_view fileName) { return GetSavedAssetBundleRoot() / "video" / fileName; }

int64_t SizeOf(const Path& file) { return LengthOf(file).value_or(0); }
// A missing file has no length and equals no size, not even 0, which a comparison with SizeOf
// would accept.
bool IsWhole(const Path& file, int64_t size) { return LengthOf(file) == size; }

void Remove(const Path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace tambrel::SavedAssets
