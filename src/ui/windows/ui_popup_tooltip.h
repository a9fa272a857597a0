#pragma once

#include <string>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;

// A speech bubble that explains an icon or a button. A tap anywhere closes it.
class UIPopupTooltip final : public UIPopupBase {
  COMPONENT(UIPopupTooltip, UIPopupBase);

 public:
  // The bubble's corner that points at the position.
  enum class ArrowType { TopLeft, TopRight, BottomLeft, BottomRight };

  static Ref<UIPopupTooltip> Instance() { return WindowInstance<UIPopupTooltip>(); }

  // The position is in UI units from the middle of the screen. It closes by itself if `disableTime` is above 0.
  void Open(std::string tooltip, ArrowType arrow, Vec3 position, float disableTime, bool isWhiteColor = false);
  void Close() override;

 private:
  void PointWith(ArrowType arrow);
  Task CloseAfter(float seconds);

  Ref<Node> objTooltip;
  Ref<Image> sprBackground;
  Ref<Label> lblTooltip;
  TaskSlot autoClose{this};
};

}  // namespace tambrel
