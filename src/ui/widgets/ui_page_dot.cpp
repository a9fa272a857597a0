/*
 * Swaps two nodes for lit and unlit; Init stores the page that later refreshes compare with.
 */
#include "ui/widgets/ui_page_dot.h"

namespace tambrel {

DEFINE_COMPONENT(UIPageDot) { FIELDS(goOn, goOff, index); }

void UIPageDot::Init(int pageIndex) {
  SetActive(true);
  index = pageIndex;
  Refresh(false);
}

void UIPageDot::Refresh(bool isOn) {
  goOn->SetActive(isOn);
  goOff->SetActive(!isOn);
}

}  // namespace tambrel
