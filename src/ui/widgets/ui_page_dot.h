#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Stands for one page of a paged view, and is lit while that page shows.
class UIPageDot final : public Component {
  COMPONENT(UIPageDot, Component);

 public:
  // Shows it, unlit.
  void Init(int pageIndex);
  void Refresh(int page) { Refresh(page == index); }
  void Refresh(bool isOn);
  void Disable() { SetActive(false); }

 private:
  Ref<Node> goOn;
  Ref<Node> goOff;
  int index = 0;
};

}  // namespace tambrel
