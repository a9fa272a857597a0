#pragma once

#include <memory>
#include <vector>

#include "core/web/state/mission_data.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class Panel;
class Slider;
class UIEffect;
class UIReward;
class UITimer;

// Unrolls a scroll mission that the player has just acquired: a golden one turns gold at the first tap, the next tap
// rolls it up, and the rolled scroll flies away into the mission button before the popup closes. A guild mission
// shrinks where it stands instead.
class UIPopupGetMissionScroll final : public UIPopupBase {
  COMPONENT(UIPopupGetMissionScroll, UIPopupBase);

 public:
  static Ref<UIPopupGetMissionScroll> Instance() { return WindowInstance<UIPopupGetMissionScroll>(); }

  static constexpr float ABSORB_SCROLL_SEC = 1.0f;
  using OnComepleteCloseProcess = Callback<>;

  // The callback runs at every close, and may be empty.
  void Open(const std::shared_ptr<MissionData>& record, OnComepleteCloseProcess onClosed);
  // The tap area and the back key both advance the scroll by one step.
  void NextStepImmediate();
  void Close() override;
  // The back key is a tap: while the scroll turns gold it does nothing.
  void CloseByEscape() override;
  int GetAnimationStep() const { return animationStep; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshWidgets(bool isGold);
  void ResetAbsorbScroll();
  void SetAuraLooping(bool loop);
  Task GoldUpgradeProcess();
  Task AbsorbProcess();
  Task ShrinkProcess();

  // The close clip's events.
  void PlayScrollCloseSound();
  void ScrollIconEffect();
  void AbsorbMissionScroll();
  void PlayAbsorbSound() {}
  void OnCompleteCountRewardExp() { animationStep = 1; }

  Ref<UICustomButton> btnAbsorb;
  Ref<Panel> pnlBackground;
  Ref<Image> sprBackground;
  Ref<Image> sprBackground2;
  Ref<Image> sprScrollIcon;
  Ref<Image> sprScrollDeco;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<Label> lblLeftTimeText;
  Ref<UITimer> uiTimer;
  Ref<Image> sprTimerIcon;
  std::vector<Ref<UIReward>> uiRewards;
  Ref<Slider> sldProgress;
  Ref<Image> sprForeground;
  Ref<Label> lblProgress;
  Ref<Animator> scrollMissionAnimator;
  Ref<Node> absorbScroll;
  Ref<UIEffect> goldScrollEff, goldScrollAuraEff, rewardEff, rewardExpEff, absorbEff, absorbSpecialEff, scrollIconEff,
      scrollIconSpecialEff;

  OnComepleteCloseProcess onComepleteCloseProcess;
  std::shared_ptr<MissionData> missionData;
  // 0 shown, 1 ready to roll up, 2 rolling up.
  int animationStep = 0;
  bool isEffectsMade = false;
  TaskSlot goldUpgrade{this};
  TaskSlot absorbing{this};
};

}  // namespace tambrel
