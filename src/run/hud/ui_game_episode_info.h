#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class Image;
class Label;

// The missions of an episode stage during its run: for each, its icon, how far the run has come and the goal, and a
// mark once it is cleared or failed. A mission where less is better counts down what the run may still spend.
class UIGameEpisodeInfo : public Component {
  COMPONENT(UIGameEpisodeInfo, Component);

 public:
  static Ref<UIGameEpisodeInfo> Instance() { return InstanceSlot<UIGameEpisodeInfo>(); }

  void OnCreate() override { InstanceSlot<UIGameEpisodeInfo>() = *this; }
  void OnDestroy() override;

  void Init();
  void Refresh() { RefreshMissonObjects(); }
  void RefreshMissonObjects();
  // At the stage's mission trigger: the limits that the run has kept to are met.
  void RefreshClearMissions();
  static int64_t GetPracticeCurrentCount(const std::string& missionType);

 private:
  size_t SlotCount() const;
  void Clear(size_t slot);

  std::vector<Ref<Image>> sprMissionIcon;
  std::vector<Ref<Label>> lblMissionValue;
  std::vector<Ref<Label>> lblMissionMaxValue;
  std::vector<Ref<Node>> objClear;
  std::vector<Ref<Node>> objFail;
  std::vector<Ref<Node>> objMission;

  std::vector<std::string> missionType;
  std::vector<int> missionValue;
  std::vector<int64_t> lastMissionCount;
};

}  // namespace tambrel
