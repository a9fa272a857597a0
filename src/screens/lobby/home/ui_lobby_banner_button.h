#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;
class UICustomButton;
class UIEffect;
class UITimer;
struct BannerData;

// One event of the left strip: an icon or a face, a name, and the time that is left.
class UILobbyBannerButton final : public Component {
  COMPONENT(UILobbyBannerButton, Component);

 public:
  void RefreshData(const BannerData& banner, Callback<> onExpired);
  void Disable() { SetActive(false); }

 private:
  void ShowIcon(const std::string& icon);
  void SetLeftBannerTimerWidth();

  Ref<UICustomButton> btnBanner;
  Ref<Image> sprIcon;
  Ref<TextureImage> textureFace;
  Ref<Label> lblName;
  Ref<UITimer> uiTimer;
  Ref<Image> sprBgTimer;
  Ref<UIEffect> uiEffectBtn;
};

}  // namespace tambrel
