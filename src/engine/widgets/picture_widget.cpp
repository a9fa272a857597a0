/*
 * Works out which rectangle a picture fills inside its widget and packs it with the fill and
 * colour settings into an ImageShape. DrawnArea and Shape both take the rectangle from
 * PictureArea, so they agree.
 */
#include "engine/widgets/picture_widget.h"

namespace tambrel {

DEFINE_COMPONENT(PictureWidget) {
  FIELDS(mode, borderScale, keepAspect, flip, fill, fillAmount, fillInverted, fillStart, fillSweep, gradientTop,
         gradientBottom, gradientLeft, gradientRight, grey);
}

void PictureWidget::SetGrey(bool value) {
  grey = appliedGrey = value;
  shaderValues.SetFloat("_BlackAndWhite", grey ? 1 : 0);
}

void PictureWidget::OnFieldsChanged() {
  Base::OnFieldsChanged();
  // The field can change without SetGrey; appliedGrey tells whether the shader value still has to
  // follow.
  if (grey != appliedGrey) SetGrey(grey);
}

Rect PictureWidget::PictureArea() const {
  Rect area = Area();
  // Asked only when it matters: a picture of a size of its own is drawn without reading the sprite's.
  if (const Vec2 natural = keepAspect ? NaturalSize() : Vec2(0); natural.x > 0 && natural.y > 0) {
    // The smaller ratio fits both ways: a 100 by 50 picture in a 200 by 200 area has ratios 2 and
    // 4, so it becomes 200 by 100.
    area = AreaAround(pivot, natural * std::min(area.Width() / natural.x, area.Height() / natural.y));
  }
  return {PointAt(area, drawnPart.min), PointAt(area, drawnPart.max)};
}

std::optional<Rect> PictureWidget::DrawnArea() { return HasPicture() ? std::optional(PictureArea()) : std::nullopt; }

ImageShape PictureWidget::Shape(Color tint) const {
  return {.area = PictureArea(),
          .borderScale = borderScale,
          .mode = mode,
          .flip = flip,
          .fill = fill,
          .fillAmount = fillAmount,
          .fillInverted = fillInverted,
          .fillStart = fillStart,
          .fillSweep = fillSweep,
          .top = tint * gradientTop,
          .bottom = tint * gradientBottom,
          .left = gradientLeft,
          .right = gradientRight};
}

}  // namespace tambrel
