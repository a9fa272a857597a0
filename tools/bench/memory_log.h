#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/textures.h"

namespace tambrel {

// With TAMBREL_MEMORY_LOG set, writes to standard error, at each scene change and at each new high of the resident
// memory, that memory beside what the driver holds in textures, and at a new high the largest of them and the resident
// memory of the largest mappings; at each scene change, what the scene that ended decoded, and which pictures it
// decoded more than once; and at each new high of the peak memory, which may fall within a frame, what that frame
// decoded. Otherwise it does nothing.
class MemoryLog {
 public:
  MemoryLog();
  ~MemoryLog();
  MemoryLog(const MemoryLog&) = delete;
  MemoryLog& operator=(const MemoryLog&) = delete;

  void AfterFrame();

 private:
  void Write(const char* why, double residentMb, bool withTextures) const;
  void WriteDecodes();

  bool isOn = false;
  double highMb = 0;
  double peakMb = 0;
  std::string scene;
  int frame = 0;
  std::vector<GlTextures::Decoded> sceneDecodes;
};

}  // namespace tambrel
