// The total, the bonus rate and the next score to beat.
#include "run/hud/ui_game_score_info.h"

#include <algorithm>
#include <utility>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/hud/ui_continuity_label.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "ui/effects/order_changer_in_ui.h"
#include "ui/widgets/ui_face.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

// From this rate on, the number is set smaller.
constexpr int kLongRate = 999;

const Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

}  // namespace

DEFINE_COMPONENT(UIGameScoreInfo) {
  FIELDS(objMainScore, lblTotalScore, lblScoreBonus, lblScoreBonus_percent, effectScoreBonus, effectScoreBonusLow,
         objNextRank, objLeagueIconBackground, sprNextChampionshipLeagueIcon, uiFace, lblNextRankTitleKor,
         lblNextRankScore);
  FIELDS(objTransRank, lblGrade_My, lblNextRankTitleEng, sprGrade_Next, sprRankBg_Trans, effTransABC, effTransS);
  FIELDS(objEarnedBonus, objEarnedBonusBody, lblEarnedBonusText, lblEarnedBonus, lblEarnedBonusSub, lblStageClear,
         uiScoreBonusFace, lblGuildRegionBonusSub, lblGuildCharBonusSub);
  FIELDS(lblChangeStatus, lblChangeStatusValue, objRedZone, lblRedzone, effectRedzone, effectRoundRedzone,
         objGlobalSpeed, lblGlobalSpeed, sprGlobalSpeedNeedle, sprGlobalSpeedGauge, effectGlobalSpeed,
         effectRoundGlobalSpeed);
  FIELDS(uiMovingPanel, objCandyWorldScore, lblCandyWorldTotalScore, lblCandyWorldSpeed, sldCandyWorldSpeed,
         lblCandyWorldDistance, sldCandyWorldDistance, objCandyWorldDistanceGrades);
}

// The order counts: InitGrades sets isStoryMode, which the visibility of the league widgets and
// SetGrade depend on. SetGrade(0) comes after lastCutScore and isCandyWorld are reset, because it
// reads both to decide whether the first target is shown.
void UIGameScoreInfo::Init() {
  performanceLevel = GameOptions::GetGamePerformanceLevel();
  mayShowBonusGlow = true;
  lblTotalScore->Init();
  lastSetScore = 0;
  lblScoreBonus->SetText("x1.0");
  lblScoreBonus_percent->SetText("%");
  // This field holds a percent, so 1 does not match a plain rate of 100, and the first
  // SetScoreBonus replaces the starting text.
  lastScoreBonusRate = 1;
  for (const auto& line : {lblEarnedBonusSub, lblGuildRegionBonusSub, lblGuildCharBonusSub}) line->SetText("");
  objMainScore->SetActive(true);
  objEarnedBonus->SetActive(false);
  objCandyWorldScore->SetActive(false);
  InitStatus();
  InitGrades();

  lblNextRankTitleKor->SetActive(!isStoryMode);
  objLeagueIconBackground->SetActive(!isStoryMode);
  sprNextChampionshipLeagueIcon->SetActive(!isStoryMode);
  uiFace->SetActive(false);
  lblStageClear->SetText(TextDataManager::GetText("TEXT_INGAME_CLEAR"));
  lblEarnedBonusText->SetText(TextDataManager::GetText("TEXT_INGAME_BONUS"));
  lastCutScore = 0;
  isCandyWorld = false;
  if (!GameData::Get().IsTestPlay()) InitTextData();
  SetGrade(0);
  isAddWarpBonusEffect = false;
}

void UIGameScoreInfo::InitTextData() {
  warpBonusText = TextDataManager::GetText("UI_SCORE_WARPBONUS");
  charBonusText = TextDataManager::GetText("UI_SCORE_GUILDCHAR_BONUS");
  regionBonusText = TextDataManager::GetText("UI_SCORE_GUILDREGION_BONUS");
}

// Steps the shown numbers. While an earned bonus is on display, CountEarnedBonus writes the total
// itself, and rolling it here as well would make the two overwrite each other. In the same way the
// rate is left alone while a warp or guild bonus is being added to it.
void UIGameScoreInfo::Refresh() {
  if (!isAddBonusScoreEffect) lblTotalScore->RefreshToScoreProcess();
  if (!isAddWarpBonusEffect && !isAddGuildBuffBonusEffect) SynchronizeScoreBonus();
  if (Runner().IsCandyWorld()) RefreshCandyWorld();
}

// An active score bonus doubles the multiplier and decides the colour even when the runner also
// rides.
void UIGameScoreInfo::SynchronizeScoreBonus() {
  const float multiplier = GamePlay::Instance()->CalculateAllScoreBonuses();
  if (Runner().IsScoreBonus()) {
    SetScoreBonus(2 * multiplier);
    SetBonusLabelColorCase(BonusCase::SCOREBONUS);
  } else {
    SetScoreBonus(multiplier);
    SetBonusLabelColorCase(Runner().IsRide() ? BonusCase::RIDEBONUS : BonusCase::BASICBONUS);
  }
}

