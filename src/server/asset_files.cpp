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
  std::erase(names, "");
  return Join(names, "/");
}

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<Path> FindAssetFile(const Path& bundleFolder, std::string_view requestPath) {
  const std::string collapsed = CollapseSlashes(requestPath);
  std::string_view path = collapsed;
  if (!Skip(path, kAssetFolder) || !Skip(path, kAssetVersion) || !Skip(path, "/")) return std::nullopt;
  if (!Skip(path, "Android/")) Skip(path, "iOS/");
  if (!IsSafeRelativePath(path)) return std::nullopt;

  Path file = bundleFolder / path;
  std::error_code unreadable;
  if (!std::filesystem::is_regular_file(file, unreadable)) return std::nullopt;
  return file;
}

}  // namespace tambrel::server
