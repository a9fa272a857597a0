#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;

// One line of what a locked chapter gives: a card with its face, or a currency with its total.
class UIEpisodeTotalReward final : public Component {
  COMPONENT(UIEpisodeTotalReward, Component);

 public:
  // "CARD:C002*1" or "GOLD:1200". The last line has no separator after it.
  void RefreshData(std::string_view entry, bool isLast);

  Ref<Image> sprCurrency;
  Ref<Image> sprCard;
  Ref<TextureImage> textureFace;
  Ref<Label> lblValue;
  Ref<Node> objLine;
};

// The card's frame by the kind of object that the id names; an unknown kind leaves it as it is.
void SetCardSprite(Image& card, std::string_view objectId);

}  // namespace tambrel
