#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "records/popup_payload.h"
#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class TweenScale;
class UICustomButton;
class UIEffect;
class UIMovingPanel;
class UIResultContinuityLabel;
class UISplitTimer;
struct ThemaRunInfoData;

// The result of a thema run: score, gold and its bonus, and a ring on which the place that this run would take counts
// down from 50, beside the player's present place. It leads to the lobby, or into another run while the day runs.
class UIResultThemaRun final : public UIResultBase {
  COMPONENT(UIResultThemaRun, UIResultBase);

 public:
  // Taken when the run's HUD is set up, before the finish answer raises it by this run.
  void KeepBestScore();
  void Open() override;
  int GetMyResultRanking() const;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void Init();
  static Vec3 GetCirclePosition(float value, float radius);
  void SetBestPanelPosition(float value, float radius);
  void RefreshInnerProgress();
  void RefreshOuterProgress() { counting.Restart(RefreshRankingProcess()); }
  void StartAppear() { appearing.Restart(AppearProcess()); }
  void ShowOuter(float rank);
  void PlayBest(float value);
  void ShowButtons();
  Task AppearProcess();
  Task RefreshRankingProcess();
  Task BonusGoldRateTextProcess();
  void OnCompleteGold();
  void OnCompleteTimerProgress();
  void RefreshTextDatas();
  void RefreshWidgetColor();
  void SkipAllProcess();
  void OnClickClose();
  void OnClickThemaRunPlay();
  void RequestRun();
  void OnErrorPlay(const P_Popup& error);
  Task UncoverAfterRefusal();

  Ref<Label> lblTitle, lblScoreText, lblGoldText, lblRankingText, lblPridictionRanking, lblCloseText, lblStartText;
  Ref<Label> lblRanking, lblBonusGoldRate, lblBest, lblBestScoreMark;
  Ref<Node> bonusGoldRateText;
  Ref<UIResultContinuityLabel> lblScore, lblGold;
  Ref<Image> sldProgressIn, sldProgressOut, sprDotOut, sprDotBackground, sprThemaIcon;
  Ref<Node> objBest;
  Ref<UIEffect> uiEffectBest;
  Ref<TweenScale> tweenScaleRanking;
  Ref<Animator> progressPanelAnimation;
  Ref<Node> objBestScore;
  Ref<UIEffect> uiEffectBestScore;
  Ref<UICustomButton> btnSkip, btnClose, btnStatGame;
  Ref<Node> objClose, objStartGame;
  Ref<UIMovingPanel> movingPanelBtns;
  Ref<UISplitTimer> uiTimerThemaRunStart;

  bool isBtnClick = false;
  std::shared_ptr<ThemaRunInfoData> themaRunInfoData;
  int64_t heldBestScore = 0;
  bool hasHeldBestScore = false;
  double score = 0;
  float gold = 0;
  float bonusGold = 0;
  float bonusGoldRate = 0;
  float bestRanking = 50;
  float myRanking = 1;
  bool isUpdatedBestPanel = false;
  float startTime = 0, endTime = 0, totalSec = 0, timeRate = 0;
  TaskSlot appearing{this};
  TaskSlot counting{this};
  TaskSlot spinning{this};
  TaskSlot awaitingRefusal{this};
};

}  // namespace tambrel