void UIGameScoreInfo::SetScoreBonus(float multiplier) {
  // A multiplier of 1.5 becomes 150. The size drops from 31 to 25 once the percent reaches 999.
  const int percent = RoundToInt(multiplier * 100);
  lblScoreBonus->fontSize = percent < kLongRate ? 31 : 25;
  // Refresh may come here in each frame, so the text is rebuilt only when the rounded percent
  // changes.
  if (std::exchange(lastScoreBonusRate, percent) != percent) lblScoreBonus->SetText(ToText(percent));
}

void UIGameScoreInfo::SetBonusLabelColorCase(BonusCase bonusCase) {
  // Colours are parsed and set only when the case changes.
  if (std::exchange(lastBonusCase, bonusCase) == bonusCase) return;
  const auto [top, bottom] = bonusCase == BonusCase::RIDEBONUS    ? std::pair{"F7FF70", "19F083"}
                             : bonusCase == BonusCase::SCOREBONUS ? std::pair{"FFF151", "FF9023"}
                                                                  : std::pair{"FFFFFF", "FFFFFF"};
  for (const auto& label : {lblScoreBonus, lblScoreBonus_percent}) {
    label->gradientTop = Util::HexToColor(top);
    label->gradientBottom = Util::HexToColor(bottom);
  }
}

// Raises the flag even if the glow is already on, so that the next HideScoreBonusEffect does its
// work.
void UIGameScoreInfo::ShowScoreBonusEffect() {
  mayShowBonusGlow = true;
  const auto glow = performanceLevel == GameOptions::GAME_PERFORMANCE_HIGH ? effectScoreBonus : effectScoreBonusLow;
  if (glow->IsActiveSelf()) return;
  glow->SetActive(true);
  glow->ChangeOrderFromTargetSprite(true, 0);
}

// Repeated calls end at the flag. Both glows are switched off, so it does not matter which one the
// performance level had chosen.
void UIGameScoreInfo::HideScoreBonusEffect() {
  if (!std::exchange(mayShowBonusGlow, false)) return;
  effectScoreBonus->SetActive(false);
  effectScoreBonusLow->SetActive(false);
}

// The label gets its target each time, but the cut lines are searched only when the score differs
// from the last one set.
void UIGameScoreInfo::SetScore(double score) {
  lblTotalScore->SetToScore(score);
  if (std::exchange(lastSetScore, score) != score) SetGrade(score);
}

// Drops the targets that the score has reached from the list in GamePlayData itself, so they stay
// gone even if a later score is lower. Story mode then turns the front target into a grade; other
// modes show it as the next one to beat.
void UIGameScoreInfo::SetGrade(double nowScore) {
  std::vector<GameCutLineData>& targets = GamePlayData::Get().readyCutLineDatas;
  // A score equal to the cut counts as reached: at 500, cuts of 300 and 500 go and 800 stays.
  const auto isAhead = [&](const GameCutLineData& target) { return nowScore < static_cast<double>(target.cutScore); };
  // Stops at the first target still ahead, which relies on the list rising by cutScore.
  targets.erase(targets.begin(), std::ranges::find_if(targets, isAhead));
  if (isStoryMode) return EvaluateGrade(nowScore);

  // The panel's own flag is asked too, since it stays up until the main score is back in place.
  const bool hasTarget = !targets.empty() && !Runner().IsCandyWorld() && !isCandyWorld;
  objNextRank->SetActive(hasTarget);
  // The labels are redrawn only once the score reaches the cut shown last. With 800 on show, a
  // score of 700 changes nothing; at 800 that target has been erased and its successor appears.
  // The 0 from Init lets the first one through.
  if (hasTarget && nowScore >= static_cast<double>(lastCutScore)) ShowNextTarget(targets.front());
}

// Friends show a face and a name, leagues an icon and a title. A target of another type changes
// only the score and leaves the rest as it was.
void UIGameScoreInfo::ShowNextTarget(const GameCutLineData& target) {
  if (target.type == CutLineType::ChampionshipFriend) {
    sprNextChampionshipLeagueIcon->SetActive(false);
    uiFace->SetActive(true);
    // The exchange has already stored the new URL when SetData reads it; an unchanged face is not
    // set again.
    if (std::exchange(lastFaceURL, target.cutFaceUrl) != target.cutFaceUrl) uiFace->SetData(lastFaceURL, "");
    lblNextRankTitleKor->SetText(target.cutUserName);
  } else if (target.type == CutLineType::ChampionshipLeague) {
    sprNextChampionshipLeagueIcon->SetActive(true);
    sprNextChampionshipLeagueIcon->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(target.cutLeague));
    uiFace->SetActive(false);
    lblNextRankTitleKor->SetText(UIUtil::GetChampionshipLeagueText(target.cutLeague));
  }
  lastCutScore = target.cutScore;
  lblNextRankScore->SetText(Util::GetCommaString(target.cutScore));
}

}  // namespace tambrel
