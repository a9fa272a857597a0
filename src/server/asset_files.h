#pragma once

#include <optional>
#include <string_view>

#include "engine/base/files.h"

namespace tambrel::server {

// Below the server's address. One version is enough, since each bundle has its own.
inline constexpr std::string_view kAssetFolder = "assets/";
inline constexpr std::string_view kAssetVersion = "1";
// Where the pictures of banners are, below the server's address and in its own content alike.
inline constexpr std::string_view kPictureFolder = "Pictures/";
// In the name of a file that is still being written beside the one it replaces.
inline constexpr std::string_view kDraftMark = ".partial-";

// The file in `bundleFolder` that a path such as "/assets/1/Android//map" asks for. Every platform gets the same
// files, and repeated slashes count as one.
// Links are not followed, even to a file inside the folder.
std::optional<Path> FindAssetFile(const Path& bundleFolder, std::string_view requestPath);

// Removes what a write that was cut short left in `folder` and below: files named like "map.partial-Ab12Cd".
void RemoveDrafts(const Path& folder);

}  // namespace tambrel::server
