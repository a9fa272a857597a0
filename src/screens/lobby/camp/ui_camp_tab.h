#pragma once

#include <string>

#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class TextureImage;

// A kind's tab in the camp, under the face of what the shown team has of that kind. The chosen one is wide, with the
// face to its right; a badge says that the kind has an object ready to unlock.
class UICampTab final : public UICustomButton {
  COMPONENT(UICampTab, UICustomButton);

 public:
  // `state` is the camp's tab, CHAR 1 to CAPSULE 4; `id` the team's costume of that kind, or empty.
  void Refresh(int state, const std::string& id, bool isOn);

  void OnDestroy() override;

 private:
  Ref<Node> goIcon;
  Ref<TextureImage> textureIcon;
  Ref<Node> goOn;
  Ref<Node> goOff;
  Ref<Node> objBadge;

  const Vec3 goIconOnVec{29, 5, 0};
  const Vec3 badgeOnVec{-3.7f, 27.4f, 0};
  const Vec3 badgeOffVec{-23.6f, 23.4f, 0};
};

}  // namespace tambrel
