#pragma once

#include <filesystem>

#include "pack/plan.h"

namespace tambrel::pack {

// Writes a finished plan into a folder, leaving alone the files that are right already:
//   builtin.zip  server.zip  bundles/<name>  bundles/AssetVersion.txt
void WriteOutput(const Plan& plan, const std::filesystem::path& folder);

}  // namespace tambrel::pack
