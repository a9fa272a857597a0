#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;

// Someone who appears in a story stage: a guide, a boss or one of the cast, with a name.
class UIEpisodeChapterActor final : public Component {
  COMPONENT(UIEpisodeChapterActor, Component);

 public:
  // A code with "NPC" is a guide, a single letter a boss, anything else an object id.
  void RefreshData(std::string_view code);

  Ref<TextureImage> textureFace;
  Ref<Image> sprNPC;
  Ref<Image> sprBoss;
  Ref<Label> lblName;
};

}  // namespace tambrel
