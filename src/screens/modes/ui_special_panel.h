#pragma once

#include "engine/scene/task.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UISpecialButtonBattle;
class UISpecialButtonBase;
class UISpecialButtonBoss;
class UISpecialButtonChallenge;
class UITimer;
class UIWidgetAlignHelper;

// The hub of the special modes: the battle, the boss and the challenge side by side, each open from its level, and
// the special tickets that they cost, with the time to the next one and a refill for a video.
class UISpecialPanel final : public UIPanelBase {
  COMPONENT(UISpecialPanel, UIPanelBase);

 public:
  static constexpr float kSideButtonX = 350;
  static constexpr float kBossGrowSec = 0.5f;
  static constexpr float kSpreadSec = 0.25f;
  static constexpr float kFlipGapSec = 0.15f;
  // The ticket bar, alone or beside the refill.
  static constexpr float kTicketBackgroundWidth = 550;
  static constexpr float kTicketBackgroundWideWidth = 945;
  static constexpr float kTicketGroupBesideRefillX = -133;

  // With `isAnimation` the buttons grow, spread and turn over one by one.
  void Open(bool isAnimation);
  void RefreshPanel() override;

  void RefreshButtonsImmediate();
  void RefreshTicket();
  void RefreshAd();
  void StartAppearAnimation();
  void CheckReleaseAnimation();
  bool IsAppearing() const { return appear.IsRunning(); }

  void OnStart() override;

  Ref<Label> lblTitle;
  Ref<UISpecialButtonBattle> uiBattle;
  Ref<UISpecialButtonBoss> uiBoss;
  Ref<UISpecialButtonChallenge> uiChallenge;
  Ref<Image> sprTicketBackground;
  Ref<Node> objTicket;
  Ref<Label> lblTicket;
  Ref<UITimer> uiTimerTicket;
  Ref<UICustomButton> btnAd;
  Ref<Label> lblAd;
  Ref<Label> lblDesc;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<UICustomButton> btnSkip;

 private:
  Task AppearProcess();
  void OnCompleteAllFlip();
  void OnClickAd();
  void OnRewardAd();
  void OnCompleteAdReward();
  void OnCompleteRefreshTerm();

  TaskSlot appear{this};
};

}  // namespace tambrel
