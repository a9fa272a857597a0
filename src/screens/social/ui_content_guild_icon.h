#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;

// One mark of the guild mark picker: larger and nearer while it stands in the middle.
class UIContentGuildIcon final : public Component {
  COMPONENT(UIContentGuildIcon, Component);

 public:
  static constexpr float CenterScale = 0.83f;
  static constexpr float NormalScale = 0.45f;
  static constexpr int CenterDepth = 6;
  static constexpr int NormalDepth = 5;

  // Mark `index` (0 to 24) of the guild mark grid, not in the middle.
  void RefreshData(int index);
  void SetCenter(bool flag);
  void Disable() { SetActive(false); }

  bool IsCenter() const { return isCenter; }

 private:
  void ChangeScale(bool center);

  Ref<Node> scaleTransform;
  Ref<Image> sprGuildIcon;
  bool isCenter = false;
};

}  // namespace tambrel
