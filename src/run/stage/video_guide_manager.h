#pragma once

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/task.h"

namespace tambrel {

// Decides when a practice run stops to show a video guide. Something met in the run opens a window for its guide
// for a few seconds of stage time; while it is open and the guide has not been seen, the thing may ask for it.
// Whether a guide has been seen is kept on the device, one key for each guide.
class VideoGuideManager final : public Component {
  COMPONENT(VideoGuideManager, Component);

 public:
  static Ref<VideoGuideManager> Instance() { return InstanceSlot<VideoGuideManager>(); }

  // Forgets that the guides of the run's things were seen.
  static void DeleteAllGuideObjectKeys();
  static bool IsSeen(std::string_view guideId);

  // Opens the guide's window, or moves its end to `seconds` from now.
  void StartVideoGuideObjectCheck(const std::string& guideId, float seconds);
  bool IsVideoGuideObjectsCheck(const std::string& guideId) const;
  void SetVideoGuideObjectCheck(const std::string& guideId);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Task CloseWindowProcess(std::string guideId, float seconds);

  // The stage time at which each guide's window closes; 0 once it has.
  OrderedMap<std::string, float> objectDics;
};

}  // namespace tambrel
