/*
 * Runs one foldable group of bonus sources. Init filters the rows, folds the group at once and
 * starts FillRows, which spreads the row objects' creation and filling over several frames and
 * then computes the open height. A tap sets the ends of the movement through SetFoldDatas and
 * starts FoldProcess, which scales the body, resizes the touch area and has the parent grid lay
 * out again each frame. The touch area's height doubles as the group's current height.
 */
#include "screens/social/ui_content_user_profile_score_bonus_group.h"

#include <algorithm>
#include <glm/common.hpp>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_content_user_profile_score_bonus.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

constexpr float kRowHeight = 30;
// Around the rows inside the body, and the bar above them.
constexpr float kBodyPadding = 20;
constexpr float kBarHeight = 35;
constexpr char kPlainColor[] = "7E859AFF";
constexpr char kRideColor[] = "ff6000";

}  // namespace

DEFINE_COMPONENT(UIContentUserProfileScoreBonusGroup) {
  FIELDS(sprFoldBackground, boxCollider, lblScoreBonusGroupName, lblScoreBonusGroupValue, tgFold, objFold);
  FIELDS(uiScoreBonuses);
}

// The groups stand one under another in their parent's grid, which lays them out again as they fold.
void UIContentUserProfileScoreBonusGroup::Relayout() {
  const Ref<Node> parent = GetNode().Parent();
  // Without a parent, or without a grid on it, the group still folds but nothing is laid out
  // again.
  if (const Ref<UICustomGrid> grid = parent ? parent->GetComponent<UICustomGrid>() : Ref<UICustomGrid>{}) {
    grid->Reposition();
  }
}

void UIContentUserProfileScoreBonusGroup::OnStart() {
  tgFold->SetDelegateOnClick({this, &UIContentUserProfileScoreBonusGroup::OnClickFold});
}

void UIContentUserProfileScoreBonusGroup::Init(const std::string& nameKey,
                                               const std::vector<UIProfileScoreBonusData>& rows) {
  scoreBonusDatas.clear();
  for (const UIProfileScoreBonusData& row : rows) {
    // Values of 5, 0 and 3 leave two rows; the zero takes no line.
    if (row.value > 0) scoreBonusDatas.push_back(row);
  }
  // Taken from the unfiltered rows, so a group whose values are all 0 still formats its sum in its
  // own way. An empty list keeps the previous format.
  if (!rows.empty()) formatType = rows.front().formatType;
  isContainWhileRide = std::ranges::any_of(scoreBonusDatas, &UIProfileScoreBonusData::isWhileRide);

  isFolded = true;
  // A stopped animation does not reach its last line, where the flag is cleared. Left set, it
  // would make OnClickFold ignore every tap.
  isFolding = false;
  folding.Stop();
  lblScoreBonusGroupName->SetText(TextDataManager::GetText(nameKey));
  FoldImmediate();
  filling.Restart(FillRows());
}

Task UIContentUserProfileScoreBonusGroup::FillRows() {
  // The list must hold at least one row, the template that is cloned here.
  Node& source = uiScoreBonuses.front()->GetNode();
  // Row objects are added and not removed, so a later Init reuses them and creates just the
  // shortfall.
  while (uiScoreBonuses.size() < scoreBonusDatas.size()) {
    const Ref<Node> copy = source.Clone(source.Parent(), false);
    // Each copy stands one row height below the last: with one row present, the next goes to y -30
    // and the one after to -60.
    copy->SetLocalPosition(0, -kRowHeight * static_cast<float>(uiScoreBonuses.size()));
    copy->SetLocalScale(Vec3(1));
    uiScoreBonuses.push_back(copy->GetComponent<UIContentUserProfileScoreBonus>());
  }
  co_await NextFrame();
  for (size_t i = 0; i < uiScoreBonuses.size(); ++i) {
    if (i < scoreBonusDatas.size()) {
      uiScoreBonuses[i]->RefreshData(scoreBonusDatas[i]);
    } else {
      // Rows left from a longer earlier list are hidden, not destroyed.
      uiScoreBonuses[i]->Disable();
    }
  }
  co_await NextFrame();
  // Three sources give a body of 110 and, with the bar, an open height of 145.
  const float bodyHeight = kRowHeight * static_cast<float>(scoreBonusDatas.size()) + kBodyPadding;
  sprFoldBackground->SetHeight(bodyHeight);
  sizeY = bodyHeight + kBarHeight;
  RefreshScoreBonus(false);
}

