#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

// Leans the sprite on its node. Each setter sends the field of its name to the sprite, and each getter reads it back.
class SkewController final : public Component {
  COMPONENT(SkewController, Component);

 public:
  void OnCreate() override;

  void SetHorizontalSkew() { Write("_HorizontalSkew", horizontalSkew); }
  void SetVerticalSkew() { Write("_VerticalSkew", verticalSkew); }
  void SetHorizontalPerspective() { Write("_XPerspective", horizontalPerspective); }
  void SetVerticalPerspective() { Write("_YPerspective", verticalPerspective); }
  float GetHorizontalSkew() const { return Read("_HorizontalSkew"); }
  float GetVerticalSkew() const { return Read("_VerticalSkew"); }
  float GetHorizontalPerspective() const { return Read("_XPerspective"); }
  float GetVerticalPerspective() const { return Read("_YPerspective"); }

  float horizontalSkew = 0;
  float verticalSkew = 0;
  // These show only through a content shader that reads them.
  float horizontalPerspective = 0;
  float verticalPerspective = 0;

 private:
  void Write(std::string_view name, float value);
  float Read(std::string_view name) const;
};

}  // namespace tambrel
