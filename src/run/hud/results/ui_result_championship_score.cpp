/*
 * Plays the count-up at the end of a championship run and reports back when it is over.
 * StartProgress takes the run's figures, puts both panels into their starting state and launches
 * one task, which fades the panels in and then moves the ranking ring while the score labels count
 * for the same length of time. The end of the score count, not of the ring, drives what follows:
 * best marks, then gold, then the completion callback. A skip, or a league of one, jumps to the
 * final picture through SkipAllProcess.
 */
#include "run/hud/results/ui_result_championship_score.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "run/hud/results/ui_result_continuity_label.h"
#include "run/stage/game_play.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr float kWaitSec = 0.5f;
constexpr float APPEAR_SEC = 2;
// A last place is counted quickest, a first place longest.
constexpr float kShortestCountSec = 0.5f;
constexpr float SCORE_PROGRESS_BAR_SEC = 3;
constexpr float GOLD_LABEL_SEC = 0.3f;
// Distance of the moving dot from the ring's centre.
constexpr float kGaugeRadius = 210;
// The gold label puts its number, with commas, in place of {0}: 1234 reads x1,234.
constexpr char kGoldFormat[] = "x{0}";

// gaugeColor tints the ring and both dots as 0xRRGGBB; numberY is the local height of the league
// number on its icon.
struct LeagueLook {
  uint32_t gaugeColor;
  float numberY;
};

// By the league's step.
constexpr LeagueLook kLeagueLooks[] = {{0xffffff, 0},   {0xd39c60, -40}, {0x4d96f1, -36}, {0xf4da47, -30},
                                       {0x57cb40, -42}, {0x6a7bf5, -42}, {0xa05af4, -42}};

void PlaySound(std::string_view name) { GamePlay::Instance()->audioManager->PlaySound(name); }

}  // namespace

DEFINE_COMPONENT(UIResultChampionshipScore) {
  FIELDS(uiPanelScore, lblSeasonScoreResultText, lblScoreResultText, lblGoldResultText, lblGoldBonusRate,
         lblSeasonScore, lblScore, lblGold, bestScoreMarkSeason, bestScoreMark, lblBestScoreMarkSeason,
         lblBestScoreMark, uiEffectBestScoreSeason, uiEffectBestScore, finishEff, uiPanelRanking, aniRankingPanel,
         sldRanking, sprTopDot, sprMovingDot, sprLeagueIcon, lblLeagueIcon, lblLeague, lblRanking, lblRankingText,
         btnSkip);
}

void UIResultChampionshipScore::OnStart() { btnSkip->SetDelegateOnClick({this, &Self::SkipAllProcess}); }

// The order matters: ShowPlace reads the member count, so that is worked out first, and
// ResetPanels sets the gold caption before ShowGoldBonus measures its width.
void UIResultChampionshipScore::StartProgress(const Figures& run, Callback<> onComplete) {
  figures = run;
  onCompleteAllProcess = std::move(onComplete);
  const GameData& data = GameData::Get();
  // At least 1, so an empty list gives place 1 of 1 and takes the lone player's way in
  // AppearProcess.
  totalRankingMemberCount = std::max(static_cast<int>(data.GetChampionshipRankingList().size()), 1);
  // A player whom the list lacks comes last.
  const int listed = data.myChampionshipLeagueRanking;
  finishRanking = listed >= 1 && listed <= totalRankingMemberCount ? listed : totalRankingMemberCount;

  ResetPanels();
  ShowGoldBonus();
  // A stored league below 1 counts as none, and the league that this score reaches is shown
  // instead.
  ShowLeague(data.championshipLeague >= 1 ? data.championshipLeague : Tables().GetChampionshipLeague(figures.score));
  ShowPlace(totalRankingMemberCount);
  aniRankingPanel->SetActive(false);
  sequence.Restart(AppearProcess());
}

void UIResultChampionshipScore::ResetPanels() {
  lblSeasonScoreResultText->SetText(GetText("RESULT_CHAMPIONSHIP_SEASON_SCORE"));
  lblScoreResultText->SetText(GetText("RESULT_STORY_SCORE"));
  lblGoldResultText->SetText(GetText("RESULT_STORY_GOLD"));
  for (const auto& mark : {lblBestScoreMarkSeason, lblBestScoreMark})
    mark->SetText(GetText("RESULT_CHAMPIONSHIP_BEST_SCORE"));
  // The season label starts on the old best, which CountScore raises if the run matches or beats
  // it. Init also stops a count left from an earlier start, so its callback cannot break into this
  // one.
  lblSeasonScore->Init(figures.seasonBestScore);
  lblScore->Init(0);
  lblGold->Init(0, kGoldFormat);
  for (const auto& effect : {uiEffectBestScoreSeason, uiEffectBestScore, finishEff}) effect->Init();
  bestScoreMarkSeason->SetActive(false);
  bestScoreMark->SetActive(false);
  btnSkip->SetActive(false);
}

