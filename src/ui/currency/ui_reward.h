#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;

// One reward as an icon and an amount.
class UIReward final : public Component {
  COMPONENT(UIReward, Component);

 public:
  // Takes a reward text, such as "GOLD:500" or "CHARCARD:C001*3". Anything else leaves the cell empty.
  void RefreshData(std::string_view data);

 private:
  void ShowIcon(const std::string& type, const std::string& value);

  Ref<Image> sprReward;
  Ref<TextureImage> textureFace;
  Ref<Label> lblValue;
};

}  // namespace tambrel
