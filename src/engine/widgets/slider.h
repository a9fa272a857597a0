#pragma once

#include <boost/describe/enum.hpp>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

class PictureWidget;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// Shows a value from 0 to 1. It is a progress bar, and with a collider on its node the player can set it.
// The foreground has the size of the full bar. If it has a fill, that shows the value; else it is drawn shorter, so
// that a sliced one keeps its round ends.
class Slider : public Component, public PointerTarget {
  COMPONENT(Slider, Component);

 public:
  float Value() const { return value; }
  void SetValue(float newValue);
  bool IsHeld() const { return holder.has_value(); }

  void OnEnable() override { Refresh(); }
  void OnDisable() override { holder.reset(); }
  void LateUpdate() override { Refresh(); }
  void OnPress(const Touch& touch, bool pressed) override;
  void OnDrag(const Touch& touch) override;
  bool KeepsDrags() const override { return true; }

  Ref<PictureWidget> foreground;
  Ref<Node> thumb;
  SlideDirection direction = SlideDirection::LeftToRight;
  Signal<float> onChange;
  // When the player lets go.
  Callback<> onDragFinished;

 protected:
  virtual void Refresh();
  // `place` is where the pointer is, from 0 at the bar's start to 1 at its end.
  virtual void Slide(float place, bool justPressed);
  // Draws the foreground between two such places.
  void ShowPart(float from, float to);

 private:
  int Axis() const { return direction >= SlideDirection::BottomToTop ? 1 : 0; }
  // Between a place and the fraction of the foreground's area; it works both ways.
  float Orient(float place) const;
  void Follow(const Touch& touch, bool justPressed);

  float value = 1;
  std::optional<int> holder;
};

}  // namespace tambrel
