#pragma once

#include "engine/base/files.h"

namespace tambrel {

// A new, empty folder that is removed again with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& GetPath() const { return path; }

 private:
  Path path;
};

}  // namespace tambrel
