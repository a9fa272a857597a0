#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/mission_payloads.h"

namespace tambrel {

// A daily, scroll, event or guild mission, or an achievement, as one answer reported it.
struct MissionData {
  MissionData(const std::string& key, const P_Mission& payload);
  MissionData(const std::string& key, const P_Achievement& payload);

  // The reward can be claimed now.
  bool IsReceptible() const { return !isCompleted && progress >= goal; }
  // Means nothing for an achievement, which has no deadline.
  bool IsTimeOut() const;
  bool IsSpecialMission() const { return id.starts_with("SM"); }
  bool IsGuildMission() const { return id.starts_with("GM"); }
  bool IsHiddenMission() const;

  std::string GetMissionTitle() const;
  std::string GetMissionDesc() const;

  // These give nothing, or 0, when there is no such reward.
  std::string GetRewardType(int index) const;
  int GetRewardValue(int index) const;
  int GetRewardValue(std::string_view rewardType) const;
  int GetEventCoinRewardValue() const;
  bool IsCostumeReward() const;

  std::string id;
  // The server's key, which is sent back to claim the reward.
  std::string uniqueId;
  std::string missionIcon;
  // Entries such as "GOLD:500".
  std::vector<std::string> rewardDatas;
  bool isGolden = false;
  int goal = 0;
  int progress = 0;
  // The reward has been received.
  bool isCompleted = false;
  // The deadline of the mission.
  int leftSec = 0;
  // The system action of the go button.
  std::string action;
  // After a '_', the object that the mission is about.
  std::string contents;
  std::string faceIcon;
  // Links an event mission to its event.
  std::string type;
};

using MissionList = std::vector<std::shared_ptr<MissionData>>;

}  // namespace tambrel
