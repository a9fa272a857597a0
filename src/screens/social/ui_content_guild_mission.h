#pragma once

#include <memory>
#include <string>
#include <vector>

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

// A guild mission on the mission page: what to do, how far the guild is, its rewards and its deadline.
class UIContentGuildMission final : public UIContentBase {
  COMPONENT(UIContentGuildMission, UIContentBase);

 public:
  void RefreshData(const std::shared_ptr<MissionData>& mission);
  // Empty before the first refresh.
  std::string GetMissionUniqueID() const;

  void OnStart() override;

 private:
  void RefreshIcon();
  void RefreshColors();
  void RefreshStatus();
  void ShowDisabledColors();
  void OnTimerTick();
  void OnTimerEnd();
  void OnClickDetail();

  Ref<Image> sprBackground;
  Ref<Image> sprBackground2;
  Ref<Image> sprGoldenMissionBg;
  Ref<Image> sprMissionIconBg;
  Ref<Image> sprSpecialMissionIconBg;
  Ref<Image> sprMissionIcon;
  Ref<TextureImage> textureFaceIcon;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<Slider> sldProgress;
  Ref<Label> lblProgress;
  std::vector<Ref<UIReward>> uiRewards;
  Ref<UITimer> uiTimer;
  Ref<Node> objTimerIcon;
  Ref<UICustomButton> btnDetail;
  Ref<Label> lblDetail;
  Ref<Image> sprDetail;
  Ref<Node> objBadge;
  Ref<Node> objReward;
  Ref<Node> objTimeOver;
  Ref<Node> objComplete;

  std::shared_ptr<MissionData> missionData;
};

}  // namespace tambrel
