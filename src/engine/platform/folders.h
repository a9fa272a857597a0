#pragma once

#include <string_view>

#include "engine/base/files.h"

// Where the application may write. The choice is made before anything is stored; a world that makes none gets a
// temporary folder that goes with it.
namespace tambrel::Folders {

// The user's folders for this application, by the XDG rules.
void UseStandard(std::string_view application);
// Keeps everything, the cache too, below one folder.
void Use(const Path& folder);

// Both are absolute, and are made when they are missing.
Path Data();
Path Cache();

}  // namespace tambrel::Folders
