/*
 * Shows a score that rises and fades out where it was earned. StartDisplay places the pop-up,
 * starts its rise and fills its labels; Refresh then moves it on until its time ends and switches
 * it off. Overlaps, StandAbove and StandBehind work on the area that the visible texts cover, to
 * keep pop-ups apart and off the runner. Init must come first, since it fetches the texts.
 */
#include "hud/ui_game_score_point.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/math_datas.h"
#include "app/util.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "resources/text_data_manager.h"

namespace tambrel {
namespace {

constexpr float kDisplaySec = 0.9f;
constexpr float kRise = 20;
// Both limits belong to the higher step: 1000 already gets the second style and 10000 the third.
constexpr float kLargeScore = 1000;
constexpr float kHugeScore = 10000;
// The room between two pop-ups.
constexpr float kGap = 2;
constexpr float kMultipleGap = 5;
// The room between a pop-up and the runner's back.
constexpr float kBehindGap = 32;

}  // namespace

DEFINE_COMPONENT(UIGameScorePoint) {
  FIELDS(lblScorePoint, lblBonus, lblMultiple, colors_Step1, colors_Step2, colors_Step3);
}

void UIGameScorePoint::Init() {
  Base::Init();
  lblBonus->SetText(TextDataManager::GetText("TEXT_INGAME_BONUS"));
  niceText = TextDataManager::GetText("TEXT_INGAME_NICE");
}

void UIGameScorePoint::StartDisplay(SCORE_TYPE type, float score, Vec3 stagePoint, const Camera& stageCamera,
                                    float multiple) {
  // The place must be set before the rise starts, because the rise takes pos.y as its starting
  // height.
  PlaceOver(stageCamera, stagePoint);
  SetActive(true);
  rise.StartTime(kDisplaySec, kRise, pos.y);
  lblScorePoint->SetText(type == SCORE_TYPE::NICE ? niceText
                                                  : "+" + Util::GetCommaString(MathDatas::RoundToInt(score)));
  SetStyle(type, score);
  lblBonus->SetActive(type == SCORE_TYPE::BONUS);
  // This follows the score's text and font size, since the multiplier is placed by the score
  // label's width.
  SetMultiple(multiple);
  Refresh();
}

// The unrounded score picks the style, but a bonus takes the largest one whatever its size: a
// bonus of 50 gets size 32, a normal 50 gets 24.
void UIGameScorePoint::SetStyle(SCORE_TYPE type, float score) {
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
  // Each colour list needs at least two entries, top and then bottom; at() throws on a shorter
  // one.
  lblScorePoint->gradientTop = colors.at(0);
  lblScorePoint->gradientBottom = colors.at(1);
}

void UIGameScorePoint::SetMultiple(float multiple) {
  lblMultiple->SetActive(multiple > 1);
  if (multiple <= 1) return;
  // Rounds to two decimals: 1.256 becomes 126 / 100 = 1.26. Under the default rounding mode a tie
  // goes to the even number, so 1.125 becomes 1.12.
  lblMultiple->SetText(Format("x{0:##.##}", std::nearbyint(multiple * 100) / 100));
  lblMultiple->GetNode().SetLocalX(lblScorePoint->Width() + kMultipleGap);
}

// Where its texts are drawn, outlines and shadows included, in its parent's space.
Rect UIGameScorePoint::TextArea() const {
  std::optional<Rect> area;
  const Ref<Node> parent = GetNode().Parent();
  for (const Ref<Label>& label : {lblScorePoint, lblBonus, lblMultiple}) {
    const std::optional<Bounds> drawn = label->IsActiveSelf() ? label->WorldBounds() : std::nullopt;
    if (!drawn || !parent) continue;
    const Vec2 corner(parent->WorldToLocal(drawn->Min()));
    const Vec2 other(parent->WorldToLocal(drawn->Max()));
    // The conversion can swap the corners, for example under a negative scale, so the smaller and
    // larger values are sorted out again.
    const Rect box{glm::min(corner, other), glm::max(corner, other)};
    area = area ? area->Union(box) : box;
  }
  // With no visible text or no parent, the area shrinks to the single point pos.
  return area.value_or(Rect{Vec2(pos), Vec2(pos)});
}

bool UIGameScorePoint::Overlaps(const UIGameScorePoint& other) const { return TextArea().Overlaps(other.TextArea()); }

void UIGameScorePoint::StandAbove(const UIGameScorePoint& other) {
  // If the other's top is at 120 and this one's bottom at 100, it moves up by 22 and its bottom
  // stands at 122. The shift is signed, so a pop-up that is already well above is brought down.
  pos.y += other.TextArea().max.y - TextArea().min.y + kGap;
  // Refresh overwrites pos.y from the rise, so without a restart the shift would be lost. The
  // restart also gives the pop-up its full display time again.
  rise.StartTime(kDisplaySec, kRise, pos.y);
  RenderPos();
}

void UIGameScorePoint::StandBehind(float hudX, bool isBehindOnTheRight) {
  const Ref<Node> parent = GetNode().Parent();
  if (!parent) return;
  const float x = parent->WorldToLocal(Vec3(hudX, 0, 0)).x;
  const Rect area = TextArea();
  // How far the text reaches into the room behind the runner. With x at 100 and the text starting
  // at 120 on the right, it is 100 + 32 - 120 = 12, so the pop-up moves 12 to the right. Zero or
  // less means that it is already clear.
  const float over = isBehindOnTheRight ? x + kBehindGap - area.min.x : area.max.x + kBehindGap - x;
  if (over <= 0) return;
  pos.x += isBehindOnTheRight ? over : -over;
  RenderPos();
}

void UIGameScorePoint::Refresh() {
  if (rise.IsEndTime()) return SetActive(false);
  pos.y = rise.GetLinearValue();
  RenderPos();
  // It fades in the last fifth of its time.
  const float alpha = std::min(5 - 5 * rise.GetTimeRate(), 1.0f);
  // At a time rate of 0.9 the alpha is 5 - 4.5 = 0.5. Before 0.8 the limit of 1 applies, which
  // also restores labels that an earlier display had faded.
  for (const Ref<Label>& label : {lblScorePoint, lblBonus, lblMultiple}) label->SetAlpha(alpha);
}

}  // namespace tambrel
