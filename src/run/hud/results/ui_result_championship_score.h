#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class Panel;
class UICustomButton;
class UIEffect;
class UIResultContinuityLabel;

// The two panels of a championship's result, and the sequence in which they count score, place and gold.
class UIResultChampionshipScore final : public Component {
  COMPONENT(UIResultChampionshipScore, Component);

 public:
  struct Figures {
    // The player's bests before this run.
    int64_t seasonBestScore = 0;
    int64_t bestScore = 0;
    int64_t score = 0;
    int gold = 0;
    int goldBonusPercent = 0;
  };

  // The callback comes once, when the sequence has ended or was skipped.
  void StartProgress(const Figures& run, Callback<> onComplete);
  void SkipAllProcess();

  void OnStart() override;

 private:
  void ResetPanels();
  void ShowLeague(int league);
  void ShowGoldBonus();
  void ShowPlace(float place);
  void ShowBestMarks();

  Task AppearProcess();
  Task RefreshRankingProcess();
  void CountScore(float totalSec);
  void OnCompleteScoring();
  void OnCompleteGold();
  // Tells of the higher league that the score reaches, if it does, and calls back after that.
  void AnnounceNextLeague(Callback<> then);
  void PlayFinish();
  void Finish();

  Ref<Panel> uiPanelScore;
  Ref<Label> lblSeasonScoreResultText, lblScoreResultText, lblGoldResultText, lblGoldBonusRate;
  Ref<UIResultContinuityLabel> lblSeasonScore, lblScore, lblGold;
  Ref<Node> bestScoreMarkSeason, bestScoreMark;
  Ref<Label> lblBestScoreMarkSeason, lblBestScoreMark;
  Ref<UIEffect> uiEffectBestScoreSeason, uiEffectBestScore, finishEff;

  Ref<Panel> uiPanelRanking;
  Ref<Animator> aniRankingPanel;
  // A ring that is empty for the last place and full for the first.
  Ref<Image> sldRanking;
  Ref<Image> sprTopDot, sprMovingDot, sprLeagueIcon;
  Ref<Label> lblLeagueIcon, lblLeague, lblRanking, lblRankingText;
  Ref<UICustomButton> btnSkip;

  Figures figures;
  int finishRanking = 0;
  int totalRankingMemberCount = 0;
  Callback<> onCompleteAllProcess;
  TaskSlot sequence{this};
};

}  // namespace tambrel
