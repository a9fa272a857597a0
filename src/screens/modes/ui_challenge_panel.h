#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Image;
class Label;
class UIChallengeSetting;
class UISplitTimer;
class UIStartTicket;
struct ChallengeData;
struct ChallengeDetailData;

// The current challenge: its five missions with their rewards or clear marks, the time left, the keys and their shop,
// the team it allows, and the start, which costs a special ticket.
class UIChallengePanel : public UIPanelBase {
  COMPONENT(UIChallengePanel, UIPanelBase);

 public:
  void Open();
  void RefreshPanel() override;

  void OnStart() override;

 private:
  void RefreshMissions();
  // The first piece "KIND:n" and the second of a mission's reward text.
  void ReadRewards(const std::string& reward);
  // False, with the player told and led to the camp, while the team holds an object that is not the player's.
  bool CheckStart();
  void StartChallenge();
  void OnTimeUp();

  Ref<Node> objChallengeKey;
  Ref<Label> lblTitle;
  Ref<Label> lblChallenge;
  Ref<Label> lblDesc;
  Ref<Label> lblChallengeKey;
  Ref<Label> lblTip;
  Ref<Image> sprChallenge;
  std::vector<Ref<Image>> sprClearList;
  std::vector<Ref<Node>> sprClearBigList;
  Ref<UISplitTimer> uiTimer;
  Ref<UIStartTicket> uiStartTicket;
  Ref<UIChallengeSetting> uiChallengeSetting;
  Ref<UICustomButton> btnChallengeShop;
  Ref<Label> lblChallengeShop;
  Ref<Label> lblWaitLeftTime;

  std::shared_ptr<ChallengeData> challengeData;
  const ChallengeDetailData* detailInfo = nullptr;
  std::string rewardIcon1;
  std::string rewardIcon2;
  int rewardValue1 = 0;
  int rewardValue2 = 0;
  std::string campTarget;
};

}  // namespace tambrel