// The bonus stands just right of the caption: a caption at x 100 that is 80 wide puts it at 190. A
// percentage below 1 leaves the label blank.
void UIResultChampionshipScore::ShowGoldBonus() {
  constexpr float kGap = 10;
  const int percent = figures.goldBonusPercent;
  lblGoldBonusRate->SetText(percent < 1 ? "" : Format("{0} +{1}%", GetText("RESULT_CHAMPIONSHIP_BONUS"), percent));
  const Vec3 caption = lblGoldResultText->GetNode().LocalPosition();
  lblGoldBonusRate->GetNode().SetLocalPosition(caption + Vec3(lblGoldResultText->Width() + kGap, 0, 0));
}

void UIResultChampionshipScore::ShowLeague(int league) {
  const size_t step = UIUtil::GetChampionshipLeagueStep(league);
  // A step past the table falls back to the first row instead of reading out of bounds.
  const LeagueLook& look = kLeagueLooks[step < std::size(kLeagueLooks) ? step : 0];
  for (const auto& part : {sldRanking, sprTopDot, sprMovingDot}) part->color = Color::FromRgb(look.gaugeColor);
  sprLeagueIcon->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(league));
  lblLeagueIcon->SetText(UIUtil::GetChampionshipLeagueNumberText(league));
  lblLeagueIcon->GetNode().SetLocalPosition(0, look.numberY);
  lblLeague->SetText(UIUtil::GetChampionshipLeagueText(league));
}

// The place is a float because it glides between ranks. Rounding up keeps the old rank on show
// until the next one is fully reached, so 2.1 still reads 3.
void UIResultChampionshipScore::ShowPlace(float place) {
  const int shown = CeilToInt(place);
  lblRanking->SetText(std::to_string(shown));
  lblRankingText->SetText(UIUtil::GetRankingText(shown));
  // The number and its ending are centred together.
  const float joint = (lblRanking->Width() - lblRankingText->Width()) / 2;
  lblRanking->GetNode().SetLocalX(joint);
  lblRankingText->GetNode().SetLocalX(joint);

  const int members = totalRankingMemberCount;
  // Of 5 members, place 5 fills 0, place 2 fills (5 - 2) / 4 = 0.75 and place 1 fills 1. Below two
  // members the divisor would be 0, so the ring stays empty.
  sldRanking->fillAmount = members < 2 ? 0 : (members - place) / (members - 1);
  // The dot goes from 450 degrees down to 90, a full turn that begins and ends at x 0, y 210. A
  // fill of 0.75 gives 180 degrees, which is x -210, y 0.
  const float angle = Lerp(360.0f, 0.0f, sldRanking->fillAmount) + 90;
  sprMovingDot->GetNode().SetLocalPosition(MathDatas::Cos(angle) * kGaugeRadius, MathDatas::Sin(angle) * kGaugeRadius);
}

// The panels stay invisible for half a second, then fade in over two. The skip button comes after
// the fade, so a skip cannot cut into it.
Task UIResultChampionshipScore::AppearProcess() {
  uiPanelScore->alpha = uiPanelRanking->alpha = 0;
  co_await Seconds(kWaitSec);
  aniRankingPanel->SetActive(true);
  aniRankingPanel->Play("A_UI_UIPanel_RankProgress02_Open");
  PlaySound("SFX_EFFECT_RESULT_SET");
  for (const Interval fade(APPEAR_SEC); fade.IsRunning(); co_await NextFrame()) {
    uiPanelScore->alpha = uiPanelRanking->alpha = MathDatas::easeOut(fade.Elapsed(), 0, 1, 1, APPEAR_SEC);
  }
  // The loop's last frame may fall short of full, so the end value is set outright.
  uiPanelScore->alpha = uiPanelRanking->alpha = 1;
  btnSkip->SetActive(true);

  if (totalRankingMemberCount >= 2) {
    co_await RefreshRankingProcess();
  } else {
    // Alone in the league: first, with a full gauge.
    totalRankingMemberCount = 2;
    // finishRanking is still 1 while the count is now 2, so ShowPlace fills (2 - 1) / 1 = 1.
    SkipAllProcess();
  }
}

