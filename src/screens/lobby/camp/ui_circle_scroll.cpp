/*
 * Turns a ring of items under a finger and brings one of them to rest at the front. The detector
 * hands pointer positions to Press and Drag; a release then places the ring at once, spins it or
 * snaps it, and a spin ends in a snap. Both tasks move the ring through Drag(true) once a frame,
 * so lastDragValue is their shared speed in degrees a frame, its sign the direction. FixPosition
 * ends a snap with exact angles and sets nowPage. Init has to run first, because it collects the
 * items and works out their spacing.
 */
#include "screens/lobby/camp/ui_circle_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/math_datas.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "screens/meta/ui_popup_tutorial.h"

namespace tambrel {
namespace {

// The guided tutorial's lines that ask for a leftward and then a rightward turn.
constexpr int kTutorialTurnLeftLine = 3;
constexpr int kTutorialTurnRightLine = 4;
// Where the spin's slowing changes pace, in degrees a frame.
constexpr float kFastSpin = 10;
// Speed lost per second: above kFastSpin, from there down to SNAPPING_DRAG_VALUE, and at or below
// that. A fling of 20 takes about 0.1 s to fall to 10 and 0.25 s more to fall to 5.
constexpr float kSlowingFast = 100;
constexpr float kSlowingMiddle = 20;
constexpr float kSlowingSlow = 10;
// How the ring spreads items near the front and crowds them at the back.
constexpr float kPositionRate = 30;

float Wrapped(float angle) {
  // fmod keeps the sign of its argument, so -30 stays -30 and needs the added 360 to become 330.
  const float rest = std::fmod(angle, 360.0f);
  return rest < 0 ? rest + 360 : rest;
}

// How far apart two angles on the ring are, whichever way round.
float CircularDistance(float a, float b) {
  // For 358 and 0 the wrapped difference is 358, and the shorter way round is 2.
  const float apart = Wrapped(a - b);
  return std::min(apart, 360 - apart);
}

// -1 matches neither tutorial line, so a caller can compare without first asking whether the popup
// is open.
int TutorialLine() { return UIPopupTutorial::IsOpen() ? UIPopupTutorial::Instance()->GetTutorialTextDataIndex() : -1; }

}  // namespace

bool ParseField(std::string_view text, UICircleScrollOption& option) {
  std::vector<float> n;
  // A failure leaves option untouched; a record of six numbers gets zeros for the last two.
  if (!ParseField(text, n) || (n.size() != 6 && n.size() != 8)) return false;
  n.resize(8, 0.0f);
  option = {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};
  return true;
}

DEFINE_COMPONENT(UICircleScrollContent) { FIELDS(isSubContent); }

void UICircleScrollContent::SetAngle(float a) { angle = Wrapped(a); }

void UICircleScrollContent::RenderPos() {
  GetNode().SetLocalPosition(pos);
  GetNode().SetLocalScale(scale);
}

DEFINE_COMPONENT(UICircleScrollBase) { FIELDS(option); }

std::vector<Ref<UICircleScrollContent>> UICircleScrollBase::GetContentList(bool isSubContent) const {
  std::vector<Ref<UICircleScrollContent>> list;
  for (const Ref<Node>& child : GetNode().Children()) {
    const Ref<UICircleScrollContent> content = child->GetComponent<UICircleScrollContent>();
    if (content && child->IsActiveSelf() && content->isSubContent == isSubContent) list.push_back(content);
  }
  return list;
}

float UICircleScrollBase::GetLastEventScreenRateX() const {
  // As a fraction of the width, the same swipe turns the ring equally at any resolution: 0.04 of
  // the screen times SENSIBILITY 150 is 6 degrees.
  return Screen::Width() > 0 ? lastPointerX / static_cast<float>(Screen::Width()) : 0.0f;
}

DEFINE_COMPONENT(UICircleScrollCamp) {}

void UICircleScrollCamp::Init(int index, OnStartScroll onStart, OnScrolling onScroll, OnCompleteScroll onComplete,
                              OnFrontContent onFront, const UICircleScrollOption* newOption) {
  onStartScroll = std::move(onStart);
  onScrolling = std::move(onScroll);
  onCompleteScroll = std::move(onComplete);
  onFrontContent = std::move(onFront);
  if (newOption) option = *newOption;
  // A spin or snap that the camp's closing cut short would otherwise leave its flag set, and the camp would ignore
  // every tab and team button of its next visit.
  StopTasks();
  isSnapping = false;
  isAutoSpin = false;
  contents = GetContentList(false);
  // GetPageByLastDragValue falls back on tmpIndex, so it starts inside the list, or at 0 when the
  // list is empty.
  tmpIndex = std::clamp(index, 0, std::max(0, static_cast<int>(contents.size()) - 1));
  angleOfArc = contents.empty() ? 0.0f : 360.0f / static_cast<float>(contents.size());
  FixPosition(index, true);
}

float UICircleScrollCamp::GetAngle(int index) const {
  if (index < 0 || index >= static_cast<int>(contents.size())) return 0;
  return contents[index]->GetAngle() - 90;
}

float UICircleScrollCamp::PositionX(float angle) const {
  // The inner Sin term moves an item up to 30 degrees further to the back and leaves the front and
  // back places alone. An item at 90 stands where a plain ellipse has 120: at about 0.87 of
  // radiusX and, in PositionY, three quarters of radiusY above pivotY instead of half.
  return option.radiusX * MathDatas::Cos(angle - 90 + kPositionRate * MathDatas::Sin(angle));
}

float UICircleScrollCamp::PositionY(float angle) const {
  return option.radiusY * (MathDatas::Sin(angle - 90 + kPositionRate * MathDatas::Sin(angle)) + 1) * 0.5f +
         option.pivotY;
}

// At 0 this gives maxScale + addMaxScale, at 180 just minScale. Drag can pass an angle a little
// below 0, and abs gives it the scale of its mirror image on the other side.
float UICircleScrollCamp::ScaleAt(float angle) const {
  return Lerp(option.minScale, option.maxScale, (MathDatas::Cos(angle) + 1) * 0.5f) +
         option.addMaxScale * (1 - MathDatas::Sin(std::abs(angle) * 0.5f));
}

void UICircleScrollCamp::Place(UICircleScrollContent& content, float angle) const {
  content.SetX(PositionX(angle));
  content.SetY(PositionY(angle));
  content.SetScale(ScaleAt(angle));
  content.RenderPos();
}

int UICircleScrollCamp::GetIndexByPage(int index, int page) const {
  const int count = static_cast<int>(contents.size());
  // Counts places from the page's item round the ring. With four items and page 1, item 1 gets 0,
  // item 2 gets 1 and item 0 gets 0 + 4 - 1 = 3, which is 270 degrees.
  return index >= page ? index - page : index + count - page;
}

void UICircleScrollCamp::StopTasks() {
  autoSpin.Stop();
  snapping.Stop();
}

void UICircleScrollCamp::FixPosition(int page, bool isInit) {
  const int line = TutorialLine();
  // While the tutorial waits for a turn, a turn the right way moves its text on and overrides the
  // page: 1 after the leftward turn, 0 after the rightward one, wherever the ring had got to.
  if (lastDragValue < 0 && line == kTutorialTurnLeftLine) {
    UIPopupTutorial::Instance()->NextTutorialText();
    page = 1;
  } else if (lastDragValue > 0 && line == kTutorialTurnRightLine) {
    UIPopupTutorial::Instance()->NextTutorialText();
    page = 0;
  }
  nowPage = page;
  StopTasks();
  for (int i = 0; i < static_cast<int>(contents.size()); ++i) {
    const float t = angleOfArc * static_cast<float>(GetIndexByPage(i, page));
    contents[i]->SetAngle(t);
    Place(*contents[i], t);
  }
  if (!isInit && onCompleteScroll) onCompleteScroll();
}

void UICircleScrollCamp::Press(bool isPress) {
  if (contents.empty()) return;
  if (isPress) {
    lastDragValue = 0;
    lastEventX = GetLastEventScreenRateX();
    // The flags stay as they are until the finger comes up.
    StopTasks();
    if (onStartScroll) onStartScroll();
    return;
  }
  isSnapping = false;
  isAutoSpin = false;
  // lastDragValue is the turn of the last accepted drag event. At 5 degrees or more the ring
  // spins; at 0, as after a plain tap, it settles at once on the front item; anything between, say
  // -3, is raised to -5 so that the snap has a steady speed.
  if (std::abs(lastDragValue) >= SNAPPING_DRAG_VALUE) {
    autoSpin.Restart(AutoSpinProcess());
  } else if (lastDragValue == 0) {
    FixPosition(GetPageByPos(), false);
  } else {
    lastDragValue = lastDragValue < 0 ? -SNAPPING_DRAG_VALUE : SNAPPING_DRAG_VALUE;
    Snapping(GetPageByLastDragValue(lastDragValue));
  }
}

// The parameter hides the member flag of the same name. True means a step made by either task,
// snap included, which repeats lastDragValue instead of reading the finger.
void UICircleScrollCamp::Drag(bool isAutoSpin) {
  if (contents.empty()) return;
  dragValue = 0;
  if (isAutoSpin) {
    dragValue = lastDragValue;
  } else {
    dragValue = (GetLastEventScreenRateX() - lastEventX) * SENSIBILITY;
    if (UIPopupTutorial::IsOpen()) {
      const int line = TutorialLine();
      const bool accepted =
          (line == kTutorialTurnLeftLine && dragValue < 0) || (line == kTutorialTurnRightLine && dragValue > 0);
      if (!accepted) dragValue = 0;
    }
    // A move that the tutorial refuses changes neither lastEventX nor lastDragValue, so the finger
    // must first come back past the last accepted point before a move counts.
    if (dragValue != 0 || !UIPopupTutorial::IsOpen()) {
      lastEventX = GetLastEventScreenRateX();
      lastDragValue = dragValue;
    }
  }
  for (const Ref<UICircleScrollContent>& content : contents) {
    const float t = content->GetAngle() + dragValue;
    content->SetAngle(t);
    Place(*content, t);
  }
  if (onScrolling) onScrolling();
  for (const Ref<UICircleScrollContent>& content : contents) {
    const float a = content->GetAngle();
    // Looks one step ahead: an item at 357 with a step of 5 would reach 362, so the host hears of
    // it before it passes the front. An item exactly at 0 does not count when turning backwards.
    if (a + dragValue >= 360 || (a > 0 && a + dragValue < 0)) {
      if (onFrontContent) onFrontContent();
    }
  }
}

void UICircleScrollCamp::ScrollToPage(int targetPage) {
  if (contents.empty()) return;
  StopTasks();
  const int front = GetPageByPos();
  const int target = std::clamp(targetPage, 0, static_cast<int>(contents.size()) - 1);
  // A negative step lowers the angles and carries items on the right towards the front, so a
  // target to the right needs a leftward turn.
  lastDragValue =
      contents[target]->GetX() > contents[front]->GetX() ? -SCROLL_TO_PAGE_DRAG_VALUE : SCROLL_TO_PAGE_DRAG_VALUE;
  Snapping(target);
}

void UICircleScrollCamp::ForcedSnapping() {
  if (contents.empty()) return;
  lastDragValue = lastDragValue < 0 ? -SNAPPING_DRAG_VALUE : SNAPPING_DRAG_VALUE;
  Snapping(GetPageByPos());
}

void UICircleScrollCamp::Snapping(int targetPage) {
  if (contents.empty()) return;
  snappingPage = targetPage;
  snapping.Restart(SnappingProcess());
}

int UICircleScrollCamp::GetPageByPos() { return GetPageByLastDragValue(0); }

int UICircleScrollCamp::GetPageByLastDragValue(float value) {
  float lowest = 9999999;
  for (int i = 0; i < static_cast<int>(contents.size()); ++i) {
    const float x = contents[i]->GetX();
    // A leftward turn moves items on the left away from the front, so they are left out, and
    // likewise the right ones for a rightward turn. With items at 350 and 80 and a negative value,
    // the one at 80 is picked although 350 is nearer. A value of 0 leaves out none.
    if ((value < 0 && x < 0) || (value > 0 && x > 0)) continue;
    if (contents[i]->GetY() < lowest) {
      lowest = contents[i]->GetY();
      tmpIndex = i;
    }
  }
  // With nothing on that side the last search's answer stands.
  return tmpIndex;
}

Task UICircleScrollCamp::AutoSpinProcess() {
  isAutoSpin = true;
  dragDecreaseValue = lastDragValue > 0 ? -1.0f : 1.0f;
  while (true) {
    float v = lastDragValue;
    const float dt = Time::Delta();
    if (std::abs(v) > kFastSpin) {
      v += dragDecreaseValue * dt * kSlowingFast;
    } else {
      v += dragDecreaseValue * dt * (std::abs(v) > SNAPPING_DRAG_VALUE ? kSlowingMiddle : kSlowingSlow);
    }
    lastDragValue = v;
    Drag(true);
    // A long frame can jump over the whole band below 5: at speed 6 a frame of 0.6 s takes off 12
    // and gives -6. Without this test the spin would go on the other way, gaining speed.
    const bool crossedZero = (dragDecreaseValue > 0 && v > 0) || (dragDecreaseValue < 0 && v < 0);
    if (crossedZero || std::abs(v) < SNAPPING_DRAG_VALUE) {
      Snapping(GetPageByLastDragValue(v));
      isAutoSpin = false;
      co_return;
    }
    co_await NextFrame();
  }
}

Task UICircleScrollCamp::SnappingProcess() {
  isSnapping = true;
  isStopSnapping = false;
  for (int i = 0; i < static_cast<int>(contents.size()); ++i) {
    // The targets are set once; the items then turn together by equal steps, so one item near its
    // target is enough to end the snap. From 12 degrees away, steps of 5 leave 7 and then 2, and
    // FixPosition removes the rest.
    contents[i]->InitSnapping(angleOfArc * static_cast<float>(GetIndexByPage(i, snappingPage)));
  }
  while (true) {
    for (const Ref<UICircleScrollContent>& content : contents) {
      // Measured round the ring: by a plain difference a ring of one item, stepping 5 degrees a frame on angles that
      // no step brings within 3 of 0, would pass its place on every lap, never settle, and leave the camp ignoring
      // its buttons.
      if (CircularDistance(content->GetAngle(), content->GetEndSnappingAngle()) < STOP_SNAPPING_ANGLE) {
        isStopSnapping = true;
        break;
      }
    }
    if (isStopSnapping) {
      // The completion call inside FixPosition and the front call both come before isSnapping is
      // cleared, so IsScrolling is still true for a host that asks during them.
      FixPosition(snappingPage, false);
      if (onFrontContent) onFrontContent();
      isSnapping = false;
      co_return;
    }
    Drag(true);
    co_await NextFrame();
  }
}

DEFINE_COMPONENT(UICircleScrollDetector) { FIELDS(uiCircleScroll); }

void UICircleScrollDetector::OnPress(const Touch& touch, bool pressed) {
  if (!uiCircleScroll) return;
  // The position goes in first, because Press and Drag read it back through
  // GetLastEventScreenRateX.
  uiCircleScroll->SetLastEventX(touch.position.x);
  uiCircleScroll->Press(pressed);
}

void UICircleScrollDetector::OnDrag(const Touch& touch) {
  if (!uiCircleScroll) return;
  uiCircleScroll->SetLastEventX(touch.position.x);
  uiCircleScroll->Drag(false);
}

}  // namespace tambrel
