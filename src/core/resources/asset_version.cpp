/*
 * Parses the version text strictly and then checks the bundle and movie names in the result, so
 * that Parse gives either a record whose names passed or nothing.
 */
#include "core/resources/asset_version.h"

#include <algorithm>

#include "engine/base/json_record.h"
#include "engine/base/untrusted.h"

namespace tambrel {
namespace {

// An entry with no name is never fetched.
bool IsHarmless(std::string_view fileName) { return fileName.empty() || IsSafeRelativePath(fileName); }

bool NamesOnlyCacheFiles(const AssetVersion& version) {
  const auto areHarmless = [](const std::vector<AssetVersion::MovieFileInfo>& movies) {
    return std::ranges::all_of(movies, IsHarmless, &AssetVersion::MovieFileInfo::fileName);
  };
  for (const auto& [name, data] : version.bundle) {
    if (!IsHarmless(name)) return false;
  }
  return IsHarmless(version.movieOpening) && areHarmless(version.movieFileList) && areHarmless(version.adMovieFileList);
}

}  // namespace

std::optional<AssetVersion> AssetVersion::Parse(std::string_view text) {
  std::optional<AssetVersion> version = FromJsonStrict<AssetVersion>(text);
  // One refused name discards the whole record. The test for a value comes first, since a text
  // that failed to parse leaves nothing to dereference.
  if (version && !NamesOnlyCacheFiles(*version)) return std::nullopt;
  return version;
}

}  // namespace tambrel
