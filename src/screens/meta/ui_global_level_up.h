#pragma once

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Image;
class Typewriter;
class UIEffect;
class UIShareScreenShot;

// Celebrates the account ranks just gained, and pours their rewards into the currency bar.
class UIGlobalLevelUp final : public UIGlobalBase {
  COMPONENT(UIGlobalLevelUp, UIGlobalBase);

 public:
  static Ref<UIGlobalLevelUp> Instance() { return WindowInstance<UIGlobalLevelUp>(); }

  // Closes at once if no rank has been gained.
  void Open(Callback<> onClose);
  void Close() override;
  void CloseByEscape() override;

  void OnStart() override;

 private:
  void SumRewards();
  void ShowRanksAndRewards();
  void ShowScoreBonuses();
  void ShowNextContent();
  void CollectReward();

  // The clip's events.
  void PlayLevelUpSound();
  void PlayTweenLetters();
  void StartStarEffect();
  void StartStartBackgroundEffect();
  void OnCompleteLevelUpAnimation() { isCompleteAnimation = true; }

  Ref<Image> sprLevel;
  Ref<Label> lblLevelPrevious, lblLevel, lblLevelUpText;
  Ref<Typewriter> tweenLetters;
  Ref<Label> lblRewardRuby, lblRewardGold;
  Ref<Node> increasedScoreBonusThisLevel, totalScoreBonusByLevel;
  Ref<Label> lblIncreasedScoreBonusThisLevelText, lblIncreasedScoreBonusThisLevelValue;
  Ref<Label> lblTotalScoreBonusByLevelText, lblTotalScoreBonusByLevelValue;
  Ref<Node> obhNextContent;
  Ref<Label> lblNextContentsText, lblNextContentsInfoText, lblNextContentValueText1, lblNextContentValueText2;
  Ref<Image> sprNextContentValueIcon1, sprNextContentValueIcon2;
  Ref<UICustomButton> btnCollect;
  Ref<Label> lblCollectText;
  Ref<UIEffect> uiEffectRisingStar, uiEffectStar, uiEffectStarLight, uiEffectStarBackground;
  Ref<UIShareScreenShot> uiShareScreenShot;

  Callback<> onCloseLevelUpPopup;
  int beforeLevel = 0;
  int nowLevel = 0;
  // Over the ranks gained; the bonus is in per cent.
  int totalRuby = 0;
  int totalGold = 0;
  float totalIncreasedScoreBonus = 0;
  // Only then does the back key collect.
  bool isCompleteAnimation = false;
};

}  // namespace tambrel
