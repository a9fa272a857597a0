/*
 * Finds the bundle file that a request path names, and clears draft files out of a folder.
 * FindAssetFile strips the fixed front of the path, then follows the rest on disk name by name,
 * giving no file on any mismatch, link or error.
 */
#include "server/asset_files.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/base/strings.h"
#include "engine/base/untrusted.h"

namespace tambrel::server {
namespace {

std::string CollapseSlashes(std::string_view path) {
  std::vector<std::string> names = Split(path, '/');
  // Dropping empty names turns "/a//b/" into "a/b", so extra slashes do not upset the prefix
  // checks.
  std::erase(names, "");
  return Join(names, "/");
}

bool Skip(std::string_view& text, std::string_view prefix) {
  // A failed match leaves the text untouched, so another prefix can be tried on it.
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<Path> FindAssetFile(const Path& bundleFolder, std::string_view requestPath) {
  const std::string collapsed = CollapseSlashes(requestPath);
  std::string_view path = collapsed;
  if (!Skip(path, kAssetFolder) || !Skip(path, kAssetVersion) || !Skip(path, "/")) return std::nullopt;
  // The platform folder is optional, and at most one is dropped.
  if (!Skip(path, "Android/")) Skip(path, "iOS/");
  if (!IsSafeRelativePath(path)) return std::nullopt;

  // Each step is looked at itself, so that no link leads out of the folder.
  Path file = bundleFolder;
  std::error_code unreadable;
  for (const Path& name : Path(path)) {
    file /= name;
    const auto status = std::filesystem::symlink_status(file, unreadable);
    if (unreadable || std::filesystem::is_symlink(status)) return std::nullopt;
  }
  // A path that ends at a folder is refused here.
  if (!std::filesystem::is_regular_file(file, unreadable)) return std::nullopt;
  return file;
}

void RemoveDrafts(const Path& folder) {
  std::error_code error;
  // Drafts are collected first and removed after the walk, so the folders do not change under the
  // iterator.
  std::vector<Path> drafts;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error) && entry->path().filename().string().find(kDraftMark) != std::string::npos) {
      drafts.push_back(entry->path());
    }
  }
  for (const Path& draft : drafts) std::filesystem::remove(draft, error);
}

}  // namespace tambrel::server
