#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_target.h"
#include "screens/lobby/camp/ui_circle_scroll_option.h"

namespace tambrel {

// One item of a carousel: a direct child of the carousel's node. Angles are degrees in [0, 360), 0 at the front.
class UICircleScrollContent final : public Component {
  COMPONENT(UICircleScrollContent, Component);

 public:
  void SetX(float x) { pos.x = x; }
  void SetY(float y) { pos.y = y; }
  float GetX() const { return pos.x; }
  float GetY() const { return pos.y; }
  void SetScale(float s) { scale = Vec3(s); }
  float GetScale() const { return scale.x; }
  void SetAngle(float a);
  float GetAngle() const { return angle; }
  // Puts the node where pos and scale say.
  void RenderPos();
  void InitSnapping(float endAngle) {
    startSnappingAngle = angle;
    endSnappingAngle = endAngle;
  }
  float GetStartSnappingAngle() const { return startSnappingAngle; }
  float GetEndSnappingAngle() const { return endSnappingAngle; }

  void OnCreate() override { pos = GetNode().LocalPosition(); }

  // Such an item stands beside the ring, not on it.
  bool isSubContent = false;

 private:
  Vec3 pos{0};
  Vec3 scale{1};
  float angle = 0;
  float startSnappingAngle = 0;
  float endSnappingAngle = 0;
};

// What a carousel's host hears. Each may be absent.
using OnStartScroll = Callback<>;
using OnScrolling = Callback<>;
using OnCompleteScroll = Callback<>;
using OnFrontContent = Callback<>;

// A ring of items turned by a finger: its touch area calls Press and Drag.
class UICircleScrollBase : public Component {
  COMPONENT(UICircleScrollBase, Component);

 public:
  // Degrees of turn for a finger's travel across the whole screen.
  static constexpr float SENSIBILITY = 150;
  // Degrees a frame of a snap; a release at this speed or more spins the ring.
  static constexpr float SNAPPING_DRAG_VALUE = 5;
  static constexpr float STOP_SNAPPING_ANGLE = 3;
  static constexpr float SCROLL_TO_PAGE_DRAG_VALUE = 5;

  virtual void Press(bool /*isPress*/) {}
  virtual void Drag(bool /*isAutoSpin*/) {}

  // The active items, in child order, that are (or are not) beside the ring.
  std::vector<Ref<UICircleScrollContent>> GetContentList(bool isSubContent) const;
  // The touch area tells where the pointer's last event was, in screen pixels.
  void SetLastEventX(float pixelX) { lastPointerX = pixelX; }
  float GetLastEventScreenRateX() const;

  UICircleScrollOption option;

 protected:
  OnStartScroll onStartScroll;
  OnScrolling onScrolling;
  OnCompleteScroll onCompleteScroll;
  OnFrontContent onFrontContent;

 private:
  float lastPointerX = 0;
};

// The camp's ring: items stand on an ellipse seen from a little above, the front one largest. A fling spins it and
// slows down, and a snap turns the nearest item in the direction of motion to the front.
class UICircleScrollCamp final : public UICircleScrollBase {
  COMPONENT(UICircleScrollCamp, UICircleScrollBase);

 public:
  // Without an option the ring keeps the one that it has. Places everything on the page, without the completion call.
  void Init(int index, OnStartScroll onStart, OnScrolling onScroll, OnCompleteScroll onComplete, OnFrontContent onFront,
            const UICircleScrollOption* newOption = nullptr);
  int GetNowPage() const { return nowPage; }
  bool IsScrolling() const { return isSnapping || isAutoSpin; }
  // Of the item's place on the ring: -90 at the front, 0 right, 90 at the back, 180 left; 0 for no such item.
  float GetAngle(int index) const;
  void ScrollToPage(int targetPage);
  void ForcedSnapping();
  void Snapping(int targetPage);

  void Press(bool isPress) override;
  void Drag(bool isAutoSpin) override;

  // Where an item at that angle stands, and how large.
  float PositionX(float angle) const;
  float PositionY(float angle) const;
  float ScaleAt(float angle) const;

 private:
  int GetIndexByPage(int index, int page) const;
  void FixPosition(int page, bool isInit);
  void Place(UICircleScrollContent& content, float angle) const;
  // The front item: the lowest.
  int GetPageByPos();
  // The same, leaving out the items on the side that the ring turns away from.
  int GetPageByLastDragValue(float value);
  void StopTasks();
  Task AutoSpinProcess();
  Task SnappingProcess();

  float dragValue = 0;
  float lastEventX = 0;
  float lastDragValue = 0;
  float angleOfArc = 0;
  std::vector<Ref<UICircleScrollContent>> contents;
  int nowPage = 0;
  bool isSnapping = false;
  bool isAutoSpin = false;
  float dragDecreaseValue = 0;
  int snappingPage = 0;
  bool isStopSnapping = false;
  int tmpIndex = 0;
  TaskSlot autoSpin{this};
  TaskSlot snapping{this};
};

// The invisible area in front of a carousel that hears the finger.
class UICircleScrollDetector final : public Component, public PointerTarget {
  COMPONENT(UICircleScrollDetector, Component);

 public:
  void OnPress(const Touch& touch, bool pressed) override;
  void OnDrag(const Touch& touch) override;
  bool KeepsDrags() const override { return true; }
  void OnDestroy() override { uiCircleScroll = nullptr; }

  Ref<UICircleScrollBase> uiCircleScroll;
};

}  // namespace tambrel
