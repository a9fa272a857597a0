#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/making.h"
#include "pack/plan.h"

namespace tambrel::pack {

// The folders of one run.
struct PackFolders {
  std::filesystem::path content;
  std::filesystem::path output;
  std::filesystem::path cache;
};

// Reads and checks the sources, without making anything slow.
Plan PlanContent(const std::vector<Source>& sources);

// Brings the output up to date. Returns what is wrong with the content, in which case the output is left as it was.
std::vector<std::string> Pack(const PackFolders& folders, const Progress& progress = {});

}  // namespace tambrel::pack
