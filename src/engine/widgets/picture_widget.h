#pragma once

#include "engine/widgets/image_shape.h"
#include "engine/widgets/widget.h"

namespace tambrel {

// What Image and TextureImage share: how a picture is laid over the widget's area.
class PictureWidget : public Widget {
  COMPONENT(PictureWidget, Widget);

 public:
  void SetGrey(bool value);
  bool IsGrey() const { return grey; }

  void OnFieldsChanged() override;

  ImageMode mode = ImageMode::Sliced;
  float borderScale = 1;  // Of sliced borders and of tiles.
  // Shrinks the picture to fit inside the area without changing its proportions.
  bool keepAspect = false;
  Flip flip = Flip::None;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillInverted = false;
  float fillStart = 0;    // Of a radial fill: degrees clockwise from the top.
  float fillSweep = 360;  // Of a radial fill: degrees when it is full.
  // They multiply the colour: from the top to the bottom, and from the left to the right.
  Color gradientTop;
  Color gradientBottom;
  Color gradientLeft;
  Color gradientRight;
  // The part of the area that the picture is squeezed into, in fractions of it. Sliders set it.
  Rect drawnPart{{0, 0}, {1, 1}};

 protected:
  virtual bool HasPicture() const = 0;
  std::optional<Rect> DrawnArea() override;
  ImageShape Shape(Color tint) const;

 private:
  Rect PictureArea() const;

  bool grey = false;
  bool appliedGrey = false;
};

}  // namespace tambrel
