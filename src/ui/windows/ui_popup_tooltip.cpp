/*
 * Fills, sizes and places a speech bubble, then turns it so that one corner points at the given
 * position. The steps in Open depend on each other: the text sets the label's size, the label sets
 * the bubble's size, and PointWith reads that size to place the label. A positive time also starts
 * the task in autoClose, which ends in the same Close that stops the slot.
 */
#include "ui/windows/ui_popup_tooltip.h"

#include <utility>

#include "core/app/util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr float TOOLTIP_BACKGROUND_MARGIN = 32;
constexpr float kLabelDrop = 2;

struct ArrowLayout {
  Pivot pivot;
  Flip flip;  // The sprites have their arrow at the bottom left.
  bool isRight;
  bool isTop;
};

// By ArrowType.
constexpr ArrowLayout kArrowLayouts[] = {{Pivot::TopLeft, Flip::Vertical, false, true},
                                         {Pivot::TopRight, Flip::Both, true, true},
                                         {Pivot::BottomLeft, Flip::None, false, false},
                                         {Pivot::BottomRight, Flip::Horizontal, true, false}};

}  // namespace

DEFINE_COMPONENT(UIPopupTooltip) { FIELDS(objTooltip, sprBackground, lblTooltip); }

void UIPopupTooltip::Open(std::string tooltip, ArrowType arrow, Vec3 position, float disableTime, bool isWhiteColor) {
  Base::Open();
  sprBackground->SetSprite(isWhiteColor ? "Common_Image_SpeechBubble_02" : "Common_Image_SpeechBubble");
  lblTooltip->color = Util::HexToColor(isWhiteColor ? "535353" : "BEBED6FF");
  lblTooltip->SetText(std::move(tooltip));
  // Needs the new text in place. The margin covers both sides, 16 each: a label of 168 by 48 gives
  // a bubble of 200 by 80.
  sprBackground->SetSize(lblTooltip->Size() + TOOLTIP_BACKGROUND_MARGIN);
  objTooltip->SetLocalPosition(position);
  PointWith(arrow);
  if (disableTime > 0) autoClose.Restart(CloseAfter(disableTime));
}

void UIPopupTooltip::Close() {
  Base::Close();
  autoClose.Stop();
}

void UIPopupTooltip::PointWith(ArrowType arrow) {
  const ArrowLayout& layout = kArrowLayouts[static_cast<int>(arrow)];
  sprBackground->pivot = layout.pivot;
  sprBackground->flip = layout.flip;
  const Vec2 size = sprBackground->Size();
  // Measured from the pivot, so the label sits 16 inside the left edge either way: for a width of
  // 200, x is 16 with a left arrow and -184 with a right one.
  const float x = TOOLTIP_BACKGROUND_MARGIN / 2 - (layout.isRight ? size.x : 0);
  const float y = layout.isTop ? -10 - size.y / 2 : 5 + size.y / 2;
  lblTooltip->GetNode().SetLocalPosition(x, y - kLabelDrop);
}

Task UIPopupTooltip::CloseAfter(float seconds) {
  co_await Seconds(seconds);
  Close();
}

}  // namespace tambrel
