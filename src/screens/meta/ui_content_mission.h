#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/meta/ui_popup_mission.h"
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class TextureImage;
class UICustomButton;
class UIReward;
class UITimer;
struct MissionData;

// A mission of the mission popup: what to do, how far the player is, the rewards, and a button that claims them or
// leads to where the mission is played.
class UIContentMission final : public UIContentBase {
  COMPONENT(UIContentMission, UIContentBase);

 public:
  void RefreshData(UIPopupMission::MissionType type, const std::shared_ptr<MissionData>& mission);
  // Empty before the first refresh.
  std::string GetMissionUniqueID() const;
  void Disable() { SetActive(false); }
  // The reward of this row has just been claimed: the popup unrolls it again if it comes back to the same mission.
  void SetScrolling(bool value) { isScrolling = value; }

  void OnStart() override;

 private:
  enum class State { Open, Completed, TimeOver };

  void RefreshIcon();
  void RefreshButtons();
  void RefreshColors();
  void RefreshState();
  void RefreshRewards();
  void ShowSingleReward(const std::string& entry);
  void CenterRewards(int count);
  void ShowGreyColors();
  void ShowTimer(bool shown);
  void OnTimerTick();
  void RequestRefreshAfterDeadline();
  Task DailyExpiryProcess();
  void OnClickReceive();
  void OnCompleteReceive();
  void OnClickSystemAction();

  Ref<Image> sprBackground;
  Ref<Image> sprBackground2;
  Ref<Image> sprCostumeBackground;
  Ref<Image> sprGoldenMissionBg;
  Ref<Image> sprMissionIconBg;
  Ref<Image> sprSpecialMissionIconBg;
  Ref<Image> sprMissionIcon;
  Ref<TextureImage> sprFaceIcon;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<Slider> sldProgress;
  Ref<Label> lblProgress;
  std::vector<Ref<UIReward>> uiRewards;
  Ref<Node> objCardReward;
  Ref<Image> sprCardBackground;
  Ref<TextureImage> sprCardFace;
  Ref<Label> lblCard;
  Ref<Label> lblCard2;
  Ref<UITimer> uiTimer;
  Ref<Node> objTimerIcon;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceiveText;
  Ref<Image> sprReceiveBg;
  Ref<UICustomButton> btnSystemAction;
  Ref<Label> lblSystemActionText;
  Ref<Image> sprSystemActionBg;
  Ref<Node> objReward;
  Ref<Node> objTimeOver;
  Ref<Node> objComplete;

  UIPopupMission::MissionType missionType = UIPopupMission::MissionType::DAILY;
  std::shared_ptr<MissionData> missionData;
  bool isScrolling = false;
  TaskSlot dailyExpiry{this};
};

}  // namespace tambrel
