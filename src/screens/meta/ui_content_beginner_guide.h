#pragma once

#include <memory>
#include <string>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class BeginnerGuideData;
class Image;
class Label;
class TextureImage;
class UICustomButton;

// A row of the beginner guide: the suggestion's icon and text, and a Go button that takes the player there.
class UIContentBeginnerGuide final : public UIContentBase {
  COMPONENT(UIContentBeginnerGuide, UIContentBase);

 public:
  void RefreshData(const std::shared_ptr<BeginnerGuideData>& data);

  void OnStart() override;

  Ref<TextureImage> uiTextureFace;
  Ref<Image> sprIcon;
  Ref<Image> sprIconBackground;
  Ref<Label> lblText;
  Ref<UICustomButton> btnAction;
  Ref<Label> lblAction;

 private:
  void OnClickAction();

  std::shared_ptr<BeginnerGuideData> beginnerGuideData;
  std::string action;
};

}  // namespace tambrel
