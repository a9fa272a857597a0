// The ladder of grade letters, from D up to S.
#include "run/hud/ui_game_score_info.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/web/state/game_play_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// One step of the ladder: `text` carries its colour tag, and `frames` is a pattern that takes the
// number of a background frame.
struct Grade {
  std::string_view letter;
  std::string_view next;
  std::string_view text;
  std::string_view frames;
  std::string_view sound;
};

// The order matters, since FindGrade returns the first match. S is its own `next`, so a search for
// what leads to S must meet A before it.
constexpr Grade kGrades[] = {
    {"D", "C", "[33F0FD]D", "Ingame_Image_RankBD{0:D2}", "SFX_INGAME_RANKUP_C"},
    {"C", "B", "[33F0FD]C", "Ingame_Image_RankBD{0:D2}", "SFX_INGAME_RANKUP_C"},
    {"B", "A", "[33F0FD]B", "Ingame_Image_RankBD{0:D2}", "SFX_INGAME_RANKUP_B"},
    {"A", "S", "[FDD83D]A", "Ingame_Image_RankA{0:D2}", "SFX_INGAME_RANKUP_A"},
    {"S", "S", "[D015F9]S", "Ingame_Image_RankS{0:D2}", "SFX_INGAME_RANKUP_S"},
};
constexpr std::string_view kTopGrade = "S";

// The change has four steps of this length; the background's 0.4 s begin with the third.
constexpr float kStepSec = 0.1f;
constexpr float kBackgroundSec = 0.4f;
constexpr int kLastFrame = 12;
// The letter draws back, then lunges; the next grade's icon comes to meet it.
constexpr float kWindUpX = -10;
constexpr float kLungeX = 20;
constexpr float kIconX = -40;

// The lowest whose field holds the letter, or null.
const Grade* FindGrade(std::string_view Grade::* field, std::string_view letter) {
  // The member pointer is the projection, so the same search works by `letter` or by `next`.
  const auto found = std::ranges::find(kGrades, letter, field);
  return found == std::end(kGrades) ? nullptr : found;
}

}  // namespace

void UIGameScoreInfo::InitGrades() {
  isStoryMode = GamePlay::IsStoryMode();
  objTransRank->SetActive(isStoryMode);
  sprGrade_Next->SetActive(isStoryMode);
  lblNextRankTitleEng->SetActive(isStoryMode);
  // AnnounceGrade makes the same test, so it starts an effect only where one was instantiated
  // here.
  if (performanceLevel > GameOptions::GAME_PERFORMANCE_LOW) {
    for (const auto& effect : {effTransABC, effTransS}) {
      effect->InstantiateEffect();
      effect->StopEffect();
    }
  }
  // The two differ, so a first evaluation without targets still gets past the check for an
  // unchanged grade and fills the labels.
  nowGrade = kTopGrade;
  lastGrade = "A";
  gradeFrames = kGrades[0].frames;
}

// Expects SetGrade to have removed the targets already reached, so the front one is the next to
// beat and the runner stands one grade below it: a front target of B means C. With no target left
// the grade is S.
void UIGameScoreInfo::EvaluateGrade(double nowScore) {
  const std::vector<GameCutLineData>& targets = GamePlayData::Get().readyCutLineDatas;
  nowGrade = kTopGrade;
  if (!targets.empty()) {
    objNextRank->SetActive(true);
    nowCutScore = targets.front().cutScore;
    const Grade* below = FindGrade(&Grade::next, targets.front().cutGrade);
    // No entry leads to D, so a target of D gives D itself.
    nowGrade = below ? below->letter : targets.front().cutGrade;
  }
  if (nowGrade == lastGrade) return;

  gradeChange.Stop();
  // A change stopped halfway leaves the letter off its place.
  lblGrade_My->GetNode().SetLocalPosition(0, 0);
  // Only a score above the one at the last change of grade is animated; otherwise, as with the 0
  // from Init, the labels are set directly.
  if (nowScore > 0 && nowScore > lastScore) {
    gradeChange.Restart(GradeChangeProcess());
  } else {
    SetNowGrade();
  }
  lastScore = nowScore;
  lastGrade = nowGrade;
}

