#pragma once

#include "engine/widgets/slider.h"

namespace tambrel {

// A slider whose foreground, as large as the whole track, is drawn as a handle that moves along it.
// While all the content is in view it shows no handle, and its scroll view gives it the value 1.
class ScrollBar final : public Slider {
  COMPONENT(ScrollBar, Slider);

 public:
  ScrollBar() { direction = SlideDirection::TopToBottom; }

  // The share of the content that is in view.
  void SetBarSize(float share);

 protected:
  void Refresh() override;
  void Slide(float place, bool justPressed) override;

 private:
  float HandleStart() const { return Value() * (1 - barSize); }

  float barSize = 1;
  float grip = 0;  // How far into the handle the pointer holds it.
};

}  // namespace tambrel