void UIContentUserProfileScoreBonusGroup::RefreshScoreBonus(bool isRideOn) {
  float sum = 0;
  for (const UIProfileScoreBonusData& row : scoreBonusDatas) {
    // Pet rescue sources are listed but kept out of the sum. With a plain 5 and a while-ride 10,
    // the sum is 5 with the ride off and 15 with it on.
    if (!row.isPetRescueAddScore && (!row.isWhileRide || isRideOn)) sum += row.value;
  }
  lblScoreBonusGroupValue->SetText(UIContentUserProfileScoreBonus::GetScoreBonusValueStr(formatType, sum));
  // A group without a while-ride source stays plain, since the ride does not change its sum.
  lblScoreBonusGroupValue->color = Util::HexToColor(isContainWhileRide && isRideOn ? kRideColor : kPlainColor);
  for (const Ref<UIContentUserProfileScoreBonus>& row : uiScoreBonuses) {
    // Hidden rows may still hold data from an earlier Init and are passed over.
    if (row->IsActiveSelf()) row->RefreshRideBonus(isRideOn);
  }
}

// Prepares a fold or unfold without moving anything: it sets both ends of the height and scale,
// the toggle and the state. IsFolded therefore reports the target as soon as an animation begins.
void UIContentUserProfileScoreBonusGroup::SetFoldDatas(bool isFold) {
  startValue = isFold ? sizeY : kFoldedHeight;
  endValue = isFold ? kFoldedHeight : sizeY;
  startScale = isFold ? 1 : 0;
  endScale = isFold ? 0 : 1;
  tgFold->SetToggle(!isFold);
  isFolded = isFold;
}

void UIContentUserProfileScoreBonusGroup::FoldImmediate() {
  SetFoldDatas(true);
  // A vertical scale of 0 flattens the body, matching the end that SetFoldDatas has just set.
  objFold->SetLocalScale(1, 0, 1);
  SetTouchHeight(kFoldedHeight);
  Relayout();
}

// Read from the touch area, so it follows the animation frame by frame, unlike SizeY, which gives
// the open height.
float UIContentUserProfileScoreBonusGroup::CurrentHeight() const { return boxCollider->Size().y; }

void UIContentUserProfileScoreBonusGroup::SetTouchHeight(float height) {
  // Half the height below the origin keeps the top edge at y 0: a height of 45 is centred at -22.5
  // and reaches down to -45.
  boxCollider->SetCenter({0, -height / 2});
  boxCollider->SetSize({kWidth, height});
}

void UIContentUserProfileScoreBonusGroup::OnClickFold() {
  // Taps during the movement are dropped. ToggleFold itself has no such test, so a direct call can
  // reverse a running fold.
  if (isFolding) return;
  ToggleFold();
}

void UIContentUserProfileScoreBonusGroup::ToggleFold() {
  // Must come before the restart, because FoldProcess reads its ends from the members set here.
  SetFoldDatas(!isFolded);
  folding.Restart(FoldProcess());
}

Task UIContentUserProfileScoreBonusGroup::FoldProcess() {
  isFolding = true;
  startTime = Time::Now();
  endTime = startTime + FOLD_SEC;
  for (; Time::Now() <= endTime; co_await NextFrame()) {
    timeRate = MathDatas::easeOut(Time::Now() - startTime, 0, 1, 1, FOLD_SEC);
    objFold->SetLocalScale(1, glm::mix(startScale, endScale, timeRate), 1);
    SetTouchHeight(glm::mix(startValue, endValue, timeRate));
    // Laid out in each step, so the neighbouring groups move along with the changing height.
    Relayout();
  }
  // The loop ends once the time is past, and its last step usually falls short of the end, so the
  // exact final scale and height are set here.
  objFold->SetLocalScale(1, endScale, 1);
  SetTouchHeight(endValue);
  Relayout();
  isFolding = false;
}

}  // namespace tambrel
