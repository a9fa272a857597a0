#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"
#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class UICustomButton;
class UIEffect;
class UIShareScreenShot;
class UIStartTicket;
struct ChallengeDetailData;
struct PracticeMissionData;

// A reward text is two pieces, "GOLD:100,RUBY:5". A piece of another kind keeps the icon it had; a number that is
// not one counts 0.
struct ChallengeRewards {
  void Parse(std::string_view reward);

  std::string rewardIcon1, rewardIcon2;
  int rewardValue1 = 0, rewardValue2 = 0;
};

// One mission of the challenge result: cleared before, or its goal with the two rewards. A mission that this run
// cleared plays its clear once its turn comes.
class UIResultChallengeMission final : public Component {
  COMPONENT(UIResultChallengeMission, Component);

 public:
  // `clearAniCount` is its place among the missions newly cleared, from 1.
  void RefreshData(const PracticeMissionData& mission, const ChallengeDetailData& detail, bool isNew,
                   int clearAniCount);

 private:
  Task StartClearAniProcess(int clearAniCount);

  Ref<Node> clearObj;
  Ref<Animator> _ClearAni;
  Ref<Node> normalObj;
  Ref<Image> sprRewardIcon01, sprRewardIcon02;
  Ref<Label> lblRewardCount01, lblRewardCount02;
  Ref<Label> lblGoalCountClear, lblGoalCountUnClear;
  ChallengeRewards rewards;
  TaskSlot clearing{this};
};

// The result of a challenge run: the value the run reached, the five missions with the clears this run made, and what
// they paid. While missions remain open, a ticket starts the challenge again.
class UIResultChallenge final : public UIResultBase {
  COMPONENT(UIResultChallenge, UIResultBase);

 public:
  void Open() override;
  void OnStart() override;
  void OnDestroy() override;

  // Raised by the appear clip.
  void OnCompleteMissionIcon();
  void OnCompleteAppear();
  void StartEffect(int index);

  static std::string GetRewardSpriteName(std::string_view type);

 private:
  void RewardParse(std::string_view reward);
  void StartChallengeGame();
  void OnCompletePlayChallenge();
  void OnClickNext();

  Ref<Label> lblTitle;
  Ref<Image> sprMission;
  Ref<Label> lblMission, lblMissionValue;
  std::vector<Ref<UIEffect>> uiEffectMissions;
  std::vector<Ref<UIResultChallengeMission>> uiMissions;
  Ref<UICustomButton> btnNext;
  Ref<Label> lblNext;
  Ref<UIStartTicket> uiStartTicket;
  Ref<Image> sprRewardIcon01, sprRewardIcon02;
  Ref<Label> lblRewardCount01, lblRewardCount02;
  Ref<Label> lblchallengeText01, lblchallengeText02;
  Ref<Animator> animator;
  Ref<UIShareScreenShot> uiShareScreenShot;

  int effectIndex = 0;
  bool isMissionAllClear = false;
  int totalRewardValue01 = 0, totalRewardValue02 = 0;
  ChallengeRewards rewards;
};

}  // namespace tambrel
