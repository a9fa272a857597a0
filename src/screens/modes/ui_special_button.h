#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class UICustomButton;
class UIEffect;
class UITimer;
class UIWidgetAlignHelper;
class Widget;
struct BattleData;
struct BattleInfoData;
struct BossData;
struct ChallengeData;

// One of the hub's three mode buttons: a card that turns face up, locked below its level, and that plays its release
// the first time it is shown unlocked. Tapping it draws the curtain at the button and opens the mode's panel.
class UISpecialButtonBase : public Component {
  COMPONENT(UISpecialButtonBase, Component);

 public:
  using OnCompleteFlip = Callback<>;

  static constexpr float kFlipOutSec = 0.25f;
  static constexpr float kFlipInSec = 0.15f;

  void SetCover();
  void StartFlip(OnCompleteFlip onComplete = {});
  void StopFlip();
  void InitEffects();
  void PlayLockButton();
  void PlayUnlockButton();
  void PlayReleaseButton();

  virtual void RefreshData() {}
  // Plays the release once, the first time the player's level has reached the button's.
  void CheckReleaseAnimation();
  bool IsUnlocked() const;

  void OnStart() override;

  Ref<Animator> animator;
  std::vector<Ref<Node>> objBadges;
  Ref<Image> sprFlipCover;
  Ref<UIEffect> uiEffectLevel;
  Ref<UIEffect> uiEffectBackground;
  Ref<UICustomButton> btnSelect;

  // Below its level.
  Ref<Node> objLock;
  Ref<Label> lblLockTitle;
  Ref<Label> lblLockLevel;
  Ref<Image> sprLockGauge;
  Ref<Image> sprLockLevel;
  Ref<Label> lblLockDesc;

  // Unlocked.
  Ref<Node> objUnlock;
  Ref<Label> lblTitle;
  Ref<Node> objState;
  Ref<Image> sprState;
  Ref<Label> lblState;
  Ref<Label> lblTimeCaption;
  Ref<UITimer> uiTimer;
  Ref<Label> lblDesc;

 protected:
  struct Lock {
    int level;
    std::string_view modeName;
    std::string_view title;
    std::string_view desc;
  };
  virtual const Lock& LockInfo() const = 0;
  virtual void OnClick() {}

  // Fills the locked look and answers true when the button is locked.
  bool RefreshLock();
  void SetState(bool isRunning, std::string_view text, std::string_view timeCaption);
  void StartCountdown(int deadline);
  // Draws the curtain at this button, and runs the action behind it.
  void OpenCurtain(Callback<> onCovered);

 private:
  Task FlipProcess();
  void OnCompleteReleaseEffect();
  void OnCompleteReleaseAnimation();
  void OnUpdateTimer();
  void OnCompleteTimer();

  OnCompleteFlip onCompleteFlip;
  TaskSlot flip{this};
};

class UISpecialButtonBattle final : public UISpecialButtonBase {
  COMPONENT(UISpecialButtonBattle, UISpecialButtonBase);

 public:
  void RefreshData() override;

  Ref<Label> lblPlayType;
  Ref<Image> sprPlayType;
  Ref<Label> lblDifficulty;
  Ref<Image> sprDifficulty;
  Ref<Image> sprBattle;
  Ref<Image> sprBattleBackground;
  Ref<Label> lblBattleName;
  Ref<UIWidgetAlignHelper> uiAlign;

 private:
  const Lock& LockInfo() const override;
  void OnClick() override;

  const BattleData* battleData = nullptr;
  std::shared_ptr<BattleInfoData> battleInfoData;
};

class UISpecialButtonBoss final : public UISpecialButtonBase {
  COMPONENT(UISpecialButtonBoss, UISpecialButtonBase);

 public:
  static constexpr float kHPBarWidth = 234;
  // The bar's width for what is left of the boss; an empty bar when the boss has no HP at all.
  static int HPBarWidth(int maxHP, int damagedHP);

  void RefreshData() override;

  Ref<Image> sprBoss;
  Ref<Label> lblBossName;
  Ref<Node> objBoss;
  Ref<Label> lblBossLevel;
  Ref<Label> lblHP;
  Ref<Image> sprHP;
  Ref<Node> objBonus;
  Ref<Label> lblBonus;
  Ref<Node> objComplete;

 private:
  const Lock& LockInfo() const override;
  void OnClick() override;

  std::shared_ptr<BossData> bossData;
};

class UISpecialButtonChallenge final : public UISpecialButtonBase {
  COMPONENT(UISpecialButtonChallenge, UISpecialButtonBase);

 public:
  void RefreshData() override;

  Ref<Node> objMission;
  Ref<Image> sprMission;
  Ref<Label> lblMissionName;
  std::vector<Ref<Image>> ClearStepList;
  Ref<Node> objAllClear;

 private:
  const Lock& LockInfo() const override;
  void OnClick() override;

  std::shared_ptr<ChallengeData> challengeData;
};

}  // namespace tambrel
