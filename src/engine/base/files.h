#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tambrel {

using Path = std::filesystem::path;

enum class FileAccess { Shared, OwnerOnly };

std::optional<std::string> ReadFile(const Path& path);
// Writes beside the file and then renames, so that a kill leaves either the old file or the new one, never half of
// one. Makes the folders that are missing.
[[nodiscard]] bool WriteFile(const Path& path, std::string_view bytes, FileAccess access = FileAccess::Shared);

// Where the build put the packed content: "share/tambrel" beside the running program's folder.
Path ShareFolder();

}  // namespace tambrel
