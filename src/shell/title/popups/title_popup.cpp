#include "shell/title/popups/title_popup.h"

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"

namespace tambrel {

DEFINE_COMPONENT(TitlePopup) { FIELDS(pnlPopup); }

void TitlePopup::SetDepth(int depth) { pnlPopup->SetDepth(depth); }

// The label's position is taken as its middle: at y 0 and height 200, the heading stands at 0 +
// 100 + 35 = 135 and the button at 0 - 100 - 58 = -158.
float TitlePopup::HeadingY(const Label& description) {
  return description.GetNode().LocalPosition().y + description.Size().y / 2 + 35;
}

float TitlePopup::ButtonY(const Label& description) {
  return description.GetNode().LocalPosition().y - description.Size().y / 2 - 58;
}

}  // namespace tambrel
