#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class Label;
struct PracticeMissionData;

// The box at the top of a practice or challenge run: the mission's icon, what the run has counted so far, and a goal
// with a star for each mission. A star lights as its goal is reached or, where less is better, goes out as its limit
// is passed. A box that pulses swells its icon whenever the count changes.
class UIMissionBox final : public Component {
  COMPONENT(UIMissionBox, Component);

 public:
  // `missionIcon` is the row's large icon; the box shows its small twin. Missions beyond the box's stars and goals
  // are left out.
  void Init(const std::vector<PracticeMissionData>& missions, std::string_view missionIcon);
  void InitStars();
  // The box leaves its star-out effects as its template has them; a practice run hides them once set up.
  void HideStarOffEffects();
  void InitGoalLabel();
  void RefreshGoalObjects();
  int64_t GetPracticeCurrentCount() const;
  // Every frame of the run.
  void Refresh();

  void OnDestroy() override;

  bool pulse = false;

 private:
  Task RefreshHuntingPointProcess();

  std::vector<Ref<Label>> lblGoalCounts;
  Ref<Label> lblCurrentCount;
  std::vector<Ref<Node>> objStars;
  Ref<Image> sprMissionIcon;
  std::vector<Ref<Node>> starOffEffect;

  std::vector<int> goals;
  int64_t lastMissionCount = 0;
  TaskSlot huntingPoint{this};
};

}  // namespace tambrel