void UIGameScoreInfo::SetNowGrade() {
  const Grade* grade = FindGrade(&Grade::letter, nowGrade);
  lblNextRankTitleEng->SetText(Format("{0} Rank", grade ? grade->next : ""));
  lblNextRankScore->SetText(Util::GetCommaString(nowCutScore));
  // An unknown grade leaves the letter and background as they were.
  if (!grade) return;
  lblGrade_My->SetText(std::string(grade->text));
  sprRankBg_Trans->SetSprite(Format(grade->frames, 1));
  if (nowGrade == kTopGrade) {
    objNextRank->SetActive(false);
  } else {
    sprGrade_Next->SetSprite(Format("Ingame_Icon_NextRank_{0}", grade->next));
  }
}

Task UIGameScoreInfo::GradeChangeProcess() {
  Node& letter = lblGrade_My->GetNode();
  Node& icon = sprGrade_Next->GetNode();
  GameTimeObject step;
  for (step.StartTime(kStepSec, 1); !step.IsEndTime(); co_await NextFrame()) {
    letter.SetLocalX(kWindUpX * step.GetEaseOutValue(1));
  }
  // Runs from 1 down to 0, which brings the letter back from -10 to its place.
  for (step.StartTime(kStepSec, -1, 1); !step.IsEndTime(); co_await NextFrame()) {
    letter.SetLocalX(kWindUpX * step.GetEaseInValue(1));
    RefreshRankBgAnimation();
  }

  AnnounceGrade();
  // At closeness 1 the letter stands at 20 and the icon at -40; at 0 both are at rest.
  const auto meet = [&](float closeness) {
    letter.SetLocalX(kLungeX * closeness);
    icon.SetLocalX(kIconX * closeness);
    RefreshRankBgAnimation();
  };
  for (step.StartTime(kStepSec, 1); !step.IsEndTime(); co_await NextFrame()) meet(step.GetEaseOutValue(1));

  // The new letter goes in at the closest point, before the two part again.
  SetNowGrade();
  for (step.StartTime(kStepSec, 1); !step.IsEndTime(); co_await NextFrame()) {
    meet(1 - step.GetEaseInValue(1));
    // The absolute cosine goes from 1 to 0 halfway and back to 1, so the letter seems to turn
    // about its upright axis.
    letter.SetLocalScale(MathDatas::Abs(MathDatas::Cos(180 * step.GetEaseInOutValue(1))), 1);
  }
  // The loops stop without drawing their exact end, so the rest position and scale are set here.
  meet(0);
  letter.SetLocalScale(1, 1);
  // The background started with the lunge and outlasts the two steps since then; this plays what
  // remains of it.
  for (; !animationTimeObject.IsEndTime(); co_await NextFrame()) RefreshRankBgAnimation();
}

void UIGameScoreInfo::AnnounceGrade() {
  const Grade* found = FindGrade(&Grade::letter, nowGrade);
  // An unknown grade is announced as D.
  const Grade& grade = found ? *found : kGrades[0];
  gradeFrames = grade.frames;
  if (performanceLevel > GameOptions::GAME_PERFORMANCE_LOW) {
    (nowGrade == kTopGrade ? effTransS : effTransABC)->StartEffect(1);
  }
  animationTimeObject.StartTime(kBackgroundSec, 1);
  GamePlay::Instance()->audioManager->PlaySound(grade.sound);
}

// The last frame holds for the final third of the time.
void UIGameScoreInfo::RefreshRankBgAnimation() {
  // Halfway through, 16 * 0.5 + 1 gives frame 9; at three quarters the 13 is held to 12.
  const int frame = std::clamp(ToInt(16 * animationTimeObject.GetTimeRate()) + 1, 1, kLastFrame);
  sprRankBg_Trans->SetSprite(Format(gradeFrames, frame));
}

}  // namespace tambrel