Task UIResultChampionshipScore::RefreshRankingProcess() {
  PlaySound("SFX_EFFECT_RESULT_GAUGE_CHAMP_2");
  const auto last = static_cast<float>(totalRankingMemberCount);
  const auto place = static_cast<float>(finishRanking);
  // The way the ring has to go sets the length: place 2 of 5 covers 0.75 of it and takes 0.5 + 2.5
  // * 0.75 = 2.375 seconds. AppearProcess comes here with two or more members, so last - 1 is not
  // 0.
  const float totalSec = Lerp(kShortestCountSec, SCORE_PROGRESS_BAR_SEC, (last - place) / (last - 1));
  // The labels count in tasks of their own beside the ring, so stopping this sequence does not
  // stop them.
  CountScore(totalSec);
  for (const Interval count(totalSec); count.IsRunning(); co_await NextFrame()) {
    ShowPlace(Lerp(last, place, MathDatas::easeOut(count.Elapsed(), 0, 1, 1, totalSec)));
  }
  ShowPlace(place);
  btnSkip->SetActive(false);
  aniRankingPanel->Play("A_UI_UIPanel_RankProgress02_loop");
}

// With an old best of 1000, a score of 1500 and 2 seconds, the score climbs to 1000 in the first
// second, then both labels go on to 1500 in the next. A score equal to the best takes this way
// too. Below the best, the season label does not move.
void UIResultChampionshipScore::CountScore(float totalSec) {
  if (figures.score < figures.seasonBestScore) {
    lblScore->StartScoring(figures.score, totalSec, {this, &Self::OnCompleteScoring});
    return;
  }
  // Up to the old best, and from there the two numbers climb together.
  const auto onCompleteHalfScoring = [this, totalSec] {
    lblScore->StartScoring(figures.score, totalSec / 2, {this, &Self::OnCompleteScoring});
    // No callback here: the score's count, started beside it with the same length, reports the end
    // for both.
    lblSeasonScore->StartScoring(figures.score, totalSec / 2);
  };
  lblScore->StartScoring(figures.seasonBestScore, totalSec / 2, {this, onCompleteHalfScoring});
}

// A tie earns the mark as well. The two bests are tested separately, so a run can take the
// season's mark without the other.
void UIResultChampionshipScore::ShowBestMarks() {
  if (figures.score >= figures.seasonBestScore) {
    bestScoreMarkSeason->SetActive(true);
    uiEffectBestScoreSeason->StartEffect(true);
  }
  if (figures.score >= figures.bestScore) {
    bestScoreMark->SetActive(true);
    uiEffectBestScore->StartEffect(true);
  }
}

void UIResultChampionshipScore::OnCompleteScoring() {
  ShowBestMarks();
  // Without gold there is nothing to count, so the end comes at once.
  if (figures.gold < 1) {
    OnCompleteGold();
  } else {
    lblGold->StartScoring(figures.gold, GOLD_LABEL_SEC, {this, &Self::OnCompleteGold});
  }
}

void UIResultChampionshipScore::OnCompleteGold() {
  PlayFinish();
  AnnounceNextLeague({this, [this] {
                        if (figures.gold > 0) UIGlobalCurrency::Instance()->Open();
                      }});
  // Emptied before it is called, so the callback cannot come a second time.
  std::exchange(onCompleteAllProcess, {})();
}

// The sequence stops first so that it cannot move the ring again. Init on the labels then drops
// the counts that run outside it, so OnCompleteScoring does not follow a skip.
void UIResultChampionshipScore::SkipAllProcess() {
  sequence.Stop();
  btnSkip->SetActive(false);
  lblSeasonScore->Init(std::max(figures.seasonBestScore, figures.score));
  lblScore->Init(figures.score);
  // The format is given again because Init replaces the old one, with an empty one by default.
  lblGold->Init(figures.gold, kGoldFormat);
  ShowBestMarks();
  ShowPlace(finishRanking);
  AnnounceNextLeague({});
  Finish();
}

// A player in league 3 whose score is at least the season's best and reaches league 4 gets the
// notice, which then receives the callback. If the score reaches no more than league 3, or is
// below that best, the callback runs right away.
void UIResultChampionshipScore::AnnounceNextLeague(Callback<> then) {
  const int nowScoreLeague = Tables().GetChampionshipLeague(figures.score);
  if (figures.score < figures.seasonBestScore || GameData::Get().championshipLeague >= nowScoreLeague) return then();
  UIGlobalNotice::Instance()->Open(
      GetText("RESULT_CHAMPIONSHIP_NEXT_LEAGUE_NOTICE", UIUtil::GetChampionshipLeagueText(nowScoreLeague)),
      std::move(then));
}

void UIResultChampionshipScore::PlayFinish() {
  PlaySound("SFX_EFFECT_RESULT_TEXT");
  finishEff->StartEffect(true);
}

void UIResultChampionshipScore::Finish() {
  PlayFinish();
  std::exchange(onCompleteAllProcess, {})();
}

}  // namespace tambrel
