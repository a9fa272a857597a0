/*
 * Declares the widget for one event mission. Callers hand over the mission and its event's id
 * together through RefreshData, and the private click and answer handlers work on what that call
 * stored.
 */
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
struct MissionData;

// One mission of a mission event: its icon, progress and rewards, and a claim or go button.
class UIContentEventMission final : public UIContentBase {
  COMPONENT(UIContentEventMission, UIContentBase);

 public:
  void RefreshData(const std::shared_ptr<MissionData>& mission, const std::string& eventId);

  void OnStart() override;

 private:
  void RefreshIcon();
  void RefreshButtons();
  void RefreshRewards();
  void ShowSingleReward(const std::string& entry);
  void OnClickReceive();
  void OnCompleteReceive();
  void OnClickAction();

  Ref<Image> sprMissionIcon;
  Ref<TextureImage> textureFaceIcon;
  Ref<Label> lblTitle, lblDesc;
  Ref<Slider> sldProgress;
  Ref<Label> lblProgress;
  // The number of cells limits how many rewards of a longer list can show; a single reward uses
  // objCardReward instead.
  std::vector<Ref<UIReward>> uiRewards;
  Ref<Image> sprMissionIconBg;
  Ref<Image> sprCostumeBackground, sprCostumeBackground2;
  Ref<Node> objCardReward;
  Ref<Image> sprCardBackground;
  Ref<TextureImage> textureCardFace;
  Ref<Label> lblCard, lblCard2;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceive;
  Ref<UICustomButton> btnAction;
  Ref<Label> lblAction;
  Ref<Node> objComplete;
  Ref<Label> lblComplete;
  // Shown for a mission that can't be claimed, isn't completed and has no action.
  Ref<Node> objNone;
  Ref<Label> lblNone;
  // Null until the first RefreshData, which is why both click handlers check it.
  std::shared_ptr<MissionData> missionData;
  // Kept for the server's answer to a claim, which needs it to refresh the right event tab.
  std::string eventID;
};

}  // namespace tambrel
