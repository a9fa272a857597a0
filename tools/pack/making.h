#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "pack/plan.h"

namespace tambrel::pack {

// Told of each asset that had to be made: the `done`-th of `total`.
using Progress = std::function<void(size_t done, size_t total, std::string_view name)>;

// Gives each asset with a recipe its bytes: from the cache folder, or else made on all cores and stored there. Any
// number of runs may share the folder at once.
void MakeAssets(Plan& plan, const std::filesystem::path& cacheFolder, const Progress& progress);

}  // namespace tambrel::pack
