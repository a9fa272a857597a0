/*
 * Places a score over a point of the stage, then lifts it and fades it out. StartDisplay fixes the
 * position, text, style and multiplier and starts the timer; Refresh has to run in every frame
 * after that, until the timer ends and the object switches itself off.
 */
#include "run/hud/ui_game_score_point.h"

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr float kDisplaySec = 0.9f;
constexpr float kRise = 20;
constexpr float kLargeScore = 1000;
constexpr float kHugeScore = 10000;
constexpr float kMultipleGap = 5;

}  // namespace

DEFINE_COMPONENT(UIGameScorePoint) {
  FIELDS(lblScorePoint, lblBonus, lblMultiple, colors_Step1, colors_Step2, colors_Step3);
}

void UIGameScorePoint::Init() {
  Base::Init();
  lblBonus->SetText(TextDataManager::GetText("TEXT_INGAME_BONUS"));
}

void UIGameScorePoint::StartDisplay(SCORE_TYPE type, float score, Vec3 stagePoint, const Camera& stageCamera,
                                    float multiple) {
  PlaceOver(stageCamera, stagePoint);
  SetActive(true);
  // PlaceOver has to come first, because the rise starts from the pos.y it leaves.
  rise.StartTime(kDisplaySec, kRise, pos.y);
  lblScorePoint->SetText(type == SCORE_TYPE::NICE ? "Nice" : "+" + Util::GetCommaString(MathDatas::RoundToInt(score)));
  SetStyle(type, score);
  lblBonus->SetActive(type == SCORE_TYPE::BONUS);
  SetMultiple(multiple);
  // Draws the first frame at once and undoes the low alpha left by an earlier display.
  Refresh();
}

void UIGameScorePoint::SetStyle(SCORE_TYPE type, float score) {
  // A bonus takes the largest style whatever its points; otherwise 1000 already counts as large
  // and 10000 as huge.
  if (score >= kHugeScore || type == SCORE_TYPE::BONUS) {
    SetStep(32, colors_Step3);
  } else if (score >= kLargeScore) {
    SetStep(30, colors_Step2);
  } else {
    SetStep(24, colors_Step1);
  }
}

void UIGameScorePoint::SetStep(float fontSize, const std::vector<Color>& colors) {
  lblScorePoint->fontSize = fontSize;
  lblScorePoint->gradientTop = colors.at(0);
  lblScorePoint->gradientBottom = colors.at(1);
}

void UIGameScorePoint::SetMultiple(float multiple) {
  lblMultiple->SetActive(multiple > 1);
  if (multiple <= 1) return;
  lblMultiple->SetText(Format("x{0:##.##}", std::nearbyint(multiple * 100) / 100));
  // The text and font size of the score must be set by now, since its width decides where the
  // multiplier stands.
  lblMultiple->GetNode().SetLocalX(lblScorePoint->Width() + kMultipleGap);
}

void UIGameScorePoint::Refresh() {
  if (rise.IsEndTime()) return SetActive(false);
  pos.y = rise.GetLinearValue();
  RenderPos();
  // It fades in the last fifth of its time.
  const float alpha = std::min(5 - 5 * rise.GetTimeRate(), 1.0f);
  // At nine tenths of the time the alpha is 5 - 4.5 = 0.5.
  for (const Ref<Label>& label : {lblScorePoint, lblBonus, lblMultiple}) label->SetAlpha(alpha);
}

}  // namespace tambrel
