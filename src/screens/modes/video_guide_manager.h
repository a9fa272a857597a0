#pragma once

#include <string>
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// Decides when a practice run stops to show a video guide.
class VideoGuideManager : public Component {
 public:
  // PENDING: video guides
  static void DeleteAllGuideObjectKeys() {}
  void StartVideoGuideObjectCheck(const std::string& /*guideId*/, float /*seconds*/) {}
  static Ref<VideoGuideManager> Instance() { return InstanceSlot<VideoGuideManager>(); }
  bool IsVideoGuideObjectsCheck(const std::string& /*guideId*/) const { return false; }
  void SetVideoGuideObjectCheck(const std::string& /*guideId*/) {}
};

}  // namespace tambrel
