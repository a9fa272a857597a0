#pragma once

#include <memory>
#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class Node;
class Slider;
class TextureImage;
class UIContentGuildContribution;
class UIRecycleScroll;
class UIReward;
class UITimer;
struct GuildMemberData;
struct MissionData;

// A guild mission in detail: the player's share and place, the rewards (twice over for the top three), every
// member's share, and the button that receives the reward once the goal is reached.
class UIPopupGuildMission final : public UIPopupBase {
  COMPONENT(UIPopupGuildMission, UIPopupBase);

 public:
  static Ref<UIPopupGuildMission> Instance() { return WindowInstance<UIPopupGuildMission>(); }

  // For a mission whose contribution list has just been fetched.
  void Open(const std::shared_ptr<MissionData>& mission);
  const std::shared_ptr<MissionData>& GetMissionData() const { return missionData; }
  void OnRefreshContent(int uiIndex, int dataIndex);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshTexts();
  void RefreshDetails();
  void RefreshMine();
  void RefreshRewards();
  void RefreshTimer();
  void OnTimerTick();
  void OnClickAction() {}
  void OnClickReceive();
  void OnCompleteReceive();
  Task RefreshContributionListProcess();

  Ref<Label> lblTitle;
  Ref<Image> sprMissionIcon;
  Ref<TextureImage> textureFaceIcon;
  Ref<Label> lblMissionTitle;
  Ref<Label> lblMissionDesc;
  Ref<Slider> sldProgress;
  Ref<Label> lblProgress;
  Ref<Label> lblMyContributionText;
  Ref<Label> lblMyContribution;
  Ref<Label> lblMyContribution2;
  Ref<Label> lblMyRankingText;
  Ref<Label> lblMyRanking;
  Ref<Node> objBonus;
  std::vector<Ref<UIReward>> uiRewards;
  Ref<Node> objTimer;
  Ref<UITimer> uiTimer;
  Ref<Node> objTimerIcon;
  Ref<UICustomButton> btnAction;
  Ref<Label> lblAction;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceive;
  Ref<Label> lblGuildMemberContribution;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentGuildContribution>> uiGuildContributions;

  std::shared_ptr<MissionData> missionData;
  std::vector<std::shared_ptr<GuildMemberData>> guildMemberDatas;
  int myRanking = 0;
  bool isPrimeRanking = false;

  TaskSlot listing{this};
};

}  // namespace tambrel
